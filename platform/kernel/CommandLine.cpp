#include "platform/kernel/CommandLine.h"

#include <fstream>
#include <iterator>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

std::string ReadOwnCommandLine()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    size_t start = 0;
    while (start < raw.size()) {
        size_t end = raw.find('\0', start);
        if (end == std::string::npos)
            end = raw.size();
        arguments.push_back(raw.substr(start, end - start));
        start = end + 1;
    }
    return ZulJoinCommandLine(arguments).Str();
}

} // namespace

LPTSTR GetCommandLine()
{
    static std::string commandLine = ReadOwnCommandLine();
    return commandLine.data();
}

std::vector<std::string> ZulSplitCommandLine(LPCTSTR commandLine)
{
    std::vector<std::string> arguments;
    if (commandLine == NULL || *commandLine == '\0')
        return arguments;

    const char* p = commandLine;
    bool inQuotes = false;
    std::string word;
    while (*p != '\0' && (inQuotes || !IsBlank(*p))) {
        if (*p == '"')
            inQuotes = !inQuotes;
        else
            word += *p;
        ++p;
    }
    arguments.push_back(word);

    inQuotes = false;
    for (;;) {
        while (IsBlank(*p))
            ++p;
        if (*p == '\0')
            break;
        word.clear();
        for (;;) {
            size_t backslashes = 0;
            while (*p == '\\') {
                ++backslashes;
                ++p;
            }
            bool copy = true;
            if (*p == '"') {
                if (backslashes % 2 == 0) {
                    if (inQuotes && p[1] == '"')
                        ++p;
                    else {
                        copy = false;
                        inQuotes = !inQuotes;
                    }
                }
                backslashes /= 2;
            }
            word.append(backslashes, '\\');
            if (*p == '\0' || (!inQuotes && IsBlank(*p)))
                break;
            if (copy)
                word += *p;
            ++p;
        }
        arguments.push_back(word);
    }
    return arguments;
}

CString ZulQuoteArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return CString(argument);

    std::string quoted = "\"";
    for (size_t i = 0;; ++i) {
        size_t backslashes = 0;
        while (i < argument.size() && argument[i] == '\\') {
            ++backslashes;
            ++i;
        }
        if (i == argument.size()) {
            // The closing quote must not be escaped by trailing backslashes.
            quoted.append(backslashes * 2, '\\');
            break;
        }
        if (argument[i] == '"')
            quoted.append(backslashes * 2 + 1, '\\');
        else
            quoted.append(backslashes, '\\');
        quoted += argument[i];
    }
    quoted += '"';
    return CString(quoted);
}

CString ZulJoinCommandLine(const std::vector<std::string>& arguments)
{
    CString commandLine;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i == 0) {
            // The program name knows no escapes; a file name cannot hold a quote.
            const std::string& program = arguments[0];
            bool plain = !program.empty() && program.find_first_of(" \t\"") == std::string::npos;
            commandLine = plain ? CString(program) : CString(("\"" + program + "\"").c_str());
        } else {
            commandLine += ' ';
            commandLine += ZulQuoteArgument(arguments[i]);
        }
    }
    return commandLine;
}
