// The login stand-in's demonstration for a user whose id begins with "MSG":
// a server message and an update package for the program a little after the
// login, and ten minutes later a changed configuration file, both served by
// the test brokerage under /files/. It runs on
// thread timers of the thread that logged in, so it follows the process clock.
#pragma once

#include "outside/MUSProxy/MUSUpdateItem.h"
#include "platform/core/String.h"

#include <vector>

void MUSScenarioStart(const CString& strUser);
void MUSScenarioStop();

// The file the scenario offers: its name under the program folder, the
// served copy's address (with its SHA-256) and time ("yyyymmddhhmmss",
// UTC+8). FALSE when the test brokerage's address or the file is missing.
BOOL MUSScenarioConfigEntry(CUpEntry& entry);
// The program's update offer: the version is the entry's time, its language
// the title, the package's address (with its SHA-256) the address. FALSE as
// above.
BOOL MUSScenarioPackageEntry(CUpEntry& entry);
