#include "platform/mfc/WinApp.h"

#include "platform/kernel/CommandLine.h"
#include "platform/kernel/Module.h"
#include "platform/kernel/Thread.h"
#include "platform/mfc/CommandLineInfo.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/DocTemplate.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/View.h"
#include "platform/mfc/GdiObject.h"
#include "platform/mfc/ImageList.h"
#include "platform/mfc/Menu.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/PrintDialog.h"
#include "platform/user/GlobalMemory.h"
#include "platform/mfc/WaitCursor.h"
#include "platform/res/Resources.h"
#include "platform/mfc/Wnd.h"
#include "platform/user/ExitSignal.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
std::atomic<CWinApp*> g_app{nullptr};

CString ExeName()
{
    char path[4096] = {};
    ::GetModuleFileName(nullptr, path, sizeof(path));
    CString name(path);
    int slash = std::max(name.ReverseFind('\\'), name.ReverseFind('/'));
    name = name.Mid(slash + 1);
    int dot = name.ReverseFind('.');
    if (dot > 0)
        name = name.Left(dot);
    return name;
}
} // namespace

CWinApp* AFXAPI AfxGetApp()
{
    return g_app.load();
}

CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread != nullptr ? pThread->GetMainWnd() : nullptr;
}

LPCTSTR AFXAPI AfxGetAppName()
{
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr ? pApp->m_pszAppName : "";
}

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(AfxGetInstanceHandle()), m_lpCmdLine(nullptr), m_nCmdShow(SW_SHOWNORMAL), m_pszAppName(nullptr),
      m_pszExeName(nullptr), m_pszRegistryKey(nullptr), m_pszProfileName(nullptr)
{
    g_app = this;
    AfxSetThread(this);
    m_bAutoDelete = FALSE;
    m_nThreadID = ::GetCurrentThreadId();
    m_strExeName = ExeName();
    m_strAppName = lpszAppName != nullptr ? CString(lpszAppName) : m_strExeName;
    m_pszExeName = m_strExeName;
    m_pszAppName = m_strAppName;
    m_profile = std::make_unique<CProfileStore>(m_pszExeName);
    m_strProfileName = m_profile->GetProfileName();
    m_pszProfileName = m_strProfileName;
}

CWinApp::~CWinApp()
{
    CWinApp* self = this;
    g_app.compare_exchange_strong(self, nullptr);
    if (AfxGetThread() == this)
        AfxSetThread(nullptr);
    SelectPrinter(nullptr, nullptr, TRUE);
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    if (m_pMainWnd == nullptr)
        ::PostQuitMessage(0);
    else
        ZulSetMainWindow(m_pMainWnd->m_hWnd);
    return CWinThread::Run();
}

int CWinApp::ExitInstance()
{
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
    CImageList::DeleteTempMap();
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return CWinThread::PreTranslateMessage(pMsg);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    if (lpszRegistryKey == nullptr)
        return;
    m_profile->SetRegistryKey(lpszRegistryKey);
    m_profile->SetProfileName(m_pszAppName);
    m_strRegistryKey = m_profile->GetRegistryKey();
    m_strProfileName = m_profile->GetProfileName();
    m_pszRegistryKey = m_strRegistryKey;
    m_pszProfileName = m_strProfileName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    if (key.LoadString(nIDRegistryKey))
        SetRegistryKey(static_cast<LPCTSTR>(key));
}

HKEY CWinApp::GetAppRegistryKey() { return m_profile->GetAppRegistryKey(); }
HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection) { return m_profile->GetSectionKey(lpszSection); }

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return m_profile->GetProfileInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return m_profile->WriteProfileInt(lpszSection, lpszEntry, nValue);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    return m_profile->GetProfileString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return m_profile->WriteProfileString(lpszSection, lpszEntry, lpszValue);
}

BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    return m_profile->GetProfileBinary(lpszSection, lpszEntry, ppData, pBytes);
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    return m_profile->WriteProfileBinary(lpszSection, lpszEntry, pData, nBytes);
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    return ZulLoadModuleCursor(AfxGetResourceHandle(), lpszResourceName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return LoadCursor(MAKEINTRESOURCE(nIDResource));
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return ::LoadCursor(nullptr, lpszCursorName);
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    return ::LoadIcon(AfxGetResourceHandle(), lpszResourceName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return LoadIcon(MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const
{
    return ::LoadIcon(nullptr, lpszIconName);
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate == nullptr)
        return;
    pTemplate->LoadTemplate();
    m_templates.emplace_back(pTemplate);
}

// A position is the template's index plus one.
POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    auto index = reinterpret_cast<UINT_PTR>(pos);
    if (index == 0 || index > m_templates.size()) {
        pos = nullptr;
        return nullptr;
    }
    pos = index < m_templates.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return m_templates[index - 1].get();
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (lpszFileName == nullptr || *lpszFileName == '\0' || m_templates.empty())
        return nullptr;
    CDocTemplate* pBest = nullptr;
    CDocTemplate::Confidence best = CDocTemplate::noAttempt;
    for (const auto& pTemplate : m_templates) {
        CDocument* pOpen = nullptr;
        CDocTemplate::Confidence match = pTemplate->MatchDocType(lpszFileName, pOpen);
        if (match == CDocTemplate::yesAlreadyOpen && pOpen != nullptr) {
            POSITION pos = pOpen->GetFirstViewPosition();
            if (pos != nullptr) {
                if (CFrameWnd* pFrame = pOpen->GetNextView(pos)->GetParentFrame())
                    pFrame->ActivateFrame();
            }
            return pOpen;
        }
        if (match > best) {
            best = match;
            pBest = pTemplate.get();
        }
    }
    return pBest != nullptr ? pBest->OpenDocumentFile(lpszFileName) : nullptr;
}

void CWinApp::OnFileNew()
{
    if (m_templates.empty()) {
        std::fprintf(stderr, "CWinApp::OnFileNew: no document template\n");
        return;
    }
    m_templates.front()->OpenDocumentFile(nullptr);
}

BOOL CWinApp::SaveAllModified()
{
    for (const auto& pTemplate : m_templates) {
        if (!pTemplate->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (const auto& pTemplate : m_templates)
        pTemplate->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::DoPromptFileName(CString&, UINT, DWORD, BOOL, CDocTemplate*)
{
    std::fprintf(stderr, "CWinApp::DoPromptFileName: no file dialog to ask with\n");
    return FALSE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // m_lpCmdLine holds the arguments only; GetCommandLine starts with the program.
    CString line = m_lpCmdLine != nullptr ? CString("x ") + m_lpCmdLine : CString(::GetCommandLine());
    std::vector<std::string> args = ZulSplitCommandLine(line);
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        BOOL bFlag = !arg.empty() && (arg[0] == '-' || arg[0] == '/');
        BOOL bLast = i + 1 == args.size();
        rCmdInfo.ParseParam(bFlag ? arg.c_str() + 1 : arg.c_str(), bFlag, bLast);
    }
}

void CWinApp::DoWaitCursor(int nCode)
{
    AfxWaitCursorDepth(nCode);
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    if (hInstance != nullptr) {
        AfxSetInstanceHandle(hInstance);
        pApp->m_hInstance = hInstance;
    }
    pApp->m_lpCmdLine = lpCmdLine;
    pApp->m_nCmdShow = nCmdShow;
    AfxSetThread(pApp);
    pApp->m_nThreadID = ::GetCurrentThreadId();
    if (!pApp->InitApplication() || !pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld)
{
    if (bFreeOld) {
        if (m_hDevNames != nullptr && m_hDevNames != hDevNames)
            ::GlobalFree(m_hDevNames);
        if (m_hDevMode != nullptr && m_hDevMode != hDevMode)
            ::GlobalFree(m_hDevMode);
    }
    m_hDevNames = hDevNames;
    m_hDevMode = hDevMode;
}

void CWinApp::UpdatePrinterSelection(BOOL bForceDefaults)
{
    if (!bForceDefaults && m_hDevNames != nullptr)
        return;
    CPrintDialog defaults(TRUE);
    defaults.m_pd.Flags |= PD_RETURNDEFAULT;
    defaults.m_pd.Flags &= ~static_cast<DWORD>(PD_RETURNDC);
    if (defaults.DoModal() != IDOK) {
        std::fprintf(stderr, "CWinApp::UpdatePrinterSelection: no default printer\n");
        return;
    }
    SelectPrinter(defaults.m_pd.hDevNames, defaults.m_pd.hDevMode, TRUE);
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    UpdatePrinterSelection(m_hDevNames == nullptr);
    if (m_hDevNames == nullptr || pPrintDlg == nullptr)
        return FALSE;
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc)
{
    UpdatePrinterSelection(m_hDevNames == nullptr);
    if (m_hDevNames == nullptr)
        return FALSE;
    CPrintDialog printer(FALSE);
    printer.m_pd.hDevNames = m_hDevNames;
    printer.m_pd.hDevMode = m_hDevMode;
    HDC hDC = printer.CreatePrinterDC();
    printer.m_pd.hDC = nullptr;
    printer.m_pd.hDevNames = printer.m_pd.hDevMode = nullptr;
    if (hDC == nullptr)
        return FALSE;
    dc.DeleteDC();
    return dc.Attach(hDC);
}

INT_PTR CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    UpdatePrinterSelection(FALSE);
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    INT_PTR result = pPD->DoModal();
    // The dialog may have replaced them (another printer); the application keeps what it hands back.
    m_hDevMode = pPD->m_pd.hDevMode;
    m_hDevNames = pPD->m_pd.hDevNames;
    return result;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog setup(TRUE);
    DoPrintDialog(&setup);
}
