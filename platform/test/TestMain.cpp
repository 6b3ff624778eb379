#include "platform/kernel/MarketZone.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

// fontconfig keeps its caches for the life of the process and never frees them;
// so does libdbus its read buffer on Qt's bus thread, which a focused window starts.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    // Tests run in the zone the terminal and the brokerage keep, whatever zone
    // the machine keeps; the children they start inherit it.
    ZulUseMarketZone();
    int exitCode = 0;
    if (zultest::RunChildIfAsked(argc, argv, &exitCode))
        return exitCode;
    // Test programs run side by side: each keeps its files in a folder of its
    // own, never in another's or the user's.
    static zultest::CTempFolder home;
    setenv("ZUL_HOME", home.Path().c_str(), 1);
    // So is what they and the programs they start take for the system's
    // temporary folder: a fixed name there is the program's alone.
    static zultest::CTempFolder temp;
    setenv("TMPDIR", temp.Path().c_str(), 1);
    // No test reaches the machine's message buses: a session bus that is not
    // there, or one that answers slowly, must not hold up a window's start.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "disabled:", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
