/*
 * Connects the quick report dialog's window messages to its implementation object, which does the
 * work. The constructor makes that object and its layout styles before there is a window;
 * OnInitDialog then colours the lists, sets the images and lets the object initialize itself.
 */
#include "panes/reports/QuickReportPane.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "panes/reports/QuickReportPaneImpl.h"

namespace {
const UINT kColorSetMessage = 0x604;
}

CQuickReportPane::CQuickReportPane() : CReportPaneDlg(IDD_QUICKREPORTPANE)
{
    m_pImpl = std::make_shared<CQuickReportPaneImpl>(this);
    m_pImpl->CreateLayoutStyles();
}

BOOL CQuickReportPane::Create(CWnd* pParent)
{
    return CDialog::Create(IDD_QUICKREPORTPANE, pParent);
}

void CQuickReportPane::RefreshService()
{
    if (m_hWnd != NULL)
        m_pImpl->RefreshActiveService();
}

BOOL CQuickReportPane::OnInitDialog()
{
    CReportPaneDlg::OnInitDialog();
    OnColorSet();
    m_pImpl->InitKindButtonImages();
    m_pImpl->InitNoticeIcon();
    return m_pImpl->Initialize();
}

BOOL CQuickReportPane::AcceptsBroadcast(HWND hSender, int nKindCode) const
{
    if (!CReportPaneDlg::AcceptsBroadcast(hSender, nKindCode))
        return FALSE;
    CMainFrame* pFrame = GetMainFrameOf(const_cast<CQuickReportPane*>(this));
    // Without a main frame the broadcast is taken; with one, only an active child id of 1 or less
    // lets it through.
    return pFrame == nullptr || pFrame->GetActiveChildID() <= 1;
}

void CQuickReportPane::OnColorSet()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (m_pImpl == nullptr || pColors == nullptr)
        return;
    for (CMutReportCtrl* pList : {&m_pImpl->GetOrderList(), &m_pImpl->GetMatchList()}) {
        // A colour change can come before a list has its window.
        if (pList->GetSafeHwnd() == NULL)
            continue;
        pList->ApplyColorSet(pColors);
        pList->Populate();
    }
}

LRESULT CQuickReportPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case QUICKREPORT_WM_REFRESH:
        // Posted as a click on the query button, so the query starts after this message has
        // returned.
        PostMessage(WM_COMMAND, MAKEWPARAM(QUICKREPORT_ID_QUERY, BN_CLICKED), 0);
        return 0;
    case kColorSetMessage:
        OnColorSet();
        return 0;
    default:
        return CReportPaneDlg::WindowProc(message, wParam, lParam);
    }
}
