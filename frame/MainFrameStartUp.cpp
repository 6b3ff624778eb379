#include "frame/MainFrame.h"

#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "panes/reports/TradeReportPane.h"
#include "html/MatchReportBarHost.h"
#include "html/NewsBarHost.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "quotedata/StockMgr.h"

#include <vector>

namespace {
const UINT kGroupBarID = 1013;
const UINT_PTR kFirstFrameTimer = 5;
}

namespace {
BOOL CALLBACK CollectMonitor(HMONITOR hMonitor, HDC, LPRECT, LPARAM lParam)
{
    reinterpret_cast<std::vector<HMONITOR>*>(lParam)->push_back(hMonitor);
    return TRUE;
}

std::vector<HMONITOR> ListMonitors()
{
    std::vector<HMONITOR> monitors;
    ::EnumDisplayMonitors(NULL, NULL, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

// Another main window already stands on the monitor.
BOOL IsMonitorTaken(HMONITOR hMonitor, const CMainFrame* pSelf)
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    for (int i = 0; pFrameMgr != NULL && i < pFrameMgr->GetMainFrameCount(); ++i) {
        CMainFrame* pOther = pFrameMgr->GetMainFrameAt(i);
        if (pOther != NULL && pOther != pSelf && pOther->GetSafeHwnd() != NULL
            && ::MonitorFromWindow(pOther->GetSafeHwnd(), MONITOR_DEFAULTTONULL) == hMonitor)
            return TRUE;
    }
    return FALSE;
}
}

void CMainFrame::ShowAtStartUp(int nMode, CWnd* pPlaceLike)
{
    {
        // The pages and the saved bars are placed before the window is laid out once.
        CLayoutHold hold(this);
        if (!CreateFixedChild(0))
            return;
        CreateFixedChild(2);
        LoadPageBarLayout();
        if (m_bShowBottomNewsBar)
            ShowBar(GetNewsBar(), TRUE);
        IAppContext* pApp = GetAppContext();
        BOOL bInitDone = pApp == NULL || pApp->IsAppInitDone();
        if ((nMode == 0 || nMode == 1) && bInitDone) {
            ActivateChild(0, FALSE, FALSE);
            EnsureActiveChildPage(TRUE);
        }
        if (nMode != 0 && bInitDone)
            m_bLastPagesRestored = TRUE;
        for (int nChild : {1, 3, 4, 5})
            RebuildFixedChild(nChild);
    }
    PlaceAtStartUp(pPlaceLike);
    UpdateWindow();
    m_nFirstFrameTimer = SetTimer(kFirstFrameTimer, 0, NULL);
}

// The match report bar keeps its accounts' fills from the first login on,
// shown or not; the news bar above it is made first. The symbol table a
// look-up has not built yet is built too, and the hidden HTML control.
void CMainFrame::MakeAfterFirstFrame()
{
    if (CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL)
        pTable->BuildPending();
    CLayoutHold hold(this);
    if (m_pNewsBar == NULL)
        ShowBar(GetNewsBar(), FALSE);
    if (m_pMatchReportBar == NULL)
        ShowBar(GetMatchReportBar(), FALSE);
    GetHtmlCtrl();
}

void CMainFrame::LoadPageBarLayout()
{
    LoadBarState();
    m_bStatusBarShown = GetStatusBar() != NULL && (GetStatusBar()->GetStyle() & WS_VISIBLE) != 0;
    if (CXTPCommandBars* pBars = GetCommandBars())
        if (CXTPToolBar* pGroupBar = pBars->GetToolBar(kGroupBarID))
            pGroupBar->SetVisible(FALSE);
    ApplyBarLayout();
    LoadSettings();
    if (m_pTradeReport != NULL && m_pTradeReport->GetSafeHwnd() != NULL)
        m_pTradeReport->PostMessage(WM_COMMAND, ID_TRADEREPORT_RELAYOUT);
}

// The saved monitor when no other main window is on it, else the first free
// one; without a free monitor the window stays where it was made. It is made
// at that monitor's maximised size already (PreCreateWindow), so the maximise
// changes only its state, and restored it fills the work area.
void CMainFrame::PlaceAtStartUp(CWnd* pPlaceLike)
{
    if (pPlaceLike != NULL && pPlaceLike->GetSafeHwnd() != NULL) {
        CRect rc;
        pPlaceLike->GetWindowRect(&rc);
        MoveWindow(&rc);
        ShowWindow(SW_SHOWMAXIMIZED);
        return;
    }
    ShowWindow(SW_SHOWMAXIMIZED);
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    CRect rcWork;
    if (GetStartUpWorkArea(&rcWork) && GetWindowPlacement(&wp)) {
        wp.rcNormalPosition = rcWork;
        wp.showCmd = SW_SHOWMAXIMIZED;
        SetWindowPlacement(&wp);
    }
}

BOOL CMainFrame::GetStartUpWorkArea(CRect* pRect)
{
    std::vector<HMONITOR> monitors = ListMonitors();
    int nLast = m_config.LoadInt(GetSettingSection(), "LastMonitor", -1);
    if (nLast < 0 || nLast >= static_cast<int>(monitors.size()))
        nLast = -1;
    HMONITOR hChosen = NULL;
    if (nLast >= 0 && !IsMonitorTaken(monitors[nLast], this))
        hChosen = monitors[nLast];
    for (size_t i = 0; hChosen == NULL && i < monitors.size(); ++i)
        if (!IsMonitorTaken(monitors[i], this))
            hChosen = monitors[i];
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    if (hChosen == NULL || !::GetMonitorInfo(hChosen, &mi))
        return FALSE;
    *pRect = mi.rcWork;
    return TRUE;
}
