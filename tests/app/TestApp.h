// The application object for the test programs of the other folders. It
// declares functions only, so that a change to the application's header
// rebuilds none of those programs.
#pragma once

#include "platform/afx.h"

#include <memory>

class CWinApp;

namespace zultest {

// A new application object; GetAppContext() answers it while it lives.
std::unique_ptr<CWinApp> MakeApp();
// The same with what start-up loads before its frame manager: its folders,
// the TW language pack and the version block.
std::unique_ptr<CWinApp> MakeLoadedApp();
// Hands the application's message boxes and modal runs to the outside libraries.
void InstallAppWindowCalls();

// Start-up steps of the living application object, one of the two above made.
void LoadAppLanguage(int nLang);
void LoadAppVersionInfo();
void SetAppRegistryKey(LPCTSTR lpszSubKey);
void ReadAppIniSettings();
BOOL InitAppFrameMgr(int nExtraWindows);
BOOL DoInitApp();

} // namespace zultest
