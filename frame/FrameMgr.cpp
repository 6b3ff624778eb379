#include "frame/FrameMgr.h"

#include "base/AppRegConfig.h"
#include "base/ModuleMgr.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "base/ServerClock.h"
#include "frame/MainFrame.h"
#include "frame/MonitorList.h"
#include "frame/PluginRegistry.h"
#include "frame/SymbolAlertFromStrategy.h"
#include "frame/HostApp.h"
#include "base/TimeCostLog.h"
#include "frame/TimerSink.h"
#include "html/AppSettings.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "panes/signal/StrategyStoreClient.h"
#include "panes/signal/StrategyStoreAPI.h"
#include "outside/QVHOOK/QVHOOK.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muCommon/muCommon.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "pages/ZULXML.h"
#include "quotedata/StockMgr.h"
#include "platform/kernel/Registry.h"
#include "platform/user/RemoteWindow.h"
#include "servers/AppList.h"
#include "servers/LoginDlg.h"
#include "servers/ServerModules.h"
#include "trade/LoginTrade2Dlg.h"
#include "servers/MgrAlert.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/MsgInboxDlg.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {
const CMULog s_log;
const UINT_PTR kHeartbeatTimer = 4;
const UINT_PTR kAlertResetTimer = 5;
const UINT kAlertResetPeriod = 180000;
const int kLogStatistics = 64;
const UINT kExitQuestion = 37181;
const UINT kExitLastQuestion = 37182;
const UINT kTooManyWindows = 35006;
const UINT kExpiredText = 37210;
const UINT kAppTitle = 0xE000;

// What m_pBusyObj holds while a command of the manager runs without an object.
CObject* const kBusyNoObject = reinterpret_cast<CObject*>(-1);

// The heartbeat's statistics, shared with the quote proxy's thread; they
// feed log lines only.
std::atomic<DWORD> s_dwPrevHeartbeat {0};
std::atomic<int> s_nTimerShift {0};
std::atomic<int> s_nHeartbeats {0};
std::atomic<int> s_nBusyHeartbeats {0};
std::atomic<int> s_nServerTicks {0};
// The window the server tick posts to, while the clock runs.
std::atomic<HWND> s_hClockWnd {NULL};

// On the quote proxy's thread: statistics and one post, nothing else.
void OnServerTick(WPARAM wParam, LPARAM lParam)
{
    int nShift = s_nTimerShift.load();
    if (nShift >= 2000) {
        s_log(kLogStatistics).Write("TimerShift equal %d s (record when more than 2 seconds)", nShift);
        s_nTimerShift = 0;
    }
    if (s_nServerTicks.fetch_add(1) + 1 >= 300) {
        s_nServerTicks = 1;
        int nTotal = s_nHeartbeats.exchange(0);
        int nBusy = s_nBusyHeartbeats.exchange(0);
        if ((nTotal > 0 && static_cast<double>(nBusy) / nTotal > 0.3) || nTotal < 100)
            s_log(kLogStatistics).Write("TimerShift WM_TIMER count : %d , WM_TIMER busy count : %d", nTotal, nBusy);
    }
    HWND hWnd = s_hClockWnd.load();
    if (hWnd != NULL)
        ::PostMessage(hWnd, WM_ZUL_SERVERCLOCK, wParam, lParam);
}

time_t LocalTimeOf(int nDate, int nTime)
{
    struct tm parts = {};
    parts.tm_year = nDate / 10000 - 1900;
    parts.tm_mon = nDate / 100 % 100 - 1;
    parts.tm_mday = nDate % 100;
    parts.tm_hour = nTime / 10000;
    parts.tm_min = nTime / 100 % 100;
    parts.tm_sec = nTime % 100;
    parts.tm_isdst = -1;
    return mktime(&parts);
}

struct FIRSTVISIBLE {
    DWORD dwThread;
    HWND hWnd;
};

BOOL CALLBACK FindEnabledVisible(HWND hWnd, LPARAM lParam)
{
    auto* pFind = reinterpret_cast<FIRSTVISIBLE*>(lParam);
    if (::GetWindowThreadProcessId(hWnd, NULL) != pFind->dwThread || !::IsWindowEnabled(hWnd)
        || !::IsWindowVisible(hWnd))
        return TRUE;
    pFind->hWnd = hWnd;
    return FALSE;
}

// TRUE when the program ends with its last window; while other programs
// still use the login client, an exit waits for them instead.
BOOL EndsWithLastWindow(BOOL bExiting)
{
    if (MUSApCount(GetAppId()) <= 1)
        return TRUE;
    if (bExiting && !GetMgrMus()->IsClosePending()) {
        s_log(MULOG_LEVEL_TRACE).Write("CFrameMgr - other applications still run: the exit waits for them");
        GetMgrMus()->StartCloseWait();
    }
    return FALSE;
}

}

IMPLEMENT_DYNCREATE(CFrameMgr, CXTPFrameWnd)

BEGIN_MESSAGE_MAP(CFrameMgr, CXTPFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_WM_COPYDATA()
    ON_MESSAGE(WM_ZUL_NEWMAINFRAME, OnNewMainFrame)
    ON_MESSAGE(WM_ZUL_LAUNCHCMD, OnLaunchCommand)
    ON_MESSAGE(WM_ZUL_SHELLCMD, OnShellCommand)
    ON_COMMAND(ID_ZUL_LOGIN, OnLoginCommand)
    ON_COMMAND(ID_ZUL_CHANGEPWD, OnChangePwdCommand)
    ON_COMMAND(ID_ZUL_EXIT, OnExitCommand)
    ON_COMMAND(ID_ZUL_SHOWMAINWINDOWS, OnShowMainWindows)
    ON_UPDATE_COMMAND_UI(ID_ZUL_SHOWMAINWINDOWS, OnUpdateShowMainWindows)
    ON_COMMAND_RANGE(ID_ZUL_APPHELP_FIRST, ID_ZUL_APPHELP_LAST, OnAppHelp)
    ON_COMMAND_RANGE(ID_ZUL_APPRUN_FIRST, ID_ZUL_APPRUN_LAST, OnAppRun)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZUL_APPRUN_FIRST, ID_ZUL_APPRUN_LAST, OnUpdateAppRun)
    ON_COMMAND_RANGE(ID_TRADE_LOGIN_FIRST, ID_TRADE_LOGIN_FIRST + ID_TRADE_MENU_SERVICES - 1, OnTradeLogin)
    ON_COMMAND_RANGE(ID_TRADE_LOGOUT_FIRST, ID_TRADE_LOGOUT_FIRST + ID_TRADE_MENU_SERVICES - 1, OnTradeLogout)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TRADE_LOGIN_FIRST, ID_TRADE_LOGIN_FIRST + ID_TRADE_MENU_SERVICES - 1, OnUpdateTradeLogin)
    ON_UPDATE_COMMAND_UI_RANGE(
        ID_TRADE_LOGOUT_FIRST, ID_TRADE_LOGOUT_FIRST + ID_TRADE_MENU_SERVICES - 1, OnUpdateTradeLogout)
    ON_COMMAND_RANGE(ID_TRADE_CHANGEPWD_FIRST, ID_TRADE_CHANGEPWD_FIRST + ID_TRADE_MENU_SERVICES - 1, OnTradeChangePwd)
    ON_UPDATE_COMMAND_UI_RANGE(
        ID_TRADE_CHANGEPWD_FIRST, ID_TRADE_CHANGEPWD_FIRST + ID_TRADE_MENU_SERVICES - 1, OnUpdateTradeChangePwd)
    ON_COMMAND(ID_ZUL_PROGRAMHELP, OnProgramHelp)
    ON_COMMAND(ID_ZUL_FUTPASSWORD, OnFutPasswordPage)
    ON_MESSAGE(WM_ZUL_OFFLINELOGOUT, OnOfflineLogout)
    ON_COMMAND_RANGE(ID_ZUL_SHOWPOPUP, ID_ZUL_SHOWPOPUP, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_SERVERSETTINGS, ID_ZUL_SERVERSETTINGS, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_COMMSTATUS, ID_ZUL_COMMLOG1, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_EDITSYMBOLLISTS, ID_ZUL_EDITTITLELISTS, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_FEEDDIALOG, ID_ZUL_HISTSCHEDULE, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_LOGOUT, ID_ZUL_LOGOUT, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_APPLYSYSPARAMS, ID_ZUL_APPLYSYSPARAMS, OnSystemCommandRange)
    ON_COMMAND_RANGE(25178, 25178, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_TRADEBOOKBAR, ID_ZUL_TRADEBOOKDLG, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_ORDERREPORTSETTINGS, ID_ZUL_ORDERREPORTSETTINGS, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_ALERTSETUP, ID_ZUL_ALERTHISTORY, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_TRADESERVICE, ID_ZUL_TRADESERVICE, OnSystemCommandRange)
    ON_COMMAND_RANGE(ID_ZUL_ALERTHISTORY_MAIN, ID_ZUL_ALERTHISTORY_MAIN, OnSystemCommandRange)
    ON_MESSAGE(WM_ZUL_ALERTSETUP, OnAlertSetup)
    ON_MESSAGE(WM_ZUL_ALERTHISTORY, OnAlertHistory)
    ON_UPDATE_COMMAND_UI(ID_ZUL_SHOWPOPUP, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI(ID_ZUL_SERVERSETTINGS, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZUL_COMMSTATUS, ID_ZUL_COMMLOG1, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZUL_CHANGEPWD, ID_ZUL_EDITTITLELISTS, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZUL_FEEDDIALOG, ID_ZUL_PROGRAMHELP, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI(ID_ZUL_FUTPASSWORD, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZUL_LOGIN, ID_ZUL_EXIT, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI(25178, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZUL_TRADEBOOKBAR, ID_ZUL_TRADEBOOKDLG, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI(ID_ZUL_ORDERREPORTSETTINGS, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZUL_ALERTSETUP, ID_ZUL_ALERTHISTORY, OnUpdateSystemCommand)
    ON_UPDATE_COMMAND_UI(ID_ZUL_TRADESERVICE, OnUpdateSystemCommand)
    ON_MESSAGE(WM_XTP_INITCOMMANDSPOPUP, OnInitCommandsPopup)
    ON_MESSAGE(WM_XTP_CREATECONTROL, OnCreateControl)
    ON_MESSAGE(WM_ZUL_MAINFRAMECLOSED, OnMainFrameClosed)
    ON_MESSAGE(WM_ZUL_SERVERCLOCK, OnServerClock)
    ON_REGISTERED_MESSAGE(s_nMakeTradeBook, OnMakeTradeBook)
    ON_WM_TIMECHANGE()
    ON_MESSAGE(WM_ZUL_TRAYNOTIFY, OnTrayNotify)
    ON_MESSAGE(WM_ZUL_TRAYMENU, OnTrayMenu)
    ON_MESSAGE(WM_ZUL_QUICKTRADESETTINGS, OnQuickTradeSettings)
    ON_MESSAGE(WM_ZUL_QUICKTRADECLOSED, OnQuickTradeClosed)
END_MESSAGE_MAP()

CFrameMgr::CFrameMgr()
    : m_nExtraWindows(0), m_nLastOpenedCap(0), m_nPendingCloses(0), m_bClosingAll(FALSE), m_bExiting(FALSE),
      m_bExitUnattended(FALSE), m_bNoExitConfirm(FALSE), m_bClosed(FALSE), m_bCancelSent(FALSE), m_nVerType(1),
      m_dwLastRepaint(0), m_nLastSecondOfDay(-1), m_bAlertResetDone(FALSE), m_nMiniHotKey0(0x70),
      m_nMiniHotKey1(0x71), m_bHotKeysChanged(FALSE), m_pAppList(std::make_unique<CAppList>()), m_pBusyObj(NULL), m_pMenuPopupBar(NULL), m_pCommLogDlg1(NULL),
      m_pCommLogDlg0(NULL), m_pInboxDlg(NULL), m_pUserInfoDlg(NULL), m_pCommStatusDlg(NULL), m_pLogViewerDlg(NULL),
      m_pHistScheduleDlg(NULL), m_pStartMessageDlg(NULL), m_pInvisibleChild(NULL), m_pTradeSvcCache(NULL),
      m_pDialogBar(NULL), m_pHostApp(NULL), m_pPluginRegistry(NULL), m_pPluginSite(NULL)
{
}

CFrameMgr::~CFrameMgr() = default;

BOOL CFrameMgr::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CXTPFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Every edition and installation has a class of its own, which a second
    // start finds.
    WNDCLASS wc = {};
    if (!::GetClassInfo(AfxGetInstanceHandle(), cs.lpszClass, &wc))
        return FALSE;
    wc.lpszClassName = m_strClassName;
    wc.hInstance = AfxGetInstanceHandle();
    WNDCLASS existing = {};
    if (!::GetClassInfo(AfxGetInstanceHandle(), m_strClassName, &existing) && ::RegisterClass(&wc) == 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::PreCreateWindow() - the class %s cannot be registered",
            (LPCTSTR)m_strClassName);
        return FALSE;
    }
    cs.lpszClass = m_strClassName;
    return TRUE;
}

int CFrameMgr::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CXTPFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_actReportNotifier.Create(this);
    return 0;
}

BOOL CFrameMgr::CreateMainWindows(int nMode, CWnd* pSource)
{
    // A window opened while all are closing would keep the program alive.
    if (m_hWnd == NULL || IsClosing())
        return FALSE;
    int nLimit = std::max(1, GetMonitorList()->GetCount() + m_nExtraWindows);
    int nOpen = GetMainFrameCount();
    if (nOpen >= 2 * nLimit) {
        _muSetErrCode(35002, 0, 0);
        CString strText;
        strText.Format(LoadResString(kTooManyWindows), 2, (LPCTSTR)LoadResString(kAppTitle));
        ShowTopMessageStr(strText, this, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    int nCreate = 1;
    if (nMode == 0) {
        nCreate = nLimit - nOpen;
        if (m_nLastOpenedCap != 0)
            nCreate = std::min(nCreate, m_nLastOpenedCap);
    }
    for (int i = 0; i < nCreate; ++i) {
        CMainFrame* pFrame = NewMainFrame(pSource);
        if (pFrame == NULL)
            return FALSE;
        if (nMode == 2)
            pFrame->SendMessage(WM_COMMAND, 6462);
    }
    CMainFrame* pFront = nMode == 0 ? GetMainFrameAt(0) : GetMainFrameAt(GetMainFrameCount() - 1);
    if (pFront != NULL)
        BringWindowToFront(pFront);
    return TRUE;
}

CMainFrame* CFrameMgr::NewMainFrame(CWnd* pSource)
{
    int nNumber = 1;
    for (;; ++nNumber)
        if (std::none_of(m_frames.begin(), m_frames.end(), [&](CMainFrame* p) { return p->GetIndex() == nNumber; }))
            break;
    IAppContext* pApp = GetAppContext();
    CString strTitle = pApp != NULL ? pApp->GetDisplayName() : CString();
    auto* pFrame = new CMainFrame;
    if (!pFrame->CreateMain(nNumber, strTitle, pSource)) {
        s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::NewMainFrame() - the main window cannot be created");
        return NULL;
    }
    AddMainFrame(pFrame);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return pFrame;
}

void CFrameMgr::AddMainFrame(CMainFrame* pFrame)
{
    if (pFrame != NULL && std::find(m_frames.begin(), m_frames.end(), pFrame) == m_frames.end())
        m_frames.push_back(pFrame);
}

BOOL CFrameMgr::RemoveMainFrame(CMainFrame* pFrame)
{
    auto it = std::find(m_frames.begin(), m_frames.end(), pFrame);
    if (it == m_frames.end())
        return FALSE;
    m_frames.erase(it);
    if (m_hWnd == NULL)
        return TRUE;
    if (!m_frames.empty()) {
        ReattachMiniWindow(pFrame);
        if (m_pPluginRegistry != NULL && m_pPluginRegistry->GetCount() > 0)
            m_pPluginRegistry->ResetPluginsOfFrame(pFrame, m_pHostApp);
        return TRUE;
    }
    if (EndsWithLastWindow(m_bClosingAll)) {
        m_bExiting = TRUE;
        SendMessage(WM_CLOSE);
    }
    return TRUE;
}

CMainFrame* CFrameMgr::GetMainFrameAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_frames.size()))
        return NULL;
    return m_frames[nIndex];
}

BOOL CFrameMgr::LoadAppList(BOOL bReload)
{
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL)
        return FALSE;
    if (bReload || m_pAppList->GetCount() > 0)
        m_pAppList->RemoveAll();
    CString strKey;
    strKey.Format("Software\\%s\\%s\\AppList", (LPCTSTR)pApp->GetRegCompanyName(), (LPCTSTR)pApp->GetRegProductName());
    return m_pAppList->Load(FALSE, strKey);
}

BOOL CFrameMgr::StartServerClock()
{
    if (m_pServerClock == NULL) {
        m_pServerClock = std::make_unique<CServerClock>();
        RefreshClocks(TRUE);
    }
    s_hClockWnd = m_hWnd;
    return ZNAddTimerEvent(OnServerTick);
}

void CFrameMgr::StopServerClock()
{
    s_hClockWnd = NULL;
    ZNRemoveTimerEvent(OnServerTick);
    m_pServerClock.reset();
}

CTime CFrameMgr::GetServerTime(BOOL bRefresh)
{
    return CTime(m_pServerClock != NULL ? m_pServerClock->GetTime(bRefresh) : 0);
}

void CFrameMgr::RefreshClocks(BOOL bCheckExpiry)
{
    if (m_pServerClock == NULL)
        return;
    // Between syncs the shown time runs on at the server's offset.
    time_t tServer = m_pServerClock->GetTime(bCheckExpiry);
    PushClock(tServer);
    if (bCheckExpiry)
        CheckExpiry(tServer);
}

void CFrameMgr::OnLoginStatus()
{
    RefreshClocks(TRUE);
}

void CFrameMgr::PushClock(time_t tServer)
{
    for (CMainFrame* pFrame : m_frames) {
        CMainStatusBar* pBar = pFrame->GetSafeHwnd() != NULL ? pFrame->GetStatusBar() : NULL;
        if (pBar != NULL)
            pBar->UpdateClock(tServer);
    }
}

// Texts of one fixed form compare as their times do.
void CFrameMgr::CheckExpiry(time_t tServer)
{
    CString strExpiry = GetAppSettings()->ExpiryTime("");
    if (strExpiry.IsEmpty())
        return;
    CString strNow = CTime(tServer).Format("%Y%m%d-%H%M%S");
    if (strcmp(strNow, strExpiry) <= 0 || GetServerConnState() == 0)
        return;
    LogoutServer(1);
    ShowPopupLogout(LoadResString(kExpiredText));
}

LRESULT CFrameMgr::OnServerClock(WPARAM wParam, LPARAM lParam)
{
    time_t tServer = LocalTimeOf(static_cast<int>(wParam), static_cast<int>(lParam));
    PushClock(tServer);
    DWORD dwNow = ::GetTickCount();
    if (dwNow - m_dwLastRepaint > 1599) {
        RepaintMainFrames();
        m_dwLastRepaint = dwNow;
    }
    CheckExpiry(tServer);
    return 0;
}

void CFrameMgr::OnTimeChange()
{
    if (CMgrZK2* pTrade = GetMgrZK())
        pTrade->NotifyTimeChange(NULL);
    ZNSetServerTime(-1, -1);
}

BOOL CFrameMgr::AddTimerSink(ITimerSink* pSink)
{
    return pSink != NULL && m_mapTimerSinks.insert(pSink).second;
}

BOOL CFrameMgr::RemoveTimerSink(ITimerSink* pSink)
{
    return pSink != NULL && m_mapTimerSinks.erase(pSink) != 0;
}

void CFrameMgr::StartHeartbeat()
{
    IAppContext* pApp = GetAppContext();
    int nInterval = pApp != NULL ? pApp->GetSystemTimeInterval() : 200;
    if (nInterval <= 0)
        return;
    SetTimer(kHeartbeatTimer, static_cast<UINT>(nInterval), NULL);
    m_dwLastRepaint = ::GetTickCount();
}

void CFrameMgr::StopHeartbeat()
{
    KillTimer(kHeartbeatTimer);
}

void CFrameMgr::StartAlertResetTimer()
{
    SetTimer(kAlertResetTimer, kAlertResetPeriod, NULL);
}

void CFrameMgr::StopAlertResetTimer()
{
    KillTimer(kAlertResetTimer);
}

void CFrameMgr::RepaintMainFrames()
{
    for (CMainFrame* pFrame : m_frames)
        if (pFrame->GetSafeHwnd() != NULL)
            pFrame->UpdateWindow();
}

void CFrameMgr::OnHeartbeat()
{
    DWORD dwNow = ::GetTickCount();
    DWORD dwPrev = s_dwPrevHeartbeat.exchange(dwNow);
    int nShift = dwPrev != 0 ? static_cast<int>(dwNow - dwPrev) : 0;
    s_nTimerShift = nShift;
    ++s_nHeartbeats;
    if (nShift > 250)
        ++s_nBusyHeartbeats;
    if (m_frames.empty())
        return;
    CTime now = CTime::GetCurrentTime();
    int nSecondOfDay = now.GetHour() * 3600 + now.GetMinute() * 60 + now.GetSecond();
    if (nSecondOfDay == m_nLastSecondOfDay)
        return;
    m_nLastSecondOfDay = nSecondOfDay;
    if (nSecondOfDay % 600 == 0)
        if (IAppContext* pApp = GetAppContext())
            pApp->LogMemoryStatus();
    if (dwNow - m_dwLastRepaint < 1000)
        return;
    RepaintMainFrames();
    m_dwLastRepaint = dwNow;
    // A sink may remove itself, or another, from its tick.
    std::vector<ITimerSink*> sinks(m_mapTimerSinks.begin(), m_mapTimerSinks.end());
    for (ITimerSink* pSink : sinks) {
        if (m_mapTimerSinks.count(pSink) == 0)
            continue;
        try {
            pSink->OnTimerTick();
        } catch (...) {
            s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::OnHeartbeat() - a timer sink failed");
        }
    }
}

void CFrameMgr::OnAlertResetTimer()
{
    time_t tServer = GetServerTime(TRUE).GetTime();
    if (tServer == 0)
        return;
    CTime time(tServer);
    int nValue = time.GetHour() * 10000 + time.GetMinute() * 100 + time.GetSecond();
    if (nValue < 73000 || nValue >= 75000)
        return;
    if (nValue >= 74000) {
        m_bAlertResetDone = FALSE;
        return;
    }
    if (m_bAlertResetDone)
        return;
    IKWSymbolAlertDataHandle* pHandle = GetIKWSymbolAlertDataHandle();
    if (pHandle == NULL)
        return;
    m_bAlertResetDone = TRUE;
    pHandle->ResetDaily();
}

BOOL CFrameMgr::InitSymbolAlerts()
{
    if (m_pHostApp == NULL)
        return FALSE;
    auto* pAlert = static_cast<CMuAlertMgr*>(m_pHostApp->GetService(KWAPP_SERVICE_ALERTMGR));
    if (pAlert == NULL)
        return FALSE;
    InitKWSymbolAlertData(pAlert);
    SetKWSymbolAlertConverter(MakeSymbolAlertRecord);
    // The alert data keep their own reference to the store's client.
    CStrategyStoreClient* pStore = CStrategyStoreClient::CreateForUser();
    pStore->AddRef();
    OfferKWStrategyStoreClient(pStore);
    pStore->Release();
    pAlert->AddAlertHistDlg(m_pHostApp);
    auto* pData = static_cast<IKWSymbolAlertData*>(m_pHostApp->GetService(KWAPP_SERVICE_SYMBOLALERTDATA));
    // A new connection keeps the manager and the marks windows gave it.
    if (pData == NULL || (GetIKWSymbolAlertMgr() == NULL && !InitKWSymbolAlertMgr(pData, m_pHostApp)))
        return TRUE;
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    IAppContext* pApp = GetAppContext();
    CStringArray info;
    info.SetSize(KWSAM_CONN_COUNT);
    info[KWSAM_CONN_APPID] = GetAppId();
    CString strExchAuth;
    if (pApp != NULL) {
        info[KWSAM_CONN_LANG] = pApp->GetLangCode();
        info[KWSAM_CONN_ZNKEY] = pApp->GetUserValue("ZNKEY");
        strExchAuth = pApp->GetUserValue("EXCHAUTH");
    }
    info[KWSAM_CONN_QUOTESERVER] = CStrategyStoreAPI::Instance().GetServerText();
    pMgr->SetConnectInfo(info, strExchAuth);
    pMgr->Enable(1);
    return TRUE;
}

void CFrameMgr::FiniSymbolAlerts()
{
    if (m_pHostApp == NULL)
        return;
    if (CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr())
        pAlert->RemoveAlertHistDlg(m_pHostApp);
    FiniKWSymbolAlertMgr();
    FinitKWSymbolAlertData();
}

INT_PTR CFrameMgr::RunModal(CObject* pDlg)
{
    m_pBusyObj = pDlg;
    if (pDlg == NULL)
        return 1;
    SetForegroundWindow();
    SetActiveWindow();
    // The manager may close while the dialog runs (the desktop's log-out):
    // then this object is gone when DoModal returns.
    HWND hSelf = m_hWnd;
    INT_PTR nResult = 0;
    if (auto* pDialog = dynamic_cast<CDialog*>(pDlg))
        nResult = pDialog->DoModal();
    if (::IsWindow(hSelf))
        m_pBusyObj = NULL;
    return nResult;
}

// The busy object is live while it is set: its class alone tells.
BOOL CFrameMgr::IsLoginDlgActive(BOOL bActivate)
{
    if (m_pBusyObj == NULL || m_pBusyObj == kBusyNoObject
        || (!m_pBusyObj->IsKindOf(RUNTIME_CLASS(CLoginDlg)) && !m_pBusyObj->IsKindOf(RUNTIME_CLASS(CLoginTrade2Dlg))))
        return FALSE;
    auto* pDlg = static_cast<CDialog*>(m_pBusyObj);
    if (bActivate && ::IsWindow(pDlg->GetSafeHwnd()))
        BringWindowToFront(pDlg);
    return TRUE;
}

void CFrameMgr::OnLoginCommand()
{
    if (GetServerConnState() != 0)
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    m_pBusyObj = kBusyNoObject;
    HWND hSelf = m_hWnd;
    ToggleServerConnection(0);
    if (::IsWindow(hSelf))
        m_pBusyObj = NULL;
}

void CFrameMgr::OnChangePwdCommand()
{
    GetMgrMus()->RunChangePwdDialog(FALSE);
}

int CFrameMgr::GetVerType()
{
    IAppContext* pApp = GetAppContext();
    int nVersion = pApp != NULL ? pApp->GetVersion() : -1;
    if (nVersion == 0 || nVersion == 1)
        return nVersion;
    return m_nVerType;
}

void CFrameMgr::SetVerType(int nType)
{
    if (nType == m_nVerType)
        return;
    m_nVerType = nType;
    for (CMainFrame* pFrame : m_frames)
        pFrame->SendMessage(WM_ZUL_VERTYPECHANGED, 2);
}

void CFrameMgr::OnExitCommand()
{
    Exit();
}

void CFrameMgr::Exit()
{
    BOOL bLast = MUSApCount(GetAppId()) <= 1 && m_frames.empty();
    IAppContext* pApp = GetAppContext();
    BOOL bSetupPending = pApp != NULL && !pApp->GetPendingUpdateImage().IsEmpty();
    if (!m_bNoExitConfirm && !m_bExitUnattended && !bSetupPending
        && ShowTopMessageStr(LoadResString(bLast ? kExitLastQuestion : kExitQuestion), this,
               MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
            != IDYES)
        return;
    CloseAll();
}

void CFrameMgr::ExitUnattended()
{
    m_bExitUnattended = TRUE;
    Exit();
}

void CFrameMgr::CloseAll()
{
    if (m_hWnd == NULL || m_bExiting)
        return;
    m_bClosingAll = TRUE;
    int nCount = GetMainFrameCount();
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL)
        pApp->WriteProfileInt("Settings", "LastMonitorOpened", nCount == GetMonitorList()->GetCount() ? 0 : nCount);
    if (nCount == 0) {
        if (EndsWithLastWindow(TRUE)) {
            m_bExiting = TRUE;
            SendMessage(WM_CLOSE);
        }
        return;
    }
    // Closes that ended before this one are still queued; counted against it,
    // they would end the closing-all state before the last window closes.
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, WM_ZUL_MAINFRAMECLOSED, WM_ZUL_MAINFRAMECLOSED, PM_REMOVE)) {
    }
    m_nPendingCloses = nCount;
    // Each window closes through its own OnClose, so it saves what it saves;
    // the first goes last, posted, once the others are gone.
    std::vector<HWND> windows;
    for (CMainFrame* pFrame : m_frames)
        windows.push_back(pFrame->GetSafeHwnd());
    for (size_t i = windows.size(); i-- > 1;)
        ::SendMessage(windows[i], WM_CLOSE, 0, 0);
    ::PostMessage(windows[0], WM_CLOSE, 0, 0);
}

LRESULT CFrameMgr::OnMainFrameClosed(WPARAM, LPARAM)
{
    if (m_nPendingCloses > 0 && --m_nPendingCloses == 0)
        m_bClosingAll = FALSE;
    return 0;
}

BOOL CFrameMgr::CancelBusyDialog()
{
    if (m_pBusyObj == NULL || m_bCancelSent)
        return TRUE;
    FIRSTVISIBLE find = {::GetCurrentThreadId(), NULL};
    ::EnumWindows(FindEnabledVisible, reinterpret_cast<LPARAM>(&find));
    if (find.hWnd == NULL)
        return TRUE;
    // The dialog's loop runs below this call: the manager goes once it has
    // returned, through the close posted here, busy or not.
    m_bCancelSent = TRUE;
    ::SendMessage(find.hWnd, WM_COMMAND, IDCANCEL, 0);
    PostMessage(WM_CLOSE);
    return FALSE;
}

void CFrameMgr::OnClose()
{
    if (m_bClosed)
        return;
    // Main windows close first, each through its own close; the last one's
    // removal closes the manager again.
    if (!m_frames.empty()) {
        if (!m_bClosingAll)
            CloseAll();
        return;
    }
    CTimeCostLog cost("CFrameMgr::OnClose");
    m_bExiting = TRUE;
    m_icons.HideIcons();
    ShowMiniWindow(FALSE);
    if (!CancelBusyDialog())
        return;
    m_bClosed = TRUE;
    while (!m_listReportPopups.IsEmpty()) {
        auto* pPopup = static_cast<CWnd*>(m_listReportPopups.RemoveHead());
        if (pPopup->GetSafeHwnd() != NULL)
            pPopup->DestroyWindow();
        delete pPopup;
    }
    DestroySystemObjects();
    m_icons.DestroyIcons();
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL && static_cast<int>(::GetPrivateProfileInt("App", "ShowSplash", 1, GetMuIniPath())) == 1)
        GetModuleMgr()->ShowSplash(TRUE);
    if (IsServerConnected())
        LogoutServer(1);
    GetAppSettings()->ExchangeRegistry(FALSE);
    DestroyWindow();
}

void CFrameMgr::OnDestroy()
{
    CTimeCostLog cost("CFrameMgr::OnDestroy");
    StopHeartbeat();
    StopAlertResetTimer();
    StopServerClock();
    // Destroyed without its close, the manager still owns these.
    ShowMiniWindow(FALSE);
    while (!m_listDataPopups.IsEmpty())
        DeleteDataPopup(static_cast<CXTPPopupControl*>(m_listDataPopups.GetHead()));
    DeleteWarnToast();
    m_icons.DestroyIcons();
    DestroySystemObjects();
    CStockMgr2::arrOption.Clean();
    CStockMgr2::arrFutures.Clean();
    StockMgr()->Fini();
    DealMgr()->Term();
    if (g_pStockMgr != NULL) {
        g_pStockMgr->Term();
        delete g_pStockMgr;
        g_pStockMgr = NULL;
    }
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileInt("Settings", "VerType", m_nVerType);
    MucTerm(GetAppContext(), this);
    QVRemoveHook();
    UnloadAllPlugins();
    DeletePluginSite();
    FiniSymbolAlerts();
    if (CMuAlertMgr* pAlert = GetMgrAlert()->getAlertMgr())
        pAlert->SetIKWApp(NULL);
    delete m_pHostApp;
    m_pHostApp = NULL;
    CXTPFrameWnd::OnDestroy();
}

void CFrameMgr::PostNcDestroy()
{
    CWinApp* pWinApp = AfxGetApp();
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL && pWinApp != NULL && pWinApp->m_pMainWnd == this) {
        pWinApp->m_pMainWnd = NULL;
        ::PostQuitMessage(0);
    }
    if (pApp != NULL)
        pApp->OnFrameMgrDestroyed(this);
    delete this;
}

void CFrameMgr::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case kHeartbeatTimer:
        OnHeartbeat();
        break;
    case kAlertResetTimer:
        OnAlertResetTimer();
        break;
    default:
        CXTPFrameWnd::OnTimer(nIDEvent);
        break;
    }
}

LRESULT CFrameMgr::OnNewMainFrame(WPARAM wParam, LPARAM lParam)
{
    // A second launch brings back the windows that mini or hidden mode hid,
    // and opens nothing more: that is the way back the hidden mode names.
    if (ShowHiddenMainWindows())
        return 1;
    return CreateMainWindows(1, NULL) ? 1 : 0;
}

BOOL BringWindowToFront(CWnd* pWnd)
{
    if (pWnd == NULL || !::IsWindow(pWnd->GetSafeHwnd()))
        return FALSE;
    if (pWnd->IsIconic()) {
        pWnd->ShowWindow(SW_SHOWMAXIMIZED);
        pWnd->UpdateWindow();
    }
    return pWnd->SetForegroundWindow();
}

int ShowTopMessageStr(LPCTSTR lpszText, CWnd* pOwner, UINT nType)
{
    CWnd* pWnd = pOwner != NULL ? pOwner : GetFrameMgr();
    return ShowMessageStr(pWnd, lpszText, nType | MB_TOPMOST);
}

CFrameMgr* GetFrameMgr()
{
    IAppContext* pApp = GetAppContext();
    return pApp != NULL ? pApp->GetFrameMgr() : NULL;
}

IFrameServices* GetFrameServices()
{
    return GetFrameMgr();
}

CWnd* GetFrameMgrWnd()
{
    return GetFrameMgr();
}
