#include "html/NewsMessageBar.h"

#include "html/MuDockFrame.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsList.h"
#include "quotedata/StockMgr.h"
#include "quotedata/StockNewsHeadlines.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const UINT kCloseCommand = 9593;
const UINT kHtmlID = 9594;
const int kMargin = 2;
const WPARAM kArticleRevised = 20;

// The article view of the bar: it follows the hub's notifications and
// reloads the article it shows when the server revises it.
class CNewsArticleHtml : public CMUHtmlCtrl {
public:
    void SetArticle(const NewsHeadline& headline, const CString& strLinks)
    {
        m_headline = headline;
        m_strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
        m_strTitle.TrimRight();
        m_strLinks = strLinks;
        m_bShown = TRUE;
    }
    // The page of the article as the server gives it now; FALSE without one.
    BOOL Reload(CString& strPage)
    {
        char* pText = NULL;
        int nLength = 0;
        if (!m_bShown || g_pStockMgr == NULL || !g_pStockMgr->GetNewsDetail(&m_headline, &pText, &nLength))
            return FALSE;
        CString strBody(pText != NULL ? pText : "", pText != NULL ? nLength : 0);
        ZNFreeBuffer(pText);
        strBody.Trim();
        strPage = CNewsMessageBar::BuildPage(m_strTitle, m_strLinks, strBody);
        SetHTML(strPage);
        return TRUE;
    }
    // A page that no cage headline revises.
    void ShowPage(const CString& strPage)
    {
        m_bShown = FALSE;
        SetHTML(strPage);
    }
    CString* m_pPage = NULL;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CREATE && g_pStockMgr != NULL)
            g_pStockMgr->AddNotifyWnd(m_hWnd);
        else if (message == WM_DESTROY && g_pStockMgr != NULL)
            g_pStockMgr->RemoveNotifyWnd(m_hWnd);
        else if (message == WM_ZUL_QUOTEDATA && wParam == kArticleRevised && lParam != 0 && m_pPage != NULL) {
            const NewsNotifyRecord* pNotify = reinterpret_cast<const NewsNotifyRecord*>(lParam);
            if (m_bShown && strncmp(pNotify->m_szProvider, m_headline.m_szProvider, sizeof(pNotify->m_szProvider)) == 0
                && strncmp(pNotify->m_szDate, m_headline.m_szDate, sizeof(pNotify->m_szDate)) == 0
                && pNotify->m_nStart == m_headline.m_nSerial)
                Reload(*m_pPage);
        }
        return CMUHtmlCtrl::WindowProc(message, wParam, lParam);
    }

private:
    NewsHeadline m_headline {};
    CString m_strTitle;
    CString m_strLinks;
    BOOL m_bShown = FALSE;
};

} // namespace

BEGIN_MESSAGE_MAP(CNewsMessageBar, CSizingDialogBar)
    ON_COMMAND(kCloseCommand, OnCloseBar)
END_MESSAGE_MAP()

CNewsMessageBar::CNewsMessageBar() {}

CNewsMessageBar::~CNewsMessageBar() {}

BOOL CNewsMessageBar::Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    if (!CreateFloatingBar(pFrame, nTitleID, nBarID, pFont, CSize(4, 2), CSize(5, 3)))
        return FALSE;
    auto pArticle = std::make_unique<CNewsArticleHtml>();
    pArticle->m_pPage = &m_strPage;
    m_pHtml = std::move(pArticle);
    if (!m_pHtml->Create(CRect(0, 0, 0, 0), this, kHtmlID, 0, 0, WS_CHILD | WS_VISIBLE)) {
        m_pHtml.reset();
        return FALSE;
    }
    return TRUE;
}

CString CNewsMessageBar::BuildPage(const CString& strTitle, const CString& strLinks, const CString& strBody)
{
    CString strPage = "<html><head><style>BODY{FONT-SIZE:14px;LINE-HEIGHT:140%;}</style></head><body><B>"
        + NewsHtmlEscape(strTitle) + "</B><BR>";
    if (!strLinks.IsEmpty())
        strPage += "<DIV>" + strLinks + "</DIV>";
    return strPage + strBody + "</body></html>";
}

BOOL CNewsMessageBar::ShowNews(CNewsList* pList, int nIndex)
{
    const CNewsItem* pItem = pList != NULL ? pList->GetItem(nIndex) : NULL;
    if (pItem == NULL || m_pHtml == NULL)
        return FALSE;
    return ShowNewsItem(pItem->m_headline, BuildNewsSymbolLinks(pItem->m_strSymbols));
}

BOOL CNewsMessageBar::ShowNewsItem(const NewsHeadline& headline, const CString& strLinks)
{
    if (m_pHtml == NULL)
        return FALSE;
    auto* pArticle = static_cast<CNewsArticleHtml*>(m_pHtml.get());
    pArticle->SetArticle(headline, strLinks);
    return pArticle->Reload(m_strPage);
}

BOOL CNewsMessageBar::ShowNewsText(const CString& strText)
{
    if (m_pHtml == NULL)
        return FALSE;
    m_strPage = BuildPage(CString(), CString(), NewsHtmlEscape(strText));
    static_cast<CNewsArticleHtml*>(m_pHtml.get())->ShowPage(m_strPage);
    return TRUE;
}

BOOL CNewsMessageBar::ShowStockNews(const void* pRecord)
{
    if (pRecord == NULL || m_pHtml == NULL || g_pStockMgr == NULL)
        return FALSE;
    ZNStockNewsHeadline headline;
    memcpy(&headline, pRecord, sizeof(headline));
    const CString strSymbol = NewsFieldText(headline.m_szKey, sizeof(headline.m_szKey));
    const CString strDate = NewsFieldText(headline.m_szText2, sizeof(headline.m_szText2));
    CStockNewsHeadlines* pMade = NULL;
    if (!g_pStockMgr->CreateStockNewsHeadlines(strSymbol, strDate, 1, &pMade))
        return FALSE;
    const std::unique_ptr<CStockNewsHeadlines> pDay(pMade);
    char* pText = NULL;
    int nLength = 0;
    if (!pDay->GetDetail(pDay->FindHeadline(&headline), &pText, &nLength))
        return FALSE;
    CString strBody(pText != NULL ? pText : "", pText != NULL ? nLength : 0);
    ZNFreeBuffer(pText);
    strBody.Trim();
    CString strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
    strTitle.TrimRight();
    m_strPage = BuildPage(strTitle, BuildNewsSymbolLinks(strSymbol), strBody);
    static_cast<CNewsArticleHtml*>(m_pHtml.get())->ShowPage(m_strPage);
    return TRUE;
}

void CNewsMessageBar::LayoutControls(int cx, int cy)
{
    if (m_pHtml != NULL && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->MoveWindow(kMargin, kMargin, std::max(0, cx - 2 * kMargin), std::max(0, cy - 2 * kMargin));
}

CSize CNewsMessageBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0)
        return CalcSizingLayout(nLength, dwMode);
    if ((dwMode & LM_MRUWIDTH) != 0)
        LayoutControls(m_sizeFloating.cx, m_sizeFloating.cy);
    return m_sizeFloating;
}

void CNewsMessageBar::OnCloseBar()
{
    if (CMuDockFrame* pFrame = GetDockFrame())
        pFrame->SendMessage(WM_CLOSE);
}
