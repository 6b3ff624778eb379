// The application object with what start-up loads before its frame manager:
// its folders, the TW language pack and the version block.
#pragma once

#include "base/AppPaths.h"
#include "app/muApp.h"

#include <memory>

namespace zultest {

template <class TApp = CmuApp>
std::unique_ptr<TApp> MakeLoadedApp()
{
    auto pApp = std::make_unique<TApp>();
    // Unset, every path would start at the file system's root, which the
    // test programs running side by side would share.
    GetAppPaths()->Init(NULL);
    pApp->LoadLanguageResources(1);
    pApp->LoadVersionInfo(NULL);
    return pApp;
}

} // namespace zultest
