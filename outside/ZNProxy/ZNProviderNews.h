// The provider's news: subscriptions (kind 18 for each new headline while
// any), its recent days, and handles on a day whose headlines nStart to
// nStart + nCount - 1 that appeared so far can be read.
#pragma once

#include "outside/ZNProxy/ZNNewsSource.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNServerClock.h"

#include <map>
#include <string>
#include <vector>

class CZNProviderNews {
public:
    CZNProviderNews(CZNNewsSource& source, CZNNotifier& notifier, const CZNServerClock& clock);

    BOOL Add(LPCSTR pszProvider);
    BOOL Remove(LPCSTR pszProvider);
    // The last five trading days up to today, oldest first.
    BOOL GetDays(std::vector<ZNNewsDay>& days) const;
    ZNHANDLE OpenDay(LPCSTR pszDate);
    void CloseDay(ZNHANDLE hDay);
    // 0 for an unknown handle.
    LONG GetDayDate(ZNHANDLE hDay) const;
    int GetHeadlines(ZNHANDLE hDay, int nStart, int nCount, std::vector<ZNNewsHeadline>& headlines) const;
    // The article of headline nSerial (from 1) of a day.
    BOOL GetDetail(LONG nDate, int nSerial, std::string& text) const;

    // A headline of the feed.
    void Handle(const CSimEvent& event);

private:
    CZNNewsSource& m_source;
    CZNNotifier& m_notifier;
    const CZNServerClock& m_clock;
    int m_nSubscribers = 0;
    std::map<ZNHANDLE, LONG> m_days;
};
