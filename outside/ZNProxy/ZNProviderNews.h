// The providers' news: three providers, each with its own days cut from the
// market's headlines, a two-level category tree, tags on every headline (its
// symbol and one or two categories, behind a handle the record carries),
// HTML articles, and the notifications of a day's start (17), a new headline
// (18), a batch of them (19) and a revised article (20).
#pragma once

#include "outside/ZNProxy/ZNNewsSource.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNServerClock.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CZNProviderNews {
public:
    CZNProviderNews(CZNNewsSource& source, CZNNotifier& notifier, const CZNServerClock& clock);

    static std::vector<ZNNewsProvider> Providers();
    static std::vector<ZNNewsCategory> Categories();

    BOOL Add(LPCSTR pszProvider);
    BOOL Remove(LPCSTR pszProvider);
    int GetSubscriberCount(LPCSTR pszProvider) const;
    // The provider's last five trading days up to today, oldest first.
    BOOL GetDays(LPCSTR pszProvider, std::vector<ZNNewsDay>& days) const;
    ZNHANDLE OpenDay(LPCSTR pszProvider, LPCSTR pszDate);
    void CloseDay(ZNHANDLE hDay);
    // FALSE for an unknown handle.
    BOOL GetDay(ZNHANDLE hDay, std::string& strProvider, LONG& nDate) const;
    // Each record's tag array stays until ZNFreeNewsBlocks frees it.
    int GetHeadlines(ZNHANDLE hDay, int nStart, int nCount, std::vector<ZNNewsHeadline>& headlines);
    // The article of headline nSerial (from 1) of the provider's day, revised
    // ten minutes after the headline for one in eight.
    BOOL GetDetail(LPCSTR pszProvider, LONG nDate, int nSerial, std::string& text) const;
    const char* GetTags(DWORD hTags) const;
    void FreeTags(DWORD hTags);
    int GetTagArrayCount() const { return static_cast<int>(m_tags.size()); }

    // A headline of the feed; the notifications wait for Flush.
    void Handle(const CSimEvent& event);
    // After each pull: kind 16 once the market is open, 17 when the day
    // changed, 18 or 19 for what Handle gathered, 20 for the revisions that
    // fell due.
    void Flush(LONGLONG nNow);

private:
    struct CItem {
        CSimNews m_news;
        int m_nSerial = 0;
    };
    static int ProviderIndex(LPCSTR pszProvider);
    std::vector<CItem> ProviderDay(int nProvider, LONG nDate) const;
    std::vector<std::string> CategoryCodesOf(LONG nDate, int nSerial, int nProvider) const;
    std::string ArticleOf(int nProvider, LONG nDate, const CItem& item, BOOL bRevised) const;
    void PostDay(int nKind, int nProvider, LONG nDate, int nStart, int nCount);

    CZNNewsSource& m_source;
    CZNNotifier& m_notifier;
    const CZNServerClock& m_clock;
    std::map<int, int> m_subscribers;
    struct CDay {
        int m_nProvider = 0;
        LONG m_nDate = 0;
    };
    std::map<ZNHANDLE, CDay> m_days;
    std::map<DWORD, std::vector<char>> m_tags;
    DWORD m_nLastTags = 0;
    // Per provider: the first and last serial gathered since the last Flush.
    std::map<int, std::pair<int, int>> m_gathered;
    LONG m_nGatheredDate = 0;
    LONG m_nLastDate = 0;
    LONGLONG m_nLastFlush = 0;
    BOOL m_bAnnouncedOpen = FALSE;
    // The revisions of the day Flush checks, due time and provider and
    // serial, once the day's headlines are known.
    LONG m_nRevisionDate = 0;
    std::vector<std::pair<LONGLONG, std::pair<int, int>>> m_revisions;
};
