#include "frame/FrameMgr.h"

#include "app/AppRegConfig.h"
#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "html/AppSettings.h"
#include "html/ForceUpgradeDlg.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "pages/ZULXML.h"
#include "quotedata/StockMgr.h"
#include "platform/gdi/ImageFrames.h"
#include "platform/kernel/Registry.h"
#include "platform/user/RemoteWindow.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"
#include "servers/LoginDlg.h"
#include "servers/MgrAlert.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/MsgInboxDlg.h"

#include <algorithm>

namespace {
const CMULog s_log;
const UINT_PTR kHeartbeatTimer = 4;
const UINT_PTR kTrayAnimationTimer = 5;
const UINT kTrayAnimation = 1000;
// A frame that gives no delay of its own.
const UINT kTrayFrameDelay = 100;
const char kShellCmdPrefix[] = "ShellCmd:";
const UINT kProgramIcon = 6688;
const UINT kAppTitle = 0xE000;
const UINT kLogoutCaption = 37067;
const UINT kForceUpgradeText = 37068;
const int kLogConnect = 64;
// Strings of the ConnectState texts, 0 to 5.
const UINT kConnStateText = 37480;

void ServerClockTick(WPARAM, LPARAM) {}

BOOL IsKnownShellCommand(const CString& strCommand)
{
    static const char* const kCommands[] = {"tick", "k", "baseinfo", "news", "page", "quote"};
    for (const char* pszCommand : kCommands)
        if (strCommand == pszCommand)
            return TRUE;
    return FALSE;
}
}

BEGIN_MESSAGE_MAP(CFrameMgr, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_WM_COPYDATA()
    ON_MESSAGE(WM_ZUL_NEWMAINFRAME, OnNewMainFrame)
    ON_MESSAGE(WM_ZUL_LAUNCHCMD, OnLaunchCmd)
    ON_COMMAND(ID_ZUL_LOGIN, OnLoginCommand)
    ON_COMMAND(ID_ZUL_CHANGEPWD, OnChangePwdCommand)
END_MESSAGE_MAP()

CFrameMgr::CFrameMgr()
    : m_nAddAP(0), m_nLastMonitorOpened(0), m_bClosing(FALSE), m_bClockRunning(FALSE), m_pBusyObj(NULL),
      m_nTrayFrame(0), m_bTrayAnimating(FALSE), m_pMsgWnd(NULL)
{
}

CFrameMgr::~CFrameMgr()
{
    FreeTrayFrames();
    delete m_pMsgWnd;
}

BOOL CFrameMgr::Init(int nAddAP)
{
    m_nAddAP = std::clamp(nAddAP, 0, 4);
    CString strClass = CmuApp::GetFrameMgrClassName();
    WNDCLASS wc = {};
    if (!::GetClassInfo(AfxGetInstanceHandle(), strClass, &wc)) {
        wc.lpfnWndProc = CWnd::AfxWndProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = strClass;
        if (::RegisterClass(&wc) == 0) {
            s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::Init() - the class %s cannot be registered", (LPCTSTR)strClass);
            return FALSE;
        }
    }
    // A second start asks for one more main window; 0x5B6 carries an address
    // and so never comes from another process.
    ZulAllowRemoteMessage(strClass, WM_ZUL_NEWMAINFRAME);
    if (!CreateEx(0, strClass, CmuApp::GetFrameMgrClassName(), WS_POPUP, 0, 0, 0, 0, NULL, NULL))
        return FALSE;
    m_pMsgWnd = new CMsgInboxDlg(this);
    // Without a configuration the program still runs, with no configured pages.
    if (!GetZULXML()->Load())
        s_log(MULOG_LEVEL_TRACE).Write("CFrameMgr::Init() - the configuration XML cannot be loaded");
    GetAppSettings()->ExchangeRegistry(TRUE);
    if (!GetMucMgr()->InitPos(this))
        return FALSE;
    // Start-up made the quote hub before this window; it lives as its child.
    return g_pStockMgr == NULL || (g_pStockMgr->Create(this, ZUL_IDW_STOCKMGR) && g_pStockMgr->Init());
}

int CFrameMgr::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    CmuApp* pApp = GetMuApp();
    int nInterval = pApp != NULL ? pApp->GetSystemTimeInterval() : 200;
    SetTimer(kHeartbeatTimer, nInterval > 0 ? nInterval : 200, NULL);
    m_actReportNotifier.Create(this);
    return 0;
}

BOOL CFrameMgr::CreateMainFrames(int nMonitor, CWnd* pParent)
{
    if (m_hWnd == NULL || m_bClosing)
        return FALSE;
    int nCount = std::max(1, CMainFrame::GetMonitorCount()) + m_nAddAP;
    if (m_nLastMonitorOpened > 0)
        nCount = std::min(nCount, m_nLastMonitorOpened);
    nCount = std::max(1, nCount);
    for (int i = 0; i < nCount; ++i)
        if (NewMainFrame() == NULL)
            return FALSE;
    return TRUE;
}

CMainFrame* CFrameMgr::NewMainFrame()
{
    CmuApp* pApp = GetMuApp();
    CString strTitle = pApp != NULL ? pApp->GetDisplayName() : CString();
    auto* pFrame = new CMainFrame;
    if (!pFrame->CreateMain(static_cast<int>(m_frames.size()), strTitle)) {
        delete pFrame;
        s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::NewMainFrame() - the main window cannot be created");
        return NULL;
    }
    m_frames.push_back(pFrame);
    pFrame->ShowWindow(SW_SHOW);
    pFrame->UpdateWindow();
    return pFrame;
}

void CFrameMgr::RemoveMainFrame(CMainFrame* pFrame)
{
    m_frames.erase(std::remove(m_frames.begin(), m_frames.end(), pFrame), m_frames.end());
    if (m_frames.empty() && !m_bClosing && m_hWnd != NULL)
        PostMessage(WM_CLOSE);
}

CMainFrame* CFrameMgr::GetMainFrameAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_frames.size()))
        return NULL;
    return m_frames[nIndex];
}

void CFrameMgr::RunPostWindowStep()
{
    if (HasPendingCommand())
        s_log(MULOG_LEVEL_TRACE).Write("CFrameMgr::RunPostWindowStep() - start-up command %s",
            (LPCTSTR)m_pendingCmd.strCommand);
}

BOOL CFrameMgr::ParseShellCmd(const CString& strArgs)
{
    CStringArray items;
    int nStart = 0;
    for (;;) {
        int nComma = strArgs.Find(',', nStart);
        if (nComma < 0) {
            items.Add(strArgs.Mid(nStart));
            break;
        }
        items.Add(strArgs.Mid(nStart, nComma - nStart));
        nStart = nComma + 1;
    }
    if (items.GetSize() <= 2)
        return FALSE;
    CString strCommand = items[1];
    strCommand.MakeLower();
    if (!IsKnownShellCommand(strCommand))
        return FALSE;
    m_pendingCmd.strCommand = strCommand;
    m_pendingCmd.args.RemoveAll();
    for (INT_PTR i = 2; i < items.GetSize(); ++i)
        m_pendingCmd.args.Add(items[i]);
    return TRUE;
}

BOOL CFrameMgr::RefreshAppList(BOOL bForce)
{
    if (bForce || m_appList.GetSize() > 0)
        m_appList.RemoveAll();
    CmuApp* pApp = GetMuApp();
    if (pApp == NULL)
        return FALSE;
    CString strKey;
    strKey.Format("Software\\%s\\%s\\AppList", (LPCTSTR)pApp->GetRegCompanyName(), (LPCTSTR)pApp->GetRegProductName());
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, strKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    char szName[256];
    for (DWORD i = 0;; ++i) {
        DWORD cchName = sizeof(szName);
        if (::RegEnumKeyEx(hKey, i, szName, &cchName, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            break;
        m_appList.Add(szName);
    }
    ::RegCloseKey(hKey);
    return TRUE;
}

BOOL CFrameMgr::StartServerClock()
{
    if (m_bClockRunning)
        return TRUE;
    m_bClockRunning = ZNAddTimerEvent(ServerClockTick);
    return m_bClockRunning;
}

void CFrameMgr::StopServerClock()
{
    if (!m_bClockRunning)
        return;
    ZNRemoveTimerEvent(ServerClockTick);
    m_bClockRunning = FALSE;
}

CTime CFrameMgr::GetServerTime(int) const
{
    if (!m_bClockRunning)
        return CTime(0);
    int nDate = ZNGetServerDate();
    int nTime = ZNGetServerTime();
    if (nDate <= 0)
        return CTime(0);
    return CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100, nTime % 100);
}

BOOL CFrameMgr::InitSymbolAlerts()
{
    return InitKWSymbolAlertData(GetMgrAlert());
}

BOOL CFrameMgr::CreateTrayIcon()
{
    if (m_trayIcon.GetSafeHwnd() != NULL)
        return TRUE;
    if (!m_trayIcon.Create(LoadResString(kAppTitle), this, kProgramIcon)) {
        s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::CreateTrayIcon() - the notification icon cannot be created");
        return FALSE;
    }
    return TRUE;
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

BOOL CFrameMgr::IsLoginDlgActive(BOOL bActivate)
{
    auto* pDlg = dynamic_cast<CLoginDlg*>(m_pBusyObj);
    if (pDlg == NULL)
        return FALSE;
    if (bActivate && ::IsWindow(pDlg->GetSafeHwnd()))
        pDlg->SetForegroundWindow();
    return TRUE;
}

void CFrameMgr::ShowConnState(int nState, LPCTSTR pszText)
{
    CString strText = pszText != NULL ? pszText : "";
    CString strState = LoadResString(kConnStateText + static_cast<UINT>(std::clamp(nState, 0, 5)));
    if (m_trayIcon.GetSafeHwnd() != NULL) {
        m_trayIcon.SetTooltipText(LoadResString(kAppTitle) + "\n" + strState);
        AnimateTrayIcon(nState == 1 || nState == 4);
    }
    for (CMainFrame* pFrame : m_frames)
        pFrame->SetMessageText(strState);
    if ((nState == 0 || nState == 2) && !strText.IsEmpty())
        AddNotice(0, strText, nState);
    // The store is saved once the quote feed is connected.
    if (nState == 3)
        GetAppSettings()->ExchangeRegistry(FALSE);
    MUSCall("", -1, 18, "%d %s", nState, (LPCTSTR)strText);
}

BOOL CFrameMgr::LoadTrayFrames()
{
    if (!m_trayFrames.empty())
        return TRUE;
    HINSTANCE hPack = AfxGetResourceHandle();
    HRSRC hResource = ::FindResource(hPack, MAKEINTRESOURCE(kTrayAnimation), "ANIGIF");
    HGLOBAL hData = hResource != NULL ? ::LoadResource(hPack, hResource) : NULL;
    const void* pData = hData != NULL ? ::LockResource(hData) : NULL;
    std::vector<ZUL_IMAGE_FRAME> frames;
    if (pData == NULL || !ZulDecodeImageFrames(pData, ::SizeofResource(hPack, hResource), frames)) {
        s_log(MULOG_LEVEL_ERROR).Write("CFrameMgr::LoadTrayFrames() - no frames in GIF %u", kTrayAnimation);
        return FALSE;
    }
    for (const ZUL_IMAGE_FRAME& frame : frames) {
        BITMAP bitmap = {};
        ::GetObject(frame.hBitmap, sizeof bitmap, &bitmap);
        // The frames carry their transparency as alpha: the mask stays empty.
        HBITMAP hMask = ::CreateBitmap(bitmap.bmWidth, bitmap.bmHeight, 1, 1, NULL);
        ICONINFO info = {TRUE, 0, 0, hMask, frame.hBitmap};
        HICON hIcon = ::CreateIconIndirect(&info);
        ::DeleteObject(hMask);
        ::DeleteObject(frame.hBitmap);
        if (hIcon == NULL)
            continue;
        m_trayFrames.push_back(hIcon);
        m_trayDelays.push_back(static_cast<UINT>(frame.nDelayMs > 0 ? frame.nDelayMs : kTrayFrameDelay));
    }
    return !m_trayFrames.empty();
}

void CFrameMgr::FreeTrayFrames()
{
    for (HICON hIcon : m_trayFrames)
        ::DestroyIcon(hIcon);
    m_trayFrames.clear();
    m_trayDelays.clear();
}

void CFrameMgr::AnimateTrayIcon(BOOL bAnimate)
{
    if (bAnimate == m_bTrayAnimating)
        return;
    if (!bAnimate) {
        KillTimer(kTrayAnimationTimer);
        m_bTrayAnimating = FALSE;
        m_trayIcon.SetIcon(kProgramIcon);
        return;
    }
    if (!LoadTrayFrames())
        return;
    m_bTrayAnimating = TRUE;
    m_nTrayFrame = 0;
    m_trayIcon.SetIcon(m_trayFrames[0]);
    SetTimer(kTrayAnimationTimer, m_trayDelays[0], NULL);
}

BOOL CFrameMgr::AddNotice(int nList, LPCTSTR pszText, int nValue)
{
    CCommLogEntry entry;
    entry.m_nCommLogType = nList != 0 ? 1 : 0;
    entry.m_time = COleDateTime::GetCurrentTime();
    entry.m_strDesc = pszText != NULL ? pszText : "";
    entry.m_nValue = nValue;
    CPtrArray entries;
    entries.Add(&entry);
    SaveCommLog(entry.m_nCommLogType, entries);
    return TRUE;
}

BOOL CFrameMgr::ShowPopupLogout(LPCTSTR pszText)
{
    CWnd* pOwner = GetMainFrameAt(0) != NULL ? static_cast<CWnd*>(GetMainFrameAt(0)) : this;
    ::MessageBox(pOwner->GetSafeHwnd(), pszText != NULL ? pszText : "", LoadResString(kLogoutCaption),
        MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
    return TRUE;
}

BOOL CFrameMgr::ShowWarningPopup()
{
    return m_warningPopup.Show(m_warning, this);
}

BOOL CFrameMgr::ShowWarningPopup4()
{
    return m_warningPopup4.Show(m_warning, this);
}

BOOL CFrameMgr::ShowMsgPopup()
{
    return m_msgPopup.Show(m_msgPopupRecord, this);
}

void CFrameMgr::OnLoginCommand()
{
    if (GetServerConnState() == 0)
        ToggleServerConnection(0);
}

void CFrameMgr::OnChangePwdCommand()
{
    GetMgrMus()->RunChangePwdDialog(FALSE);
}

void CFrameMgr::ShowForceUpgrade()
{
    CForceUpgradeDlg dlg(GetMainFrameAt(0));
    if (IsBrokerEdition())
        dlg.m_strMessage = GetMgrZK()->GetLastError();
    else
        GetMgrMus()->GetLastErrorText(dlg.m_strMessage);
    if (dlg.m_strMessage.IsEmpty())
        dlg.m_strMessage = LoadResString(kForceUpgradeText);
    LogoutServer(1);
    if (RunModal(&dlg) == 1)
        UpgradeContinue(1);
}

// The upgrade notice window comes with the update popups; until then the
// choice is only logged.
void CFrameMgr::UpgradeContinue(int nOpt)
{
    s_log(kLogConnect).Write("CFrameMgr::UpgradeContinue(nOpt = %d)", nOpt);
}

// The trade service's start message is an HTML text for the start message
// window; while the manager has no such window the message is not shown.
int CFrameMgr::ShowStartMessage(LPCTSTR lpszServiceID)
{
    s_log(MULOG_LEVEL_TRACE).Write("CFrameMgr::ShowStartMessage() - no start message window for %s",
        lpszServiceID != NULL ? lpszServiceID : "");
    return FALSE;
}

void CFrameMgr::UpgradeInstall(LPCTSTR lpszSetupPath)
{
    if (CmuApp* pApp = GetMuApp())
        pApp->SetPendingUpdateImage(lpszSetupPath != NULL ? lpszSetupPath : "");
}

int CFrameMgr::GetVerType()
{
    CmuApp* pApp = GetMuApp();
    int nVersion = pApp != NULL ? pApp->GetVersion() : -1;
    if (nVersion == 0 || nVersion == 1)
        return nVersion;
    return GetUserRegConfig()->LoadInt("Settings", "VerType", 1);
}

void CFrameMgr::CloseAll()
{
    if (m_hWnd != NULL && !m_bClosing)
        SendMessage(WM_CLOSE);
}

void CFrameMgr::OnClose()
{
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    CmuApp* pApp = GetMuApp();
    CString strIni = pApp != NULL ? pApp->GetMuIniPath() : CString();
    if (!m_frames.empty() && static_cast<int>(::GetPrivateProfileInt("App", "ShowSplash", 1, strIni)) == 1)
        GetMucMgr()->ShowSplash(TRUE);
    std::vector<CMainFrame*> frames = m_frames;
    for (CMainFrame* pFrame : frames)
        pFrame->DestroyWindow();
    m_frames.clear();
    DestroyWindow();
}

void CFrameMgr::OnDestroy()
{
    KillTimer(kHeartbeatTimer);
    KillTimer(kTrayAnimationTimer);
    m_bTrayAnimating = FALSE;
    if (m_trayIcon.GetSafeHwnd() != NULL)
        m_trayIcon.DestroyWindow();
    GetAppSettings()->ExchangeRegistry(FALSE);
    MucTerm(GetMuApp(), this);
    if (g_pStockMgr != NULL) {
        g_pStockMgr->Term();
        delete g_pStockMgr;
        g_pStockMgr = NULL;
    }
    CWnd::OnDestroy();
}

void CFrameMgr::PostNcDestroy()
{
    CmuApp* pApp = GetMuApp();
    if (pApp != NULL && pApp->m_pMainWnd == this) {
        pApp->m_pMainWnd = NULL;
        ::PostQuitMessage(0);
    }
    if (pApp != NULL)
        pApp->OnFrameMgrDestroyed(this);
    delete this;
}

void CFrameMgr::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTrayAnimationTimer) {
        if (!m_bTrayAnimating || m_trayFrames.empty())
            return;
        m_nTrayFrame = (m_nTrayFrame + 1) % m_trayFrames.size();
        m_trayIcon.SetIcon(m_trayFrames[m_nTrayFrame]);
        SetTimer(kTrayAnimationTimer, m_trayDelays[m_nTrayFrame], NULL);
        return;
    }
    if (nIDEvent != kHeartbeatTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    CTime now = CTime::GetCurrentTime();
    int nSecondOfDay = now.GetHour() * 3600 + now.GetMinute() * 60 + now.GetSecond();
    static int s_nLastLogged = -1;
    if (!m_frames.empty() && nSecondOfDay % 600 == 0 && nSecondOfDay != s_nLastLogged) {
        s_nLastLogged = nSecondOfDay;
        if (CmuApp* pApp = GetMuApp())
            pApp->LogMemoryStatus();
    }
}

BOOL CFrameMgr::OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct)
{
    if (pCopyDataStruct == NULL || pCopyDataStruct->lpData == NULL)
        return FALSE;
    CString strText(static_cast<const char*>(pCopyDataStruct->lpData), static_cast<int>(pCopyDataStruct->cbData));
    if (strText.Left(static_cast<int>(sizeof(kShellCmdPrefix) - 1)) != kShellCmdPrefix)
        return FALSE;
    m_strLastShellText = strText.Mid(static_cast<int>(sizeof(kShellCmdPrefix) - 1));
    if (ParseShellCmd(m_strLastShellText))
        RunPostWindowStep();
    if (CMainFrame* pFrame = GetMainFrameAt(0))
        pFrame->SetForegroundWindow();
    return TRUE;
}

LRESULT CFrameMgr::OnNewMainFrame(WPARAM wParam, LPARAM lParam)
{
    if (m_bClosing)
        return 0;
    return NewMainFrame() != NULL;
}

// The token is a secret: it is kept for the login and never logged.
LRESULT CFrameMgr::OnLaunchCmd(WPARAM wParam, LPARAM lParam)
{
    const auto* pToken = reinterpret_cast<const CString*>(lParam);
    if (pToken == NULL || IsServerConnected())
        return 0;
    m_strLaunchToken = *pToken;
    return 1;
}

int ShowTopMessageStr(LPCTSTR lpszText, CWnd* pOwner, UINT nType)
{
    CWnd* pWnd = pOwner != NULL ? pOwner : GetFrameMgr();
    return ShowMessageStr(pWnd, lpszText, nType | MB_TOPMOST);
}
