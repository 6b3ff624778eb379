// The trade-alert subscriptions are kept, not served: the simulated market
// sends no trade alerts, and tests read what is in force.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"

#include <algorithm>
#include <mutex>

namespace {

std::mutex& AlertTSLock()
{
    static std::mutex s_lock;
    return s_lock;
}

std::vector<std::string>& AlertTSTexts()
{
    static std::vector<std::string> s_texts;
    return s_texts;
}

} // namespace

BOOL ZNAddAlertTS(LPCSTR pszSymbols)
{
    if (pszSymbols == NULL)
        return FALSE;
    std::lock_guard<std::mutex> lock(AlertTSLock());
    AlertTSTexts().emplace_back(pszSymbols);
    return TRUE;
}

BOOL ZNRemoveAlertTS(LPCSTR pszSymbols)
{
    if (pszSymbols == NULL)
        return FALSE;
    std::lock_guard<std::mutex> lock(AlertTSLock());
    std::vector<std::string>& texts = AlertTSTexts();
    const auto it = std::find(texts.begin(), texts.end(), std::string(pszSymbols));
    if (it == texts.end())
        return FALSE;
    texts.erase(it);
    return TRUE;
}

std::vector<std::string> ZNSimGetAlertTSTexts()
{
    std::lock_guard<std::mutex> lock(AlertTSLock());
    return AlertTSTexts();
}
