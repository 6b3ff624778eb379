/*
 * Holds the current state of one symbol as a table of integer fields indexed by field ID, and
 * turns server values into it and texts out of it. Setup finds the attributes, clears the old
 * state through Reset and feeds the day's reference and limits through ApplyValues, the route that
 * masked sets of server values take. GetField adds aliases and computed fields to the plain table,
 * and the text and double readers build on it. A key may instead stand for a fixed page, whose
 * contents are read into a buffer of its own.
 */
#include "outside/muStock/StockKey.h"

#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockDataStore.h"
#include "outside/muStock/StockKeyBrokers.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "outside/muStock/StockKeyPrivate.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muStock/StockKeyRecord.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "outside/muStock/muStock.h"
#include "outside/muStock/muStockTickTables.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

namespace {

// The market's state character of the key's symbol at a local minute; the
// no-value mark for none.
int ScenarioState(const CStockKey& key, int nMinuteOfDay)
{
    CString strCode;
    key.GetID(strCode, 0);
    const CStockCatalog::CEntry* entry = CStockCatalog::Instance().Find(strCode);
    // SimStateAt decides whether the entry's state still holds at that minute; a symbol the
    // catalog does not list counts as having none.
    const int state = entry != nullptr ? SimStateAt(entry->m_nState, entry->m_nStateUntil, nMinuteOfDay) : 0;
    return state != 0 ? state : MU_NOVALUE;
}

// The trend strings: one mark a trade of the last twelve, oldest first.
const size_t kTrendTicks = 12;
const int kFieldPriceTrend = 126;
const int kFieldSideTrend = 168;

// 'U', 'D' or 'E' for each trade, oldest first, of (price, side) pairs whose
// first holds the trade before the twelve when there is one: 126 by a price
// against the one before, 168 by the side it traded at.
CString TrendText(const std::vector<std::pair<int, int>>& trades, BOOL bHasPrevious, int nFieldID)
{
    CString strText;
    // The trade before the twelve serves just for comparison and gets no mark of its own. Without
    // it, the first price has nothing to compare with and becomes 'E': prices 100, 101, 101, 99
    // give "EUED".
    for (size_t i = bHasPrevious ? 1 : 0; i < trades.size(); ++i) {
        const auto [price, side] = trades[i];
        if (nFieldID == kFieldSideTrend) {
            strText += side == '2' ? 'U' : side == '1' ? 'D' : 'E';
            continue;
        }
        const int prev = i > 0 ? trades[i - 1].first : MU_NOVALUE;
        if (prev == MU_NOVALUE || price == MU_NOVALUE || price == prev)
            strText += 'E';
        else
            strText += price > prev ? 'U' : 'D';
    }
    return strText;
}

} // namespace

// One slot more than the highest ID, so a field's ID is its index; slot 0 is not reachable through
// SetField or GetField.
CStockKey::CStockKey() : m_fields(MU_FIELD_MAX + 1, MU_NOVALUE) {}

CStockKey::~CStockKey() = default;

// Forgets quotes, trades and lists but keeps the attributes and the date, then fills in again the
// fields that follow from them.
void CStockKey::Reset()
{
    std::fill(m_fields.begin(), m_fields.end(), MU_NOVALUE);
    m_ticks.clear();
    m_minutes.clear();
    m_odd = SimOddTrading();
    m_lists.clear();
    m_dbTables.clear();
    m_nBidSide = 0;
    m_nAskSide = 0;
    m_bQuoteValid = FALSE;
    m_bQuoteUpdated = FALSE;
    m_bTradesHeld = FALSE;
    m_nTickUpdated = 0;
    m_bIndexStatsStale = TRUE;
    m_dayFigures = CDayFigures();
    if (HasAttr()) {
        // Written straight into the table because SetField refuses this field; that refusal keeps
        // later values from replacing the lot size.
        m_fields[MU_FIELD_UNIT] = GetLotSize();
        // The simulated market's values are not multiplied, but for a money-market deal's volume, which
        // counts units of the deal's face value; every user may see them live.
        m_fields[MU_FIELD_MULTIPLIER] = GetSymbolType() == ZN_SYMTYPE_MONEY ? std::max(1, GetBaseAttr().m_nMultiplier) : 1;
        m_fields[MU_FIELD_QUOTERIGHT] = 0;
        // The market lets every listed share and fund be traded back the same day.
        if (GetSymbolType() == MU_TYPE_STOCK)
            m_fields[MU_FIELD_DAYTRADE] = 1;
        const int now = ZNGetServerTime();
        // The server time is read as HHMMSS and turned into minutes of the day: 93015 gives 9 * 60
        // + 30 = 570. A negative time, meaning no clock yet, is passed on as -1.
        SetField(MU_FIELD_STATE, ScenarioState(*this, now >= 0 ? now / 10000 * 60 + now / 100 % 100 : -1));
    }
    // The fill above wiped the date field, so it is derived again from the date that was kept.
    SetDate(m_nDate);
}

// Attributes given by the caller are taken as they are, without a lookup. Otherwise the server is
// asked first and the catalog second. On FALSE the key still has its former attributes and state,
// since nothing is altered before a record is found.
BOOL CStockKey::Setup(LPCSTR pszSymbol, int, const BaseAttr* pAttr, LPCSTR, int, BOOL)
{
    BaseAttr attr;
    if (pAttr != nullptr) {
        attr = *pAttr;
    } else {
        if (pszSymbol == nullptr || *pszSymbol == '\0')
            return FALSE;
        // Makes sure the catalog is filled before it is needed as the fallback below.
        CStockCatalog::Instance().Load();
        char* records = nullptr;
        int count = 0;
        // Just a single record is accepted; several matches, or none, leave the choice to the
        // catalog's exact code.
        if (ZNGetBaseAttrs(pszSymbol, &records, &count, TRUE) && count == 1) {
            memcpy(&attr, records, sizeof(attr));
        } else {
            const CStockCatalog::CEntry* entry = CStockCatalog::Instance().Find(pszSymbol);
            if (entry == nullptr) {
                ZNFreeBuffer(records);
                return FALSE;
            }
            attr = entry->m_attr;
        }
        ZNFreeBuffer(records);
    }
    // The attributes come before Reset, which reads the lot size, type and state from them.
    SetAttr(attr);
    ClearHistory();
    ClearHistDailyData();
    // Zero means no date yet, so the SetDate within Reset leaves the date field without a value.
    m_nDate = 0;
    Reset();
    int values[ZNF_COUNT];
    std::fill(values, values + ZNF_COUNT, ZN_NOVALUE);
    values[ZNF_REF] = attr.m_nRef;
    values[ZNF_LIMITUP] = attr.m_nLimitUp;
    values[ZNF_LIMITDOWN] = attr.m_nLimitDown;
    // Going through ApplyValues gives these prices the same factor as a live quote. The mask names
    // just three values, so the rest of the array is not applied.
    ApplyValues(values, ZNFieldBit(ZNF_REF) | ZNFieldBit(ZNF_LIMITUP) | ZNFieldBit(ZNF_LIMITDOWN));
    // The day's limits alone are no quote.
    m_bQuoteValid = FALSE;
    m_bQuoteUpdated = FALSE;
    return TRUE;
}

// Pages are no listed symbols: the key's attributes are the code alone.
BOOL CStockKey::SetupFixPage(LPCSTR pszSymbol, LPCSTR pszAppID)
{
    int nPageID = ZNFixPageID(pszSymbol);
    if (nPageID < 0)
        return FALSE;
    BaseAttr attr = {};
    // The structure was zeroed and the copy stops one byte short, so a long name is cut but still
    // terminated.
    strncpy(attr.m_info.m_szCode, pszSymbol, sizeof(attr.m_info.m_szCode) - 1);
    if (!Setup(pszSymbol, 0, &attr, pszAppID, 1, FALSE))
        return FALSE;
    m_bFixPage = TRUE;
    m_nFixPageID = nPageID;
    return TRUE;
}

BOOL CStockKey::GetFixPageAttr(FixPageAttr& attr) const
{
    if (!m_bFixPage)
        return FALSE;
    attr.m_nPageID = m_nFixPageID;
    // Pages come in two shapes: a field page is measured as fields times record size, a text page
    // as columns times rows.
    if (ZNIsFieldPage(m_nFixPageID)) {
        attr.m_nFieldCount = ZN_FIELDPAGE_FIELDS;
        attr.m_nRecordLength = ZN_FIELDPAGE_RECORD;
        attr.m_nLength = ZN_FIELDPAGE_FIELDS * ZN_FIELDPAGE_RECORD;
        return TRUE;
    }
    attr.m_bText = 1;
    attr.m_nColumns = ZN_FIXPAGE_COLUMNS;
    attr.m_nRows = ZN_FIXPAGE_ROWS;
    attr.m_nLength = ZN_FIXPAGE_COLUMNS * ZN_FIXPAGE_ROWS;
    return TRUE;
}

// On success ppData points into the key's own buffer, which the next read may resize or overwrite,
// so the caller should copy what it wants to keep. Where nothing is read the pointer is set to
// null.
int CStockKey::ReadFixPageField(int nPageID, int nStart, int nLength, const char** ppData)
{
    if (ppData == nullptr)
        return 0;
    *ppData = nullptr;
    // A key that is not a page but has page attributes answers for page 0 itself, and just from
    // the start.
    if (!m_bFixPage && nPageID == 0 && nStart == 0 && GetFixPageAttrCount() > 0)
        return ReadOwnFixPage(nLength, ppData);
    if (!m_bFixPage || nPageID != m_nFixPageID || nLength < 1)
        return 0;
    // nLength counts records on a field page and single bytes on a text page, hence the two buffer
    // sizes.
    m_fixPageData.resize(static_cast<size_t>(nLength) * (ZNIsFieldPage(nPageID) ? ZN_FIELDPAGE_RECORD : 1));
    int nCount = ZNReadFixPage(nPageID, nStart, nLength, m_fixPageData.data());
    if (nCount > 0)
        *ppData = m_fixPageData.data();
    return nCount;
}

int CStockKey::GetField(int nFieldID) const
{
    int nBoardValue = MU_NOVALUE;
    // Asked before the range check, so board fields may have IDs beyond the table.
    if (GetBoardField(nFieldID, &nBoardValue))
        return nBoardValue;
    if (nFieldID < 1 || nFieldID > MU_FIELD_MAX)
        return MU_NOVALUE;
    // The quote mark's state (872) and flag (826) are the trading state's.
    const int nMarkState = 872;
    const int nMarkFlag = 826;
    if (nFieldID == nMarkState)
        nFieldID = MU_FIELD_STATE;
    else if (nFieldID == nMarkFlag)
        nFieldID = MU_FIELD_FLAG;
    else if (nFieldID == MU_FIELD_EARNINGS)
        return m_nEarnings;
    else if (nFieldID == MU_FIELD_ODDREF)
        // Odd lots share the board lot's reference.
        return HasOddLots() ? m_fields[MU_FIELD_REF] : MU_NOVALUE;
    return m_fields[static_cast<size_t>(nFieldID)];
}

void CStockKey::SetField(int nFieldID, int nValue)
{
    // An ID out of range is ignored without notice, so callers can pass a mapped field unchecked.
    if (nFieldID >= 1 && nFieldID <= MU_FIELD_MAX && nFieldID != MU_FIELD_UNIT)
        m_fields[static_cast<size_t>(nFieldID)] = nValue;
}

void CStockKey::SetDate(int nDate)
{
    m_nDate = nDate;
    // The date is held twice: m_nDate as YYYYMMDD for printing, the field as whole seconds. A date
    // up to 19000101, or one not after the epoch, gives a field without value.
    const LONGLONG millis = nDate > 19000101 ? SimUtcMillis(nDate, 0) : 0;
    SetField(MU_FIELD_DATE, millis > 0 ? static_cast<int>(millis / 1000) : MU_NOVALUE);
}

// Fills strText and returns a number whose meaning depends on the field: 0 for plain texts, the
// text's length for trends, otherwise mostly the field's value. MU_NOVALUE does not prove the text
// is empty, as the currency shows.
int CStockKey::GetFieldString(int nFieldID, CString& strText, int nMode) const
{
    if (MuIsVolumeShareField(nFieldID))
        return MuVolumeShareFieldString(*this, nFieldID, strText);
    // The symbol's own texts: its code and name.
    if ((nFieldID == MU_FIELD_ID || nFieldID == MU_FIELD_NAME) && HasAttr()) {
        if (nFieldID == MU_FIELD_ID)
            GetID(strText, 0);
        else
            strText = GetName();
        return 0;
    }
    if (nFieldID == MU_FIELD_PRODUCT) {
        const char* pszProduct = GetBaseAttr().m_info.m_szCode2;
        // The length is bounded by the array, so a product code that fills it without a terminator
        // is still read correctly.
        strText = HasAttr() ? CString(pszProduct, static_cast<int>(strnlen(pszProduct, sizeof(GetBaseAttr().m_info.m_szCode2))))
                            : CString();
        return 0;
    }
    if (nFieldID == MU_FIELD_AREA && HasAttr()) {
        GetID(strText, 0);
        // The area is what follows the last dot, "TW" for "ABC.TW"; a code without a dot has none.
        const int dot = strText.ReverseFind('.');
        strText = dot >= 0 ? strText.Mid(dot + 1) : CString();
        return 0;
    }
    if (nFieldID == MU_FIELD_CURRENCY) {
        GetCurrency(strText);
        return MU_NOVALUE;
    }
    if (nFieldID == MU_FIELD_TRADEUNIT) {
        if (!GetStockInfoString(MU_FIELD_TRADEUNIT, strText)) {
            strText = "--";
            return MU_NOVALUE;
        }
        return atoi(strText);
    }
    if (nFieldID == kFieldPriceTrend || nFieldID == kFieldSideTrend) {
        if (m_ticks.empty()) {
            strText = "--";
            return MU_NOVALUE;
        }
        // Starts one trade before the last twelve when there is one. With 20 trades first is 7, so
        // trade 7 is the comparison and trades 8 to 19 get the marks; with twelve or fewer it
        // starts at 0.
        const size_t first = m_ticks.size() > kTrendTicks ? m_ticks.size() - kTrendTicks - 1 : 0;
        std::vector<std::pair<int, int>> trades;
        for (size_t i = first; i < m_ticks.size(); ++i)
            trades.emplace_back(m_ticks[i].m_nPrice, m_ticks[i].m_nSide);
        strText = TrendText(trades, m_ticks.size() > kTrendTicks, nFieldID);
        return strText.GetLength();
    }
    const int value = GetField(nFieldID);
    // The text comes from m_nDate, so 20240315 prints as 2024/03/15, while the returned value is
    // the field's seconds.
    if (nFieldID == MU_FIELD_DATE && value != MU_NOVALUE) {
        strText.Format("%04d/%02d/%02d", m_nDate / 10000, m_nDate / 100 % 100, m_nDate % 100);
        return value;
    }
    return CStockAttr::GetFieldString(nFieldID, value, strText, nMode);
}

double CStockKey::GetDoubleFieldString(int nFieldID, CString& strText) const
{
    if (MuIsVolumeShareField(nFieldID))
        return MuVolumeShareDouble(*this, nFieldID, strText);
    int value = GetFieldString(nFieldID, strText, 0);
    // Checked before any scaling, so the caller can still compare the result with MU_NOVALUE.
    if (value == MU_NOVALUE)
        return static_cast<double>(MU_NOVALUE);
    if (IsPriceField(nFieldID))
        return static_cast<double>(value) / GetScale();
    // These fields count hundredths, so 125 becomes 1.25.
    if (nFieldID == MU_FIELD_CHANGEPCT || nFieldID == MU_FIELD_ASKSIDESHARE || nFieldID == MU_FIELD_ODDCHANGEPCT)
        return value / 100.0;
    return value;
}

BOOL CStockKey::GetStockValue(double& dValue) const
{
    // The day's traded value. An index carries it as its volume, in ten
    // thousands of the currency; a share's is its volume at the day's average
    // price (the last price until the trades are read).
    const int volume = GetField(MU_FIELD_TOTALVOL);
    if (volume == MU_NOVALUE)
        return FALSE;
    if (m_nType == MU_TYPE_INDEX) {
        dValue = volume;
        return TRUE;
    }
    if (m_nType != MU_TYPE_STOCK && m_nType != MU_TYPE_HKSTOCK)
        return FALSE;
    int price = GetField(MU_FIELD_AVERAGE);
    if (price == MU_NOVALUE)
        price = GetField(MU_FIELD_LAST);
    if (price == MU_NOVALUE)
        return FALSE;
    // A price of 5000 at scale 100, with volume 10 and 1000 shares a unit, gives 50 * 10 * 1000 =
    // 500000. The operands are made double first, as the product can exceed an int.
    dValue = static_cast<double>(price) / GetScale() * static_cast<double>(volume) * static_cast<double>(m_nVolumeShares);
    return TRUE;
}

BOOL CStockKey::IsShowStockValueFieldAsVol(int nSymbolType)
{
    return nSymbolType == MU_TYPE_INDEX;
}

// The mask says which values were sent; the others keep their place in the table. The plain fields
// are stored first, and what depends on them is worked out afterwards.
void CStockKey::ApplyValues(const int* pValues, DWORD dwMask)
{
    // Remembered before the loop overwrites it, for the previous price below.
    const int last = GetField(MU_FIELD_LAST);
    for (int value = 0; value < ZNF_COUNT; value++) {
        // 0 marks a server value that has no field in the key.
        int field = FieldOf(value);
        if (field == 0 || (dwMask & ZNFieldBit(value)) == 0)
            continue;
        int raw = pValues[value];
        // The no-value mark must stay as it is; multiplied, it would look like a price.
        if (raw != ZN_NOVALUE && IsServerPrice(value))
            raw *= m_nFactor;
        if (value == ZNF_TIME) {
            // A book change has a time too; field 47 is the last trade's.
            if ((dwMask & ZNFieldBit(ZNF_PRICE)) == 0 && GetField(MU_FIELD_TIME) != MU_NOVALUE)
                continue;
            raw = SecondsOf(raw);
        }
        SetField(field, raw);
    }
    // With no trades held, the price just replaced is the best known predecessor of the new one.
    // Once there are trades this step leaves the field alone.
    if ((dwMask & ZNFieldBit(ZNF_PRICE)) != 0 && last != MU_NOVALUE && m_ticks.empty())
        SetField(MU_FIELD_PREVLAST, last);
    // The plain bid and ask mirror the first level of the book, so they are set again after each
    // update, whichever values it carried.
    SetField(MU_FIELD_BID, GetField(MU_FIELD_BID1));
    SetField(MU_FIELD_ASK, GetField(MU_FIELD_ASK1));
    const int time = GetField(MU_FIELD_TIME);
    // Field 47 is in seconds by now, so 34200 / 60 gives minute 570, half past nine. A symbol
    // whose state field is already without value is not looked up again.
    if ((dwMask & ZNFieldBit(ZNF_PRICE)) != 0 && GetField(MU_FIELD_STATE) != MU_NOVALUE && time != MU_NOVALUE)
        SetField(MU_FIELD_STATE, ScenarioState(*this, time / 60));
    m_bQuoteValid = TRUE;
    // An empty mask makes the quote valid but does not report it as updated.
    if (dwMask != 0)
        m_bQuoteUpdated = TRUE;
    // Must follow the loop and the mirrored bid and ask, so that derived figures rest on the new
    // values.
    Derive();
    SumDepth();
    // A mainland future's quote comes with its book ten deep.
    if (IsDeepBookSymbol() && !IsTickSubscribed(ZN_TICKLIST_DEPTH))
        UpdateTick(ZN_TICKLIST_DEPTH, 0, 0);
}

// Decided by the type number alone; unlike HasAverageList it does not ask whether the key has
// attributes.
BOOL CStockKey::HasTotalsList() const
{
    const int type = GetSymbolType();
    return type == 2 || type == 3 || type == 4 || type == 11 || type == 15;
}

// Holds for all types except indices and currencies, provided the attributes are known.
BOOL CStockKey::HasAverageList() const
{
    const int type = GetSymbolType();
    return HasAttr() && type != MU_TYPE_INDEX && type != MU_TYPE_FX;
}
