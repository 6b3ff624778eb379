// The page calls the company profile answers itself.
#include "html/F10ProfileView.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/MainWindow.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/PageUrl.h"
#include "pages/document/muDoc.h"

namespace {
const UINT kIdsProfileTitle = 58401;
} // namespace

// The control tells every page it completes by its requested address: the
// document keeps it in the F10 form, whichever branch records it.
void CF10ProfileView::OnPageInfo(const CString& strUrl, const CString& strTitle)
{
    if (m_bEmbedded)
        return;
    CmuDoc* pDoc = GetDocument();
    if (pDoc != NULL) {
        pDoc->SetTitleText(strTitle);
        CString strF10 = strUrl;
        ToF10Address(strF10);
        const BOOL bSame = !GetPageUrl().IsEmpty() && strF10 == GetPageUrl();
        SetPageAddress(strF10, strTitle);
        if (!bSame) {
            CPageUrl url;
            url.Parse(strF10);
            pDoc->SetPageUrl(url);
        }
        pDoc->AddToHistory();
        if (!bSame)
            pDoc->SetModifiedLevel(0, TRUE, FALSE);
    }
    PostRecalcScroll();
}

void CF10ProfileView::SetPageContext(const CString& strArea, const CString& strSymbolID, const CString& strMode)
{
    SetPageKeys(strArea, GetSymbolID(), strMode);
    m_strSymbol = strSymbolID;
}

void CF10ProfileView::OnDocumentComplete(const CString&)
{
    if (!m_bEmbedded) {
        CmuDoc* pDoc = GetDocument();
        if (pDoc != NULL) {
            CString strTitle = LoadResString(kIdsProfileTitle);
            const int nDot = m_strSymbol.Find('.');
            const CString strCode = nDot >= 0 ? m_strSymbol.Left(nDot) : m_strSymbol;
            if (!strCode.IsEmpty())
                strTitle.Format("%s(%s)", LoadResString(kIdsProfileTitle).GetString(), strCode.GetString());
            pDoc->SetTitleText(strTitle);
        }
        if (m_pOwnHtml != NULL && m_pOwnHtml->GetSafeHwnd() != NULL && m_pOwnHtml->IsWindowVisible())
            m_pOwnHtml->SetFocusToDocument();
    }
    PostRecalcScroll();
}

void CF10ProfileView::GetViewSize(CString& strSize)
{
    if (!m_bEmbedded)
        CHtmlViewWnd::GetViewSize(strSize);
}

void CF10ProfileView::GetSystemValue(
    const CString& strName, const CString& strParam, const CString& strExtra, CString& strValue)
{
    if (strName == "CSSTYPE") {
        strValue = GetStyleText();
        return;
    }
    CHtmlViewWnd::GetSystemValue(strName, strParam, strExtra, strValue);
}

void CF10ProfileView::OpenSymbolUrl(const CString& strUrl)
{
    IAppContext* pApp = GetAppContext();
    IMainWindow* pMain = GetMainWindowOf(this);
    if (!strUrl.IsEmpty() && pApp != NULL && pMain != NULL)
        pMain->OpenUrl(pApp->ExpandMacros(strUrl, m_strSymbol), 0);
}
