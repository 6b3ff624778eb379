// What the floors below the application object ask of the running
// application. They reach it through this interface, which the application
// object implements.
#pragma once

#include "platform/afx.h"

class CColorSet;
class CFrameMgr;
class CSymbolHistory;
class CWnd;

class IAppContext {
public:
    // The settings texts, the application and user values, and the
    // placeholders of stored paths and page addresses.
    virtual CString GetXmlHeader() const = 0;
    virtual CString GetLangCode() const = 0;
    virtual CString GetUserValue(LPCTSTR lpszKey) = 0;
    virtual CString GetAppValue(LPCTSTR lpszKey) = 0;
    virtual CString GetHtmlKey() = 0;
    virtual CString ExpandMacros(LPCTSTR lpszText, LPCTSTR lpszSymbol = NULL) = 0;
    virtual CString CollapseMacros(LPCTSTR lpszText) = 0;
    virtual CString GetRcFileName(LPCTSTR lpszPath) const = 0;
    virtual CString GetSymbolPageUrl(int nWhich, LPCTSTR lpszSymbol) = 0;
    virtual CString GetSymbolInfoPageUrl(int nWhich, LPCTSTR lpszSymbol) = 0;
    virtual BOOL GetDocOriUrlFromFile(LPCTSTR lpszFile, CString& strUrl) = 0;

    // The installation settings of mu.ini.
    virtual int GetCheckSanity() const = 0;
    virtual int IsEditSystemPage() const = 0;
    virtual int GetSystemTimeInterval() const = 0;
    virtual int GetVersionSel() const = 0;
    virtual int GetVersion() const = 0;
    virtual int GetKORRTVersion() const = 0;
    virtual int GetConnMsg() const = 0;
    virtual int GetEcho() const = 0;
    virtual int GetNoDelay() const = 0;
    virtual CString GetMonitor() const = 0;
    virtual int IsQuoteAPIOn() = 0;
    virtual int GetTradeType() const = 0;
    virtual void SetTradeType(int nTradeType) = 0;

    // The version texts and how the program was started.
    virtual CString GetRegCompanyName() const = 0;
    virtual CString GetRegProductName() const = 0;
    virtual CString GetFullVersion() const = 0;
    virtual CString GetShortVersion() const = 0;
    virtual CString GetVersionText() const = 0;
    virtual CString GetDisplayName() const = 0;
    virtual CString GetLangText() const = 0;
    virtual CString GetCommandLineText() const = 0;

    // The performance log.
    virtual BOOL IsLogPerformance() const = 0;
    virtual LONGLONG GetPerfCountsPerMs() const = 0;
    virtual void LogMemoryStatus() = 0;

    // The start-up state, the frame manager and what the main windows hand back.
    virtual BOOL IsAppInitDone() const = 0;
    virtual BOOL UpdateAppInitState() = 0;
    virtual CFrameMgr* GetFrameMgr() const = 0;
    virtual void OnFrameMgrDestroyed(CFrameMgr* pFrameMgr) = 0;
    virtual CSymbolHistory* GetSymbolHistory() const = 0;
    virtual CString GetPendingUpdateImage() const = 0;
    virtual void SetPendingUpdateImage(const CString& strPath) = 0;
    virtual void SetImportPending(BOOL bPending) = 0;
    virtual void SetImportSource(const CString& strSource) = 0;
    virtual BOOL SetPrinterOrientation(short nOrientation) = 0;
    // Opens the help pages in the first main window.
    virtual void WinHelp(DWORD_PTR dwData = 0, UINT nCmd = 0) = 0;

protected:
    ~IAppContext() = default;
};

// The application object; NULL before it is constructed.
IAppContext* GetAppContext();
// The product's id: names its settings key, its lists and its instance.
CString GetAppId();
// The installation settings file, mu.ini.
CString GetMuIniPath();
// The window class of the frame manager, by which a second start finds the first.
CString GetFrameMgrClassName();

int ShowMessageStr(CWnd* pOwner, LPCTSTR lpszText, UINT nType);
int ShowMessageID(CWnd* pOwner, UINT nID, UINT nType);
// The colour set of the main window owning pWnd.
CColorSet* GetColorSetOf(CWnd* pWnd);
// The main window owning pWnd, NULL when there is none.
CWnd* GetMainFrameWndOf(CWnd* pWnd);
// The service of the active trade pane of the main window owning pWnd;
// empty without such a window or pane.
CString GetFrameActServiceTSID(CWnd* pWnd);
// Whether the main window owning pWnd shows its panes full screen without borders.
BOOL IsBorderlessFullScreenOf(CWnd* pWnd);
