#include "app/muApp.h"
#include "platform/kernel/CommandLine.h"

#include <string>
#include <vector>

CmuApp theApp;

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CString commandLine;
    for (const std::string& argument : arguments) {
        if (!commandLine.IsEmpty())
            commandLine += ' ';
        commandLine += ZulQuoteArgument(argument);
    }
    return AfxWinMain(nullptr, nullptr, commandLine.GetBuffer(), SW_SHOWNORMAL);
}
