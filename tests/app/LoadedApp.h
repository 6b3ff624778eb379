// The application object with what start-up loads before its frame manager:
// the TW language pack and the version block.
#pragma once

#include "app/muApp.h"

#include <memory>

namespace zultest {

template <class TApp = CmuApp>
std::unique_ptr<TApp> MakeLoadedApp()
{
    auto pApp = std::make_unique<TApp>();
    pApp->LoadLanguageResources(1);
    pApp->LoadVersionInfo(NULL);
    return pApp;
}

} // namespace zultest
