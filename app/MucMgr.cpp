/*
 * Holds the program's modules and takes them through start-up and shut-down. MucInitPre purges old
 * files, may show the splash and calls Init, which starts a module thread and waits until InitPre
 * has run there; InitPos later hands the modules the frame. Term calls TermPre on its own thread,
 * then lets the module thread run TermPos and end. Two events and the thread handle keep these
 * steps in order, and modules end in the reverse of their starting order. The splash runs on a
 * thread of its own, which CloseSplash waits for.
 */
#include "app/MucMgr.h"

#include "app/CmdLineParser.h"
#include "app/SplashThread.h"
#include "app/muApp.h"
#include "base/AppPaths.h"
#include "base/SysInfo.h"
#include "frame/FrameMgr.h"
#include "base/TimeCostLog.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/kernel/AppPaths.h"
#include "platform/user/WindowSystem.h"
#include "servers/MusServerList.h"
#include "servers/ServerModules.h"
#include "trade/TradeSvcConnectDlg.h"

#include <cstdio>

namespace {
const CMULog s_log;

const DWORD kModuleThreadJoinMs = 5000;
const DWORD kSplashJoinMs = 10000;
// A start that shows its main window sooner shows no splash: it would only flash.
const DWORD kSplashShowDelayMs = 300;
// Seven days, 604800 seconds.
const LONGLONG kPurgeAgeSeconds = 7LL * 86400;

CString ProgramFolder()
{
    return ZulWritableRootWindows();
}

CString ApplicationTitle()
{
    return LoadResString(57344);
}

void ShowModuleFailure()
{
    CString strText;
    strText.Format(LoadResString(37171), (LPCTSTR)ApplicationTitle());
    ShowTopMessageStr(strText, NULL, MB_SYSTEMMODAL | MB_ICONHAND);
}

// The closing splash has shown for its time-out, on the splash thread: the
// splash ends while the shut-down goes on.
int SplashWatchdog()
{
    std::vector<DWORD> pids;
    FindProcessIds(GetProgramBaseName() + ".exe", pids);
    ::PostQuitMessage(0);
    return 0;
}
}

CMucMgr::CMucMgr()
    : m_hModuleThread(NULL), m_evStop(FALSE, FALSE), m_evInitDone(FALSE, FALSE), m_evTermDone(FALSE, FALSE),
      m_bInitResult(FALSE), m_pSplash(NULL), m_pServerConfig(NULL)
{
}

CMucMgr::~CMucMgr()
{
    FreeServerConfig();
    if (m_pSplash != NULL) {
        delete m_pSplash;
        m_pSplash = NULL;
    }
}

// Frees the former list first, so it may be called again to reload.
void CMucMgr::LoadServerConfig()
{
    FreeServerConfig();
    m_pServerConfig = new CMusServerList;
    m_pServerConfig->SetFolder(ProgramFolder());
    m_pServerConfig->Load();
}

void CMucMgr::FreeServerConfig()
{
    delete m_pServerConfig;
    m_pServerConfig = NULL;
}

// The order here is the order of InitPre and InitPos, and its reverse that of TermPre and TermPos.
// The list points to members of the manager, so clearing it destroys no module.
void CMucMgr::RegisterModules()
{
    m_modules.clear();
    m_modules.push_back(&m_mgrMus);
    m_modules.push_back(&m_mgrZn);
    m_modules.push_back(&m_mgrZK);
    m_modules.push_back(static_cast<CMgrBase*>(&m_mgrAlert));
    m_modules.push_back(&m_mgrDDE);
    m_modules.push_back(&m_mgrMsg);
    m_modules.push_back(&m_mgrVEX);
    m_modules.push_back(&m_mgrZnQuote);
}

BOOL CMucMgr::Init()
{
    LoadServerConfig();
    char szIPs[128] = {};
    if (GetLocalIpList(szIPs, sizeof(szIPs)))
        m_strLocalIPs = szIPs;
    CmuApp* pApp = GetMuApp();
    if (pApp != NULL) {
        m_strVersionTag.Format("%s,%s,%s", (LPCTSTR)pApp->GetShortVersion(), (LPCTSTR)pApp->GetLangText(),
            (LPCTSTR)CmuApp::GetAppId());
        m_strVersionLangTag.Format("%s,%s,%s", (LPCTSTR)pApp->GetShortVersion(), (LPCTSTR)pApp->GetLangCode(),
            (LPCTSTR)CmuApp::GetAppId());
        m_strProxyRegKey.Format("Software\\%s\\%s\\%s\\%s", (LPCTSTR)pApp->GetRegCompanyName(),
            (LPCTSTR)pApp->GetRegProductName(), (LPCTSTR)CmuApp::GetAppId(), "Mus");
    }
    // The server list and the tags above are filled before the module thread starts, so they are
    // in place when the modules' InitPre runs.
    RegisterModules();
    return StartModuleThread();
}

BOOL CMucMgr::StartModuleThread()
{
    m_bInitResult = FALSE;
    DWORD dwThreadId = 0;
    // Created suspended so that the events are reset before the thread can run. Were they reset
    // afterwards, a quick thread's m_evInitDone could be wiped and the wait below would never end.
    m_hModuleThread = ::CreateThread(NULL, 0, ModuleThreadProc, this, CREATE_SUSPENDED, &dwThreadId);
    if (m_hModuleThread == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CMucMgr::StartModuleThread() - the module thread cannot start");
        return FALSE;
    }
    m_evStop.ResetEvent();
    m_evInitDone.ResetEvent();
    ::ResumeThread(m_hModuleThread);
    ::WaitForSingleObject(m_evInitDone, INFINITE);
    // Written by the module thread before it set m_evInitDone, so it is final here.
    return m_bInitResult;
}

DWORD WINAPI CMucMgr::ModuleThreadProc(LPVOID pParam)
{
    static_cast<CMucMgr*>(pParam)->ModuleThreadMain();
    return 0;
}

// Runs InitPre and TermPos of the modules on one and the same thread, which sleeps in between. A
// module can fail in two ways: returning FALSE shows the message and skips the modules after it,
// while clearing bOK fails the start but lets the others still run their InitPre.
void CMucMgr::ModuleThreadMain()
{
    m_bInitResult = TRUE;
    for (CMgrBase* pModule : m_modules) {
        int bOK = TRUE;
        if (!pModule->InitPre(&bOK)) {
            ShowModuleFailure();
            m_bInitResult = FALSE;
            break;
        }
        if (!bOK)
            m_bInitResult = FALSE;
    }
    // Copied before the event wakes the starting thread, so the choice below does not depend on
    // what that thread does next.
    BOOL bRunning = m_bInitResult;
    m_evInitDone.SetEvent();
    if (bRunning)
        ::WaitForSingleObject(m_evStop, INFINITE);
    // After a failed start this follows at once, without m_evStop, and covers the whole list.
    // TermPos must therefore cope with a module whose InitPre failed or was never reached.
    for (auto it = m_modules.rbegin(); it != m_modules.rend(); ++it)
        (*it)->TermPos();
    m_evTermDone.SetEvent();
}

// Stops at the first module that fails and ends none of those already done; that is left to Term.
// The splash is closed before the message box opens, and ZNServerOK is called only when all
// modules succeeded.
BOOL CMucMgr::InitPos(CWnd* pFrame)
{
    for (CMgrBase* pModule : m_modules) {
        if (!pModule->InitPos(pFrame)) {
            s_log(MULOG_LEVEL_ERROR).Write("CMucMgr::InitPos Failed: %s\n", pModule->GetModuleName());
            CloseSplash();
            ShowModuleFailure();
            return FALSE;
        }
    }
    ZNServerOK();
    return TRUE;
}

void CMucMgr::Term()
{
    for (auto it = m_modules.rbegin(); it != m_modules.rend(); ++it)
        (*it)->TermPre();
    StopModuleThread();
    // Only now, as the module thread walks this list in TermPos until StopModuleThread returns.
    m_modules.clear();
}

// A module thread that does not end is never killed: its modules may hold
// locks and files. It is logged and waited for.
void CMucMgr::StopModuleThread()
{
    if (m_hModuleThread == NULL)
        return;
    // After a failed start nobody waits for this event; the thread sets m_evTermDone by itself and
    // the wait below still ends.
    m_evStop.SetEvent();
    ::WaitForSingleObject(m_evTermDone, INFINITE);
    // m_evTermDone is set while the thread is still running its last lines, so its end is waited
    // for separately before the handle is closed.
    if (::WaitForSingleObject(m_hModuleThread, kModuleThreadJoinMs) != WAIT_OBJECT_0) {
        s_log(MULOG_LEVEL_ERROR).Write("CMucMgr::StopModuleThread() - the module thread did not end in %u ms",
            kModuleThreadJoinMs);
        ::WaitForSingleObject(m_hModuleThread, INFINITE);
    }
    ::CloseHandle(m_hModuleThread);
    m_hModuleThread = NULL;
}

void CMucMgr::ShowSplash(BOOL bClosing, BOOL bUnused)
{
    // One splash at a time: the former thread is joined before its pointer is overwritten.
    if (m_pSplash != NULL)
        CloseSplash();
    int x = 0;
    int y = 0;
    CString strPos = LoadResString(bClosing ? 10051 : 10050);
    // The position comes from a string resource as "x,y"; if either number cannot be read, both
    // fall back to fixed values. At start-up 24,285 gives a text box from 24,271 to 260,310, and
    // at closing 40,188 gives one from 40,188 to 260,208.
    if (std::sscanf(strPos, "%d,%d", &x, &y) < 2) {
        x = bClosing ? 40 : 24;
        y = bClosing ? 188 : 285;
    }
    CRect rcText;
    CString strText;
    CmuApp* pApp = GetMuApp();
    if (!bClosing) {
        rcText.SetRect(x, y - 14, x + 236, y + 25);
        strText.Format("%s\n%s %s", (LPCTSTR)LoadResString(37105), (LPCTSTR)ApplicationTitle(),
            pApp != NULL ? (LPCTSTR)pApp->GetShortVersion() : "");
    } else {
        rcText.SetRect(x, y, x + 220, y + 20);
        strText = LoadResString(37194);
    }
    // The window system starts on the first thread that makes a window
    // class; that must be the main thread, not the splash thread.
    ZulEnsureWindowSystem();
    // Suspended until every setting below is made, since the thread reads them once it runs; new
    // setters belong above ResumeThread. If no thread can be made, the program goes on without a
    // splash.
    m_pSplash = static_cast<CSplashThread*>(
        AfxBeginThread(RUNTIME_CLASS(CSplashThread), THREAD_PRIORITY_ABOVE_NORMAL, 0, CREATE_SUSPENDED));
    if (m_pSplash == NULL)
        return;
    // The picture is read by the splash thread as it makes its window.
    m_pSplash->SetBitmapResource(bClosing ? 99 : 98, RGB(255, 0, 255));
    m_pSplash->SetTextColor(bClosing ? RGB(157, 10, 14) : RGB(255, 255, 255));
    m_pSplash->ShowProgress(bClosing);
    m_pSplash->SetTimeoutCallback(bClosing ? SplashWatchdog : NULL);
    m_pSplash->SetMinimizeAfter(bClosing ? 5 : 0);
    m_pSplash->SetShowDelay(bClosing ? 0 : kSplashShowDelayMs);
    m_pSplash->SetText(strText);
    m_pSplash->SetTextRect(rcText.left, rcText.top, rcText.right, rcText.bottom);
    // The thread object must outlive its thread: CloseSplash still waits on m_hThread and then
    // deletes the object itself.
    m_pSplash->m_bAutoDelete = FALSE;
    m_pSplash->ResumeThread();
}

void CMucMgr::CloseSplash()
{
    if (m_pSplash == NULL)
        return;
    m_pSplash->CloseSplash();
    // The time limit only decides when a slow end is logged. The object is deleted after the
    // thread has really ended, however long that takes.
    if (::WaitForSingleObject(m_pSplash->m_hThread, kSplashJoinMs) != WAIT_OBJECT_0) {
        s_log(MULOG_LEVEL_ERROR).Write("CMucMgr::CloseSplash() - the splash thread did not end in %u ms",
            kSplashJoinMs);
        ::WaitForSingleObject(m_pSplash->m_hThread, INFINITE);
    }
    delete m_pSplash;
    m_pSplash = NULL;
}

// strFolder must end in a backslash, as the pattern is appended to it directly. An empty pattern
// means every file. With bRecursive, subfolders are entered only if their own names match the
// pattern, and one found empty afterwards is removed whatever its age.
void CMucMgr::PurgeOldFiles(const CString& strFolder, const CString& strPattern, BOOL bRecursive)
{
    CTime cutOff = CTime::GetCurrentTime() - CTimeSpan(kPurgeAgeSeconds);
    CFileFind finder;
    if (!finder.FindFile(strFolder + (strPattern.IsEmpty() ? CString("*.*") : strPattern)))
        return;
    BOOL bMore = TRUE;
    while (bMore) {
        // FindNextFile loads the next entry and returns whether more follow, so the entry is
        // handled even when bMore has just become FALSE.
        bMore = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        if (finder.IsDirectory()) {
            if (bRecursive) {
                CString strSub = finder.GetFilePath() + "\\";
                PurgeOldFiles(strSub, strPattern, bRecursive);
                if (IsFolderEmpty(strSub))
                    ::RemoveDirectory(finder.GetFilePath());
            }
            continue;
        }
        CTime created;
        // A file whose creation time cannot be read is kept, and so is one created exactly at the
        // cut-off.
        if (finder.GetCreationTime(created) && created < cutOff)
            ::DeleteFile(finder.GetFilePath());
    }
}

// A search that finds nothing at all counts as not empty, so PurgeOldFiles leaves a folder it
// cannot list in place.
BOOL CMucMgr::IsFolderEmpty(const CString& strFolder)
{
    CFileFind finder;
    if (!finder.FindFile(strFolder + "*.*"))
        return FALSE;
    BOOL bMore = TRUE;
    while (bMore) {
        bMore = finder.FindNextFile();
        if (!finder.IsDots())
            return FALSE;
    }
    return TRUE;
}

// Looks through the command line for launchUdra pairs and passes their values to the frame
// manager. A value without any part, such as "" or ",", ends the search with the result so far.
// TRUE means that a usable value was found, even if there was no window to send it to.
BOOL CMucMgr::HandleYQLCmd()
{
    CCmdLineParser parser;
    BOOL bResult = FALSE;
    CString strName;
    CString strValue;
    for (BOOL bPair = parser.GetFirst(strName, strValue); bPair; bPair = parser.GetNext(strName, strValue)) {
        if (strName != "launchUdra")
            continue;
        s_log(MULOG_LEVEL_TRACE).Write("CMucMgr::HandleYQLCmd() - a launch command for login arrived");
        if (strValue.IsEmpty())
            return bResult;
        int nParts = 0;
        int nPos = 0;
        // Counts the parts that are not empty: "a,,b" gives 2. Tokenize sets nPos to -1 when
        // nothing is left, which ends the loop.
        for (CString strPart = strValue.Tokenize(",", nPos); nPos >= 0; strPart = strValue.Tokenize(",", nPos))
            if (!strPart.IsEmpty())
                ++nParts;
        if (nParts == 0)
            return bResult;
        CFrameMgr* pFrameMgr = GetFrameMgr();
        if (pFrameMgr != NULL && ::IsWindow(pFrameMgr->GetSafeHwnd()))
            pFrameMgr->SendMessage(WM_ZUL_LAUNCHCMD, 0, reinterpret_cast<LPARAM>(&strValue));
        bResult = TRUE;
    }
    return bResult;
}

// Update packages are installed by the system's package manager here: the
// pending path is only recorded.
void CMucMgr::RunPendingSetup()
{
    CmuApp* pApp = GetMuApp();
    if (pApp == NULL || pApp->GetPendingUpdateImage().IsEmpty())
        return;
    s_log(MULOG_LEVEL_TRACE).Write("Muc: Exec Image %s\n", (LPCTSTR)pApp->GetPendingUpdateImage());
}

// The installer's maintenance flags are not served here (the package
// manager installs): every start is a normal one.
BOOL MucInitPre(CmuApp* pApp, CFrameMgr* pFrameMgr)
{
    CTimeCostLog cost("MucInitPre");
    TradeSetRcPatchInstance(pApp != NULL ? pApp->m_hInstance : NULL);
    CMucMgr* pMgr = GetMucMgr();
    CString strRoot = ProgramFolder() + "\\";
    pMgr->PurgeOldFiles(strRoot + "Log\\", "", TRUE);
    pMgr->PurgeOldFiles(strRoot + "user\\data\\", "AlertHist*.*", FALSE);
    pMgr->PurgeOldFiles(strRoot + "MsgRec\\", "MSGREC*.*", FALSE);
    pMgr->PurgeOldFiles(strRoot + "CommLog\\", "*.*", FALSE);
    CFrameMgr* pFrame = pFrameMgr != NULL ? pFrameMgr : (pApp != NULL ? pApp->GetFrameMgr() : NULL);
    if (pFrame != NULL) {
        pFrame->LoadAppList(FALSE);
        CString strIni = pApp != NULL ? pApp->GetMuIniPath() : ProgramFolder() + "\\mu.ini";
        // Shown before Init, which blocks this thread until the modules have run InitPre. A
        // missing ShowSplash entry counts as 1.
        if (static_cast<int>(::GetPrivateProfileInt("App", "ShowSplash", 1, strIni)) == 1)
            pMgr->ShowSplash(FALSE);
    }
    return pMgr->Init();
}

BOOL MucInitPos(CmuApp* pApp, CFrameMgr* pFrameMgr)
{
    CTimeCostLog cost("MucInitPos");
    CMucMgr* pMgr = GetMucMgr();
    CFrameMgr* pFrame = pFrameMgr != NULL ? pFrameMgr : (pApp != NULL ? pApp->GetFrameMgr() : NULL);
    if (pFrame != NULL) {
        pFrame->StartServerClock();
        // A start that asks for its trade service first shows its icon meanwhile.
        if (IsBrokerEdition())
            pFrame->CreateTrayIcon();
        pMgr->GetMgrMus()->SetConnState(MUSIsLogin() ? 2 : 0);
        pFrame->RunModal(NULL);
        pFrame->SetForegroundWindow();
    }
    // Waits for the splash thread to end, so the splash is gone before the connection dialog below
    // opens.
    pMgr->CloseSplash();
    if (IsBrokerEdition()) {
        CTradeSvcConnectDlg dlg;
        // In the broker edition the start depends on this dialog: any answer but IDYES makes the
        // function return FALSE, before the trade services are registered.
        if (dlg.DoModal() != IDYES)
            return FALSE;
        if (pFrame != NULL)
            pFrame->ShowStartMessage(pMgr->GetMgrZK()->GetServiceID(0));
        // The services are registered before the first one is made active; if that fails, the
        // start ends here.
        pMgr->GetMgrZK()->RegisterTradeServices();
        if (!DealMgr()->SetActService(0))
            return FALSE;
        int nState = DealMgr()->TradeConnState(0);
        if (nState == 2 || nState == 3)
            DealMgr()->UpdateAccount(pMgr->GetMgrZK()->GetServiceID(0));
    }
    pMgr->GetMgrZn()->SetLang(pApp != NULL ? (LPCTSTR)pApp->GetLangCode() : "");
    return TRUE;
}

void MucTerm(IAppContext* pApp, CFrameMgr* pFrameMgr)
{
    CTimeCostLog cost("MucTerm");
    CFrameMgr* pFrame = pFrameMgr != NULL ? pFrameMgr : (pApp != NULL ? pApp->GetFrameMgr() : NULL);
    // The clock is stopped while the modules still exist; Term ends them next.
    if (pFrame != NULL)
        pFrame->StopServerClock();
    GetMucMgr()->Term();
}
