#include "app/ZulKORApp.h"

#include "outside/muUtil/FileVersion.h"

CZulKORApp::CZulKORApp() : CWinApp("zulKOR"), m_hLanguagePack(nullptr) {}

BOOL CZulKORApp::InitInstance()
{
    m_hLanguagePack = ::LoadLibrary("muVersion");
    if (m_hLanguagePack != nullptr)
        AfxSetResourceHandle(m_hLanguagePack);

    auto* pFrame = new CFrameWnd;
    if (!pFrame->Create(nullptr, ProductTitle())) {
        delete pFrame;
        return FALSE;
    }
    m_pMainWnd = pFrame;
    pFrame->ShowWindow(m_nCmdShow);
    pFrame->UpdateWindow();
    return TRUE;
}

int CZulKORApp::ExitInstance()
{
    if (m_hLanguagePack != nullptr) {
        AfxSetResourceHandle(nullptr);
        ::FreeLibrary(m_hLanguagePack);
        m_hLanguagePack = nullptr;
    }
    return CWinApp::ExitInstance();
}

CString CZulKORApp::ProductTitle() const
{
    char szFile[MAX_PATH] = {};
    CVerInfo info;
    CFileVersion version;
    if (m_hLanguagePack != nullptr && ::GetModuleFileName(m_hLanguagePack, szFile, MAX_PATH) != 0
        && version.VersionInfo(szFile, info) && !info.strProductName.IsEmpty())
        return info.strProductName;
    return m_pszAppName;
}
