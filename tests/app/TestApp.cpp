#include "tests/app/TestApp.h"

#include "app/muApp.h"
#include "base/AppPaths.h"

namespace {
// Opens the reading of mu.ini to the tests.
class CTestApp : public CmuApp {
public:
    using CmuApp::ReadIniSettings;
};

CTestApp* LivingApp()
{
    return static_cast<CTestApp*>(GetMuApp());
}
} // namespace

namespace zultest {

std::unique_ptr<CWinApp> MakeApp()
{
    return std::make_unique<CTestApp>();
}

std::unique_ptr<CWinApp> MakeLoadedApp()
{
    auto pApp = std::make_unique<CTestApp>();
    // Unset, every path would start at the file system's root, which the
    // test programs running side by side would share.
    GetAppPaths()->Init(NULL);
    pApp->LoadLanguageResources(1);
    pApp->LoadVersionInfo(NULL);
    return pApp;
}

void InstallAppWindowCalls()
{
    CmuApp::InstallWindowCalls();
}

void LoadAppLanguage(int nLang)
{
    LivingApp()->LoadLanguageResources(nLang);
}

void LoadAppVersionInfo()
{
    LivingApp()->LoadVersionInfo(NULL);
}

void SetAppRegistryKey(LPCTSTR lpszSubKey)
{
    LivingApp()->SetAppRegistryKey(lpszSubKey);
}

void ReadAppIniSettings()
{
    LivingApp()->ReadIniSettings();
}

BOOL InitAppFrameMgr(int nExtraWindows)
{
    return LivingApp()->InitFrameMgr(nExtraWindows);
}

BOOL DoInitApp()
{
    return LivingApp()->DoInitApp();
}

} // namespace zultest
