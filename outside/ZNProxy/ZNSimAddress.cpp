#include "outside/ZNProxy/ZNSimAddress.h"

#include "outside/ZNProxy/ZNServer.h"
#include "outside/simmarket/SimCalendar.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

BOOL ParseNumber(const std::string& text, double& value)
{
    if (text.empty())
        return FALSE;
    char* end = nullptr;
    value = strtod(text.c_str(), &end);
    return *end == '\0';
}

} // namespace

BOOL ZNApplySimAddress(LPCSTR pszAddress)
{
    // An empty host is the built-in market too.
    if (pszAddress == nullptr || *pszAddress == '\0')
        return TRUE;
    if (strncmp(pszAddress, "sim:", 4) != 0)
        return FALSE;
    std::string options(pszAddress + 4);
    if (options.empty())
        return TRUE;
    double seed = 1;
    double speed = 1;
    LONGLONG start = 0;
    size_t pos = 0;
    while (pos <= options.size()) {
        size_t end = options.find_first_of(";,", pos);
        if (end == std::string::npos)
            end = options.size();
        const std::string item = options.substr(pos, end - pos);
        pos = end + 1;
        if (item.empty())
            continue;
        const size_t equal = item.find('=');
        if (equal == std::string::npos)
            return FALSE;
        const std::string name = item.substr(0, equal);
        const std::string text = item.substr(equal + 1);
        double value = 0;
        if (!ParseNumber(text, value))
            return FALSE;
        if (name == "seed" && value >= 0) {
            seed = value;
        } else if (name == "speed" && value >= 0) {
            speed = value;
        } else if (name != "start" || !SimParseLocalMinute(text.c_str(), &start)) {
            return FALSE;
        }
    }
    CZNServer::Get().ConfigureOnce(static_cast<ULONGLONG>(seed), start, speed);
    return TRUE;
}
