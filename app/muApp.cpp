#include "app/muApp.h"

#include "app/AppPaths.h"
#include "base/AppRegConfig.h"
#include "base/BrowserUtil.h"
#include "app/CmdLineParser.h"
#include "app/CrashHandler.h"
#include "base/SymbolHistory.h"
#include "app/GlobalServices.h"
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
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "panes/tick/TickHtmlSinkBaseWnd.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/kernel/AppPaths.h"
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
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {
const CMULog s_log;

CmuApp* s_pApp = NULL;
CString s_strAppId = "ZULKOR";
CString s_strFrameMgrClass = "ZULFrameMgr";
CSingleInstance s_singleInstance;
CStringArray s_modeNames;

// Makes the instance name unique among programs; the application id follows.
const char kInstanceGuid[] = "6F1D3C52-8B0E-4A7E-9C1B-2D5E7A9F0C34";
// How long a second start waits for the running instance's manager window.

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
    for (const std::string& folder : {ZulShareFolder(), ZulResourceFolder()})
        if (!IsFolder(folder))
            return folder.c_str();
    return CString();
}

void OnExitSignal()
{
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->ExitUnattended();
}

CString ReadIniString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszIni)
{
    char szValue[1024] = {};
    ::GetPrivateProfileString(lpszSection, lpszKey, "", szValue, sizeof(szValue), lpszIni);
    return szValue;
}

CString TrimmedUserInfo(int nInfo, LPCTSTR lpszArg = "")
{
    char szBuffer[1024] = {};
    if (!MUSGetUserInfo(nInfo, szBuffer, lpszArg, sizeof(szBuffer)))
        return CString();
    CString strValue = szBuffer;
    strValue.TrimRight();
    return strValue;
}

CString TrimmedExtra(LPCTSTR lpszName)
{
    char szBuffer[1024] = {};
    if (!MUSGetUserExtraValue("", lpszName, szBuffer, sizeof(szBuffer)))
        return CString();
    CString strValue = szBuffer;
    strValue.TrimRight();
    return strValue;
}

// Header values go into CR LF delimited lines: a CR or LF inside one would
// start a header of its own.
CString HeaderSafe(const CString& strValue)
{
    CString strSafe = strValue;
    strSafe.Remove('\r');
    strSafe.Remove('\n');
    return strSafe;
}

// Where the HTML server's host ends in the address, -1 when the address is
// not on that host. The host must be the address's own, right after the
// scheme, so that a query or a look-alike host naming it does not count.
int HtmlHostEnd(const CString& strUrl, const CString& strHost)
{
    int nSep = strUrl.Find("://");
    if (strHost.IsEmpty() || nSep <= 0)
        return -1;
    int nStart = nSep + 3;
    if (strUrl.Mid(nStart, strHost.GetLength()).CompareNoCase(strHost) != 0)
        return -1;
    int nEnd = nStart + strHost.GetLength();
    char chNext = nEnd < strUrl.GetLength() ? strUrl[nEnd] : '\0';
    if (chNext != '\0' && chNext != '/' && chNext != '?' && chNext != '#' && chNext != ':')
        return -1;
    return nEnd;
}

// A cookie goes on the site without an expiry date, so it lives for the
// session only; its value is made header-safe like the header lines.
void SetSiteCookie(const CString& strSite, LPCTSTR lpszName, const CString& strValue)
{
    if (!::InternetSetCookie(strSite, lpszName, HeaderSafe(strValue)))
        s_log(MULOG_LEVEL_ERROR).Write("CmuApp::BuildPageHeaders() - InternetSetCookie %s failed, error %lu",
            lpszName, static_cast<unsigned long>(::GetLastError()));
}

// The real-time counterpart of an exchange id (login info 28), 0 for none.
int RealTimeCounterpart(const CString& strId)
{
    CString strValue = TrimmedUserInfo(28, strId);
    int nValue = atoi(strValue);
    return nValue;
}

void SplitDropEmpty(const CString& strText, char chSeparator, CStringArray& parts)
{
    parts.RemoveAll();
    int nStart = 0;
    while (nStart <= strText.GetLength()) {
        int nEnd = strText.Find(chSeparator, nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        CString strPart = strText.Mid(nStart, nEnd - nStart);
        if (!strPart.IsEmpty())
            parts.Add(strPart);
        nStart = nEnd + 1;
    }
}

// "\User" as a whole path component: followed by a separator, the end, or a
// placeholder, never by more letters (".../Users/x" is left alone).
void ReplaceUserComponent(CString& strText, LPCTSTR lpszFind, const CString& strReplace)
{
    CString strFind = lpszFind;
    int nPos = 0;
    while ((nPos = strText.Find(strFind, nPos)) >= 0) {
        int nAfter = nPos + strFind.GetLength();
        char chNext = nAfter < strText.GetLength() ? strText[nAfter] : '\0';
        if (chNext == '\0' || chNext == '\\' || chNext == '/' || chNext == '"' || chNext == '<') {
            strText = strText.Left(nPos) + strReplace + strText.Mid(nAfter);
            nPos += strReplace.GetLength();
        } else {
            nPos = nAfter;
        }
    }
}

int WindowMessageBox(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
}

INT_PTR WindowDoModal(CWnd* pDialog)
{
    if (auto* pSheet = dynamic_cast<CPropertySheet*>(pDialog))
        return pSheet->DoModal();
    auto* pModal = dynamic_cast<CDialog*>(pDialog);
    return pModal != NULL ? pModal->DoModal() : -1;
}

// The windows a main window owns, hidden with the main windows and shown
// again with them; the main windows themselves are the frame manager's.
std::vector<HWND> s_hiddenOwnedWindows;

BOOL CALLBACK HideOwnedWindow(HWND hWnd, LPARAM)
{
    HWND hOwner = ::GetWindow(hWnd, GW_OWNER);
    if (hOwner != NULL && ::IsWindowVisible(hWnd)
        && dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(hOwner)) != NULL) {
        ::ShowWindow(hWnd, SW_HIDE);
        s_hiddenOwnedWindows.push_back(hWnd);
    }
    return TRUE;
}

void WindowShowTop(BOOL bShow)
{
    if (!bShow) {
        ::EnumThreadWindows(::GetCurrentThreadId(), HideOwnedWindow, 0);
        return;
    }
    for (HWND hWnd : s_hiddenOwnedWindows)
        if (::IsWindow(hWnd))
            ::ShowWindow(hWnd, SW_SHOWNA);
    s_hiddenOwnedWindows.clear();
}
}

void CmuApp::InstallWindowCalls()
{
    static const MU_WINDOW_CALLS s_calls = {WindowMessageBox, WindowDoModal, WindowShowTop};
    muSetWindowCalls(&s_calls);
}

CString CmuApp::GetInstanceName()
{
    return CString(kInstanceGuid) + s_strAppId;
}

CmuApp* GetMuApp()
{
    return s_pApp;
}

CmuApp::CmuApp()
    : CWinApp("zulKOR"), m_bAppInitDone(TRUE), m_nCheckSanity(1), m_nEditSystemPage(0), m_nLang(0), m_nAddAP(0),
      m_nLogEncrypt(1), m_nLogLevel(256), m_nLogPeriod(30), m_pMainWndOverride(NULL), m_nLastMonitorOpened(0),
      m_nTradeType(0), m_nVersion(-1), m_nVersionSel(0), m_nKORRTVersion(-1), m_nExecOrder(0), m_nConnMsg(1),
      m_nQuoteAPIEnable(-1), m_nQuoteAPICount(-1), m_nEcho(1), m_nNoDelay(0), m_bImportPending(FALSE),
      m_nSystemTimeInterval(200), m_bLogPerformance(FALSE), m_llPerfCountsPerMs(0), m_pFrameMgr(NULL),
      m_hLangModule(NULL)
{
    LARGE_INTEGER frequency = {};
    if (::QueryPerformanceFrequency(&frequency))
        m_llPerfCountsPerMs = frequency.QuadPart / 1000;
    s_pApp = this;
}

CmuApp::~CmuApp()
{
    if (s_pApp == this)
        s_pApp = NULL;
}

CString CmuApp::GetCommandLineText() const
{
    if (m_lpCmdLine == NULL)
        return ::GetCommandLine();
    CString strLine = ZulQuoteArgument(std::string(m_pszExeName != NULL ? m_pszExeName : "zulKOR"));
    if (*m_lpCmdLine != '\0')
        strLine += CString(" ") + m_lpCmdLine;
    return strLine;
}

CString CmuApp::GetAppId()
{
    return s_strAppId;
}

CString CmuApp::GetFrameMgrClassName()
{
    return s_strFrameMgrClass;
}

CString CmuApp::GetMuIniPath()
{
    CString strRoot = ZulWritableRootWindows();
    CString strLocal = strRoot + "\\mu.ini";
    if (::GetFileAttributes(strLocal) != INVALID_FILE_ATTRIBUTES)
        return strLocal;
    CString strShared = ZulFindInstallFileWindows("mu.ini");
    return strShared.IsEmpty() ? strLocal : strShared;
}

void CmuApp::OnFrameMgrDestroyed(CFrameMgr* pFrameMgr)
{
    if (m_pFrameMgr == pFrameMgr)
        m_pFrameMgr = NULL;
}

CString CmuApp::PreferredLanguagePack(int nLang)
{
    CString strOwn;
    strOwn.LoadString(60108);
    return nLang == 2 || (nLang == 0 && strOwn == "CN") ? "muVersionTWCN.dll" : "muVersion.dll";
}

void CmuApp::LoadLanguageResources(int nLang)
{
    HMODULE hModule = NULL;
    switch (nLang) {
    case 0:
        if (PreferredLanguagePack(nLang) == "muVersionTWCN.dll"
            && (hModule = ::LoadLibrary("muVersionTWCN.dll")) != NULL) {
            ::SetThreadLocale(2052);
            m_strLangCode = "CN";
        } else {
            hModule = ::LoadLibrary("muVersion.dll");
            ::SetThreadLocale(1028);
            m_strLangCode = "TW";
        }
        break;
    case 2:
        if ((hModule = ::LoadLibrary("muVersionTWCN.dll")) != NULL) {
            ::SetThreadLocale(2052);
            m_strLangCode = "CN";
        } else {
            hModule = ::LoadLibrary("muVersion.dll");
            m_strLangCode = "TW";
        }
        break;
    default:
        // Lang 1, and a value that names no pack of ours: without a pack the
        // program would have no texts at all.
        if ((hModule = ::LoadLibrary("muVersion.dll")) != NULL)
            ::SetThreadLocale(1028);
        m_strLangCode = "TW";
        break;
    }
    // The message boxes' own buttons speak the pack's language, not the desktop's.
    ULONG nLanguages = 0;
    ::SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, m_strLangCode == "CN" ? u"0804\0" : u"0404\0", &nLanguages);
    m_hLangModule = hModule;
    if (hModule != NULL)
        AfxSetResourceHandle(hModule);
}

void CmuApp::LoadVersionInfo(LPCTSTR lpszFile)
{
    CString strFile = lpszFile != NULL ? lpszFile : "";
    if (strFile.IsEmpty() && m_hLangModule != NULL) {
        char szFile[MAX_PATH] = {};
        ::GetModuleFileName(m_hLangModule, szFile, MAX_PATH);
        strFile = szFile;
    }
    CVerInfo info;
    CFileVersion version;
    if (!strFile.IsEmpty() && version.VersionInfo(strFile, info)) {
        m_strCompanyName = info.strCompanyName;
        m_strProductName = info.strProductName;
        m_strDisplayName = info.strProductName;
        m_strShortVersion = version.MuVerString(TRUE);
        m_strVersionText = version.MuVerString(FALSE);
        m_strLangText = version.MuLangString();
        m_strFullVersion = version.MuFullVerString();
        m_strExecutable = info.strFileDescription;
        m_strCfgFile = info.strComments;
        m_strEdition = info.strSpecialBuild;
        m_strCopyright = info.strLegalCopyright;
        if (!info.strAppID.IsEmpty())
            s_strAppId = info.strAppID;
    }
    if (m_strDisplayName.IsEmpty())
        m_strDisplayName = m_pszAppName;
    if (m_strCompanyName.IsEmpty())
        m_strCompanyName = "ZUL";
    if (m_strProductName.IsEmpty())
        m_strProductName = m_pszAppName;
    CString strLang;
    if (strLang.LoadString(43800) && !strLang.IsEmpty() && strLang.CompareNoCase(m_strLangText) != 0)
        m_strLangText = strLang;
    for (int i = 0; i < 3; ++i)
        m_strVersionCaption[i].LoadString(36031 + i);
    s_log(MULOG_LEVEL_SUMMARY).Write("MU Version: %s %s %s", s_strAppId, m_strLangText, m_strFullVersion);
}

CString CmuApp::GetLangLabel() const
{
    CString strLabel;
    if (m_strLangCode == "TW")
        strLabel.LoadString(36076);
    else if (m_strLangCode == "CN")
        strLabel.LoadString(36077);
    return strLabel;
}

CString CmuApp::GetXmlHeader() const
{
    CString strFormat;
    CString strLabel = GetLangLabel();
    if (!strFormat.LoadString(36075) || strLabel.IsEmpty())
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    CString strHeader;
    strHeader.Format(strFormat, strLabel);
    return strHeader;
}

void CmuApp::SetAppRegistryKey(LPCTSTR lpszSubKey)
{
    CString strKey = m_strCompanyName + "\\" + m_strProductName;
    if (lpszSubKey != NULL && *lpszSubKey != '\0')
        strKey += CString("\\") + lpszSubKey;
    // The profile store takes the application name as the profile name: the
    // application id stands in for it while the key is set.
    LPCTSTR pszAppName = m_pszAppName;
    m_pszAppName = s_strAppId;
    SetRegistryKey(strKey);
    m_pszAppName = pszAppName;
}

BOOL CmuApp::WriteAppListRecord()
{
    SetAppRegistryKey("AppList");
    HKEY hKey = GetAppRegistryKey();
    if (hKey == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CmuApp::WriteAppListRecord() - the AppList key cannot be opened");
        return TRUE;
    }
    auto readValue = [hKey](LPCTSTR lpszName) {
        char szValue[1024] = {};
        DWORD cbValue = sizeof(szValue) - 1;
        DWORD dwType = 0;
        if (::RegQueryValueEx(hKey, lpszName, NULL, &dwType, reinterpret_cast<LPBYTE>(szValue), &cbValue)
                != ERROR_SUCCESS
            || dwType != REG_SZ)
            return CString();
        return CString(szValue);
    };
    // A value already stored as it stands is not written again: most starts then
    // write nothing, and a start's first write waits for the disk.
    auto writeValue = [hKey](LPCTSTR lpszName, const CString& strValue) {
        const DWORD cbValue = static_cast<DWORD>(strValue.GetLength() + 1);
        std::string stored(cbValue, '\0');
        DWORD cbStored = cbValue;
        DWORD dwType = 0;
        if (::RegQueryValueEx(hKey, lpszName, NULL, &dwType, reinterpret_cast<LPBYTE>(stored.data()), &cbStored)
                == ERROR_SUCCESS
            && dwType == REG_SZ && cbStored == cbValue && std::memcmp(stored.data(), strValue.GetString(), cbValue) == 0)
            return;
        ::RegSetValueEx(hKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(strValue.GetString()), cbValue);
    };
    CString strOldVersion = readValue("Version");
    CString strOldDate = readValue("InstallDate");
    CString strOldLang = readValue("Lang");
    BOOL bChanged = strOldVersion != m_strShortVersion;
    if (!strOldVersion.IsEmpty() && bChanged) {
        HKEY hHistory = NULL;
        if (::RegCreateKeyEx(hKey, "History", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hHistory, NULL) == ERROR_SUCCESS) {
            DWORD dwValues = 0;
            ::RegQueryInfoKey(hHistory, NULL, NULL, NULL, NULL, NULL, NULL, &dwValues, NULL, NULL, NULL, NULL);
            CString strName;
            strName.Format("Hist%d", static_cast<int>(dwValues));
            CString strEntry;
            strEntry.Format("%s,%s,%s", strOldDate, strOldVersion, strOldLang);
            ::RegSetValueEx(hHistory, strName, 0, REG_SZ, reinterpret_cast<const BYTE*>(strEntry.GetString()),
                static_cast<DWORD>(strEntry.GetLength() + 1));
            ::RegCloseKey(hHistory);
        }
    }
    writeValue("Name", m_strDisplayName);
    // The running program's own file, which the application list opens and
    // takes its icon from.
    char szProgram[MAX_PATH] = {};
    ::GetModuleFileName(NULL, szProgram, MAX_PATH);
    writeValue("Executable", szProgram);
    writeValue("Version", m_strShortVersion);
    writeValue("Lang", m_strLangText);
    writeValue("CfgFile", m_strCfgFile);
    if (bChanged)
        writeValue("InstallDate", CTime::GetCurrentTime().Format("%Y%m%d"));
    ::RegCloseKey(hKey);
    return TRUE;
}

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
    m_nCheckSanity = static_cast<int>(::GetPrivateProfileInt("App", "CheckSanity", 1, strIni));
    m_nEditSystemPage = static_cast<int>(::GetPrivateProfileInt("App", "EditSystemPage", 0, strIni));
    m_nVersion = static_cast<int>(::GetPrivateProfileInt("App", "Version", -1, strIni));
    m_nVersionSel = static_cast<int>(::GetPrivateProfileInt("App", "VersionSel", 0, strIni));
    m_nKORRTVersion = static_cast<int>(::GetPrivateProfileInt("App", "KORRTVersion", -1, strIni));
    m_nSystemTimeInterval = static_cast<int>(::GetPrivateProfileInt("App", "SystemTimeInterval", 200, strIni));
    m_nExecOrder = static_cast<int>(::GetPrivateProfileInt("App", "ExecOrder", 0, strIni));
    ZKSetExecOrderType(m_nExecOrder);
    m_nAddAP = std::clamp(static_cast<int>(::GetPrivateProfileInt("App", "AddAP", 0, strIni)), 0, 4);
    m_nConnMsg = static_cast<int>(::GetPrivateProfileInt("App", "ConnMsg", 1, strIni));
    m_nQuoteAPIEnable = static_cast<int>(::GetPrivateProfileInt("RT", "QuoteAPIEnable", -1, strIni));
    m_nQuoteAPICount = static_cast<int>(::GetPrivateProfileInt("RT", "QuoteAPICount", -1, strIni));
    m_bLogPerformance = ::GetPrivateProfileInt("App", "LogPerformance", 0, strIni) != 0;
}

BOOL CmuApp::InitInstance()
{
    InstallCrashHandler();
    InstallWindowCalls();
    CString strMissing = MissingInstallFolder();
    if (!strMissing.IsEmpty()) {
        ReportStartupError("The install is incomplete: the folder " + strMissing + " is missing.", m_pszAppName);
        return FALSE;
    }
    CString strRoot = ZulWritableRootWindows();
    std::string nativeRoot = ZulWritableRoot();
    if (nativeRoot.empty() || ::access(nativeRoot.c_str(), W_OK | X_OK) != 0) {
        ReportStartupError(FormatResString(44390, "The data folder %s cannot be written.", nativeRoot.c_str()),
            m_pszAppName);
        return FALSE;
    }
    // A damaged settings store is set aside as the registry opens; the user hears of it once the window is up.
    std::string damagedStore = ZulTakeRegistrySetAside();
    CString strIni = GetMuIniPath();
    m_nLang = static_cast<int>(::GetPrivateProfileInt("App", "Lang", 0, strIni));
    m_strDefaultLoginServers.LoadString(44320);
    // The language pack and the market's listing are read on threads of their
    // own while Qt starts on this one: each takes milliseconds and none needs
    // another. The reading's reference keeps the pack until
    // LoadLanguageResources holds its own.
    HMODULE hPackRead = NULL;
    std::thread reading([&hPackRead, strPack = PreferredLanguagePack(m_nLang)] { hPackRead = ::LoadLibrary(strPack); });
    std::thread listing([] { CStockCatalog::Instance().Load(); });
    ZulEnsureGuiApplication();
    reading.join();
    listing.join();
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
    MULogInit(strLogFolder, 15, static_cast<DWORD>(m_nLogLevel), m_nLogEncrypt == 1, m_nLogPeriod != 0, 7);
    CMULog::storage(strLogFolder, MULOG_CHANNEL_MU, "Mu", TRUE, FALSE);
    CMULog::storage(strLogFolder, MULOG_CHANNEL_TS, "Mu", TRUE, TRUE);
    CMuLogMgr::Init(MULOG_CHANNEL_TS);
    if (m_nLang < 0 || m_nLang > 2)
        s_log(MULOG_LEVEL_SUMMARY).Write("CmuApp::InitInstance() - Lang=%d names no language pack: the TW pack is used",
            m_nLang);
    LogSystemInfo();
    s_log(MULOG_LEVEL_TRACE).Write("MU App InitInstance");

    LoadVersionInfo(NULL);
    if (s_strFrameMgrClass == "ZULFrameMgr")
        s_strFrameMgrClass += s_strAppId;
    muSetCaption(LoadResString(57344));
    s_singleInstance.SetInstanceName(GetInstanceName());

    std::vector<std::string> argv = ZulSplitCommandLine(GetCommandLineText());
    s_log(MULOG_LEVEL_TRACE).Write("argc : %d", static_cast<int>(argv.size()));
    std::vector<CString> loggable = CCmdLineParser::LoggableArguments(argv);
    CString strArgs;
    for (size_t i = 0; i < argv.size(); ++i) {
        s_log(MULOG_LEVEL_TRACE).Write("argv[%d] : %s", static_cast<int>(i),
            MULogTyped(loggable[i], MULOG_RECORD_MAX));
        if (i > 0)
            strArgs += CString(argv[i].c_str()) + ",";
    }
    BOOL bHasArgs = argv.size() > 1;
    if (s_singleInstance.IsAnotherInstanceRunning()) {
        ForwardToRunningInstance(strArgs, bHasArgs);
        return FALSE;
    }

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
    if (!InitExcelServer(s_strAppId))
        s_log(MULOG_LEVEL_ERROR).Write("ExcelServer init fail");
    if (!MucInitPos(this, m_pFrameMgr)) {
        s_log(MULOG_LEVEL_ERROR).Write("Muc Init Pos Fail");
        return FALSE;
    }
    UpdateAppInitState();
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
    m_pMainWnd = m_pFrameMgr;
    ZulSetExitCall(OnExitSignal);
    return TRUE;
}

BOOL CmuApp::DoInitApp()
{
    CAppPaths* pPaths = GetAppPaths();
    pPaths->Init(m_hInstance);
    CTempPageStore& store = CTempPageStore::Instance();
    if (store.DbExists())
        store.DeleteDb();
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
    GetSysParam()->GetFonts(strTextFace, strDigitFace);
    GetFontMgr2()->SetTextFace(strTextFace);
    GetFontMgr2()->SetDigitFace(strDigitFace);
    HKEY hKey = GetSectionKey("Settings");
    if (hKey != NULL) {
        DWORD dwValue = 0;
        DWORD cbValue = sizeof(dwValue);
        DWORD dwType = 0;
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
    g_pThreadPool->Uninit();
    ZulSetExitCall(NULL);
    delete g_pStockMgr;
    g_pStockMgr = NULL;
    FiniExcelServer();
    s_log(MULOG_LEVEL_SUMMARY).Write("MU App: ExitInstance");
    MULogFini();
    if (m_hLangModule != NULL) {
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hLangModule);
        m_hLangModule = NULL;
    }
    int nExitCode = CWinApp::ExitInstance();
    return s_nStartupFailure != 0 ? s_nStartupFailure : nExitCode;
}

BOOL CmuApp::OnIdle(LONG lCount)
{
    BOOL bMore = CWinApp::OnIdle(lCount);
    if (lCount >= 1 && lCount <= 9 && m_pFrameMgr != NULL) {
        for (int i = 0; i < m_pFrameMgr->GetMainFrameCount(); ++i)
            m_pFrameMgr->GetMainFrameAt(i)->IdleStep(FALSE);
    }
    return bMore;
}

CWnd* CmuApp::GetMainWnd()
{
    return m_pMainWndOverride != NULL ? m_pMainWndOverride : CWinApp::GetMainWnd();
}

void CmuApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    char szBuffer[1024] = {};
    if (!MUSGetUserInfo(23, szBuffer, s_strAppId, sizeof(szBuffer)))
        return;
    CPageUrl url;
    if (!url.Parse(szBuffer))
        return;
    if (CMainFrame* pFrame = GetMainFrameOf(NULL))
        pFrame->OpenAddress(BuildHelpAddress(url.GetPath(), url.GetQuery()));
}

BOOL CmuApp::UpdateAppInitState()
{
    int nState = 0;
    BOOL bResult = MUSGetAppInitState(&nState);
    if (bResult)
        m_bAppInitDone = nState == 2 || nState == 3;
    return bResult;
}

BOOL CmuApp::SetPrinterOrientation(short nOrientation)
{
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    if (!GetPrinterDeviceDefaults(&pd) || pd.hDevMode == NULL)
        return FALSE;
    auto* pMode = static_cast<LPDEVMODE>(::GlobalLock(pd.hDevMode));
    if (pMode == NULL)
        return FALSE;
    pMode->dmOrientation = nOrientation == DMORIENT_LANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    ::GlobalUnlock(pd.hDevMode);
    return TRUE;
}

void CmuApp::SetMainThreadPriority(int nPriority)
{
    ::SetThreadPriority(::GetCurrentThread(), nPriority);
}

// The system's offline switch does not exist here: the network is always
// the system's.
void CmuApp::EnsureInternetOnline() {}

void CmuApp::LogSystemInfo()
{
    int nTotal = 0;
    int nLoad = 0;
    int nAvail = 0;
    GetMemoryStatus(nTotal, nLoad, nAvail);
    s_log(MULOG_LEVEL_TRACE).Write("Total Physical Mem: %dMB", nTotal);
    s_log(MULOG_LEVEL_TRACE).Write("Monitor Count: %d", ::GetSystemMetrics(SM_CMONITORS));
    CStringArray addresses;
    GetMacAddressList(addresses, TRUE);
    for (INT_PTR i = 0; i < addresses.GetSize(); ++i)
        s_log(MULOG_LEVEL_TRACE).Write("MACAddr & IP Info: %s", addresses[i].GetString());
}

BOOL CmuApp::GetMemoryStatus(int& nTotalMB, int& nLoad, int& nAvailMB)
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof(status);
    ::GlobalMemoryStatusEx(&status);
    nTotalMB = static_cast<int>(status.ullTotalPhys >> 20);
    nAvailMB = static_cast<int>(status.ullAvailPhys >> 20);
    nLoad = static_cast<int>(status.dwMemoryLoad);
    return TRUE;
}

void CmuApp::LogMemoryStatus()
{
    int nTotal = 0;
    int nLoad = 0;
    int nAvail = 0;
    GetMemoryStatus(nTotal, nLoad, nAvail);
    s_log(MULOG_LEVEL_TRACE).Write("Total Physical Mem: %dMB", nTotal);
    s_log(MULOG_LEVEL_TRACE).Write("MemoryLoad: %d%%", nLoad);
    s_log(MULOG_LEVEL_TRACE).Write("Total Physical Available Mem: %dMB", nAvail);
    s_log(MULOG_LEVEL_TRACE).Write("Used GDI: %d", static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)));
}

CString CmuApp::GetUserPath() const
{
    return "\\User" + GetAppPaths()->GetUserSubFolder(TRUE);
}

CString CmuApp::GetAppValue(LPCTSTR lpszKey)
{
    CString strKey = lpszKey != NULL ? lpszKey : "";
    CAppPaths* pPaths = GetAppPaths();
    if (strKey == "APPVERSION")
        return m_strFullVersion;
    if (strKey == "DDESERVERNAME")
        return LoadResString(47300);
    if (strKey == "UserPath")
        return pPaths->GetUserSubFolder(TRUE);
    if (strKey == "UserDataPath")
        return pPaths->GetDataFolder();
    if (strKey == "APPID")
        return s_strAppId;
    if (strKey == "InstallFolder")
        return pPaths->GetRootFolder();
    if (strKey == "APPLANG")
        return m_strLangText;
    if (strKey == "DefaultUserFolder")
        return pPaths->GetUserRoot();
    return CString();
}

CString CmuApp::GetUserValue(LPCTSTR lpszKey)
{
    CString strKey = lpszKey != NULL ? lpszKey : "";
    if (strKey == "USERIDFULL")
        return TrimmedUserInfo(9);
    if (strKey == "ZNKEY")
        return TrimmedUserInfo(4);
    if (strKey == "FULLMENUKEY")
        return TrimmedExtra("FullMenuKey");
    if (strKey == "ZNINITSTRING")
        return TrimmedExtra("ZNInitString");
    if (strKey == "HTMLKEY")
        return TrimmedExtra("HtmlKey");
    if (strKey == "NEWSAUTH")
        return TrimmedUserInfo(1);
    if (strKey == "FEATURES")
        return TrimmedExtra("Features");
    if (strKey == "DATASET")
        return TrimmedExtra("DataSet");
    if (strKey == "EXCHAUTH")
        return TrimmedUserInfo(0);
    if (strKey == "RMENUEXCHAUTH") {
        CString strIds = TrimmedUserInfo(0);
        CStockMgr* pStockMgr = g_pStockMgr;
        CSymbolTableMgr* pTable = pStockMgr != NULL ? pStockMgr->GetSymbolTableMgr() : NULL;
        CString strNames;
        if (strIds.IsEmpty() || pTable == NULL || !pTable->MapExchIDsToExchName(strIds, strNames))
            return CString();
        strNames.TrimRight();
        return strNames;
    }
    // A login that names the real-time exchanges itself answers at once.
    if (strKey == "REALTIMEEXCHAUTH") {
        const CString strListed = TrimmedUserInfo(LIF_REALTIMEEXCH);
        if (!strListed.IsEmpty())
            return strListed;
    }
    if (strKey == "RTEXCHAUTH" || strKey == "REALTIMEEXCHAUTH") {
        CStringArray ids;
        SplitDropEmpty(TrimmedUserInfo(0), ',', ids);
        CString strResult;
        BOOL bRealTimeOnly = strKey == "REALTIMEEXCHAUTH";
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            int nCounterpart = RealTimeCounterpart(ids[i]);
            int nId = atoi(ids[i]);
            CString strItem;
            if (!bRealTimeOnly) {
                strItem = nCounterpart != 0 ? CString(std::to_string(nCounterpart).c_str()) : ids[i];
            } else if (nId == 10 || nId == 11 || nId == 12) {
                if (nCounterpart != 0)
                    strItem = std::to_string(nCounterpart).c_str();
            } else if (nCounterpart == 0) {
                strItem = ids[i];
            }
            if (!strItem.IsEmpty())
                strResult += strItem + ",";
        }
        strResult.TrimRight(',');
        return strResult;
    }
    if (strKey == "KEYTIME")
        return TrimmedUserInfo(12);
    if (strKey == "NewsEmbedAPI")
        return TrimmedExtra("NewsEmbedAPI");
    return CString();
}

CString CmuApp::GetFeatures()
{
    return TrimmedExtra("Features");
}

CString CmuApp::GetHtmlKey()
{
    char szBuffer[1024] = {};
    if (!MUSGetUserExtraValue("", "HtmlKey", szBuffer, sizeof(szBuffer)))
        return CString();
    return szBuffer;
}

int CmuApp::IsQuoteAPIOn()
{
    return static_cast<int>(::GetPrivateProfileInt("RT", "QuoteAPI", 0, GetMuIniPath()));
}

// The login values in these headers and cookies belong to the HTML server
// alone: the block is built only for addresses on that host.
BOOL CmuApp::BuildPageHeaders(LPCTSTR lpszUrl, CString& strHeaders)
{
    CString strUrl = lpszUrl != NULL ? lpszUrl : "";
    CStockMgr* pStockMgr = g_pStockMgr;
    CString strHost = pStockMgr != NULL ? pStockMgr->GetHtmlHost() : CString();
    int nHostEnd = HtmlHostEnd(strUrl, strHost);
    if (nHostEnd < 0)
        return FALSE;
    char szCookie[1024] = {};
    char szUser[1024] = {};
    if (!MUSGetUserInfo(4, szCookie, "", sizeof(szCookie)) || !MUSGetUserInfo(16, szUser, "", sizeof(szUser)))
        return FALSE;
    CString strSite = ExpandMacros(strUrl.Left(nHostEnd));
    CString strGroup;
    CString strUpper = strUrl;
    strUpper.MakeUpper();
    if (strUpper.Find("A=") >= 0) {
        CStringArray parts;
        SplitDropEmpty(strUpper, '&', parts);
        for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
            int nPos = parts[i].Find("A=");
            if (nPos >= 0) {
                strGroup = parts[i].Mid(nPos + 2);
                break;
            }
        }
    }
    strHeaders.Format("ZulGroup: %s\r\nHELPTREE: 1\r\nZN-COOKIE: %s\r\nZULUser: %s\r\n", HeaderSafe(strGroup),
        HeaderSafe(szCookie), HeaderSafe(szUser));
    SetSiteCookie(strSite, "HELPTREE", "1");
    SetSiteCookie(strSite, "ZN_COOKIE", szCookie);
    if (!strGroup.IsEmpty())
        SetSiteCookie(strSite, "ZulGroup", strGroup);
    SetSiteCookie(strSite, "ZULUser", szUser);
    CString strFullId = TrimmedUserInfo(9);
    if (!strFullId.IsEmpty()) {
        strHeaders.AppendFormat("ZULUser2: %s\r\n", HeaderSafe(strFullId));
        SetSiteCookie(strSite, "ZULUser", strFullId);
    }
    strHeaders.AppendFormat("FullAppVersion: %s\r\n", HeaderSafe(m_strFullVersion));
    SetSiteCookie(strSite, "FullAppVersion", m_strFullVersion);
    CString strInit = TrimmedExtra("ZNInitString");
    if (!strInit.IsEmpty()) {
        strHeaders.AppendFormat("ZNInitString: %s\r\n", HeaderSafe(strInit));
        SetSiteCookie(strSite, "ZNInitString", strInit);
    }
    CStringArray codes;
    SplitDropEmpty(TrimmedExtra("Features"), ';', codes);
    CString strFeatures;
    if (codes.GetSize() == 0) {
        strFeatures = "@KW@";
    } else {
        strFeatures = "@";
        for (INT_PTR i = 0; i < codes.GetSize(); ++i)
            strFeatures += (codes[i] == "QV09" ? CString("QV10") : codes[i]) + "@";
    }
    strHeaders.AppendFormat("Features: %s\r\n", HeaderSafe(strFeatures));
    SetSiteCookie(strSite, "Features", strFeatures);
    CString strDataSet = GetUserRegConfig()->LoadString("Settings", "DataSet", "");
    if (strDataSet.IsEmpty())
        strDataSet = LoadResString(10018);
    strHeaders.AppendFormat("DataSet: %s\r\n", HeaderSafe(strDataSet));
    SetSiteCookie(strSite, "DataSet", strDataSet);
    return TRUE;
}

CString CmuApp::ExpandMacros(LPCTSTR lpszText, LPCTSTR lpszSymbol)
{
    CString strText = lpszText != NULL ? lpszText : "";
    CString strUserPath = GetUserPath();
    if (strText.Find(strUserPath) < 0) {
        ReplaceUserComponent(strText, "\\User", strUserPath);
        strText.Replace("\\[ZUL.USER]", strUserPath);
    }
    CStockMgr* pStockMgr = g_pStockMgr;
    CAppPaths* pPaths = GetAppPaths();
    strText.Replace("[ZUL.HTMLSERVER]", pStockMgr != NULL ? pStockMgr->GetHtmlHost() : CString());
    strText.Replace("[ZUL.INSTALLFOLDER]", pPaths->GetRootFolder());
    strText.Replace("[ZUL.SYSTEMPAGEFOLDER]", pPaths->GetSystemPageFolder());
    if (strText.Find("[ZUL.ZNKEY]") >= 0)
        strText.Replace("[ZUL.ZNKEY]", GetAppSettings()->GetSetKey());
    if (lpszSymbol != NULL) {
        CString strSymbol = lpszSymbol;
        strText.Replace("[ZUL.SYMBOL]", strSymbol);
        CString strCode = strSymbol;
        int nBar = strCode.Find('|');
        if (nBar >= 0)
            strCode = strCode.Left(nBar);
        int nDot = strCode.ReverseFind('.');
        if (nDot >= 0)
            strText.Replace("[ZUL.SYMBOLUNEXCH]", strCode.Left(nDot));
    }
    strText.Replace("[MU.APPNAME]", m_strDisplayName);
    strText.Replace("[MU.ZULAPPID]", s_strAppId);
    strText.Replace("[MU.USERID]", pStockMgr != NULL ? pStockMgr->GetUserID() : CString());
    if (strText.Find("[ZUL.MUS]") >= 0) {
        CString strServer;
        CString strPath;
        GetServerAddress(strServer, strPath);
        strText.Replace("[ZUL.MUS]", strServer);
    }
    strText.Replace("[PLOV.HTMLSERVER]", ReadIniString("App", "PlovHtmlServer", GetMuIniPath()));
    CPageUrl url;
    if (url.Parse(strText) && (url.GetKind() == PAGEURL_OHTTP || url.GetKind() == PAGEURL_OHTTPS)) {
        int nBar = strText.Find('|');
        if (nBar >= 0)
            strText = strText.Left(nBar);
    }
    ExpandDefSymbols(strText);
    return strText;
}

CString CmuApp::CollapseMacros(LPCTSTR lpszText)
{
    CString strText = lpszText != NULL ? lpszText : "";
    CStockMgr* pStockMgr = g_pStockMgr;
    CString strHost = pStockMgr != NULL ? pStockMgr->GetHtmlHost() : CString();
    if (!strHost.IsEmpty())
        strText.Replace(strHost, "[ZUL.HTMLSERVER]");
    CString strRoot = GetAppPaths()->GetRootFolder();
    if (!strRoot.IsEmpty())
        strText.Replace(strRoot, "[ZUL.INSTALLFOLDER]");
    CString strUser = "User" + GetAppPaths()->GetUserSubFolder(TRUE);
    if (strUser != "User")
        strText.Replace(strUser, "[ZUL.USER]");
    return strText;
}

CString CmuApp::GetRcFileName(LPCTSTR lpszPath) const
{
    CString strPath = lpszPath != NULL ? lpszPath : "";
    if (strPath.Left(12) != "[ZUL.RCFILE]")
        return CString();
    strPath = strPath.Mid(12);
    if (!strPath.IsEmpty() && strPath[0] == '\\')
        strPath = strPath.Mid(1);
    return strPath;
}

BOOL CmuApp::ExpandDefSymbols(CString& strText)
{
    if (strText.Find("[ZUL.DEFSYMBOL") < 0)
        return FALSE;
    for (int n = 0; n <= 5; ++n) {
        CString strValue = LoadResString(47271 + n);
        if (strValue.IsEmpty())
            continue;
        CString strField;
        CStrUtil::GetNextField(strValue, strField, ',');
        if (strField.IsEmpty())
            continue;
        CString strPlaceholder;
        strPlaceholder.Format("[ZUL.DEFSYMBOL%d]", n);
        if (strText.Replace(strPlaceholder, strField) > 0)
            break;
    }
    return TRUE;
}

CString CmuApp::GetCustomSymbolPageUrl(int nWhich, LPCTSTR lpszSymbol)
{
    CString strPage = nWhich == 0 ? GetSysParam()->GetCustomPage0() : GetSysParam()->GetCustomPage1();
    if (strPage.IsEmpty())
        return CString();
    CString strUrl;
    strUrl.Format("page://%s?[ZUL.SYMBOL]", strPage);
    return ExpandMacros(strUrl, lpszSymbol);
}

// The first choice may be a page of the symbol page map: then the first main
// window's own page for the symbol takes its place.
CString CmuApp::GetSymbolPageUrl(int nWhich, LPCTSTR lpszSymbol)
{
    CString strFull = lpszSymbol != NULL ? lpszSymbol : "";
    CString strSymbol = strFull;
    int nBar = strSymbol.Find('|');
    if (nBar >= 0)
        strSymbol = strSymbol.Left(nBar);
    if (CStockMgr* pStockMgr = g_pStockMgr) {
        pStockMgr->SetKeyValue(110, strSymbol);
        pStockMgr->SetKeyValue(111, strSymbol);
    }
    CZULXML* pXml = GetZULXML();
    CString strUrl;
    if (nWhich == 0) {
        pXml->GetUrlItem(0, strUrl);
        CMainFrame* pFrame = GetMainFrameOf(NULL);
        CString strPage;
        if (pFrame != NULL && pXml->GetSymbolPageMap()->IsSpecialPage(strUrl)
            && pFrame->GetSymbolMapPage(strFull, strPage))
            strUrl = strPage;
    } else {
        pXml->GetUrlItem(1, strUrl);
    }
    return strUrl.IsEmpty() ? CString() : ExpandMacros(strUrl, strFull);
}

CString CmuApp::GetSymbolInfoPageUrl(int nWhich, LPCTSTR lpszSymbol)
{
    CString strUrl = GetCustomSymbolPageUrl(nWhich, lpszSymbol);
    return strUrl.IsEmpty() ? GetSymbolPageUrl(nWhich, lpszSymbol) : strUrl;
}

// A copy in the page store, saved this run, stands before the file on disk.
BOOL CmuApp::GetDocOriUrlFromFile(LPCTSTR lpszFile, CString& strUrl)
{
    CXmlDoc doc;
    CMemFile stored;
    CString strErr;
    if (!CTempPageStore::Instance().LoadFile(lpszFile, &stored, strErr) && stored.GetLength() > 0) {
        s_log(MULOG_LEVEL_TRACE).Write("CmuApp::GetDocOriUrlFromFile() --> LoadFile File!!, ErrMsg = %s",
            strErr.GetString());
        return FALSE;
    }
    if (stored.GetLength() > 0) {
        CString strText;
        try {
            strText = MemFileText(stored);
        } catch (CException* e) {
            e->Delete();
            _muSetErrCode(20003, 0, 0);
            return FALSE;
        }
        if (!doc.LoadString(strText)) {
            _muSetErrCode(35052, 0, 0);
            return FALSE;
        }
    } else {
        CFile file;
        CFileException error;
        if (!file.Open(lpszFile, CFile::modeRead | CFile::shareDenyWrite, &error)) {
            _muSetErrException(&error);
            return FALSE;
        }
        file.Close();
        if (!doc.LoadFile(lpszFile)) {
            _muSetErrCode(35052, 0, 0);
            return FALSE;
        }
    }
    CString strRoot = doc.GetRoot().name();
    if (strRoot == "Page") {
        strUrl = ExpandMacros("page://" + CString(lpszFile));
        return TRUE;
    }
    if (strRoot == "Link") {
        IAttrSet* pLink = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
        CString strAddress;
        BOOL bRead = ReadLinkAddress(pLink, strAddress);
        pLink->Release();
        if (!bRead) {
            _muSetErrCode(35053, 0, 0);
            return FALSE;
        }
        strUrl = ExpandMacros(strAddress);
        return TRUE;
    }
    _muSetErrCode(35056, 0, 0);
    return FALSE;
}

CFrameMgr* GetFrameMgr()
{
    CmuApp* pApp = GetMuApp();
    return pApp != NULL ? pApp->GetFrameMgr() : NULL;
}

CMainFrame* GetMainFrameOf(CWnd* pWnd)
{
    if (pWnd == NULL) {
        CFrameMgr* pFrameMgr = GetFrameMgr();
        return pFrameMgr != NULL ? pFrameMgr->GetMainFrameAt(0) : NULL;
    }
    CWnd* pTop = pWnd->GetTopLevelParent();
    return dynamic_cast<CMainFrame*>(pTop != NULL ? pTop : pWnd);
}

CColorSet* GetColorSetOf(CWnd* pWnd)
{
    CMainFrame* pFrame = GetMainFrameOf(pWnd);
    return pFrame != NULL ? pFrame->GetColorSet() : NULL;
}

CString GetFrameActServiceTSID(CWnd* pWnd)
{
    CMainFrame* pFrame = pWnd != NULL ? GetMainFrameOf(pWnd) : NULL;
    CTradePaneManager* pManager = pFrame != NULL ? pFrame->GetTradePaneManager() : NULL;
    return pManager != NULL ? pManager->GetActiveTSID() : CString();
}

CWnd* GetThreadToolTip()
{
    return AfxGetModuleThreadState()->m_pToolTip;
}

int ShowMessageStr(CWnd* pOwner, LPCTSTR lpszText, UINT nType)
{
    if ((nType & MB_ICONMASK) == 0) {
        UINT nButtons = nType & MB_TYPEMASK;
        if (nButtons == MB_OK || nButtons == MB_OKCANCEL || nButtons == MB_YESNOCANCEL || nButtons == MB_YESNO)
            nType |= MB_ICONEXCLAMATION;
    }
    return muShowMessageStr(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL, lpszText, nType);
}

int ShowMessageID(CWnd* pOwner, UINT nID, UINT nType)
{
    return ShowMessageStr(pOwner, LoadResString(nID), nType);
}
