#include "frame/MainFrame.h"

#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "panes/reports/TradeReportPane.h"
#include "html/MatchReportBarHost.h"
#include "html/NewsBarHost.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "platform/user/FirstFrameSignal.h"
#include "quotedata/StockMgr.h"

#include <vector>

namespace {
const UINT kGroupBarID = 1013;
const UINT_PTR kFirstFrameTimer = 5;
// How often the step looks for the frame that stays, and how long it waits for it at most.
const UINT kFirstFrameLookMs = 5;
const DWORD kFirstFrameWaitMs = 3000;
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
    m_dwFirstFrameShown = ::GetTickCount();
    m_nFirstFrameTimer = SetTimer(kFirstFrameTimer, 0, NULL);
}

// The step waits for the frame that stays, the window manager's geometry
// settled and all drawn shown: run sooner, it would hold back the frame's
// last layout and paint with work that frame does not show.
void CMainFrame::TakeFirstFrameStep()
{
    if (!ZulFrameComplete(::GetCurrentThreadId()) && ::GetTickCount() - m_dwFirstFrameShown < kFirstFrameWaitMs) {
        m_nFirstFrameTimer = SetTimer(kFirstFrameTimer, kFirstFrameLookMs, NULL);
        return;
    }
    KillTimer(m_nFirstFrameTimer);
    m_nFirstFrameTimer = 0;
    MakeAfterFirstFrame();
}

// The match report bar keeps its accounts' fills from the first login on,
// shown or not; the news bar above it is made first. The symbol table a
// look-up has not built yet is built too, the hidden HTML control, the
// pages' pool control, and the notification icon, whose making waits on the
// display: it would hold back the login dialog that the first frame shows
// over the window.
void CMainFrame::MakeAfterFirstFrame()
{
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->CreateTrayIcon();
    if (CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL)
        pTable->BuildPending();
    CLayoutHold hold(this);
    if (m_pNewsBar == NULL)
        ShowBar(GetNewsBar(), FALSE);
    if (m_pMatchReportBar == NULL)
        ShowBar(GetMatchReportBar(), FALSE);
    GetHtmlCtrl();
    if (GetHtmlCtrlCount() == 0)
        CreateHtmlCtrls();
}

void CMainFrame::LoadPageBarLayout()
{
    LoadBarState();
    m_bStatusBarShown = GetStatusBar() != NULL && (GetStatusBar()->GetStyle() & WS_VISIBLE) != 0;
    if (CXTPCommandBars* pBars = GetCommandBars())
        if (CXTPToolBar* pGroupBar = pBars->GetToolBar(kGroupBarID))
            pGroupBar->SetVisible(FALSE);
    ApplyBarLayout();
    ShowSimpleVersionBars();
    LoadSettings();
    if (m_pTradeReport != NULL && m_pTradeReport->GetSafeHwnd() != NULL)
        m_pTradeReport->PostMessage(WM_COMMAND, ID_TRADEREPORT_RELAYOUT);
}

// A further window opens over the one it comes from and takes its restored
// place. Else the saved monitor when no other main window is on it, else the
// first free one; without a free monitor the window stays where it was made.
// It is made at that monitor's maximised size already (PreCreateWindow), so
// the maximise changes only its state, and restored it fills the work area.
void CMainFrame::PlaceAtStartUp(CWnd* pPlaceLike)
{
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    CRect rcNormal;
    BOOL bPlaced = FALSE;
    const BOOL bCopy = pPlaceLike != NULL && pPlaceLike->GetSafeHwnd() != NULL;
    if (bCopy) {
        CRect rc;
        pPlaceLike->GetWindowRect(&rc);
        MoveWindow(&rc);
        WINDOWPLACEMENT like = {};
        like.length = sizeof(like);
        bPlaced = pPlaceLike->GetWindowPlacement(&like);
        rcNormal = like.rcNormalPosition;
    } else {
        bPlaced = GetStartUpWorkArea(&rcNormal);
    }
    ShowWindow(SW_SHOWMAXIMIZED);
    if (bPlaced && GetWindowPlacement(&wp)) {
        wp.rcNormalPosition = rcNormal;
        wp.showCmd = SW_SHOWMAXIMIZED;
        SetWindowPlacement(&wp);
    }
    // Maximised while hidden, the copy still stands where a maximised frame
    // hangs past the screen; placed again now it is shown, the window manager
    // maximises it. The first window gets that from the login's end.
    if (bCopy)
        BringWindowToTop();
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
