// Stock news: handles on one symbol's headlines of one day (key1 the code,
// key2 the date yyyymmdd, nKey > 0); kind 21 is posted for each new headline
// under an open handle, kind 22 when one of its articles is revised.
#pragma once

#include "outside/ZNProxy/ZNNewsSource.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNSymbols.h"
#include "platform/core/String.h"

#include <map>
#include <string>
#include <vector>

class CZNStockNews {
public:
    CZNStockNews(CZNNewsSource& source, const CZNSymbols& symbols, CZNNotifier& notifier);

    ZNHANDLE Open(LPCSTR pszKey1, LPCSTR pszKey2, int nKey);
    void Close(ZNHANDLE hNews);
    // Drops the headlines so far from the handle's list.
    BOOL Clear(ZNHANDLE hNews);
    BOOL GetHeadlines(ZNHANDLE hNews, std::vector<ZNStockNewsHeadline>& headlines) const;
    BOOL GetDetail(ZNHANDLE hNews, LPCSTR pszProvider, LPCSTR pszDate, int nNumber, std::string& text) const;

    // A headline of the feed.
    void Handle(const CSimEvent& event);
    // After each pull: kind 22 for the revisions that fell due since the last.
    void Flush(LONGLONG nNow);

private:
    struct CHandle {
        CString m_strKey1;
        CString m_strKey2;
        int m_nKey = 0;
        int m_nSymbol = -1;
        LONG m_nDate = 0;
        LONGLONG m_nClearedUpTo = -1;
    };
    void Post(int nKind, const CHandle& news, int nNumber);
    // Numbers count from 1 in each symbol's day, so the article's serial
    // among the revisions adds the symbol's index to its number.
    static BOOL IsRevised(const CHandle& news, int nNumber)
    {
        return CZNNewsSource::IsRevised(news.m_nDate, news.m_nSymbol + nNumber);
    }

    CZNNewsSource& m_source;
    const CZNSymbols& m_symbols;
    CZNNotifier& m_notifier;
    std::map<ZNHANDLE, CHandle> m_handles;
    LONGLONG m_nLastFlush = 0;
};
