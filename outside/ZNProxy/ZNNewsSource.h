// The market's headlines as the feed hands them out, shared by both kinds of
// news: which have appeared, the articles behind them, and one numbering of
// handles, so that a handle of one kind never names one of the other.
#pragma once

#include "outside/ZNProxy/ZNMarketFeed.h"
#include "outside/ZNProxy/ZNProxy.h"

#include <string>
#include <utility>
#include <vector>

class CZNNewsSource {
public:
    explicit CZNNewsSource(const CZNMarketFeed& feed) : m_feed(feed) {}

    BOOL IsOpen() const { return m_feed.IsOpen(); }
    ZNHANDLE NewHandle() { return ++m_nLastHandle; }

    // The day's headlines in time order, appeared or not; none before the market opens.
    std::vector<CSimNews> Day(LONG nDate) const;
    // The symbol's headlines among them.
    std::vector<CSimNews> SymbolDay(int nSymbol, LONG nDate) const;
    BOOL HasAppeared(const CSimNews& item) const { return item.m_nTime <= m_feed.GetHandledUpTo(); }
    // How many of the day's headlines have appeared.
    int AppearedCount(const std::vector<CSimNews>& day) const;
    LONGLONG GetHandledUpTo() const { return m_feed.GetHandledUpTo(); }
    const CString& CodeOf(int nSymbol) const { return m_feed.Market().GetInstrument(nSymbol).m_strCode; }
    const CString& NameOf(int nSymbol) const { return m_feed.Market().GetInstrument(nSymbol).m_strName; }
    std::string Article(const CSimNews& item, LONG nDate) const;
    // One article in eight is revised ten minutes after its headline; NSERIAL
    // is the headline's number in the list it is read from.
    static BOOL IsRevised(LONG nDate, int nSerial);
    static constexpr LONGLONG kRevisionDelay = 10 * 60000;
    BOOL HasRevisionAppeared(const CSimNews& item) const { return GetHandledUpTo() >= item.m_nTime + kRevisionDelay; }
    // What a revision adds to the article.
    static const char* RevisionNote() { return "（更新）本則新聞已於發布十分鐘後補充內容。"; }
    // The symbol's closes (date, price text) of the n trading days before nDate, oldest first.
    std::vector<std::pair<LONG, std::string>> LastCloses(int nSymbol, LONG nDate, int n) const;

private:
    const CZNMarketFeed& m_feed;
    ZNHANDLE m_nLastHandle = 0;
};
