// One news provider of the cage: its record, its news days with their
// handles at the data server, and its subscription there. It fills the
// cage's store with the provider's headlines.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/news/NewsRecords.h"
#include "platform/afx.h"

#include <vector>

class CNewsHeadlineStore;

class CmuNewsProviderInfo {
public:
    CmuNewsProviderInfo();
    CmuNewsProviderInfo(const CmuNewsProviderInfo&) = delete;
    CmuNewsProviderInfo& operator=(const CmuNewsProviderInfo&) = delete;
    virtual ~CmuNewsProviderInfo();

    // Subscribes once, however often it runs; loads the provider's days and
    // every headline they already have.
    BOOL Setup(const NewsProviderRecord* p, CNewsHeadlineStore* pStore);
    // Drops the provider's headlines and days; bUnsubscribe ends the
    // subscription Setup made.
    void Release(BOOL bUnsubscribe);

    const NewsProviderRecord* GetProviderRecord() const { return &m_provider; }
    CString GetCode() const;
    int GetDayCount() const { return static_cast<int>(m_days.size()); }
    int FindDay(LPCSTR pszDate) const;
    const NewsDayRecord* GetDay(int i) const;
    ZNHANDLE GetDayHandle(int i) const;
    BOOL FetchHeadlines(int nDay, int nStart, int nCount);

private:
    NewsProviderRecord m_provider;
    std::vector<NewsDayRecord> m_days;
    std::vector<ZNHANDLE> m_handles;
    CNewsHeadlineStore* m_pStore = NULL;
    BOOL m_bSubscribed = FALSE;
};

// The local time of a YYYYMMDD date and hhmmss time (midnight for a time of
// another length); 0 without a whole date.
long NewsTimeFromText(LPCSTR pszDate, LPCSTR pszTime);
