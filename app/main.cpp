#include "app/muApp.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/kernel/CommandLine.h"
#include "platform/kernel/Heap.h"
#include "platform/kernel/MarketZone.h"

#include <string>
#include <vector>

CmuApp theApp;

// Under the leak checker: fontconfig keeps its caches for the life of the
// process and libdbus its read buffer on Qt's bus thread; neither is ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

int main(int argc, char** argv)
{
    ZulSetHeapThresholds();
    // Before any thread or library reads the zone.
    ZulUseMarketZone();
    ZulStartFontConfiguration();
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CString commandLine;
    for (const std::string& argument : arguments) {
        if (!commandLine.IsEmpty())
            commandLine += ' ';
        commandLine += ZulQuoteArgument(argument);
    }
    const int result = AfxWinMain(nullptr, nullptr, commandLine.GetBuffer(), SW_SHOWNORMAL);
    ZulEndFontConfiguration();
    return result;
}
