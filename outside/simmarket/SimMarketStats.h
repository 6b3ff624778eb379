// The market statistics the quote server computes from the members' trades
// and books, as numbered lists of records (field 47 the time in seconds since
// midnight). Fed the stream's events in order, so the same seed gives the same
// lists; a trade or book change costs a few additions, the lists are written
// only at the statistics events (SIM_EVENT_STATS, every 5 seconds).
//
// TSE.TW, OTC.TW, TSE23.TW, TSE28.TW and TW50.TW keep one record a session
// minute (time: the minute's start), cumulative over the day unless said:
//   2, 33 to 37, 63  40/41 bid volume/count and 42/43 ask volume/count of the
//                    orders put in the books, 97/98 deal volume/count,
//                    117 = 100 x 40 / 41, 118 = 100 x 42 / 43, 351 to 354 the
//                    parts of 40 to 43 at the limit prices; over the members:
//                    2 and 33 all, 34 the heavier half by index weight, 35 the
//                    lighter half, 63 the ten heaviest; over two trading
//                    periods of all members: 36 the opening (the session's
//                    first minute), 37 the closing (its last five minutes),
//                    so that 33 less 36 and 37 is continuous trading;
//   4   54/55 volume traded at the bid / at the ask;
//   6   now (not cumulative): 56 up (with limit-up), 57 down (with
//       limit-down), 58 unchanged, 59 limit-up, 60 limit-down members;
//   7   volume traded above the reference (61), below (62), at limit-up
//       (63), at limit-down (64), at the reference (65);
//   8, 19, 20  now: 72/74 bid/ask volume resting in the books, 73/75 their
//       orders, over the five levels (8), the best level (19), the levels
//       at the limit prices (20);
//   26  165/166 turnover (NT$10,000) traded above / below the reference;
//   44  continuous trading's volume traded at the bid (14) / at the ask (15);
//   45  continuous trading's breadth (56 to 60 as in 6), as it stood at the
//       last statistics event outside the opening and closing periods.
// An order is a book level's growth; it counts one order for each started
// BookDepth() / 8 units (at least one unit).
//
// TSEADV.TW holds one record (position 0) in each of lists 11 to 18 and 23,
// renewed at every statistics event, time the event's: 11 (48 TSE.TW's
// value at the event, weighed from its members' last prices as the index's
// own minutes are, which it publishes only at each minute's end; 51 the
// members' turnover (NT$10,000, the index's own volume unit) since the last
// renewal), 12 (54, 55),
// 13 (14, 15: the same volumes at the bid and ask), 14 to 16 (72 to 75 of
// lists 8, 19, 20), 17 (56, 57), 18 (61, 62), 23 (165, 166) of TSE.TW.
//
// 000001.SH and 399001.SZ keep list 11: one record a session minute (47,
// 48): a second line, the index's value moved by a walk of its own seed.
//
// TWSE shares and TAIFEX futures keep list 2 of their own orders and deals
// (fields as the indices' list 2, with 119 = 100 x 97 / 98), its minute's
// record renewed at each of their trades rather than at statistics events.
// A future also keeps list 24, its inner value: one record a minute (47,
// 48) of its index's value in the future's price units, renewed at each of
// the index's trades.
#pragma once

#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimRandom.h"

#include <climits>
#include <map>
#include <vector>

const int SIM_LIST_INNERVALUE = 24;

struct CSimStatRecord {
    static const int kFields = 16;
    int m_nCount = 0;
    short m_nFields[kFields] = {};
    int m_nValues[kFields] = {};

    // The value of a field; 0x80000000 when the record lacks it.
    int Get(int nField) const;
    bool operator==(const CSimStatRecord&) const = default;
};

class CSimMarketStats {
public:
    // The lists a symbol carries; none for a symbol without statistics.
    static const std::vector<int>& ListsOf(const CSimInstrument& instrument);
    static BOOL IsStatSymbol(const CSimInstrument& instrument) { return !ListsOf(instrument).empty(); }
    // Whether the lists are one renewed record (TSEADV.TW) rather than minutes.
    static BOOL IsSnapshot(const CSimInstrument& instrument);
    // The lists a symbol's own trades renew; none for most symbols.
    static const std::vector<int>& TradeListsOf(const CSimInstrument& instrument);

    CSimMarketStats(CSimMarket& market, LONG date);
    CSimMarketStats(const CSimMarketStats&) = delete;
    CSimMarketStats& operator=(const CSimMarketStats&) = delete;

    LONG GetDate() const { return m_nDate; }
    // On a new object: the day's stream from its start to before utcMillis,
    // and at utcMillis the events before pStop, as Add takes them.
    void CatchUp(LONGLONG utcMillis, const CSimEvent* pStop = nullptr);
    // An event of the day; others are ignored.
    void Add(const CSimEvent& event);
    // The list's records so far, oldest first; nullptr for a list the symbol lacks.
    const std::vector<CSimStatRecord>* GetList(int symbol, int nList) const;

private:
    // Orders put in and deals of one set of members.
    struct CFlow {
        LONGLONG m_nBidVolume = 0, m_nBidCount = 0, m_nAskVolume = 0, m_nAskCount = 0;
        LONGLONG m_nDealVolume = 0, m_nDealCount = 0;
        LONGLONG m_nLimitBidVolume = 0, m_nLimitBidCount = 0, m_nLimitAskVolume = 0, m_nLimitAskCount = 0;
    };
    static const int kFlows = 6;
    struct CIndex {
        std::vector<int> m_members;
        CFlow m_flows[kFlows];
        LONGLONG m_nAtBid = 0, m_nAtAsk = 0;
        // Up, down, limit-up, limit-down, unchanged.
        LONGLONG m_nByDirection[5] = {};
        double m_dTurnover = 0, m_dTurnoverUp = 0, m_dTurnoverDown = 0;
        int m_nSymbol = -1;
        // The members' weights times their bases, the value's denominator.
        double m_dBaseWeight = 0;
        // Kept as the members' books and prices change: the five-level,
        // best-level and limit-price sums (bid volume and orders, ask volume
        // and orders), and the members up, down, unchanged, at limit-up, at
        // limit-down.
        LONGLONG m_book[3][4] = {};
        LONGLONG m_breadth[5] = {};
        // The end of the opening period and the start of the closing one;
        // without sessions neither period comes.
        LONGLONG m_nOpeningEnd = LLONG_MIN, m_nClosingStart = LLONG_MAX;
        // Continuous trading's volumes at the bid and ask, and its breadth
        // as it stood at the last statistics event outside both periods.
        LONGLONG m_nContinuousAtBid = 0, m_nContinuousAtAsk = 0;
        LONGLONG m_continuousBreadth[5] = {};
        std::map<int, std::vector<CSimStatRecord>> m_lists;
    };
    struct CMember {
        // Its own orders and deals (m_own), -1 for none.
        int m_nOwn = -1;
        LONGLONG m_nRef = 0, m_nLimitUp = 0, m_nLimitDown = 0;
        BOOL m_bLimits = FALSE;
        LONGLONG m_nLast = 0;
        LONGLONG m_nOrderUnit = 1;
        double m_dAmountScale = 0;
        CSimBookLevel m_bid[SIM_BOOK_LEVELS];
        CSimBookLevel m_ask[SIM_BOOK_LEVELS];
        // (index, bit mask of its flows) for each index the member is in.
        std::vector<std::pair<int, unsigned>> m_of;
        BOOL m_bTraded = FALSE;
    };
    struct CSecondLine {
        LONGLONG m_nLast = 0;
        double m_dWalk = 0;
        LONG m_nMinute = -1;
        CSimRandom m_random;
        std::vector<CSimStatRecord> m_list;
    };
    struct COwnFlow {
        CFlow m_flow;
        std::vector<CSimStatRecord> m_list;
        // A future's: its index's value times this is its inner value.
        double m_dInnerScale = 0;
        std::vector<CSimStatRecord> m_inner;
    };
    struct CSnapshot {
        int m_nIndex = -1;
        double m_dLastTurnover = 0;
        std::map<int, std::vector<CSimStatRecord>> m_lists;
    };

    void OnTick(const CSimEvent& event);
    void OnBook(const CSimEvent& event);
    void OnStats(const CSimEvent& event);
    void StampIndex(CIndex& index, int nSeconds);
    void StampSnapshot(CSnapshot& snapshot, int nSeconds);
    void StampSecondLine(CSecondLine& line, int nSeconds);
    // The index's value from its members' last prices.
    LONGLONG ValueNow(const CIndex& index) const;
    // The member's place in m_members, made on first use.
    int MemberSlot(int symbol);
    void StampOwn(COwnFlow& own, LONGLONG utcMillis);
    BOOL IsLimit(const CMember& member, LONGLONG price) const;
    LONGLONG Orders(const CMember& member, LONGLONG volume) const;
    // What a member's book adds to its indices' book sums.
    void BookPart(const CMember& member, LONGLONG sums[3][4]) const;
    // The flow of the period an event of the index's members falls in: the
    // opening's (list 36), the closing's (list 37), or 0 for continuous trading.
    static unsigned PeriodFlow(const CIndex& index, LONGLONG utcMillis);
    // Where a member's price puts it among the breadth counts (1 for each it is in).
    static void BreadthPart(const CMember& member, int counts[5]);

    CSimMarket& m_market;
    const LONG m_nDate;
    std::vector<CIndex> m_indices;
    std::vector<CSnapshot> m_snapshots;
    std::vector<CSecondLine> m_lines;
    std::vector<COwnFlow> m_own;
    // An index to the futures on it (places in m_own).
    std::map<int, std::vector<int>> m_futuresOf;
    std::vector<CMember> m_members;
    // Symbol to its place in m_members, -1 for none.
    std::vector<int> m_memberSlot;
    // Symbol to (0, 1, 2 or 3: m_indices, m_snapshots, m_lines or m_own;
    // its place there), (-1, -1) for a symbol without statistics.
    std::vector<std::pair<int, int>> m_bySymbol;
    // The day's local midnight and the next, in UTC milliseconds.
    LONGLONG m_nDayStart = 0, m_nDayEnd = 0;
};
