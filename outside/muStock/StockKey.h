// A symbol's live quote: its fields, its tick lists (1 the trades, 5, 50 and
// 51 the minutes folded from them), its stores and the library's information
// tables. Filled from base attributes, quote data and the quote server's
// notification records; its history is its CTAStockKey's.
#pragma once

#include "outside/muStock/TAStockKey.h"
#include "outside/simmarket/SimOddLots.h"
#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A fixed page as the key describes it: non-zero m_bText lays the bytes out
// as m_nRows rows of m_nColumns; a page of fields has m_nFieldCount records
// of m_nRecordLength bytes instead.
struct FixPageAttr {
    int m_bText = 0;
    int m_nPageID = -1;
    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nLength = 0;
    int m_nFieldCount = 0;
    int m_nRecordLength = 0;
};

class CStockKey : public CTAStockKey {
public:
    CStockKey();
    ~CStockKey() override;
    CStockKey(const CStockKey&) = delete;
    CStockKey& operator=(const CStockKey&) = delete;

    // Base attributes from pAttr, else from the quote server, else from the
    // symbol directory.
    BOOL Setup(LPCSTR pszSymbol, int nFlag, const BaseAttr* pAttr, LPCSTR pszAppID, int nMode, BOOL bWait);
    // A page symbol of the quote server's fixed-page directory.
    BOOL SetupFixPage(LPCSTR pszSymbol, LPCSTR pszAppID);
    // FALSE when the key holds no page.
    BOOL GetFixPageAttr(FixPageAttr& attr) const;
    // The number of bytes from nStart (at most nLength) now in *ppData, which
    // the key keeps until the next read; 0 when the page or range is unknown.
    // Of a page of fields: nLength records from record nStart.
    int ReadFixPageField(int nPageID, int nStart, int nLength, const char** ppData);
    // A Hong Kong stock's own fixed pages, by index: one text page
    // describing the listing. A page key has none of these.
    int GetFixPageAttrCount() const;
    BOOL GetFixPageAttr(int nPage, FixPageAttr* pAttr) const;
    BOOL AddFixPage(int nPage, int nMode);
    BOOL RemoveFixPage(int nPage);
    // The last kind-24 notification this key took named that page.
    BOOL IsFixPageUpdated(int nPageID) const { return m_bFixPage && m_bFixPageUpdated && nPageID == m_nFixPageID; }

    // Makes this key a full copy of pSrc: attributes, quote and lists, for a
    // worker thread that reads it alone.
    BOOL fnDupCopy(const CStockKey* pSrc);

    BOOL IsQuoteValid() const { return m_bQuoteValid; }
    // The last notification, or quote data, changed a field; UpdateQuote clears it.
    BOOL IsQuoteUpdated() const { return m_bQuoteUpdated; }
    int GetField(int nFieldID) const override;
    // The raw value; its display text into strText (mode 1: percentages with "%").
    using CStockAttr::GetFieldString;
    int GetFieldString(int nFieldID, CString& strText, int nMode = 0) const override;
    double GetDoubleFieldString(int nFieldID, CString& strText) const;
    BOOL GetStockValue(double& dValue) const;
    static BOOL IsShowStockValueFieldAsVol(int nSymbolType);

    // The key takes pData, allocated with new BYTE[nLength]: the quote server's
    // ZNF_COUNT values (ZN_QUOTEDATA_SIZE bytes).
    BOOL SetQuoteData(void* pData, const QuoteAttr* pAttr, int nLength, BOOL bMerge);
    // The key's quote in the same form; FALSE when nLength is too small.
    BOOL GetQuoteData(void* pBuffer, int nLength) const;

    // The trading date of the day whose trades the quote shows; no value
    // before a trade. On a day without trading that is the day before.
    int GetEndDate() const;
    // The feed's date of the quote, else the server's.
    int GetTradingDate() const;
    // The trading sessions, up to three, in seconds after midnight, each with
    // its trading date; FALSE without any.
    BOOL GetSegDataParam(LONG* pStarts, LONG* pEnds, LONG* pDates, int& nCount) const;
    // The trading date of the session that holds a time (seconds), else of
    // the first session.
    int GetSegDate(int nSeconds) const;

    // Non-zero when the notification was this key's; the key has then updated.
    // Kind 10 drops the history it names.
    // A kind-4 or kind-5 record with more lists than a record holds is refused.
    int OnZNSDataNotify(int nKind, const void* pRecord);
    int OnOtherKeyZNSDataNotify(int nKind, int nValue);

    // The quote and the day's trades as the quote server has them now.
    BOOL LoadSnapshot();

    // Requests to the quote server; answers arrive as notifications.
    BOOL UpdateQuote() override;
    // Lists 1, 5, 50, 51, 55, 60 and 62 the key folds from the trades; any
    // other number is a list the quote server keeps as rows of fields (3 the
    // book in depth), fetched when a record names it.
    BOOL UpdateTick(int nList, int nFrom, int nCount) override;
    // A list the quote server replaces whole; a kind-6 record answers.
    BOOL UpdateNotsequenceTick(int nList);
    // Rows nStart .. nStart + nCount - 1 of a list the quote server hands out
    // by pages (a start below 0: the newest page); a kind-6 record of the
    // page answers, and the key holds every row up to the list's length, the
    // rows of pages not fetched yet with no fields.
    virtual BOOL UpdatePageupTickData(int nList, int nStart, int nCount);
    // The key keeps the list from now on without asking for it: a list the
    // quote server keeps is fetched when a record names it.
    void AddTickID(int nList);
    // Drops a tick list that UpdateTick asked for; FALSE when it was not asked for.
    BOOL RemoveTickID(int nList);
    BOOL IsTickSubscribed(int nList) const;
    // A Hong Kong symbol keeps its broker queue (list 9) as list 29.
    int ModifyHKTickID(int nList) const;
    BOOL UpdateData(int nKind) override;
    BOOL ClearBuffer(int nMode);

    // A key of the symbol's spot (GetSpotID) kept inside this one; its quote
    // is read afresh by UpdateOtherQuote.
    BOOL SetUpInnerValueStockKey(int nMode, LPCSTR pszServer);
    BOOL UpdateOtherQuote();
    CStockKey* GetRelatedStockKey() const { return m_pInnerKey.get(); }
    // An option's or warrant's figures against its spot (the inner-value
    // key): the intrinsic value, the spot less the strike (a future: its
    // price less the spot), Black's price at the market's volatility, and
    // the volatility that Black's price of the last trade implies (hundredths
    // of a percent). Each "--" and the no-value mark without the figures.
    int GetInnerValueString(CString& strText) const;
    // A computed field of an option (OPTFIELD_*) against the underlying
    // price in points, or without one (the no-value double) against the
    // related key's price; "--" and the no-value double without a price
    // where the field needs one. A warrant's are its option's.
    double GetOptFieldString(int nField, const CStockKey* pRelated, double dUnderlying, CString& strText) const;
    double GetWarrantFieldString(int nField, const CStockKey* pRelated, double dUnderlying, CString& strText) const;
    // The option's inner value against the underlying price (or the related
    // key's, as above) and its time value, the last trade less that inner
    // value: both in the option's own price units and as its price texts;
    // the no-value mark and "--" without them.
    int GetOptInnerValueFieldString(const CStockKey* pRelated, double dUnderlying, CString& strText) const;
    int GetOptTimeValueFieldString(int nInner, CString& strText) const;
    static BOOL IsOptFieldID(int nField);
    // The key's price in points: its last, else (without bLastOnly) its reference.
    BOOL GetPricePoints(BOOL bLastOnly, double* pd) const;
    int GetBaseDifString(CString& strText) const;
    int GetTheoryPriceString(CString& strText) const;
    int GetOPTVolatilityString(CString& strText) const;
    // The price step of an intrinsic value: the option's own.
    int FindInnerValueSpread(int nValue) const;

    // Tables fixed for the day, filled at once by UpdateDBData and kept under
    // their type and key text. Type 35: item "1" the derivatives, item "2"
    // the symbols to compare with. Type 16: the daily closes before the
    // market's day, newest first, each item the close's text. Block 15: an
    // HTML body of the symbol's attributes.
    BOOL UpdateDBData(int nType, LPCSTR pszKey);
    // The newest date (yyyymmdd) of a dated table; 0 for none.
    int GetDBDataDate(int nType, LPCSTR pszKey) const;
    int GetDBItemCount(int nType, LPCSTR pszKey) const;
    const CStringArray* GetDBItemStringArrayAt(int nType, int nIndex, LPCSTR pszKey) const;
    // The date (yyyymmdd) of an item of a dated table; 0 for none.
    long GetDBItemDateAt(int nType, int nIndex, LPCSTR pszKey) const;
    BOOL GetDBBlockData(int nType, CString& strBody, LPCSTR pszKey) const;
    void ReleaseDBData(int nType, LPCSTR pszKey = "");

    // Drops every table of the type, whatever its key text.
    void RemoveDBDataType(int nType);

    // The past-day store: one earlier trading day's quote and deals, read as
    // the live day's are (tick lists 1, 50 and 55). AddHistDailyDataRequest
    // names the day (frequency 1, deal by deal); UpdateHistDailyData asks the
    // quote server for it unless the store holds it, and the key takes the
    // day when a kind-42 record of it arrives. FALSE for a day the server
    // does not hold.
    bool AddHistDailyDataRequest(int nFreq, long nDate);
    bool UpdateHistDailyData();
    // The day's analysis series are folded with its deals.
    bool UpdateHistDailyTAData() const { return m_pHistDaily != nullptr; }
    void ClearHistDailyData();
    // The day the store holds, 0 for none.
    int GetHistDailyDate() const;
    // The store as a key of its own, for a reader that works on a copy.
    const CStockKey* GetHistDailyKey() const { return m_pHistDaily.get(); }
    int GetHistDailyTickCurrentIndex(int nList) const;
    int GetHistDailyTickField(int nList, int nIndex, int nFieldID) const;
    int GetHistDailyTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int nFlag = 0) const;
    int GetHistDailyField(int nFieldID) const;
    int GetHistDailyFieldString(int nFieldID, CString& strText, int nMode = 0) const;

    // Values kept per symbol and per symbol type under a store name; written
    // to the data folder by fnUpdateStockFile and fnUpdateSymbolFile.
    BOOL fnStockDataGetInt(LPCSTR pszName, int& nValue) const;
    BOOL fnStockDataSetInt(LPCSTR pszName, int nValue);
    BOOL fnStockDataRemoveInt(LPCSTR pszName);
    BOOL fnStockDataArrayAddString(LPCSTR pszName, LPCSTR pszValue);
    BOOL fnStockDataGetStringFromArray(LPCSTR pszName, int nIndex, CString& strValue) const;
    int fnStockDataGetSizeOfStringArray(LPCSTR pszName) const;
    BOOL fnStockDataRemoveStringArray(LPCSTR pszName);
    BOOL fnStockDataArrayAddInt(LPCSTR pszName, int nValue);
    BOOL fnStockDataGetIntFromArray(LPCSTR pszName, int nIndex, int& nValue) const;
    BOOL fnStockDataRemoveIntArray(LPCSTR pszName);
    BOOL fnSymbolTypeGetInt(LPCSTR pszName, int& nValue) const;
    BOOL fnSymbolTypeSetInt(LPCSTR pszName, int nValue);
    BOOL fnUpdateStockFile();
    BOOL fnUpdateSymbolFile();
    // The folder of the two store files (Windows form); the program folder's
    // User\Data until set.
    static void SetDataFolder(LPCSTR pszFolder);

    int GetTickCount() const override;
    // Rows of a tick list; the lists the market never fills have none.
    int GetTickCurrentIndex(int nList) const override;
    int GetTickField(int nList, int nIndex, int nFieldID) const override;
    int GetTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int nFlag = 0) const override;
    // The list grew or changed in the last notification; UpdateTick clears it.
    BOOL IsTickUpdated(int nList) const;
    BOOL IsDefaultTickUpdated() const { return IsTickUpdated(MU_TICKLIST_TRADES); }

    int GetRelationID(CString& strID) const;
    // Extended attributes as the quote server gives them ("V1=..;V2=.."): the
    // no-value mark when the server has none, or only an empty text.
    BOOL GetExtAttrField(int nGroup, LPCSTR pszName, CString& strValue) const;
    int GetExtendAttr(int nKind, CString& strText) const;
    BOOL GetExtAttrIntField(int nKind, LPCSTR pszName, int& nValue) const;
    static int FetchExtendAttr(LPCSTR pszSymbol, int nKind, CString& strText);
    // "V1=..;V2=.." texts: the value named pszVersion.
    static BOOL ParseExtAttr(LPCSTR pszText, LPCSTR pszVersion, CString& strValue);
    CString GetEMGStockTitleUnit() const;

    // The library's shared tables.
    static BOOL SetExchInfo();
    static BOOL SetSymbolTypeInfo();
    static BOOL SetTADataInfo();
    static BOOL AddInfoData(int nType);
    static BOOL SetInfoData(int nType);
    // Drops a table AddInfoData asked for.
    static void RemoveInfoData(int nType);
    // Rows of an information table (each a CStringArray*); NULL for a table never added.
    static const CPtrArray* GetInfoArray(int nType);
    // The row of an information table whose code is pszCode, left in the
    // table (*ppValues); FALSE, *ppValues NULL, without one. The owner and
    // the count are the caller's, kept for the library's own use.
    static BOOL GetInfoStringArray(int nType, LPCSTR pszCode, const CStringArray** ppValues, LPCSTR pszOwner, int n);
    static void FreeInfoData();
    static void FreeTADataInfo();
    static void FreeSymbolTypeInfo();
    static void FreeExchInfo();

protected:
    void GetTodayMinutes(std::vector<MUMinTick>& minutes) const override;

private:
    struct CTick {
        int m_nTime = MU_NOVALUE;
        int m_nPrice = MU_NOVALUE;
        int m_nVolume = MU_NOVALUE;
        int m_nSide = MU_NOVALUE;
        int m_nTotal = MU_NOVALUE;
        int m_nBid = MU_NOVALUE;
        int m_nAsk = MU_NOVALUE;
        // A money-market deal's fields 220 to 224.
        int m_deal[5] = {MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE, MU_NOVALUE};
    };
    // One minute of trades, and the day's totals at its end.
    struct CMinute {
        int m_nTime = 0;
        int m_nOpen = MU_NOVALUE;
        int m_nHigh = MU_NOVALUE;
        int m_nLow = MU_NOVALUE;
        int m_nClose = MU_NOVALUE;
        int m_nVolume = 0;
        int m_nTotal = MU_NOVALUE;
        int m_nBidSide = 0;
        int m_nAskSide = 0;
        // The minute's own turnover, and the day's turnover and volume at its end.
        double m_dAmount = 0;
        double m_dDayAmount = 0;
        double m_dDayVolume = 0;
    };

    void Reset();
    void SetField(int nFieldID, int nValue);
    void SetDate(int nDate);
    void ApplyValues(const int* pValues, DWORD dwMask);
    void FetchTicks();
    // Trades from the quote server after those the key holds, in order.
    void AppendTicks(const ZNTick* pTicks, int nCount);
    void LoadHistDaily(int nDate);
    void AddTick(const CTick& tick);
    void RebuildMinutes();
    void Derive();
    void MarkTicksUpdated();
    BOOL HasTotalsList() const;
    // The lists folded from the minutes: the average price, and the odd
    // lots' matches, their bars and differences from the board lot's.
    BOOL HasAverageList() const;
    int GetMinuteListField(int nList, const CMinute& bar, int nFieldID) const;
    int GetOddListField(int nList, int nIndex, int nFieldID) const;
    static BOOL IsOddList(int nList);
    int OddLotPrice(const CMinute& bar) const;
    // The odd lots' trading again from the minutes, then fields 228, 851,
    // 852, 861 and 864: the odd lots' last, high and low prices and their
    // change from the reference, in points and hundredths of a percent, and
    // 867, the odd-lot price before the last.
    void UpdateOddLotFields();
    // The odd-lot board's book and session fields (827 to 849, 853 to 860,
    // 862, 863, 865, 871 and 229) and the Hong Kong market-rule fields (520
    // to 531 and 935 to 941), read from the key's own figures when asked,
    // an index's statistics and the day figures; FALSE for any other field.
    BOOL GetBoardField(int nFieldID, int* pValue) const;
    int GetOddLotField(int nFieldID) const;
    int GetMarketRuleField(int nFieldID) const;
    // An index's breadth, deal and book figures (40 to 43, 54 to 65, 72 to
    // 75, 97, 98, 117, 118, and 115 = 40 - 42): its market statistics' last
    // records, read when first asked after a notice named their lists.
    static BOOL IsIndexStatField(int nFieldID);
    int GetIndexStatField(int nFieldID) const;
    void ReadIndexStats() const;
    void OnIndexStatsNotice(int nKind, const ZNSymbolNotify& record);
    // Fields 37 (a contract's open interest) and 217 (the volume of the day
    // before the quote's), which the quote does not carry: read from the
    // market when first asked, the open interest again after each trade.
    static BOOL IsDayFigureField(int nFieldID);
    int GetDayFigure(int nFieldID) const;
    // The server clock is inside one of the symbol's odd-lot sessions.
    BOOL IsInOddSession() const;
    BOOL IsMyRecord(const void* pRecord) const;
    static BOOL IsNumberedList(int nList);
    // Lists held as rows of field and value pairs for this key.
    BOOL IsRowList(int nList) const;
    void FetchList(int nList);
    // A page of a paged list; the list takes the server's length.
    void FetchPage(int nList, int nFirst, int nCount);
    // The numbered lists a record names (all of them for a full one).
    void FetchNamedLists(int nKind, const ZNSymbolNotify& record);
    // Fields 106 and 107, the two sides' volumes of the book in depth.
    void SumDepth();
    // Levels 6 to 10 (fields 231 to 250) and each side's extra quote, its
    // heaviest level (251 and 259 the bid's price and volume, 252 and 260
    // the ask's), from the depth list.
    void FillDeepLevels();
    // A mainland future (type 16, exchange 8 or 9): its book comes ten deep.
    BOOL IsDeepBookSymbol() const;
    int GetListField(int nList, int nIndex, int nFieldID) const;
    int GetListFieldString(int nList, int nIndex, int nFieldID, CString& strText) const;
    CString StoreKey() const;

    std::vector<int> m_fields;
    std::vector<CTick> m_ticks;
    std::vector<CMinute> m_minutes;
    SimOddTrading m_odd;
    std::map<int, std::vector<ZNListRow>> m_lists;
    mutable std::map<int, int> m_indexStats;
    mutable BOOL m_bIndexStatsStale = TRUE;
    struct CDayFigures {
        int nPrevVolumeDate = 0; // the quote's day the volume before it was read for
        int nPrevVolume = 0;
        size_t nOpenInterestTicks = SIZE_MAX; // the trades when the open interest was read
        int nOpenInterest = 0;
    };
    mutable CDayFigures m_dayFigures;
    std::unique_ptr<CStockKey> m_pInnerKey;
    std::unique_ptr<CStockKey> m_pHistDaily;
    int m_nHistRequest = 0;
    int m_nHistAsked = 0;
    struct CDBTable {
        std::vector<std::unique_ptr<CStringArray>> m_items;
        // One date an item, for the tables dated item by item.
        std::vector<long> m_dates;
        CString m_strBlock;
        int m_nDate = 0;
    };
    void FillDerivatives(CDBTable& table);
    void FillDailyCloses(CDBTable& table);
    void FillComparison(CDBTable& table);
    void FillTradeDates(CDBTable& table);
    void FillCreditRates(CDBTable& table);
    CString AttributeBody() const;
    std::map<std::pair<int, CString>, CDBTable> m_dbTables;
    int m_nDate = 0;
    int m_nBidSide = 0;
    int m_nAskSide = 0;
    BOOL m_bQuoteValid = FALSE;
    BOOL m_bQuoteUpdated = FALSE;
    // The trades are as the last quote record counted them; a cleared
    // buffer asks for them again.
    BOOL m_bTradesHeld = FALSE;
    // Bit n: tick list n changed.
    uint64_t m_nTickUpdated = 0;
    // Bit n: tick list n was asked for and not dropped.
    uint64_t m_nTickSubscribed = 0;
    BOOL m_bFixPage = FALSE;
    int m_nFixPageID = -1;
    BOOL m_bFixPageUpdated = FALSE;
    std::vector<char> m_fixPageData;
    int ReadOwnFixPage(int nLength, const char** ppData);
};
