// The application object: the main thread's CWinThread with the program's
// names, its settings (registry or INI) and its start-up and shut-down.
#pragma once

#include "platform/core/Position.h"
#include "platform/core/String.h"
#include "platform/kernel/ProfileStore.h"
#include "platform/mfc/WinThread.h"

#include <memory>
#include <vector>

class CCommandLineInfo;
class CDC;
class CPrintDialog;
struct tagPDA;
typedef struct tagPDA PRINTDLG;
class CDocTemplate;
class CDocument;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    // With no main window there is nothing to wait for: it ends at once.
    int Run() override;
    int ExitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Settings go to HKCU\Software\<key>\<m_pszProfileName> from now on.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCTSTR lpszSection);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);

    // From the resource module; the standard ones are the system's.
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;

    // The application owns its templates from now on; their strings and menus are loaded here.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // An open document of that path is shown again rather than read twice.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // The first template's new untitled document.
    afx_msg void OnFileNew();
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    // Asks for a file name. There is no file dialog here yet: it fails and says so.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
        CDocTemplate* pTemplate);

    // Printing: the application's printer (its device mode and names, the
    // default printer until one is chosen) and its set-up dialog.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    void UpdatePrinterSelection(BOOL bForceDefaults);
    void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);
    BOOL CreatePrinterDC(CDC& dc);
    // Runs the dialog with the application's printer; the choice becomes the application's.
    virtual INT_PTR DoPrintDialog(CPrintDialog* pPD);
    afx_msg void OnFilePrintSetup();
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    UINT m_nNumPreviewPages = 0;

    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    virtual void DoWaitCursor(int nCode);

    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszRegistryKey;
    LPCTSTR m_pszProfileName;

private:
    CString m_strAppName;
    CString m_strExeName;
    CString m_strRegistryKey;
    CString m_strProfileName;
    std::unique_ptr<CProfileStore> m_profile;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

CWinApp* AFXAPI AfxGetApp();
CWnd* AFXAPI AfxGetMainWnd();
LPCTSTR AFXAPI AfxGetAppName();

// The program's start: the application object's InitInstance, then its Run
// (or ExitInstance when InitInstance fails); the exit code.
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
