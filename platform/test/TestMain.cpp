#include "platform/test/ChildProcess.h"

#include <gtest/gtest.h>

// fontconfig keeps its caches for the life of the process and never frees them;
// so does libdbus its read buffer on Qt's bus thread, which a focused window starts.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    int exitCode = 0;
    if (zultest::RunChildIfAsked(argc, argv, &exitCode))
        return exitCode;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
