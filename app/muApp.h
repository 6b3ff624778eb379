// The program's application object: start-up and shut-down on the main
// thread, the installation settings of mu.ini, the version texts of the
// resource library, the application and user values and the placeholder
// expansion of paths and page addresses.
#pragma once

#include "base/AppContext.h"
#include "platform/mfc.h"

#include <memory>

class CFrameMgr;
class CSymbolHistory;
class CMainFrame;
class CColorSet;

class CmuApp : public CWinApp, public IAppContext {
public:
    CmuApp();
    ~CmuApp() override;

    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;
    CWnd* GetMainWnd() override;
    void WinHelp(DWORD_PTR dwData = 0, UINT nCmd = 0) override;

    BOOL DoInitApp();
    // Makes the frame manager (the one start-up made, else a new one) for
    // nExtraWindows main windows beyond one per monitor, and makes it the
    // main window that the desktop's log-out closes.
    BOOL InitFrameMgr(int nExtraWindows);
    BOOL UpdateAppInitState() override;
    BOOL IsAppInitDone() const override { return m_bAppInitDone; }
    void SetAppRegistryKey(LPCTSTR lpszSubKey);
    BOOL WriteAppListRecord();
    void LoadVersionInfo(LPCTSTR lpszFile);
    void LoadLanguageResources(int nLang);
    // The pack LoadLanguageResources tries first for nLang.
    static CString PreferredLanguagePack(int nLang);

    CString GetLangCode() const override { return m_strLangCode; }
    CString GetLangLabel() const;
    CString GetXmlHeader() const override;

    // mu.ini values and the version texts.
    int GetCheckSanity() const override { return m_nCheckSanity; }
    int IsEditSystemPage() const override { return m_nEditSystemPage; }
    int GetLang() const { return m_nLang; }
    int GetAddAP() const { return m_nAddAP; }
    int GetSystemTimeInterval() const override { return m_nSystemTimeInterval; }
    int GetExecOrder() const { return m_nExecOrder; }
    int GetVersionSel() const override { return m_nVersionSel; }
    int GetVersion() const override { return m_nVersion; }
    int GetKORRTVersion() const override { return m_nKORRTVersion; }
    int GetConnMsg() const override { return m_nConnMsg; }
    int GetQuoteAPIEnable() const { return m_nQuoteAPIEnable; }
    int GetQuoteAPICount() const { return m_nQuoteAPICount; }
    int GetEcho() const override { return m_nEcho; }
    int GetNoDelay() const override { return m_nNoDelay; }
    CString GetMonitor() const override { return m_strMonitor; }
    BOOL IsLogPerformance() const override { return m_bLogPerformance; }
    LONGLONG GetPerfCountsPerMs() const override { return m_llPerfCountsPerMs; }
    int GetTradeType() const override { return m_nTradeType; }
    void SetTradeType(int nTradeType) override { m_nTradeType = nTradeType; }
    CString GetRegCompanyName() const override { return m_strCompanyName; }
    CString GetRegProductName() const override { return m_strProductName; }
    CString GetFullVersion() const override { return m_strFullVersion; }
    CString GetShortVersion() const override { return m_strShortVersion; }
    CString GetVersionText() const override { return m_strVersionText; }
    CString GetDisplayName() const override { return m_strDisplayName; }
    CString GetLangText() const override { return m_strLangText; }
    CString GetEditionText() const { return m_strEdition; }
    CString GetDefaultLoginServers() const { return m_strDefaultLoginServers; }
    int GetLastMonitorOpened() const { return m_nLastMonitorOpened; }
    CFrameMgr* GetFrameMgr() const override { return m_pFrameMgr; }
    CString GetExecutable() const { return m_strExecutable; }
    // The recently entered symbols; NULL before the application's own
    // initialisation. Written at exit.
    CSymbolHistory* GetSymbolHistory() const override { return m_pSymbolHistory.get(); }
    // The frame manager's window has gone; its object deletes itself.
    void OnFrameMgrDestroyed(CFrameMgr* pFrameMgr) override;

    void SetMainWndOverride(CWnd* pWnd) { m_pMainWndOverride = pWnd; }
    void SetImportPending(BOOL bPending) override { m_bImportPending = bPending; }
    void SetImportSource(const CString& strSource) override { m_strImportSource = strSource; }
    CString GetPendingUpdateImage() const override { return m_strPendingUpdateImage; }
    void SetPendingUpdateImage(const CString& strPath) override { m_strPendingUpdateImage = strPath; }

    // 1 portrait, 2 landscape, in the default printer settings; FALSE without them.
    BOOL SetPrinterOrientation(short nOrientation) override;
    void SetMainThreadPriority(int nPriority);
    void EnsureInternetOnline();
    void LogSystemInfo();
    BOOL GetMemoryStatus(int& nTotalMB, int& nLoad, int& nAvailMB);
    void LogMemoryStatus() override;

    // Application and user values by key, and the embedded-page headers.
    CString GetAppValue(LPCTSTR lpszKey) override;
    CString GetUserValue(LPCTSTR lpszKey) override;
    CString GetFeatures();
    CString GetHtmlKey() override;
    BOOL BuildPageHeaders(LPCTSTR lpszUrl, CString& strHeaders);
    int IsQuoteAPIOn() override;
    static CString GetMuIniPath();

    // Placeholders of stored paths and addresses.
    CString ExpandMacros(LPCTSTR lpszText, LPCTSTR lpszSymbol = NULL) override;
    CString CollapseMacros(LPCTSTR lpszText) override;
    CString GetRcFileName(LPCTSTR lpszPath) const override;
    BOOL ExpandDefSymbols(CString& strText);
    CString GetCustomSymbolPageUrl(int nWhich, LPCTSTR lpszSymbol);
    CString GetSymbolPageUrl(int nWhich, LPCTSTR lpszSymbol) override;
    CString GetSymbolInfoPageUrl(int nWhich, LPCTSTR lpszSymbol) override;
    BOOL GetDocOriUrlFromFile(LPCTSTR lpszFile, CString& strUrl) override;

    // The user path: "\User" and the user folder with a leading backslash.
    CString GetUserPath() const;

    // Hands the window system's boxes and modal runs to the outside libraries.
    static void InstallWindowCalls();
    // The single-instance name: a fixed GUID text and the application id.
    static CString GetInstanceName();

    // The program path and the arguments the application was started with.
    CString GetCommandLineText() const override;

    static CString GetAppId();
    static CString GetFrameMgrClassName();

protected:
    // The start-up steps from the single-instance check on; split out so
    // that the steps before it can fail apart.
    BOOL ForwardToRunningInstance(const CString& strArgs, BOOL bHasArgs);
    void ReadIniSettings();

private:
    CString m_strPendingUpdateImage;
    BOOL m_bAppInitDone;
    CString m_strCompanyName;
    CString m_strProductName;
    CString m_strShortVersion;
    CString m_strDisplayName;
    CString m_strVersionText;
    CString m_strLangText;
    CString m_strFullVersion;
    CString m_strExecutable;
    CString m_strCfgFile;
    CString m_strEdition;
    CString m_strCopyright;
    CString m_strVersionCaption[3];
    int m_nCheckSanity;
    int m_nEditSystemPage;
    int m_nLang;
    int m_nAddAP;
    int m_nLogEncrypt;
    int m_nLogLevel;
    int m_nLogPeriod;
    CWnd* m_pMainWndOverride;
    int m_nLastMonitorOpened;
    int m_nTradeType;
    int m_nVersion;
    int m_nVersionSel;
    int m_nKORRTVersion;
    CString m_strLangCode;
    CString m_strDefaultLoginServers;
    int m_nExecOrder;
    int m_nConnMsg;
    int m_nQuoteAPIEnable;
    int m_nQuoteAPICount;
    int m_nEcho;
    int m_nNoDelay;
    CString m_strMonitor;
    BOOL m_bImportPending;
    CString m_strImportSource;
    std::unique_ptr<CSymbolHistory> m_pSymbolHistory;
    int m_nSystemTimeInterval;
    BOOL m_bLogPerformance;
    LONGLONG m_llPerfCountsPerMs;
    CFrameMgr* m_pFrameMgr;
    HMODULE m_hLangModule;
};

// The one application object; NULL before it is constructed.
CmuApp* GetMuApp();
