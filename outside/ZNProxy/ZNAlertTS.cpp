// The trade-alert subscriptions in force and the callbacks their alert
// trades reach; the server finds the trades (ZNServer), this delivers them.
#include "outside/ZNProxy/ZNAlertTS.h"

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

// Held through each delivery, so that a remove waits for a running call.
std::mutex& CallbackLock()
{
    static std::mutex s_lock;
    return s_lock;
}

std::vector<ZNALERTTSEVENTPROC>& Callbacks()
{
    static std::vector<ZNALERTTSEVENTPROC> s_callbacks;
    return s_callbacks;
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

BOOL ZNAddAlertTSEvent(ZNALERTTSEVENTPROC pfn)
{
    if (pfn == nullptr)
        return FALSE;
    std::lock_guard<std::mutex> lock(CallbackLock());
    std::vector<ZNALERTTSEVENTPROC>& callbacks = Callbacks();
    if (std::find(callbacks.begin(), callbacks.end(), pfn) == callbacks.end())
        callbacks.push_back(pfn);
    return TRUE;
}

BOOL ZNRemoveAlertTSEvent(ZNALERTTSEVENTPROC pfn)
{
    std::lock_guard<std::mutex> lock(CallbackLock());
    std::vector<ZNALERTTSEVENTPROC>& callbacks = Callbacks();
    const auto it = std::find(callbacks.begin(), callbacks.end(), pfn);
    if (it == callbacks.end())
        return FALSE;
    callbacks.erase(it);
    return TRUE;
}

BOOL ZNIsAlertTSSymbol(LPCSTR pszSymbol)
{
    const std::string symbol = pszSymbol != nullptr ? pszSymbol : "";
    std::lock_guard<std::mutex> lock(AlertTSLock());
    for (const std::string& text : AlertTSTexts()) {
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(',', start), text.size());
            if (text.compare(start, end - start, symbol) == 0)
                return TRUE;
            start = end + 1;
        }
    }
    return FALSE;
}

BOOL ZNHasAlertTSEvent()
{
    std::lock_guard<std::mutex> lock(CallbackLock());
    return !Callbacks().empty();
}

void ZNDeliverAlertTS(const std::vector<ZNAlertTSRecord>& records)
{
    if (records.empty())
        return;
    std::lock_guard<std::mutex> lock(CallbackLock());
    for (const ZNAlertTSRecord& record : records) {
        for (ZNALERTTSEVENTPROC pfn : Callbacks())
            pfn(&record);
    }
}
