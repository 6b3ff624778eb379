#include "pages/views/TeleViewWnd.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "pages/views/TextGridWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTeleViewWnd, CTextViewWnd)

namespace {
const UINT kCaptionID = 6502;
const UINT kPageEditID = 6503;
const UINT kGridID = 6504;
const UINT kGridFontFace = 36023;
const UINT kCaptionText = 37003;
const UINT kNoSuchPage = 37005;
const UINT kStockNotify = 0x464;
const int kRows = 23;
const int kColumns = 80;
const int kPageEditLimit = 8;
const int kGap = 2;
const int kColorBack = 20;
const int kColorText = 21;
const char kFirstPage[] = "0100.HK";
const char kBlankPage[] = "9999";
} // namespace

BEGIN_MESSAGE_MAP(CTeleViewWnd, CTextViewWnd)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(kStockNotify, OnStockNotify)
END_MESSAGE_MAP()

CTeleViewWnd::CTeleViewWnd()
{
    m_strSymbol = kFirstPage;
    SetGroup("HK", ZN_FIXPAGE_ROOT_GROUP);
}

CTeleViewWnd::~CTeleViewWnd()
{
    ClearGroups();
}

void CTeleViewWnd::SetGroup(const CString& strSymbol, int nGroupID)
{
    m_strGroupSymbol = strSymbol;
    m_nGroupID = nGroupID;
}

BOOL CTeleViewWnd::LoadGroups()
{
    ClearGroups();
    void* pRoot = nullptr;
    int nRoot = 0;
    if (!ZNGetSubGroup(m_nGroupID, "", &pRoot, &nRoot))
        return FALSE;
    const auto* pEntries = static_cast<const ZNGroupEntry*>(pRoot);
    BOOL bComplete = TRUE;
    for (int i = 0; i < nRoot && bComplete; ++i) {
        auto pGroup = std::make_unique<CTelePageGroup>(pEntries[i]);
        if (pEntries[i].m_bHasSubGroups != 0) {
            void* pSubs = nullptr;
            int nSubs = 0;
            bComplete = ZNGetSubGroup(pEntries[i].m_nGroupID, pEntries[i].m_szCode, &pSubs, &nSubs);
            const auto* pSubEntries = static_cast<const ZNGroupEntry*>(pSubs);
            for (int j = 0; bComplete && j < nSubs; ++j) {
                auto pSub = std::make_unique<CTelePageGroup>(pSubEntries[j]);
                void* pSymbols = nullptr;
                int nSymbols = 0;
                bComplete = ZNGetGroupSymbol(pSubEntries[j].m_nGroupID, pSubEntries[j].m_szCode, &pSymbols, &nSymbols, 1);
                pSub->SetSymbols(static_cast<ZNGroupSymbol*>(pSymbols), nSymbols);
                pGroup->AddSubGroup(std::move(pSub));
            }
            ZNFreeBuffer(pSubs);
        }
        if (bComplete)
            m_groups.push_back(std::move(pGroup));
    }
    ZNFreeBuffer(pRoot);
    return bComplete;
}

void CTeleViewWnd::ClearGroups()
{
    m_groups.clear();
}

BOOL CTeleViewWnd::IsPageDigits(const CString& strText)
{
    if (strText.GetLength() > 4)
        return FALSE;
    for (int i = 0; i < strText.GetLength(); ++i)
        if (strText[i] < '0' || strText[i] > '9')
            return FALSE;
    return TRUE;
}

BOOL CTeleViewWnd::ValidatePageNumber(CString& strText)
{
    CString strNumber = strText;
    const int nDot = strNumber.ReverseFind('.');
    if (nDot >= 0) {
        CString strSuffix = strNumber.Mid(nDot + 1);
        strSuffix.MakeUpper();
        if (strSuffix != m_strGroupSymbol)
            return FALSE;
        strNumber = strNumber.Left(nDot);
    }
    if (!IsPageDigits(strNumber))
        return FALSE;
    while (strNumber.GetLength() < 4)
        strNumber = "0" + strNumber;
    const BOOL bBlank = strNumber == kBlankPage;
    strText = strNumber + "." + m_strGroupSymbol;
    if (bBlank)
        return TRUE;
    for (const auto& pGroup : m_groups)
        if (pGroup->FindPageSymbol(strText) != nullptr)
            return TRUE;
    return FALSE;
}

BOOL CTeleViewWnd::GoToPage(const CString& strText)
{
    const BOOL bBlank = strText == kBlankPage;
    CString strPage = strText;
    if (!ValidatePageNumber(strPage)) {
        ShowMessageStr(this, LoadResString(kNoSuchPage), 0);
        return FALSE;
    }
    if (strPage == m_strSymbol)
        return TRUE;
    m_strSymbol = strPage;
    StopData();
    if (bBlank) {
        if (m_pGrid != NULL)
            m_pGrid->SetGridSize(m_pGrid->GetRowCount(), m_pGrid->GetColumnCount());
        Invalidate(TRUE);
        return TRUE;
    }
    StartData();
    Invalidate(TRUE);
    return TRUE;
}

BOOL CTeleViewWnd::OnPageEnter()
{
    if (m_editPage.GetSafeHwnd() == NULL)
        return FALSE;
    CString strText;
    m_editPage.GetWindowText(strText);
    strText.Trim();
    return !strText.IsEmpty() && GoToPage(strText);
}

BOOL CTeleViewWnd::FocusPageEdit()
{
    if (m_editPage.GetSafeHwnd() == NULL || ::GetFocus() == m_editPage.GetSafeHwnd())
        return FALSE;
    m_editPage.SetFocus();
    return TRUE;
}

// A character typed anywhere in the view goes to the page box first; Enter
// there turns the page.
BOOL CTeleViewWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR) {
        if (FocusPageEdit())
            return FALSE;
        if (pMsg->wParam == '\r' && pMsg->hwnd == m_editPage.GetSafeHwnd()) {
            OnPageEnter();
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// The caption stands on the view's background in its text colour; the page
// box keeps the edit's own colours.
HBRUSH CTeleViewWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CTextViewWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    CColorSet* pColors = GetColorSetOf(this);
    if (nCtlColor == CTLCOLOR_EDIT || pColors == NULL)
        return hBrush;
    const COLORREF crBack = pColors->GetColor(kColorBack);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(pColors->GetColor(kColorText));
    if (m_crBrush != crBack) {
        m_brushBack.DeleteObject();
        m_brushBack.CreateSolidBrush(crBack);
        m_crBrush = crBack;
    }
    return static_cast<HBRUSH>(m_brushBack.GetSafeHandle());
}

void CTeleViewWnd::OnSetFocus(CWnd* pOldWnd)
{
    CTextViewWnd::OnSetFocus(pOldWnd);
    FocusPageEdit();
}

// A change of the directory's root group reads the directory again; the page
// shown stays.
LRESULT CTeleViewWnd::OnStockNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == ZNS_GroupChange && lParam != 0 && *reinterpret_cast<const short*>(lParam) == m_nGroupID) {
        LoadGroups();
        return 1;
    }
    return 0;
}

BOOL CTeleViewWnd::CreateContent()
{
    LoadGroups();
    m_pGrid = std::make_unique<CTextGridWnd>();
    if (!m_pGrid->Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kGridID))
        return FALSE;
    if (!m_pGrid->SetGridFont(LoadResString(kGridFontFace)) || !m_pGrid->SetGridSize(kRows, kColumns))
        return FALSE;
    const CString strCaption = LoadResString(kCaptionText);
    CSize extent(0, 16);
    {
        CClientDC dc(this);
        if (!strCaption.IsEmpty())
            extent = dc.GetTextExtent(strCaption);
    }
    // An empty caption still leaves the page box a width.
    const int nCharWidth = strCaption.IsEmpty() ? 8 : std::max(1, extent.cx / strCaption.GetLength());
    if (!m_wndCaption.Create(strCaption, WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(0, 0, extent.cx, extent.cy), this,
            kCaptionID)
        || !m_editPage.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10 * nCharWidth, extent.cy), this, kPageEditID))
        return FALSE;
    m_editPage.LimitText(kPageEditLimit);
    RecalcLayout();
    return TRUE;
}

void CTeleViewWnd::DestroyContent()
{
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_wndCaption), static_cast<CWnd*>(&m_editPage)})
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->DestroyWindow();
    if (m_pGrid != NULL && m_pGrid->GetSafeHwnd() != NULL)
        m_pGrid->DestroyWindow();
    m_pGrid.reset();
}

// Without a quote hub (a window made alone) the key is the view's own.
BOOL CTeleViewWnd::StartData()
{
    StopData();
    CStockKey* pKey = NULL;
    if (g_pStockMgr != NULL) {
        if (!g_pStockMgr->CreateFixPageStockKey(m_strSymbol, &pKey))
            return FALSE;
    } else {
        pKey = new CStockKey;
        if (!pKey->SetupFixPage(m_strSymbol, "")) {
            delete pKey;
            return FALSE;
        }
    }
    m_pStockKey = pKey;
    return ShowWholePage();
}

void CTeleViewWnd::StopData()
{
    delete m_pStockKey;
    m_pStockKey = NULL;
}

BOOL CTeleViewWnd::Redraw()
{
    BOOL bResult = m_pStockKey != NULL ? ShowWholePage() : StartData();
    Invalidate(TRUE);
    return bResult;
}

BOOL CTeleViewWnd::ShowWholePage()
{
    FixPageAttr attr;
    if (m_pGrid == NULL || m_pStockKey == NULL || !m_pStockKey->GetFixPageAttr(attr) || !attr.m_bText
        || attr.m_nRows < 1 || attr.m_nColumns < 1)
        return FALSE;
    m_pGrid->SetGridSize(attr.m_nRows, attr.m_nColumns);
    RecalcLayout();
    const char* pData = NULL;
    int nCount = m_pStockKey->ReadFixPageField(attr.m_nPageID, 0, attr.m_nLength, &pData);
    return nCount > 0 && WriteFixPageText(0, pData, nCount);
}

BOOL CTeleViewWnd::WriteFixPageText(int nStart, LPCSTR pData, int nLength)
{
    if (m_pGrid == NULL || pData == NULL || nLength < 1 || nStart < 0)
        return FALSE;
    int nColumns = m_pGrid->GetColumnCount();
    if (nColumns < 1)
        return FALSE;
    int nRow = nStart / nColumns;
    int nColumn = nStart % nColumns;
    while (nLength > 0 && nRow < m_pGrid->GetRowCount()) {
        int n = std::min(nLength, nColumns - nColumn);
        m_pGrid->SetText(nRow, nColumn, pData, n, TRUE);
        pData += n;
        nLength -= n;
        ++nRow;
        nColumn = 0;
    }
    return TRUE;
}

// The grid keeps its size, centred in the view under the page box, whose
// caption stands to its left.
void CTeleViewWnd::RecalcLayout()
{
    if (m_pGrid == NULL || m_pGrid->GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcGrid;
    m_pGrid->GetWindowRect(&rcGrid);
    CRect rcEdit;
    CRect rcCaption;
    if (m_editPage.GetSafeHwnd() != NULL)
        m_editPage.GetWindowRect(&rcEdit);
    if (m_wndCaption.GetSafeHwnd() != NULL)
        m_wndCaption.GetWindowRect(&rcCaption);
    const int nTop = rcEdit.Height() + 2 * kGap;
    const int x = std::max(0, (rcClient.Width() - rcGrid.Width()) / 2);
    const int y = std::max(0, (rcClient.Height() - rcGrid.Height() - nTop) / 2) + nTop;
    m_pGrid->SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_editPage.GetSafeHwnd() == NULL)
        return;
    const int nEditLeft = x + rcGrid.Width() - rcEdit.Width();
    const int nEditTop = y - 2 * kGap - rcEdit.Height();
    m_editPage.SetWindowPos(NULL, nEditLeft, nEditTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_wndCaption.GetSafeHwnd() != NULL)
        m_wndCaption.SetWindowPos(NULL, nEditLeft - 6 - rcCaption.Width(), nEditTop, 0, 0,
            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTeleViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CTextViewWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}
