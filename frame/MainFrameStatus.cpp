#include "frame/MainFrame.h"

#include "app/GlobalServices.h"
#include "servers/MgrBase.h"
#include "servers/MgrZn.h"

namespace {
// Below the frame's client: a border on top.
const DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
const int kStatusBarMinHeight = 22;
const UINT kNoticePeriod = 300;
const UINT kNoticeString = 43784;

// A connection state as the status bar's panes take it.
int StatusCode(int nState)
{
    static const int kCodes[] = {STATUSCONN_LOGGEDOUT, STATUSCONN_UNCHANGED, STATUSCONN_LOGGEDIN,
        STATUSCONN_CONNECTED, STATUSCONN_CONNECTING, STATUSCONN_DISCONNECTED};
    return nState >= 0 && nState < static_cast<int>(std::size(kCodes)) ? kCodes[nState] : STATUSCONN_NONE;
}

void ShowState(CMainStatusBar& bar, int nState)
{
    int nCode = StatusCode(nState);
    if (nCode >= STATUSCONN_LOGGEDIN && nCode <= STATUSCONN_UNCHANGED)
        bar.UpdateLoginPane(nCode);
    else
        bar.UpdateConnectPane(nCode, nullptr);
}
}

BOOL CMainFrame::CreateStatusBar()
{
    if (!m_wndStatusBar.Create(this, 1, kStatusBarStyle, AFX_IDW_STATUS_BAR))
        return FALSE;
    if (CXTPCommandBars* pCommandBars = GetCommandBars()) {
        m_wndStatusBar.SetFont(pCommandBars->GetPaintManager()->GetIconFont());
        m_wndStatusBar.SetCommandBars(pCommandBars);
    }
    m_wndStatusBar.SetDrawDisabledText(TRUE);
    m_wndStatusBar.UseCommandBarsTheme(TRUE);
    m_wndStatusBar.SetMinHeight(kStatusBarMinHeight);
    m_wndStatusBar.SetNoticePeriod(kNoticePeriod);
    m_wndStatusBar.SetNoticeStringID(kNoticeString);
    ShowState(m_wndStatusBar, GetServerConnState());
    if (CMgrZn* pMgrZn = GetMgrZn())
        ShowState(m_wndStatusBar, pMgrZn->GetConnState());
    return TRUE;
}

void CMainFrame::OnUpdateTradePaneToggle(CCmdUI* pCmdUI)
{
    if (m_wndStatusBar.GetSafeHwnd() != NULL)
        m_wndStatusBar.OnUpdateTradePaneToggle(pCmdUI);
}
