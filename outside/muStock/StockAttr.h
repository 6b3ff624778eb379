// A symbol's attributes: ids, type, exchange, decimals, lot, price steps and
// limits. The key library's shared spread tables live here.
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "outside/simmarket/SimInstrument.h"
#include "platform/core/String.h"

#include <vector>

class CStockKey;

class CStockAttr {
public:
    CStockAttr();
    virtual ~CStockAttr();

    BOOL HasAttr() const { return m_bHasAttr; }
    void SetAttr(const BaseAttr& attr);
    const BaseAttr& GetBaseAttr() const { return m_attr; }

    int GetSymbolType() const;
    int GetSubType() const;
    int GetExchID() const;
    // The code ("2330.TW"); its length. nFlag 1 leaves the exchange suffix off.
    int GetID(CString& strID, int nFlag) const;
    int GetID(LPSTR pszID, int nFlag) const;
    int GetReadID(CString& strID, int nFlag = 0) const;
    CString GetName() const;
    int GetName(CString& strName) const;
    int GetSpotID(CString& strID, int nFlag) const;
    int GetSubExchange(CString& strExch) const;
    // The code of the currency the symbol is quoted in; its length, 0 when unknown.
    int GetCurrency(CString& strCurrency) const;
    // A text of the symbol's standing information: 186 the trade unit
    // (shares per lot); FALSE, the text empty, for any other item.
    BOOL GetStockInfoString(int nItem, CString& strText) const;
    // The text names this symbol: its code with or without the exchange
    // suffix, or its read ID, without regard to case.
    BOOL IsMyID(LPCSTR pszSymbol) const;
    // 'T' the stock exchange, 'O' the over-the-counter market, else the
    // first letter of the exchange's name.
    char GetExChar() const;
    int GetDecimals() const;
    // Raw prices are in units of 10 to the minus this many: the decimals, 4
    // for symbol types 2 and 4, whose prices the library keeps in ten-thousandths.
    int GetDecimalPt() const;
    // The divisor of raw prices: 10 to the power of GetDecimalPt.
    int GetScale() const;
    // What the quote server's prices are multiplied by to become raw prices.
    int GetPriceFactor() const { return m_nFactor; }
    int GetLotSize() const;
    int GetSpreadID() const;
    int GetHeaderSize() const { return MU_BASEATTR_SIZE; }
    virtual int GetTickCount() const { return 0; }

    // What a key answers from its quote and lists. A bare attribute has
    // neither: no rows, no values, and its requests do nothing.
    virtual int GetTickCurrentIndex(int nList) const;
    virtual int GetTickField(int nList, int nIndex, int nFieldID) const;
    virtual int GetTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int nFlag = 0) const;
    virtual int GetField(int nFieldID) const;
    virtual int GetFieldString(int nFieldID, CString& strText, int nMode = 0) const;
    virtual BOOL UpdateTick(int nList, int nFrom, int nCount);
    virtual BOOL UpdateQuote();
    virtual BOOL UpdateData(int nKind);
    // A given value of a field as that field's text ("--" for none); the value back.
    int GetFieldString(int nFieldID, int nValue, CString& strText, int nMode) const;
    // An option's strike and kind (1 call, 2 put, 0 none), a contract's last
    // trading day (yyyymmdd), the market's volatility (hundredths of a percent).
    int GetStrike() const { return m_attr.m_nStrike; }
    int GetCallPut() const { return m_attr.m_nCallPut; }
    int GetExpiry() const { return m_attr.m_nExpiry; }
    int GetVolatility() const { return m_attr.m_nVolatility; }

    // The price step at a raw price (the step upward from it); 0 without a rule.
    int FindSpread(int nPrice) const;
    // The same, and the number of decimals prices are shown with.
    int FindSpread(int nPrice, int* pnPrecision) const;
    // The kind of a tick list's entries: the list's own number for the lists
    // a key keeps (1, 5, 50, 51), 0 for others. None carries a trade date of
    // its own.
    int GetTickType(int nKind) const;
    // A raw price's text, and a change's ("0" when unchanged, a fall with its
    // sign); the value back. Form 0 shows the symbol's decimals, form 1
    // drops the trailing zeros of the decimals, form 2 signs a rise with "+".
    int GetPriceString(int nPrice, CString& strText, int nFlag = 0) const;
    int GetPriceChangeString(int nChange, CString& strText) const;
    // A price's change against a reference in percent, two decimals
    // ("1.25%", "-0.40%"); "--" without either; the ratio in hundredths of
    // a percent back, the no-value mark without one.
    int GetPriceChangeRatioString(int nPrice, int nRef, CString& strText, int nFlag = 0) const;
    // The trading sessions, local minutes after midnight.
    const std::vector<CSimSession>& GetSessions() const { return m_sessions; }
    // Open and close of session 0 to 3 as HHMMhhmm; the no-value mark for none.
    int GetTradeTime(int nSession) const;
    // Taiwan's stocks and ETFs trade odd lots beside the board lots (HHMMhhmm):
    // on the Taiwan exchange in an intraday session (09:10 to 13:30) and an
    // after-hours one (13:40 to 14:30), elsewhere in the board lots'
    // sessions; 0 for other symbols and past the sessions.
    int GetOddTradeTime(int nSession) const;
    BOOL HasOddLots() const;
    // Snapping to the price grid: one step up or down from a grid price; the
    // first grid price at or above (1) or at or below a price, and the same
    // mirrored for negative prices (2); a computed price made a grid price.
    int FindUpperPrice(int nPrice) const;
    int FindLowerPrice(int nPrice) const;
    int FindUpperPrice1(int nPrice) const;
    int FindLowerPrice1(int nPrice) const;
    int FindUpperPrice2(int nPrice) const { return -FindLowerPrice1(-nPrice); }
    int FindLowerPrice2(int nPrice) const { return -FindUpperPrice1(-nPrice); }
    int CheckUpperPrice(int nPrice) const { return FindUpperPrice1(nPrice); }
    int CheckLowerPrice(int nPrice) const { return FindLowerPrice1(nPrice); }
    // A raw price moved nSteps steps (negative: down), along the rule.
    int StepPrice(int nPrice, int nSteps) const;
    // The day's limits for a raw reference price, on the price grid; the
    // no-value mark without limits.
    int GetLimitUp(int nRef) const;
    int GetLimitDown(int nRef) const;
    CString FormatPrice(int nPrice) const;
    // The average of a volume over a count, in hundredths (the scale of
    // fields 117 to 119); 0 without a count or either value.
    long CalcVolumeAverage(int nVolume, int nCount) const;
    // The printf format of a field's value for symbol type 12.
    CString GetEMGStockFormat(int nFieldID, double dValue) const;

    // The quote data description of a key and its length in bytes.
    static int GetQuoteAttrAndLength(CStockKey* pKey, QuoteAttr* pAttr, int* pLength);

    // Fields 117 to 119, held in hundredths (CalcVolumeAverage's scale).
    static BOOL IsAverageField(int nFieldID);

    static void DebugStart();
    static BOOL SetSpreadInfo();
    static void FreeSpreadInfo();

protected:
    // VALUE / 10^SCALEDIGITS with DECIMALS (at least SCALEDIGITS, at most 9)
    // decimals, as "%.*f" writes it.
    static CString FixedPointText(long long value, int scaleDigits, int decimals);
    static BOOL IsPriceField(int nFieldID);
    // The odd-lot board's and the market-rule board's prices.
    static BOOL IsBoardPriceField(int nFieldID);
    static BOOL IsTimeField(int nFieldID);
    static BOOL IsCharField(int nFieldID);
    static CString TimeText(int nSeconds);

    struct CBand {
        int m_nUpper;
        int m_nTick;
    };

    BaseAttr m_attr;
    BOOL m_bHasAttr = FALSE;
    int m_nType = 0;
    int m_nSubType = 0;
    int m_nFactor = 1;
    int m_nLimitPercent = 0;
    // Shares one unit of its volume stands for.
    LONG m_nVolumeShares = 1;
    // Field 130, the earnings a share; the no-value mark without them.
    int m_nEarnings = MU_NOVALUE;
    // Price steps in raw prices; an upper bound of 0 is none.
    std::vector<CBand> m_bands;
    std::vector<CSimSession> m_sessions;
};
