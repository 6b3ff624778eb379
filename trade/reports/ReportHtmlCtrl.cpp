#include "trade/reports/ReportHtmlCtrl.h"

#include "base/ColorSet.h"
#include "base/MainWindow.h"
#include "quotedata/MakeHtmlPage.h"
#include "trade/reports/ReportViewBase.h"

namespace {

const int kDefaultFontSize = 12;

} // namespace

const char CReportHtmlCtrl::kEmptyBody[] = "<body></body>";

IMPLEMENT_DYNAMIC(CReportHtmlCtrl, CMUHtmlCtrl)

CReportHtmlCtrl::CReportHtmlCtrl()
    : m_strBody(kEmptyBody)
{
}

BOOL CReportHtmlCtrl::Create(CWnd* pParent, UINT nID, const RECT& rc)
{
    if (!CMUHtmlCtrl::Create(rc, pParent, nID, 0, 0, WS_CHILD | WS_VISIBLE))
        return FALSE;
    SetContextMenu(FALSE);
    SetSelection(FALSE);
    SetNoFocus(TRUE);
    SetNoKeyDown(TRUE);
    Set3DBorder(TRUE);
    SetMustHaveScroll(TRUE, TRUE);
    UseHostUIHander(TRUE);
    Clear();
    ShowWindow(SW_SHOW);
    return TRUE;
}

CString CReportHtmlCtrl::BuildStyleHead()
{
    CWnd* pWindow = GetSafeHwnd() != NULL ? GetParent() : NULL;
    auto* pView = pWindow != NULL ? dynamic_cast<CReportViewBase*>(pWindow->GetParent()) : NULL;
    const int nSize = pView != NULL ? pView->GetReportFontSize() : kDefaultFontSize;
    IMainWindow* pFrame = GetSafeHwnd() != NULL ? GetMainWindowOf(this) : NULL;
    CColorSet* pColors = pFrame != NULL ? pFrame->GetColorSet() : NULL;
    return "<style>" + (pColors != NULL ? pColors->GetPageStyleSheet(nSize) : CString()) + "</style>";
}

void CReportHtmlCtrl::Show(const CString& strBody)
{
    if (GetSafeHwnd() == NULL)
        return;
    SetHTML(MakeHtmlPage(BuildStyleHead(), strBody));
    // The page takes no focus: the report page keeps its keys.
    CWnd* pWindow = GetParent();
    CWnd* pView = pWindow != NULL ? pWindow->GetParent() : NULL;
    if (pView != NULL && pView->IsWindowVisible())
        pView->SetFocus();
}

void CReportHtmlCtrl::Render()
{
    if (!m_strBody.IsEmpty())
        Show(m_strBody);
}

void CReportHtmlCtrl::Clear()
{
    Show(kEmptyBody);
}
