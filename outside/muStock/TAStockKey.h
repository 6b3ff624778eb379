// The history side of a key: bars of every frequency read from the quote
// server's history and kept per frequency (minutes folded from one-minute
// bars, weeks to years from days), and today's minute records folded for the
// minute frequencies. A kind-10 notification drops what it names. Arrays
// handed out are the caller's, allocated with ::operator new and freed with
// ::operator delete.
#pragma once

#include "outside/muStock/StockAttr.h"

#include <map>
#include <vector>

class CTAStockKey : public CStockAttr {
public:
    CTAStockKey();
    ~CTAStockKey() override;

    // The quote server's history kind a frequency is read from: 1 ticks, 2
    // minutes, 8 days and longer; 0 for no frequency.
    static int beta_From(int nFreq);
    // Minutes a bar of a minute frequency spans; 0 for the others.
    static int GetMinuteSpan(int nFreq);

    // Up to nCount bars before (bBackward) or after the anchor, the anchor bar
    // itself only when bInclusive, oldest first. Days and longer compare by
    // date, minutes by date and time, ticks by date, time and then sequence
    // (unless it is -1). A date of -1 gives the newest bars either way. NULL
    // with nOut 0 when none comes.
    MUHistData* GetNewKData(int nFreq, int nDate, int nTime, int nSeq, int nCount, BOOL bBackward, BOOL bInclusive,
        int& nOut);
    // The same into *ppOut, any sequence at the anchor's time; the count.
    int GetNewHistData(int nFreq, int nDate, int nTime, int nCount, int nFlag, MUHistData** ppOut, BOOL bBackward,
        BOOL bInclusive);
    int GetNewTickData(int nDate, int nTime, int nCount, int nFlag, MUHistTick** ppOut, BOOL bBackward,
        BOOL bInclusive);
    int GetHistDataCount(int nFreq);
    // The date of the newest history bar; 0 without one.
    int GetHistAckDate(int nFreq);
    // History volumes are in display units already.
    int GetDBLotSize(int) const { return 1; }
    // The simulated market pays no dividends.
    BOOL IsAdjustDataAvailable() const { return FALSE; }
    // The market's data series (see outside/simmarket/SimDataSeries.h): days
    // and the periods folded from them (flows summed, balances, ratios and
    // prices the period's last), and today's minutes of the series kept by
    // the minute. *pnKind: the values a record holds, 1 to 4.
    BOOL IsTADataTypeSupported(int nType, int nFreq, int* pnKind) const;
    // Up to nCount records ending at nDate (-1 or 0: the newest), oldest
    // first, TAData_1 to TAData_4 by the value count; a minute's first second
    // of the day in lReserved. The count; 0 with NULL for none.
    int GetNewTAData(int nType, int nFreq, LPCSTR pszName, int nDate, int nCount, void** ppOut, int* pnKind,
        int nFlag);
    // TRUE for a supported type: the market makes what is asked for.
    virtual BOOL AddTADataType(int nType, int nFreq, LPCSTR pszName, void* pReserved);
    virtual BOOL RemoveTADataType(int nType, int nFreq, LPCSTR pszName);
    // The frequency's bars go; the next call reads them again.
    virtual BOOL RemoveHistDataType(int nFreq);

    // Today's record of a data series as the quote stands, into a series'
    // newest record; FALSE when the key has none yet. The volume by side
    // (series 11, 12) comes inner first, then outer.
    BOOL GetInstant_InOut(TAData_2* pData, int nKind);
    BOOL GetInstant_OpenBidAsk(TAData_2* pData, BOOL bOpen);
    BOOL GetInstant_BidAsk(TAData_2* pData);
    BOOL GetInstant_AvgBidAsk(TAData_2* pData);
    BOOL GetInstant_AvgTrade(TAData_1* pData);
    BOOL GetInstant_OI(TAData_1* pData);
    BOOL GetInstant_BasDif(TAData_1* pData);
    BOOL GetInstant_InnerValue(TAData_1* pData);
    BOOL GetInstant_TimeValue(TAData_1* pData);
    BOOL GetInstant_Volatility(TAData_1* pData);
    BOOL GetInstant_Delta(TAData_1* pData);
    BOOL GetInstant_Gamma(TAData_1* pData);
    BOOL GetInstant_Theta(TAData_1* pData);
    BOOL GetInstant_Vega(TAData_1* pData);
    BOOL GetInstant_Rho(TAData_1* pData);
    BOOL GetInstant_TheoryPrice(TAData_1* pData);
    BOOL GetInstant_ProbVolatility(TAData_1* pData);
    BOOL GetInstant_VolatilityImply(TAData_1* pData);
    BOOL GetInstant_ProbVolatilityImply(TAData_1* pData);
    BOOL GetInstant_RatioVol(TAData_1* pData);
    BOOL GetInstant_OIPC(TAData_1* pData);
    BOOL GetInstant_StockValue(TAData_1* pData);
    // Today's records of tick list nTickID folded into the frequency's bars
    // (one a record for ticks): TAData_1 or TAData_2 by the field count, the
    // bar's first second of the day in lReserved. Each value is the bar's
    // last of its field, except that a side field (53) after a volume field
    // splits the volumes summed over the bar: inner, then outer. The data
    // series kept by the minute other than 11 come from the market's
    // minutes of the series whatever the tick list. *ppOut is
    // the caller's; the count, 0 with NULL when none.
    int GetNewTAMinTickData(int nKind, int nTickID, const int* pFields, int nFields, int nFreq, void** ppOut);

    // Today's records of a list folded into the minute frequency's bars: list
    // 1's from the trades, a numbered list's from its records (time 47, price
    // 48, volume 51). With bNew the array is the caller's; otherwise it is the
    // key's until the next call for the list. The count; 0 with NULL for none.
    int GetNewMinTickData(int nList, int nFreq, MUMinTick*& pItems, BOOL bNew);
    // Refolds today's minute records for a minute frequency; FALSE for others.
    BOOL UpdateMinTickData(int nFreq);
    // The records of the last update, valid until the next one or ClearMinTickCache.
    const std::vector<MUMinTick>& GetMinTickData(int nFreq) const;
    void ClearMinTickCache();

    // A kind-10 record's history kind changed: the frequencies read from it go.
    void OnHistDataChange(int nKind);

protected:
    // Today's one-minute records, oldest first.
    virtual void GetTodayMinutes(std::vector<MUMinTick>& minutes) const = 0;
    // Another symbol: nothing kept stays.
    void ClearHistory();

private:
    // Today's minute records of a series folded into the frequency's bars.
    int GetSeriesMinutes(int nType, int nFreq, void** ppOut) const;
    BOOL GetInstantOne(int nType, TAData_1* pData) const;
    BOOL GetInstantTwo(int nType, TAData_2* pData) const;
    // One-minute records into bars of nSpan minutes within the sessions.
    void FoldMinTicks(const std::vector<MUMinTick>& minutes, int nSpan, std::vector<MUMinTick>& folded) const;

    // A frequency's newest bars, oldest first. The quote server's own kinds
    // are read from the newest back as far as requests reach, since older
    // days of derived symbols are costly to make; folded ones are whole.
    struct CHistory {
        std::vector<MUHistData> m_bars;
        int m_nTotal = 0;
        int m_nLastDate = 0;
        BOOL IsWhole() const { return static_cast<int>(m_bars.size()) >= m_nTotal; }
    };

    CHistory& History(int nFreq);
    // Reads up to nCount bars of a quote server kind older than those held;
    // FALSE when none came.
    BOOL ReadOlder(int nKind, CHistory& history, int nCount) const;
    const std::vector<MUHistData>& Whole(int nFreq);
    // The range [first, last) of the frequency's bars that a request selects,
    // read first where the bars held do not reach.
    void Select(int nFreq, int nDate, int nTime, int nSeq, int nCount, BOOL bBackward, BOOL bInclusive,
        size_t& nFirst, size_t& nLast);

    std::map<int, CHistory> m_history;
    std::map<int, std::vector<MUMinTick>> m_minTicks;
    // GetNewMinTickData's records by list.
    std::map<int, std::vector<MUMinTick>> m_listMinTicks;
};
