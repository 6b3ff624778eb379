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

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

CString s_strAppId = "ZULKOR";

namespace {
CmuApp* s_pApp = NULL;

// Makes the instance name unique among programs; the application id follows.
const char kInstanceGuid[] = "6F1D3C52-8B0E-4A7E-9C1B-2D5E7A9F0C34";
// How long a second start waits for the running instance's manager window.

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

CColorSet* GetColorSetOf(CWnd* pWnd)
{
    CMainFrame* pFrame = GetMainFrameOf(pWnd);
    return pFrame != NULL ? pFrame->GetColorSet() : NULL;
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
