/*
 * Takes the terminal from process start to its first screen, and back down at exit. InitInstance
 * checks the folders, loads the language pack, opens the log and hands over to an instance that
 * already runs; failing that, it calls DoInitApp for the stock manager, fonts and settings, then
 * InitFrameMgr, and creates the main windows. A step the start cannot do without makes it return
 * FALSE. ReportStartupError also leaves a failure code, which ExitInstance returns after saving
 * settings and releasing what the start made.
 */
#include "app/muApp.h"

#include "base/AppPaths.h"
#include "base/AppRegConfig.h"
#include "base/BrowserUtil.h"
#include "app/CmdLineParser.h"
#include "app/CrashHandler.h"
#include "app/muAppPrivate.h"
#include "base/SymbolHistory.h"
#include "app/MucMgr.h"
#include "base/FileUtil.h"
#include "base/FontMgr2.h"
#include "base/SysParam.h"
#include "pages/store/TempPageStore.h"
#include "base/ThreadPool.h"
#include "frame/FrameMgr.h"
#include "frame/MonitorList.h"
#include "frame/MainFrame.h"
#include "frame/SecondLaunch.h"
#include "frame/ShellCmdData.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muExcelAp/muExcelAp.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muStock/StockCatalog.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/muUnData/muUnData.h"
#include "outside/muUtil/FileVersion.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/SingleInstance.h"
#include "outside/muUI/SettingsTransfer.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/simmarket/SimAlerts.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/AsideThread.h"
#include "platform/kernel/CommandLine.h"
#include "platform/kernel/RegistryStore.h"
#include "platform/kernel/SystemInfo.h"
#include "platform/kernel/TickCount.h"
#include "platform/mfc/PropertySheet.h"
#include "platform/res/Resources.h"
#include "platform/user/ExitSignal.h"
#include "quotedata/StockMgr.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/workspace/TradePaneManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// InitInstance appends the application id to this value; the starting text doubles as the sign
// that this has not happened yet.
CString s_strFrameMgrClass = "ZULFrameMgr";
// The terminal's title, which the application's name points at once known.
CString s_strTitle;
CSingleInstance s_singleInstance;
CStringArray s_modeNames;
// Becomes 1 once ReportStartupError has run; ExitInstance then returns it in place of the
// framework's exit code.
int s_nStartupFailure = 0;

// A start-up error that ends the program. Standard error always has it; a box
// says it too when somebody can see the display, and none waits for a click
// when nobody can.
void ReportStartupError(const CString& strText, LPCTSTR lpszCaption)
{
    s_log(MULOG_LEVEL_ERROR).Write("CmuApp::InitInstance() - %s", strText);
    std::fprintf(stderr, "zulKOR: %s\n", strText.GetString());
    if (ZulIsDisplayAttended())
        ::MessageBox(NULL, strText, lpszCaption, MB_OK | MB_ICONHAND);
    s_nStartupFailure = 1;
}

// Formats lpszArg into string nID, or into the fallback when that string cannot be loaded.
// InitInstance asks for 44390 before LoadLanguageResources has run, so the fallback matters there.
// Both texts must hold exactly one %s, since one argument is passed.
CString FormatResString(UINT nID, LPCTSTR lpszFallback, LPCTSTR lpszArg)
{
    CString strFormat;
    if (!strFormat.LoadString(nID))
        strFormat = lpszFallback;
    CString strText;
    strText.Format(strFormat, lpszArg);
    return strText;
}

bool IsFolder(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// What the install ships beside bin/: without it no string, setting or page
// exists, so the text cannot come from the language packs.
CString MissingInstallFolder()
{
    // The first missing folder is returned and the other is then not checked; an empty result
    // means that both exist.
    for (const std::string& folder : {ZulShareFolder(), ZulResourceFolder()})
        if (!IsFolder(folder))
            return folder.c_str();
    return CString();
}

// InitFrameMgr registers this and ExitInstance withdraws it; the null test covers a signal that
// arrives while there is no frame manager.
void OnExitSignal()
{
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->ExitUnattended();
}

} // namespace

CString CmuApp::GetFrameMgrClassName()
{
    return s_strFrameMgrClass;
}

// With arguments the running instance is sent the command; without them it is just activated.
// InitInstance ignores the result and ends this process either way, so a failed handover does not
// start a second terminal.
BOOL CmuApp::ForwardToRunningInstance(const CString& strArgs, BOOL bHasArgs)
{
    if (bHasArgs)
        return SendShellCommand(strArgs);
    s_log(MULOG_LEVEL_TRACE).Write("MU another instance running");
    return ActivateRunningInstance();
}

void CmuApp::ReadIniSettings()
{
    CString strIni = GetMuIniPath();
    // GetPrivateProfileInt returns an unsigned value, so a default of -1 comes back as 4294967295
    // and the cast to int makes it -1 again. That is what a missing key leaves in the fields with
    // that default.
    m_nCheckSanity = static_cast<int>(::GetPrivateProfileInt("App", "CheckSanity", 1, strIni));
    m_nEditSystemPage = static_cast<int>(::GetPrivateProfileInt("App", "EditSystemPage", 0, strIni));
    m_nVersion = static_cast<int>(::GetPrivateProfileInt("App", "Version", -1, strIni));
    m_nVersionSel = static_cast<int>(::GetPrivateProfileInt("App", "VersionSel", 0, strIni));
    m_nKORRTVersion = static_cast<int>(::GetPrivateProfileInt("App", "KORRTVersion", -1, strIni));
    m_nSystemTimeInterval = static_cast<int>(::GetPrivateProfileInt("App", "SystemTimeInterval", 200, strIni));
    m_nExecOrder = static_cast<int>(::GetPrivateProfileInt("App", "ExecOrder", 0, strIni));
    ZKSetExecOrderType(m_nExecOrder);
    // Held to 0 through 4: AddAP=9 gives 4 and AddAP=-3 gives 0. InitInstance passes it to
    // InitFrameMgr as the number of extra windows, so this must have run by then.
    m_nAddAP = std::clamp(static_cast<int>(::GetPrivateProfileInt("App", "AddAP", 0, strIni)), 0, 4);
    m_nConnMsg = static_cast<int>(::GetPrivateProfileInt("App", "ConnMsg", 1, strIni));
    m_nQuoteAPIEnable = static_cast<int>(::GetPrivateProfileInt("RT", "QuoteAPIEnable", -1, strIni));
    m_nQuoteAPICount = static_cast<int>(::GetPrivateProfileInt("RT", "QuoteAPICount", -1, strIni));
    m_bLogPerformance = ::GetPrivateProfileInt("App", "LogPerformance", 0, strIni) != 0;
}

BOOL CmuApp::InitInstance()
{
    // Installed first so that a crash in the steps below is already covered; the report folder can
    // be set only further down, after the writable root has been checked.
    InstallCrashHandler();
    InstallWindowCalls();
    CString strMissing = MissingInstallFolder();
    if (!strMissing.IsEmpty()) {
        ReportStartupError("The install is incomplete: the folder " + strMissing + " is missing.", m_pszAppName);
        return FALSE;
    }
    CString strRoot = ZulWritableRootWindows();
    std::string nativeRoot = ZulWritableRoot();
    // Making files in a folder takes write permission and reaching them takes execute permission,
    // hence both flags.
    if (nativeRoot.empty() || ::access(nativeRoot.c_str(), W_OK | X_OK) != 0) {
        ReportStartupError(FormatResString(44390, "The data folder %s cannot be written.", nativeRoot.c_str()),
            m_pszAppName);
        return FALSE;
    }
    CString strIni = GetMuIniPath();
    m_nLang = static_cast<int>(::GetPrivateProfileInt("App", "Lang", 0, strIni));
    m_strDefaultLoginServers.LoadString(44320);
    // The language pack and the market's listing with its alert rules (which
    // the symbol lists' alert groups read) are read on threads of their own
    // while the settings store opens and Qt starts on this one: each takes
    // milliseconds and none needs another. The reading's reference keeps the
    // pack until LoadLanguageResources holds its own.
    HMODULE hPackRead = NULL;
    // The thread writes hPackRead through a reference, so the variable may be read only after
    // reading.join(). The pack's name is worked out on this thread and captured by value before
    // the new one starts.
    CAsideThread reading([&hPackRead, strPack = PreferredLanguagePack(m_nLang)] { hPackRead = ::LoadLibrary(strPack); });
    // A damaged settings store is set aside as the registry opens; the user hears of it once the window is up.
    std::string damagedStore = ZulTakeRegistrySetAside();
    CAsideThread listing([] { CStockCatalog::Instance().Load(); });
    CAsideThread rules([] { SimDefaultAlertRules(); });
    ZulEnsureGuiApplication();
    reading.join();
    LoadLanguageResources(m_nLang);
    if (hPackRead != NULL)
        ::FreeLibrary(hPackRead);
    muRCFileInit(m_strLangCode);
    muSetLanguage(m_strLangCode);
    // The log folder first, so that the crash folder takes its spelling.
    ::CreateDirectory(strRoot + "\\Log", NULL);
    SetCrashReportFolder(strRoot + "\\LOG\\");
    SetCrashReportPrefix("mu");
    DemangleCrashReports();

    CString strLogFolder = strRoot + "\\Log";
    m_nLogEncrypt = static_cast<int>(::GetPrivateProfileInt("App", "LogEncrypt", 1, strIni));
    m_nLogLevel = static_cast<int>(::GetPrivateProfileInt("App", "LogLevel", 255, strIni));
    m_nLogPeriod = static_cast<int>(::GetPrivateProfileInt("App", "LogPeriod", 30, strIni));
    // Only LogEncrypt=1 passes true; 0 and 2 both pass false. LogPeriod counts here only as zero
    // or not, so 30 and 1 have the same effect.
    MULogInit(strLogFolder, 15, static_cast<DWORD>(m_nLogLevel), m_nLogEncrypt == 1, m_nLogPeriod != 0, 7);
    CMULog::storage(strLogFolder, MULOG_CHANNEL_MU, "Mu", TRUE, FALSE);
    CMULog::storage(strLogFolder, MULOG_CHANNEL_TS, "Mu", TRUE, TRUE);
    CMuLogMgr::Init(MULOG_CHANNEL_TS);
    // Reported here and not where Lang is read, because the log has only just been set up. Lang=3
    // and Lang=-1 are reported, 0 to 2 are not.
    if (m_nLang < 0 || m_nLang > 2)
        s_log(MULOG_LEVEL_SUMMARY).Write("CmuApp::InitInstance() - Lang=%d names no language pack: the TW pack is used",
            m_nLang);
    LogSystemInfo();
    s_log(MULOG_LEVEL_TRACE).Write("MU App InitInstance");

    LoadVersionInfo(NULL);
    // This waits for LoadVersionInfo, since the version information may replace the id. The
    // comparison keeps the id from being appended to a name that already carries it.
    if (s_strFrameMgrClass == "ZULFrameMgr")
        s_strFrameMgrClass += s_strAppId;
    // The terminal's title captions every box, those that name no caption of
    // their own as well.
    s_strTitle = LoadResString(57344);
    muSetCaption(s_strTitle);
    // m_pszAppName is a bare pointer into the buffer of s_strTitle, so any later change to
    // s_strTitle must set it again.
    if (!s_strTitle.IsEmpty())
        m_pszAppName = s_strTitle;
    s_singleInstance.SetInstanceName(GetInstanceName());

    std::vector<std::string> argv = ZulSplitCommandLine(GetCommandLineText());
    s_log(MULOG_LEVEL_TRACE).Write("argc : %d", static_cast<int>(argv.size()));
    // The log gets this list while strArgs takes the arguments as given. Both are indexed by i, so
    // loggable must stay as long as argv.
    std::vector<CString> loggable = CCmdLineParser::LoggableArguments(argv);
    CString strArgs;
    for (size_t i = 0; i < argv.size(); ++i) {
        s_log(MULOG_LEVEL_TRACE).Write("argv[%d] : %s", static_cast<int>(i),
            MULogTyped(loggable[i], MULOG_RECORD_MAX));
        // The program's own name at index 0 is left out and each argument is followed by a comma:
        // a start with the arguments a and b gives "a,b,".
        if (i > 0)
            strArgs += CString(argv[i].c_str()) + ",";
    }
    BOOL bHasArgs = argv.size() > 1;
    // Tested before the maintenance commands and DoInitApp, so a second start ends without doing
    // any of that work, such as deleting the page stores of ended runs.
    if (s_singleInstance.IsAnotherInstanceRunning()) {
        ForwardToRunningInstance(strArgs, bHasArgs);
        return FALSE;
    }

    // Nothing before reads the listing: the log and the instance check overlap it.
    listing.join();
    rules.join();
    // Made this early because MucInitPre and MucTerm take the frame manager as an argument; it is
    // initialised only later, in InitFrameMgr.
    m_pFrameMgr = new CFrameMgr;
    CShellCmdData startCmd;
    if (bHasArgs && ParseShellCommand(strArgs, &startCmd))
        SetPendingShellCmd(startCmd);

    CMucMgr* pMucMgr = GetMucMgr();
    if (pMucMgr->ProcessMaintenanceCommands()) {
        s_log(MULOG_LEVEL_TRACE).Write("MU Process Installer Command");
        return FALSE;
    }
    WriteAppListRecord();
    SetAppRegistryKey("");
    if (!pMucMgr->CheckComponent()) {
        // MucTerm is handed the frame manager, so it has to run before the delete; clearing the
        // member then keeps a dangling pointer out of the application object.
        MucTerm(this, m_pFrameMgr);
        delete m_pFrameMgr;
        m_pFrameMgr = NULL;
        return FALSE;
    }
    if (!MucInitPre(this, m_pFrameMgr)) {
        s_log(MULOG_LEVEL_ERROR).Write("Muc Init Pre Fail");
        MucTerm(this, m_pFrameMgr);
        delete m_pFrameMgr;
        m_pFrameMgr = NULL;
        return FALSE;
    }
    // DoInitApp sets error code 35001 itself before it returns FALSE, so this branch only shows
    // the message, while the InitFrameMgr branch below sets the code first.
    if (!DoInitApp()) {
        s_log(MULOG_LEVEL_ERROR).Write("DoInitApp Fail");
        muShowErrMessage(NULL);
        return FALSE;
    }
    ::SetPriorityClass(::GetCurrentProcess(), HIGH_PRIORITY_CLASS);
    if (!InitFrameMgr(m_nAddAP)) {
        s_log(MULOG_LEVEL_ERROR).Write("Frame manager init fail");
        pMucMgr->CloseSplash();
        _muSetErrCode(35001, 0, 0);
        muShowErrMessage(NULL);
        return FALSE;
    }
    // A failure here is only logged: the terminal starts without the Excel server.
    if (!InitExcelServer(s_strAppId))
        s_log(MULOG_LEVEL_ERROR).Write("ExcelServer init fail");
    if (!MucInitPos(this, m_pFrameMgr)) {
        s_log(MULOG_LEVEL_ERROR).Write("Muc Init Pos Fail");
        return FALSE;
    }
    UpdateAppInitState();
    // DoInitApp has read this value from the registry; the frame manager gets it before the main
    // windows are created.
    m_pFrameMgr->SetLastOpenedCap(m_nLastMonitorOpened);
    if (!m_pFrameMgr->CreateMainWindows(0, NULL)) {
        s_log(MULOG_LEVEL_ERROR).Write("Frame manager create main window fail");
        return FALSE;
    }
    m_pFrameMgr->ShowDialogBar();
    EnsureInternetOnline();
    if (!damagedStore.empty()) {
        s_log(MULOG_LEVEL_ERROR).Write("CmuApp::InitInstance() - damaged settings store set aside as %s",
            damagedStore.c_str());
        ShowMessageStr(GetMainFrameOf(NULL),
            FormatResString(44391, "The settings store was damaged; it was kept as %s and the settings start afresh.",
                damagedStore.c_str()),
            MB_OK | MB_ICONINFORMATION);
    }
    if (!pMucMgr->HandleYQLCmd() && !MUSIsLogin())
        MUSCall("", -1, 3, "");
    SetMainThreadPriority(THREAD_PRIORITY_ABOVE_NORMAL);
    // What the start read and built and then freed would stay with the
    // allocator: give it back now that the first screen is up.
    ::HeapCompact(::GetProcessHeap(), 0);
    return TRUE;
}

BOOL CmuApp::InitFrameMgr(int nExtraWindows)
{
    if (m_pFrameMgr == NULL)
        m_pFrameMgr = new CFrameMgr;
    if (!m_pFrameMgr->Init(nExtraWindows))
        return FALSE;
    // Only a frame manager whose Init succeeded becomes the main window and gets the exit call;
    // after a failure neither is set.
    m_pMainWnd = m_pFrameMgr;
    ZulSetExitCall(OnExitSignal);
    return TRUE;
}

BOOL CmuApp::DoInitApp()
{
    // The paths come first because the page, layout and user folders below are taken from pPaths.
    CAppPaths* pPaths = GetAppPaths();
    pPaths->Init(m_hInstance);
    CTempPageStore::Instance().DeleteEndedRunsDbs();
    ReadIniSettings();
    if (!GetMonitorList()->Enumerate()) {
        _muSetErrCode(35001, 0, 0);
        return FALSE;
    }
    CString strIni = GetMuIniPath();
    m_nEcho = static_cast<int>(::GetPrivateProfileInt("RT", "Echo", 1, strIni));
    m_nNoDelay = static_cast<int>(::GetPrivateProfileInt("RT", "NoDelay", 0, strIni));
    m_strMonitor = ReadIniString("RT", "Monitor", strIni);
    m_strMonitor.TrimRight();
    // An exception from the allocation or the constructor is turned into an error code and FALSE,
    // which InitInstance can show, instead of leaving the start unhandled.
    try {
        g_pStockMgr = new CStockMgr;
    } catch (...) {
        _muSetErrCode(35001, 0, 0);
        return FALSE;
    }
    m_pSymbolHistory.reset(new CSymbolHistory);
    m_pSymbolHistory->Load();
    GetMachineRegConfig()->Init(-2, 0);
    GetUserRegConfig()->Init(-1, 0);
    gfnBuildFolders(pPaths->GetSystemPageFolder());
    gfnBuildFolders(pPaths->GetSystemLayoutFolder());
    GetFontMgr2()->Init();
    s_modeNames.RemoveAll();
    for (UINT nID = 36001; nID <= 36017; ++nID)
        s_modeNames.Add(LoadResString(nID));
    GetSysParam()->Init(pPaths->GetUserRoot() + "\\Data");
    CString strTextFace;
    CString strDigitFace;
    // Init above loaded the faces named by the resources; the stored ones now replace them. An
    // empty face is ignored by the setters, so the resource's face stays in use.
    GetSysParam()->GetFonts(strTextFace, strDigitFace);
    GetFontMgr2()->SetTextFace(strTextFace);
    GetFontMgr2()->SetDigitFace(strDigitFace);
    HKEY hKey = GetSectionKey("Settings");
    if (hKey != NULL) {
        DWORD dwValue = 0;
        DWORD cbValue = sizeof(dwValue);
        DWORD dwType = 0;
        // A missing value, a type other than REG_DWORD or data longer than four bytes leaves
        // m_nLastMonitorOpened as it was.
        if (::RegQueryValueEx(hKey, "LastMonitorOpened", NULL, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &cbValue)
                == ERROR_SUCCESS
            && dwType == REG_DWORD)
            m_nLastMonitorOpened = static_cast<int>(dwValue);
        ::RegCloseKey(hKey);
    }
    g_pThreadPool->Init(1, 24, 1024);
    return TRUE;
}

int CmuApp::ExitInstance()
{
    GetUserRegConfig()->SaveInt("Setting", "ProcessPriority", static_cast<int>(::GetPriorityClass(::GetCurrentProcess())));
    // Null when the start ended before DoInitApp made the history, for example after handing over
    // to a running instance.
    if (m_pSymbolHistory != NULL)
        m_pSymbolHistory->Save();
    GetFontMgr2()->ClearCache();
    // The report grids are gone with their windows; the shared look goes too.
    ReleaseSharedReportManagers();
    CMucMgr* pMucMgr = GetMucMgr();
    pMucMgr->CloseSplash();
    pMucMgr->RunPendingSetup();
    // Files that were in use at the import are replaced now that every window is gone.
    if (m_bImportPending)
        ShowImportFiles(NULL, m_strImportSource, "", s_strAppId);
    // Pool work that uses the page files or g_pStockMgr must be over by here, since both are
    // removed next.
    g_pThreadPool->Uninit();
    // The run's scratch of page files ends with the run.
    CTempPageStore::Instance().DeleteDb();
    ZulSetExitCall(NULL);
    delete g_pStockMgr;
    g_pStockMgr = NULL;
    FiniExcelServer();
    s_log(MULOG_LEVEL_SUMMARY).Write("MU App: ExitInstance");
    MULogFini();
    if (m_hLangModule != NULL) {
        // The resource handle is reset before the module is unloaded, so that no lookup goes to
        // freed memory.
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hLangModule);
        m_hLangModule = NULL;
    }
    int nExitCode = CWinApp::ExitInstance();
    // A reported start-up error wins: with s_nStartupFailure at 1 the result is 1 even when the
    // framework's own code is 0.
    return s_nStartupFailure != 0 ? s_nStartupFailure : nExitCode;
}
