#include "outside/muStock/StockKey.h"

#include "outside/muStock/StockKeyTickStats.h"

#include "outside/muStock/StockCatalog.h"
#include "outside/muStock/StockDataStore.h"
#include "outside/muStock/StockKeyBrokers.h"
#include "outside/muStock/StockKeyInfoLists.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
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
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

namespace {

// The information tables: rows of texts per table number.
std::map<int, std::unique_ptr<CPtrArray>>& InfoTables()
{
    static std::map<int, std::unique_ptr<CPtrArray>> tables;
    return tables;
}

CStockDataStore& StockStore()
{
    static CStockDataStore store("StockData.xml", "StockData", "Symbol");
    return store;
}

CStockDataStore& SymbolTypeStore()
{
    static CStockDataStore store("SymbolType.xml", "SymbolTypes", "Type");
    return store;
}

void FreeRows(CPtrArray& rows)
{
    for (INT_PTR i = 0; i < rows.GetSize(); i++)
        delete static_cast<CStringArray*>(rows[i]);
    rows.RemoveAll();
}

BOOL IsMinuteListPrice(int nList, int nField)
{
    return (nList == MU_TICKLIST_AVERAGE && nField == MU_FIELD_AVERAGE)
        || (nList == MU_TICKLIST_ODDPRICE && nField >= MU_FIELD_ODDPRICE - 3 && nField <= MU_FIELD_ODDPRICE)
        || (nList == MU_TICKLIST_ODDDIF && nField == MU_FIELD_ODDDIF)
        || ((nList == MU_TICKLIST_ODDMATCH || nList == MU_TICKLIST_ODDSIMULATE)
            && (nField == MU_FIELD_ODDDIFF || nField == MU_FIELD_ODDDIF));
}

// The key's field of each quote server value; 0 for values kept elsewhere.
int FieldOf(int value)
{
    static const int fields[ZNF_COUNT] = {
        MU_FIELD_REF, MU_FIELD_OPEN, MU_FIELD_HIGH, MU_FIELD_LOW, MU_FIELD_LAST, MU_FIELD_TICKVOL, MU_FIELD_TOTALVOL,
        MU_FIELD_LIMITUP, MU_FIELD_LIMITDOWN, 0,
        MU_FIELD_BID1, MU_FIELD_BID1 + 1, MU_FIELD_BID1 + 2, MU_FIELD_BID1 + 3, MU_FIELD_BID1 + 4,
        MU_FIELD_BIDVOL1, MU_FIELD_BIDVOL1 + 1, MU_FIELD_BIDVOL1 + 2, MU_FIELD_BIDVOL1 + 3, MU_FIELD_BIDVOL1 + 4,
        MU_FIELD_ASK1, MU_FIELD_ASK1 + 1, MU_FIELD_ASK1 + 2, MU_FIELD_ASK1 + 3, MU_FIELD_ASK1 + 4,
        MU_FIELD_ASKVOL1, MU_FIELD_ASKVOL1 + 1, MU_FIELD_ASKVOL1 + 2, MU_FIELD_ASKVOL1 + 3, MU_FIELD_ASKVOL1 + 4,
        MU_FIELD_TIME, 0,
    };
    return value >= 0 && value < ZNF_COUNT ? fields[value] : 0;
}

BOOL IsServerPrice(int value)
{
    return value == ZNF_REF || (value >= ZNF_OPEN && value <= ZNF_PRICE) || value == ZNF_LIMITUP ||
        value == ZNF_LIMITDOWN || (value >= ZNF_BID1 && value < ZNF_BID1 + ZN_BOOK_LEVELS) ||
        (value >= ZNF_ASK1 && value < ZNF_ASK1 + ZN_BOOK_LEVELS);
}

// hhmmss to seconds after midnight.
int SecondsOf(int hhmmss)
{
    if (hhmmss == ZN_NOVALUE || hhmmss < 0)
        return MU_NOVALUE;
    return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100;
}

// Nothing but trailing blanks up to the end of a code field.
BOOL IsCodeEnd(const char* pszRest, int nLength)
{
    for (int i = 0; i < nLength && pszRest[i] != '\0'; ++i) {
        if (pszRest[i] != ' ')
            return FALSE;
    }
    return TRUE;
}

uint64_t ListBit(int nList)
{
    return nList >= 0 && nList < 64 ? uint64_t(1) << nList : 0;
}

// The market's state character of the key's symbol at a local minute; the
// no-value mark for none.
int ScenarioState(const CStockKey& key, int nMinuteOfDay)
{
    CString strCode;
    key.GetID(strCode, 0);
    const CStockCatalog::CEntry* entry = CStockCatalog::Instance().Find(strCode);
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

// The day's volumes at the ask (buys) and at the bid (sells) as the big and
// the retail traders' two parts each, and the lending sell value.
int TraderField(LONGLONG buy, LONGLONG sell, double dDayAmount, int nFieldID)
{
    switch (nFieldID) {
    case 794: return static_cast<int>(buy / 2);
    case 796: return static_cast<int>(buy / 10);
    case 795: return static_cast<int>(sell / 2);
    case 797: return static_cast<int>(sell / 10);
    case 798: return static_cast<int>(buy * 3 / 10);
    case 800: return static_cast<int>(buy / 10);
    case 799: return static_cast<int>(sell * 3 / 10);
    case 801: return static_cast<int>(sell / 10);
    case 976: return static_cast<int>(std::min(dDayAmount / 40, static_cast<double>(INT_MAX)));
    default: return MU_NOVALUE;
    }
}

} // namespace

CStockKey::CStockKey() : m_fields(MU_FIELD_MAX + 1, MU_NOVALUE) {}

CStockKey::~CStockKey() = default;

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
    if (HasAttr()) {
        m_fields[MU_FIELD_SCALE] = GetScale();
        // The simulated market's values are not multiplied, and every user may see them live.
        m_fields[MU_FIELD_MULTIPLIER] = 1;
        m_fields[MU_FIELD_QUOTERIGHT] = 0;
        // The market lets every listed share and fund be traded back the same day.
        if (GetSymbolType() == MU_TYPE_STOCK)
            m_fields[MU_FIELD_DAYTRADE] = 1;
        const int now = ZNGetServerTime();
        SetField(MU_FIELD_STATE, ScenarioState(*this, now >= 0 ? now / 10000 * 60 + now / 100 % 100 : -1));
    }
    SetDate(m_nDate);
}

BOOL CStockKey::Setup(LPCSTR pszSymbol, int, const BaseAttr* pAttr, LPCSTR, int, BOOL)
{
    BaseAttr attr;
    if (pAttr != nullptr) {
        attr = *pAttr;
    } else {
        if (pszSymbol == nullptr || *pszSymbol == '\0')
            return FALSE;
        CStockCatalog::Instance().Load();
        char* records = nullptr;
        int count = 0;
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
    SetAttr(attr);
    ClearHistory();
    ClearHistDailyData();
    m_nDate = 0;
    Reset();
    int values[ZNF_COUNT];
    std::fill(values, values + ZNF_COUNT, ZN_NOVALUE);
    values[ZNF_REF] = attr.m_nRef;
    values[ZNF_LIMITUP] = attr.m_nLimitUp;
    values[ZNF_LIMITDOWN] = attr.m_nLimitDown;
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

int CStockKey::ReadFixPageField(int nPageID, int nStart, int nLength, const char** ppData)
{
    if (ppData == nullptr)
        return 0;
    *ppData = nullptr;
    if (!m_bFixPage && nPageID == 0 && nStart == 0 && GetFixPageAttrCount() > 0)
        return ReadOwnFixPage(nLength, ppData);
    if (!m_bFixPage || nPageID != m_nFixPageID || nLength < 1)
        return 0;
    m_fixPageData.resize(static_cast<size_t>(nLength) * (ZNIsFieldPage(nPageID) ? ZN_FIELDPAGE_RECORD : 1));
    int nCount = ZNReadFixPage(nPageID, nStart, nLength, m_fixPageData.data());
    if (nCount > 0)
        *ppData = m_fixPageData.data();
    return nCount;
}

int CStockKey::GetField(int nFieldID) const
{
    int nBoardValue = MU_NOVALUE;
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
    if (nFieldID >= 1 && nFieldID <= MU_FIELD_MAX && nFieldID != MU_FIELD_SCALE)
        m_fields[static_cast<size_t>(nFieldID)] = nValue;
}

void CStockKey::SetDate(int nDate)
{
    m_nDate = nDate;
    const LONGLONG millis = nDate > 19000101 ? SimUtcMillis(nDate, 0) : 0;
    SetField(MU_FIELD_DATE, millis > 0 ? static_cast<int>(millis / 1000) : MU_NOVALUE);
}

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
        strText = HasAttr() ? CString(pszProduct, static_cast<int>(strnlen(pszProduct, sizeof(GetBaseAttr().m_info.m_szCode2))))
                            : CString();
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
        const size_t first = m_ticks.size() > kTrendTicks ? m_ticks.size() - kTrendTicks - 1 : 0;
        std::vector<std::pair<int, int>> trades;
        for (size_t i = first; i < m_ticks.size(); ++i)
            trades.emplace_back(m_ticks[i].m_nPrice, m_ticks[i].m_nSide);
        strText = TrendText(trades, m_ticks.size() > kTrendTicks, nFieldID);
        return strText.GetLength();
    }
    const int value = GetField(nFieldID);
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
    if (value == MU_NOVALUE)
        return static_cast<double>(MU_NOVALUE);
    if (IsPriceField(nFieldID))
        return static_cast<double>(value) / GetScale();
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
    dValue = static_cast<double>(price) / GetScale() * static_cast<double>(volume) * static_cast<double>(m_nVolumeShares);
    return TRUE;
}

BOOL CStockKey::IsShowStockValueFieldAsVol(int nSymbolType)
{
    return nSymbolType == MU_TYPE_INDEX;
}

void CStockKey::ApplyValues(const int* pValues, DWORD dwMask)
{
    const int last = GetField(MU_FIELD_LAST);
    for (int value = 0; value < ZNF_COUNT; value++) {
        int field = FieldOf(value);
        if (field == 0 || (dwMask & ZNFieldBit(value)) == 0)
            continue;
        int raw = pValues[value];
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
    if ((dwMask & ZNFieldBit(ZNF_PRICE)) != 0 && last != MU_NOVALUE && m_ticks.empty())
        SetField(MU_FIELD_PREVLAST, last);
    SetField(MU_FIELD_BID, GetField(MU_FIELD_BID1));
    SetField(MU_FIELD_ASK, GetField(MU_FIELD_ASK1));
    const int time = GetField(MU_FIELD_TIME);
    if ((dwMask & ZNFieldBit(ZNF_PRICE)) != 0 && GetField(MU_FIELD_STATE) != MU_NOVALUE && time != MU_NOVALUE)
        SetField(MU_FIELD_STATE, ScenarioState(*this, time / 60));
    m_bQuoteValid = TRUE;
    if (dwMask != 0)
        m_bQuoteUpdated = TRUE;
    Derive();
    SumDepth();
    // A mainland future's quote comes with its book ten deep.
    if (IsDeepBookSymbol() && !IsTickSubscribed(ZN_TICKLIST_DEPTH))
        UpdateTick(ZN_TICKLIST_DEPTH, 0, 0);
}

BOOL CStockKey::HasTotalsList() const
{
    const int type = GetSymbolType();
    return type == 2 || type == 3 || type == 4 || type == 11 || type == 15;
}

BOOL CStockKey::HasAverageList() const
{
    const int type = GetSymbolType();
    return HasAttr() && type != MU_TYPE_INDEX && type != MU_TYPE_FX;
}

void CStockKey::MarkTicksUpdated()
{
    m_nTickUpdated |= ListBit(MU_TICKLIST_TRADES) | ListBit(MU_TICKLIST_MINUTES) | ListBit(MU_TICKLIST_MINTICKS);
    if (HasTotalsList())
        m_nTickUpdated |= ListBit(MU_TICKLIST_TOTALS);
    if (HasAverageList())
        m_nTickUpdated |= ListBit(MU_TICKLIST_AVERAGE);
    if (HasOddLots())
        m_nTickUpdated |= ListBit(MU_TICKLIST_ODDMATCH) | ListBit(MU_TICKLIST_ODDSIMULATE)
            | ListBit(MU_TICKLIST_ODDPRICE) | ListBit(MU_TICKLIST_ODDDIF);
}

int CStockKey::OddLotPrice(const CMinute& bar) const
{
    if (bar.m_nVolume <= 0 || bar.m_nClose == MU_NOVALUE)
        return bar.m_nClose;
    // Odd lots trade at the grid price nearest the minute's average.
    const int nAverage = static_cast<int>(std::lround(bar.m_dAmount / bar.m_nVolume));
    const int nLower = FindLowerPrice1(nAverage);
    const int nUpper = FindUpperPrice1(nAverage);
    return nAverage - nLower <= nUpper - nAverage ? nLower : nUpper;
}

int CStockKey::GetMinuteListField(int nList, const CMinute& bar, int nFieldID) const
{
    if (nFieldID == MU_FIELD_TIME)
        return bar.m_nTime;
    switch (nList) {
    case MU_TICKLIST_AVERAGE:
        if (nFieldID == MU_FIELD_AVERAGE && bar.m_dDayVolume > 0)
            return static_cast<int>(std::lround(bar.m_dDayAmount / bar.m_dDayVolume));
        return TraderField(bar.m_nAskSide, bar.m_nBidSide, bar.m_dDayAmount, nFieldID);
    default:
        return MU_NOVALUE;
    }
}

void CStockKey::AddTick(const CTick& tick)
{
    m_ticks.push_back(tick);
    if (tick.m_nVolume != MU_NOVALUE && tick.m_nSide == '1')
        m_nBidSide += tick.m_nVolume;
    else if (tick.m_nVolume != MU_NOVALUE && tick.m_nSide == '2')
        m_nAskSide += tick.m_nVolume;
    if (tick.m_nTime == MU_NOVALUE || tick.m_nPrice == MU_NOVALUE)
        return;
    const int minute = tick.m_nTime / 60 * 60;
    if (m_minutes.empty() || m_minutes.back().m_nTime != minute) {
        CMinute bar;
        bar.m_nTime = minute;
        bar.m_nOpen = bar.m_nHigh = bar.m_nLow = tick.m_nPrice;
        if (!m_minutes.empty()) {
            bar.m_dDayAmount = m_minutes.back().m_dDayAmount;
            bar.m_dDayVolume = m_minutes.back().m_dDayVolume;
        }
        m_minutes.push_back(bar);
    }
    CMinute& bar = m_minutes.back();
    bar.m_nHigh = std::max(bar.m_nHigh, tick.m_nPrice);
    bar.m_nLow = std::min(bar.m_nLow, tick.m_nPrice);
    bar.m_nClose = tick.m_nPrice;
    if (tick.m_nVolume != MU_NOVALUE && tick.m_nVolume > 0) {
        bar.m_nVolume += tick.m_nVolume;
        const double dAmount = static_cast<double>(tick.m_nPrice) * tick.m_nVolume;
        bar.m_dAmount += dAmount;
        bar.m_dDayAmount += dAmount;
        bar.m_dDayVolume += tick.m_nVolume;
    }
    bar.m_nTotal = tick.m_nTotal;
    bar.m_nBidSide = m_nBidSide;
    bar.m_nAskSide = m_nAskSide;
}

void CStockKey::RebuildMinutes()
{
    std::vector<CTick> ticks;
    ticks.swap(m_ticks);
    m_minutes.clear();
    m_odd = SimOddTrading();
    m_nBidSide = 0;
    m_nAskSide = 0;
    for (const CTick& tick : ticks)
        AddTick(tick);
}

void CStockKey::FetchTicks()
{
    CString id;
    GetID(id, 0);
    ZNTick* ticks = nullptr;
    int count = 0;
    // From the first trade this key lacks: merged records and missed ones both end up whole.
    if (!ZNGetTicks(id, static_cast<int>(m_ticks.size()), &ticks, &count))
        return;
    AppendTicks(ticks, count);
    ZNFreeBuffer(ticks);
}

void CStockKey::AppendTicks(const ZNTick* pTicks, int nCount)
{
    const size_t before = m_ticks.size();
    for (int i = 0; i < nCount; i++) {
        const ZNTick& tick = pTicks[i];
        if (tick.m_nSerial != static_cast<int>(m_ticks.size()))
            continue;
        CTick entry;
        entry.m_nTime = SecondsOf(tick.m_nTime);
        entry.m_nPrice = tick.m_nPrice == ZN_NOVALUE ? MU_NOVALUE : tick.m_nPrice * m_nFactor;
        entry.m_nVolume = tick.m_nVolume;
        entry.m_nTotal = tick.m_nTotalVolume;
        entry.m_nBid = tick.m_nBid == ZN_NOVALUE ? MU_NOVALUE : tick.m_nBid * m_nFactor;
        entry.m_nAsk = tick.m_nAsk == ZN_NOVALUE ? MU_NOVALUE : tick.m_nAsk * m_nFactor;
        const int deal[] = {tick.m_nDealID, tick.m_nCategory, tick.m_nDealKind, tick.m_nTerm, tick.m_nStatus};
        for (size_t k = 0; k < std::size(deal); ++k)
            entry.m_deal[k] = deal[k] == ZN_NOVALUE ? MU_NOVALUE : deal[k];
        if (tick.m_nAsk != ZN_NOVALUE && tick.m_nPrice >= tick.m_nAsk)
            entry.m_nSide = '2';
        else if (tick.m_nBid != ZN_NOVALUE && tick.m_nPrice <= tick.m_nBid)
            entry.m_nSide = '1';
        else if (tick.m_nAsk == ZN_NOVALUE && tick.m_nBid == ZN_NOVALUE && !m_ticks.empty()) {
            // Without a book (indices): the tick rule, a rise at the ask and a fall at the bid.
            const CTick& prev = m_ticks.back();
            if (entry.m_nPrice > prev.m_nPrice)
                entry.m_nSide = '2';
            else if (entry.m_nPrice < prev.m_nPrice)
                entry.m_nSide = '1';
            else
                entry.m_nSide = prev.m_nSide;
        }
        AddTick(entry);
    }
    if (m_ticks.size() == before)
        return;
    MarkTicksUpdated();
    const CTick& last = m_ticks.back();
    SetField(MU_FIELD_TIME, last.m_nTime);
    SetField(MU_FIELD_SIDE, last.m_nSide);
    SetField(MU_FIELD_PREVLAST, m_ticks.size() > 1 ? m_ticks[m_ticks.size() - 2].m_nPrice : MU_NOVALUE);
    SetField(MU_FIELD_BIDSIDEVOL, m_nBidSide);
    SetField(MU_FIELD_ASKSIDEVOL, m_nAskSide);
    // The day's average price, over the trades so far.
    const BOOL bTraded = !m_minutes.empty() && m_minutes.back().m_dDayVolume > 0;
    SetField(MU_FIELD_AVERAGE, bTraded
        ? static_cast<int>(std::lround(m_minutes.back().m_dDayAmount / m_minutes.back().m_dDayVolume)) : MU_NOVALUE);
    const long long nSides = static_cast<long long>(m_nBidSide) + m_nAskSide;
    SetField(MU_FIELD_ASKSIDESHARE, nSides > 0 ? static_cast<int>(m_nAskSide * 10000LL / nSides) : MU_NOVALUE);
    UpdateOddLotFields();
}

void CStockKey::UpdateOddLotFields()
{
    if (!HasOddLots())
        return;
    std::vector<std::pair<int, int>> sessions;
    for (int i = 0; i < 4; ++i) {
        const int t = GetOddTradeTime(i);
        if (t <= 0)
            break;
        sessions.emplace_back((t / 1000000 * 60 + t / 10000 % 100) * 60, (t % 10000 / 100 * 60 + t % 100) * 60);
    }
    std::vector<SimOddMinute> minutes;
    minutes.reserve(m_minutes.size());
    for (const CMinute& bar : m_minutes)
        minutes.push_back({bar.m_nTime, OddLotPrice(bar), bar.m_nClose, bar.m_nVolume});
    const int nClock = ZNGetServerTime();
    int nNow = nClock < 0 ? 0 : SecondsOf(nClock);
    if (!m_minutes.empty())
        nNow = std::max(nNow, m_minutes.back().m_nTime);
    CString strCode;
    GetID(strCode, 0);
    m_odd = SimOddLotTrading(std::string_view(strCode.GetString(), static_cast<size_t>(strCode.GetLength())), m_nDate,
        sessions, minutes, nNow);
    int nHigh = MU_NOVALUE;
    int nLow = MU_NOVALUE;
    for (const SimOddMatch& match : m_odd.matches) {
        nHigh = nHigh == MU_NOVALUE ? match.nPrice : std::max(nHigh, match.nPrice);
        nLow = nLow == MU_NOVALUE ? match.nPrice : std::min(nLow, match.nPrice);
    }
    const size_t n = m_odd.matches.size();
    const int nLast = n > 0 ? m_odd.matches[n - 1].nPrice : MU_NOVALUE;
    SetField(MU_FIELD_ODDPREVIOUS, n > 1 ? m_odd.matches[n - 2].nPrice : MU_NOVALUE);
    SetField(MU_FIELD_ODDLAST, nLast);
    SetField(MU_FIELD_ODDHIGH, nHigh);
    SetField(MU_FIELD_ODDLOW, nLow);
    const int nRef = GetField(MU_FIELD_ODDREF);
    const BOOL bChange = nLast != MU_NOVALUE && nRef != MU_NOVALUE;
    SetField(MU_FIELD_ODDCHANGE, bChange ? nLast - nRef : MU_NOVALUE);
    SetField(MU_FIELD_ODDCHANGEPCT, bChange && nRef != 0
        ? static_cast<int>(static_cast<long long>(nLast - nRef) * 10000 / nRef) : MU_NOVALUE);
}

BOOL CStockKey::IsOddList(int nList)
{
    return nList == MU_TICKLIST_ODDMATCH || nList == MU_TICKLIST_ODDSIMULATE || nList == MU_TICKLIST_ODDPRICE
        || nList == MU_TICKLIST_ODDDIF;
}

int CStockKey::GetOddListField(int nList, int nIndex, int nFieldID) const
{
    const std::vector<SimOddMatch>& list = nList == MU_TICKLIST_ODDSIMULATE ? m_odd.simulated : m_odd.matches;
    const SimOddMatch& match = list[static_cast<size_t>(nIndex)];
    if (nFieldID == MU_FIELD_TIME)
        return match.nTime;
    const int nRef = GetField(MU_FIELD_ODDREF);
    switch (nList) {
    case MU_TICKLIST_ODDPRICE:
        switch (nFieldID) {
        case MU_FIELD_ODDPRICE - 3: return match.nOpen;
        case MU_FIELD_ODDPRICE - 2: return match.nHigh;
        case MU_FIELD_ODDPRICE - 1: return match.nLow;
        case MU_FIELD_ODDPRICE: return match.nPrice;
        case MU_FIELD_ODDBARVOL: return static_cast<int>(match.nShares);
        case MU_FIELD_ODDDAYVOL: return static_cast<int>(match.nDayShares);
        default: return MU_NOVALUE;
        }
    case MU_TICKLIST_ODDDIF:
        return nFieldID == MU_FIELD_ODDDIF && match.nBoardClose != MU_NOVALUE ? match.nPrice - match.nBoardClose
                                                                               : MU_NOVALUE;
    default:
        break;
    }
    const int nPrevious = nIndex > 0 ? list[static_cast<size_t>(nIndex) - 1].nPrice : nRef;
    const BOOL bUp = nPrevious != MU_NOVALUE && match.nPrice > nPrevious;
    switch (nFieldID) {
    case MU_FIELD_LAST: return match.nPrice;
    case MU_FIELD_TICKVOL: return static_cast<int>(match.nShares);
    case MU_FIELD_TOTALVOL: return static_cast<int>(match.nDayShares);
    // A rise matched at the ask, anything else at the bid; the other side a tick away.
    case MU_FIELD_BID: return bUp ? FindLowerPrice1(match.nPrice - 1) : match.nPrice;
    case MU_FIELD_ASK: return bUp ? match.nPrice : FindUpperPrice1(match.nPrice + 1);
    case MU_FIELD_ODDDIF:
        return match.nBoardClose == MU_NOVALUE ? MU_NOVALUE : match.nPrice - match.nBoardClose;
    case MU_FIELD_SIDE:
        return nPrevious == MU_NOVALUE || match.nPrice == nPrevious ? MU_NOVALUE : bUp ? '2' : '1';
    case MU_FIELD_ODDDIFF: return nRef == MU_NOVALUE ? MU_NOVALUE : match.nPrice - nRef;
    case MU_FIELD_ODDCHANGEPCT:
        return nRef == MU_NOVALUE || nRef == 0 ? MU_NOVALUE
                                               : static_cast<int>(static_cast<long long>(match.nPrice - nRef) * 10000 / nRef);
    default: return MU_NOVALUE;
    }
}

void CStockKey::Derive()
{
    int ref = GetField(MU_FIELD_REF);
    if (ref == MU_NOVALUE)
        return;
    if (GetField(MU_FIELD_LIMITUP) == MU_NOVALUE)
        SetField(MU_FIELD_LIMITUP, GetLimitUp(ref));
    if (GetField(MU_FIELD_LIMITDOWN) == MU_NOVALUE)
        SetField(MU_FIELD_LIMITDOWN, GetLimitDown(ref));
    const int bid2 = GetField(MU_FIELD_BID1 + 1);
    const int ask2 = GetField(MU_FIELD_ASK1 + 1);
    const int bidVol2 = GetField(MU_FIELD_BIDVOL1 + 1);
    const int askVol2 = GetField(MU_FIELD_ASKVOL1 + 1);
    SetField(MU_FIELD_DERIVEDBID, bid2);
    SetField(MU_FIELD_DERIVEDBIDVOL, bidVol2 == MU_NOVALUE ? MU_NOVALUE : bidVol2 / 2);
    SetField(MU_FIELD_DERIVEDASK, ask2);
    SetField(MU_FIELD_DERIVEDASKVOL, askVol2 == MU_NOVALUE ? MU_NOVALUE : askVol2 / 2);
    int last = GetField(MU_FIELD_LAST);
    if (last == MU_NOVALUE)
        return;
    SetField(MU_FIELD_CHANGE, last - ref);
    if (ref != 0)
        SetField(MU_FIELD_CHANGEPCT, static_cast<int>(static_cast<long long>(last - ref) * 10000 / ref));
}

BOOL CStockKey::SetQuoteData(void* pData, const QuoteAttr* pAttr, int nLength, BOOL bMerge)
{
    std::unique_ptr<BYTE[]> data(static_cast<BYTE*>(pData));
    if (data == nullptr || nLength < ZN_QUOTEDATA_SIZE)
        return FALSE;
    if (!bMerge)
        Reset();
    if (pAttr != nullptr && pAttr->m_nDate != 0)
        SetDate(pAttr->m_nDate);
    int values[ZNF_COUNT];
    memcpy(values, data.get(), sizeof(values));
    DWORD mask = 0;
    for (int value = 0; value < ZNF_COUNT; value++)
        if (values[value] != ZN_NOVALUE)
            mask |= ZNFieldBit(value);
    ApplyValues(values, mask);
    return TRUE;
}

BOOL CStockKey::GetQuoteData(void* pBuffer, int nLength) const
{
    if (pBuffer == nullptr || nLength < ZN_QUOTEDATA_SIZE)
        return FALSE;
    int values[ZNF_COUNT];
    for (int value = 0; value < ZNF_COUNT; value++) {
        int field = FieldOf(value);
        int raw = field == 0 ? ZN_NOVALUE : GetField(field);
        if (raw != MU_NOVALUE && IsServerPrice(value))
            raw /= m_nFactor;
        else if (raw != MU_NOVALUE && value == ZNF_TIME)
            raw = raw / 3600 * 10000 + raw / 60 % 60 * 100 + raw % 60;
        values[value] = raw;
    }
    values[ZNF_TICKCOUNT] = static_cast<int>(m_ticks.size());
    values[ZNF_DECIMALS] = GetDecimals();
    memcpy(pBuffer, values, sizeof(values));
    return TRUE;
}

BOOL CStockKey::IsMyRecord(const void* pRecord) const
{
    if (pRecord == nullptr || !HasAttr())
        return FALSE;
    // Codes are read as at most 19 bytes with trailing blanks cut; most
    // records are another code's, told apart at the first differing byte.
    const char* code = static_cast<const ZNSymbolNotify*>(pRecord)->m_szCode;
    const char* id = m_attr.m_info.m_szCode;
    int i = 0;
    while (i < 19 && code[i] == id[i] && code[i] != '\0')
        ++i;
    return IsCodeEnd(code + i, 19 - i) && IsCodeEnd(id + i, 19 - i);
}

int CStockKey::OnZNSDataNotify(int nKind, const void* pRecord)
{
    if (nKind == ZNS_SymbolFixPageChange) {
        if (!m_bFixPage || !IsMyRecord(pRecord))
            return 0;
        m_bFixPageUpdated = static_cast<const ZNFixPageNotify*>(pRecord)->m_nPageID == m_nFixPageID;
        return 1;
    }
    if (nKind == ZNS_HistDailyChange) {
        if (!IsMyRecord(pRecord))
            return 0;
        const ZNHistDailyDay& day = static_cast<const ZNSymbolNotify*>(pRecord)->m_histDay;
        if (day.m_nType == 1 && day.m_nDate == m_nHistRequest && GetHistDailyDate() != day.m_nDate)
            LoadHistDaily(day.m_nDate);
        return 1;
    }
    if (nKind == ZNS_HistDataChange && IsMyRecord(pRecord)) {
        OnHistDataChange(static_cast<const ZNSymbolNotify*>(pRecord)->m_nFrequency);
        return 1;
    }
    if (nKind < ZNS_SymbolDayStart || nKind > ZNS_SymbolTickListChange || !IsMyRecord(pRecord))
        return 0;
    const ZNSymbolNotify* record = static_cast<const ZNSymbolNotify*>(pRecord);
    const BOOL bLists = nKind == ZNS_SymbolChange || nKind == ZNS_SymbolTick;
    if (bLists && !ZNIsListCountValid(*record))
        return 0;
    m_nTickUpdated = 0;
    m_bQuoteUpdated = FALSE;
    if (nKind == ZNS_SymbolDayStart) {
        // A new day: yesterday's quote and trades go.
        Reset();
        m_bQuoteUpdated = TRUE;
        m_nTickUpdated = ~uint64_t(0);
    } else if (nKind == ZNS_SymbolTickListChange && record->m_rebuilt.m_nList == MU_TICKLIST_TRADES) {
        // The trades from the first changed one on are read again, and the minutes folded anew.
        const int keep = std::max(0, record->m_rebuilt.m_nFirst);
        if (keep < static_cast<int>(m_ticks.size())) {
            m_ticks.resize(static_cast<size_t>(keep));
            RebuildMinutes();
        }
        MarkTicksUpdated();
    }
    if (record->m_nDate != 0 && record->m_nDate != m_nDate)
        SetDate(record->m_nDate);
    ApplyValues(record->m_nValues, record->m_dwMask);
    // Every quote record brings the trades it counts.
    m_bTradesHeld = TRUE;
    if (bLists && ZNAreListsFull(*record)) {
        // Lists beyond the record's may have changed too.
        LoadSnapshot();
        return 1;
    }
    FetchNamedLists(nKind, *record);
    const BOOL moreTicks = (record->m_dwMask & ZNFieldBit(ZNF_TICKCOUNT)) != 0 &&
        record->m_nValues[ZNF_TICKCOUNT] > static_cast<int>(m_ticks.size());
    if (nKind == ZNS_SymbolTickListChange || moreTicks)
        FetchTicks();
    return 1;
}

BOOL CStockKey::LoadSnapshot()
{
    CString id;
    if (GetID(id, 0) == 0)
        return FALSE;
    std::vector<BYTE> request(ZN_QUOTEITEM_HEAD + ZN_QUOTEDATA_SIZE, 0);
    memcpy(request.data(), id.GetString(), static_cast<size_t>(std::min(id.GetLength(), 19)));
    QuoteAttr attr;
    memset(&attr, 0, sizeof(attr));
    attr.m_nLength = ZN_QUOTEDATA_SIZE;
    memcpy(request.data() + 19, &attr, sizeof(attr));
    if (!ZNGetQuote(request.data(), static_cast<int>(request.size()), 1, ""))
        return FALSE;
    memcpy(&attr, request.data() + 19, sizeof(attr));
    if (attr.m_dwMask == 0)
        return FALSE;
    int values[ZNF_COUNT];
    memcpy(values, request.data() + ZN_QUOTEITEM_HEAD, sizeof(values));
    if (attr.m_nDate != 0)
        SetDate(attr.m_nDate);
    ApplyValues(values, attr.m_dwMask);
    FetchTicks();
    m_bTradesHeld = TRUE;
    for (auto& list : m_lists)
        FetchList(list.first);
    return TRUE;
}

int CStockKey::OnOtherKeyZNSDataNotify(int, int)
{
    return 0;
}

BOOL CStockKey::UpdateQuote()
{
    m_bQuoteUpdated = FALSE;
    // A key holding a quote is kept current by its records; asking again
    // would only bring the same quote back as one more record, whose
    // handlers ask again.
    if (m_bQuoteValid)
        return TRUE;
    CString id;
    return GetID(id, 0) > 0 && muStockRequestData(id, 0);
}

BOOL CStockKey::UpdateTick(int nList, int, int)
{
    // A list held and current is kept so by its records: asking again would
    // only bring one more record, whose handlers ask again. Trades a quote
    // record brought are current even on a day without one yet.
    const BOOL bTradesKept = nList == MU_TICKLIST_TRADES && !IsRowList(nList) && m_bTradesHeld;
    if (m_bQuoteValid && IsTickSubscribed(nList) && (bTradesKept || GetTickCurrentIndex(nList) > 0))
        return TRUE;
    // A paged list, once asked for, is kept by its page notices; its
    // readers ask again at every one.
    if (nList == MU_TICKLIST_SINGLEPRICE && IsTickSubscribed(nList) && m_lists.count(nList) != 0)
        return TRUE;
    m_nTickUpdated &= ~ListBit(nList);
    m_nTickSubscribed |= ListBit(nList);
    CString id;
    if (GetID(id, 0) <= 0)
        return FALSE;
    if (IsRowList(nList)) {
        m_lists.emplace(nList, std::vector<ZNListRow>());
        return ZNUpdateTickList(id, nList, FALSE);
    }
    return muStockRequestData(id, nList);
}

BOOL CStockKey::UpdateNotsequenceTick(int nList)
{
    m_nTickUpdated &= ~ListBit(nList);
    m_nTickSubscribed |= ListBit(nList);
    CString id;
    if (GetID(id, 0) <= 0 || !IsNumberedList(nList))
        return FALSE;
    m_lists.emplace(nList, std::vector<ZNListRow>());
    return ZNUpdateTickList(id, nList, TRUE);
}

BOOL CStockKey::UpdatePageupTickData(int nList, int nStart, int nCount)
{
    CString id;
    if (nList != MU_TICKLIST_SINGLEPRICE || GetID(id, 0) <= 0)
        return FALSE;
    m_nTickSubscribed |= ListBit(nList);
    m_lists.emplace(nList, std::vector<ZNListRow>());
    return ZNUpdateTickListPage(id, nList, nStart, nCount);
}

void CStockKey::AddTickID(int nList)
{
    m_nTickSubscribed |= ListBit(nList);
    if (IsRowList(nList))
        m_lists.emplace(nList, std::vector<ZNListRow>());
}

BOOL CStockKey::RemoveTickID(int nList)
{
    const BOOL bHeld = IsTickSubscribed(nList);
    m_nTickSubscribed &= ~ListBit(nList);
    m_lists.erase(nList);
    return bHeld;
}

BOOL CStockKey::IsTickSubscribed(int nList) const
{
    return (m_nTickSubscribed & ListBit(nList)) != 0;
}

int CStockKey::ModifyHKTickID(int nList) const
{
    return nList == 9 && GetExchID() == ZN_EXCH_HKEX ? 29 : nList;
}

BOOL CStockKey::UpdateData(int nKind)
{
    CString id;
    return GetID(id, 0) > 0 && muStockRequestData(id, nKind);
}

BOOL CStockKey::ClearBuffer(int)
{
    m_ticks.clear();
    m_bTradesHeld = FALSE;
    m_minutes.clear();
    m_odd = SimOddTrading();
    m_nBidSide = 0;
    m_nAskSide = 0;
    m_nTickUpdated = 0;
    return TRUE;
}

BOOL CStockKey::SetUpInnerValueStockKey(int, LPCSTR)
{
    CString spot;
    if (GetSpotID(spot, 0) <= 0) {
        m_pInnerKey.reset();
        return FALSE;
    }
    CString held;
    if (m_pInnerKey != nullptr && m_pInnerKey->GetID(held, 0) > 0 && held == spot)
        return TRUE;
    auto key = std::make_unique<CStockKey>();
    if (!key->Setup(spot, 0, nullptr, "", 1, FALSE)) {
        m_pInnerKey.reset();
        return FALSE;
    }
    m_pInnerKey = std::move(key);
    return TRUE;
}

BOOL CStockKey::UpdateOtherQuote()
{
    return m_pInnerKey != nullptr && m_pInnerKey->LoadSnapshot();
}

BOOL CStockKey::fnDupCopy(const CStockKey* pSrc)
{
    if (pSrc == nullptr || pSrc == this)
        return FALSE;
    static_cast<CStockAttr&>(*this) = *pSrc;
    m_fields = pSrc->m_fields;
    m_ticks = pSrc->m_ticks;
    m_minutes = pSrc->m_minutes;
    m_odd = pSrc->m_odd;
    m_lists = pSrc->m_lists;
    m_nDate = pSrc->m_nDate;
    m_nBidSide = pSrc->m_nBidSide;
    m_nAskSide = pSrc->m_nAskSide;
    m_bQuoteValid = pSrc->m_bQuoteValid;
    m_bQuoteUpdated = pSrc->m_bQuoteUpdated;
    m_nTickUpdated = pSrc->m_nTickUpdated;
    m_bFixPage = pSrc->m_bFixPage;
    m_nFixPageID = pSrc->m_nFixPageID;
    return TRUE;
}

int CStockKey::GetTickCount() const
{
    return static_cast<int>(m_ticks.size());
}

int CStockKey::GetTickCurrentIndex(int nList) const
{
    if (nList == MU_TICKLIST_TRADES && !IsRowList(nList))
        return static_cast<int>(m_ticks.size());
    if (nList == MU_TICKLIST_MINUTES || nList == MU_TICKLIST_MINTICKS || (nList == MU_TICKLIST_TOTALS && HasTotalsList())
        || (nList == MU_TICKLIST_AVERAGE && HasAverageList()))
        return static_cast<int>(m_minutes.size());
    if (IsOddList(nList))
        return !HasOddLots() ? 0
            : static_cast<int>(nList == MU_TICKLIST_ODDSIMULATE ? m_odd.simulated.size() : m_odd.matches.size());
    const auto list = m_lists.find(nList);
    return list != m_lists.end() ? static_cast<int>(list->second.size()) : 0;
}

int CStockKey::GetTickField(int nList, int nIndex, int nFieldID) const
{
    if (nIndex < 0 || nIndex >= GetTickCurrentIndex(nList))
        return MU_NOVALUE;
    if (IsRowList(nList))
        return GetListField(nList, nIndex, nFieldID);
    if (nList == MU_TICKLIST_TRADES) {
        const CTick& tick = m_ticks[static_cast<size_t>(nIndex)];
        switch (nFieldID) {
        case MU_FIELD_TIME: return tick.m_nTime;
        case MU_FIELD_LAST: return tick.m_nPrice;
        case MU_FIELD_BID: return tick.m_nBid;
        case MU_FIELD_ASK: return tick.m_nAsk;
        case MU_FIELD_TICKVOL: return tick.m_nVolume;
        case MU_FIELD_SIDE: return tick.m_nSide;
        case MU_FIELD_TOTALVOL: return tick.m_nTotal;
        default:
            if (nFieldID >= MU_FIELD_DEALID && nFieldID < MU_FIELD_DEALID + static_cast<int>(std::size(tick.m_deal)))
                return tick.m_deal[nFieldID - MU_FIELD_DEALID];
            return MU_NOVALUE;
        }
    }
    if (IsOddList(nList))
        return GetOddListField(nList, nIndex, nFieldID);
    const CMinute& bar = m_minutes[static_cast<size_t>(nIndex)];
    if (nList == MU_TICKLIST_AVERAGE)
        return GetMinuteListField(nList, bar, nFieldID);
    if (nFieldID == MU_FIELD_TIME)
        return bar.m_nTime;
    if (nFieldID == MU_FIELD_LAST)
        return bar.m_nClose;
    if (nList == MU_TICKLIST_MINUTES || nList == MU_TICKLIST_MINTICKS) {
        switch (nFieldID) {
        case MU_FIELD_OPEN: return bar.m_nOpen;
        case MU_FIELD_HIGH: return bar.m_nHigh;
        case MU_FIELD_LOW: return bar.m_nLow;
        case MU_FIELD_TICKVOL: return bar.m_nVolume;
        default: break;
        }
        // The minute's own bar, as list 50 also gives it.
        if (nList == MU_TICKLIST_MINUTES) {
            switch (nFieldID) {
            case 511: return bar.m_nOpen;
            case 512: return bar.m_nHigh;
            case 513: return bar.m_nLow;
            case 514: return bar.m_nClose;
            case 515: return bar.m_nVolume;
            case 517: return static_cast<int>(std::min(bar.m_dDayVolume, static_cast<double>(INT_MAX)));
            default: break;
            }
        }
        // The day's flow in and out: volumes bought at the ask and sold at the bid.
        if (nList == MU_TICKLIST_MINTICKS && nFieldID == 517)
            return bar.m_nAskSide;
        if (nList == MU_TICKLIST_MINTICKS && nFieldID == MU_FIELD_FUNDFLOW)
            return bar.m_nBidSide;
        return MU_NOVALUE;
    }
    switch (nFieldID) {
    case MU_FIELD_TOTALVOL: return bar.m_nTotal;
    case MU_FIELD_BIDSIDEVOL: return bar.m_nBidSide;
    case MU_FIELD_ASKSIDEVOL: return bar.m_nAskSide;
    default: return MU_NOVALUE;
    }
}

int CStockKey::GetTickFieldString(int nList, int nIndex, int nFieldID, CString& strText, int) const
{
    if (IsRowList(nList))
        return GetListFieldString(nList, nIndex, nFieldID, strText);
    int value = GetTickField(nList, nIndex, nFieldID);
    if (value == MU_NOVALUE)
        strText = "--";
    else if (IsCharField(nFieldID))
        strText = CString(static_cast<char>(value));
    else if (IsTimeField(nFieldID))
        strText = TimeText(value);
    else if (IsPriceField(nFieldID) || IsMinuteListPrice(nList, nFieldID))
        strText = FormatPrice(value);
    else
        strText.Format("%d", value);
    return value;
}

void CStockKey::GetTodayMinutes(std::vector<MUMinTick>& minutes) const
{
    minutes.clear();
    const int date = GetEndDate();
    for (const CMinute& bar : m_minutes) {
        MUMinTick minute;
        minute.lTradeDate = date;
        minute.lTime = bar.m_nTime;
        minute.lOpen = bar.m_nOpen;
        minute.lHigh = bar.m_nHigh;
        minute.lLow = bar.m_nLow;
        minute.lClose = bar.m_nClose;
        minute.lVolume = bar.m_nVolume;
        minute.lSeq = static_cast<int>(minutes.size());
        minutes.push_back(minute);
    }
}

int CStockKey::GetEndDate() const
{
    if (m_ticks.empty() || m_nDate <= 0)
        return MU_NOVALUE;
    // The quote server shows the last trading day as it closed until the next one trades.
    return SimIsTradingDay(m_nDate) ? m_nDate : SimPrevTradingDay(m_nDate);
}

int CStockKey::GetTradingDate() const
{
    if (m_nDate > 0)
        return m_nDate;
    const int date = ZNGetServerDate();
    return date > 0 ? date : MU_NOVALUE;
}

BOOL CStockKey::GetSegDataParam(LONG* pStarts, LONG* pEnds, LONG* pDates, int& nCount) const
{
    const std::vector<CSimSession>& sessions = GetSessions();
    nCount = static_cast<int>(std::min<size_t>(sessions.size(), 3));
    const int date = GetTradingDate();
    for (int i = 0; i < nCount; ++i) {
        if (pStarts != nullptr)
            pStarts[i] = sessions[static_cast<size_t>(i)].m_nStart * 60;
        if (pEnds != nullptr)
            pEnds[i] = sessions[static_cast<size_t>(i)].m_nEnd * 60;
        if (pDates != nullptr)
            pDates[i] = date;
    }
    return nCount > 0;
}

int CStockKey::GetSegDate(int) const
{
    // Every session of the simulated market lies within its trading day.
    return GetTradingDate();
}

BOOL CStockKey::IsTickUpdated(int nList) const
{
    return GetTickCurrentIndex(nList) > 0 && (m_nTickUpdated & ListBit(nList)) != 0;
}

CString CStockKey::StoreKey() const
{
    CString id;
    GetID(id, 0);
    return id;
}

BOOL CStockKey::fnStockDataGetInt(LPCSTR pszName, int& nValue) const
{
    return StockStore().GetInt(StoreKey(), pszName, nValue);
}

BOOL CStockKey::fnStockDataSetInt(LPCSTR pszName, int nValue)
{
    return StockStore().SetInt(StoreKey(), pszName, nValue);
}

BOOL CStockKey::fnStockDataRemoveInt(LPCSTR pszName)
{
    return StockStore().RemoveInt(StoreKey(), pszName);
}

BOOL CStockKey::fnStockDataArrayAddString(LPCSTR pszName, LPCSTR pszValue)
{
    return StockStore().AddString(StoreKey(), pszName, pszValue);
}

BOOL CStockKey::fnStockDataGetStringFromArray(LPCSTR pszName, int nIndex, CString& strValue) const
{
    return StockStore().GetString(StoreKey(), pszName, nIndex, strValue);
}

int CStockKey::fnStockDataGetSizeOfStringArray(LPCSTR pszName) const
{
    return StockStore().GetStringCount(StoreKey(), pszName);
}

BOOL CStockKey::fnStockDataRemoveStringArray(LPCSTR pszName)
{
    return StockStore().RemoveStrings(StoreKey(), pszName);
}

BOOL CStockKey::fnStockDataArrayAddInt(LPCSTR pszName, int nValue)
{
    return StockStore().AddArrayInt(StoreKey(), pszName, nValue);
}

BOOL CStockKey::fnStockDataGetIntFromArray(LPCSTR pszName, int nIndex, int& nValue) const
{
    return StockStore().GetArrayInt(StoreKey(), pszName, nIndex, nValue);
}

BOOL CStockKey::fnStockDataRemoveIntArray(LPCSTR pszName)
{
    return StockStore().RemoveArrayInts(StoreKey(), pszName);
}

BOOL CStockKey::fnSymbolTypeGetInt(LPCSTR pszName, int& nValue) const
{
    CString type;
    type.Format("%d", GetSymbolType());
    return HasAttr() && SymbolTypeStore().GetInt(type, pszName, nValue);
}

BOOL CStockKey::fnSymbolTypeSetInt(LPCSTR pszName, int nValue)
{
    CString type;
    type.Format("%d", GetSymbolType());
    return HasAttr() && SymbolTypeStore().SetInt(type, pszName, nValue);
}

BOOL CStockKey::fnUpdateStockFile()
{
    return StockStore().Save();
}

BOOL CStockKey::fnUpdateSymbolFile()
{
    return SymbolTypeStore().Save();
}

void CStockKey::SetDataFolder(LPCSTR pszFolder)
{
    CStockDataStore::SetFolder(pszFolder);
}

int CStockKey::GetRelationID(CString& strID) const
{
    return GetSpotID(strID, 0);
}

int CStockKey::FetchExtendAttr(LPCSTR pszSymbol, int nKind, CString& strText)
{
    strText.Empty();
    char* pRecords = nullptr;
    int nCount = 0;
    if (pszSymbol == nullptr || *pszSymbol == '\0' || !ZNGetExtendAttr(pszSymbol, nKind, &pRecords, &nCount)) {
        ZNFreeBuffer(pRecords);
        return MU_NOVALUE;
    }
    if (nCount > 0) {
        const ZNExtendAttr* pAttr = reinterpret_cast<const ZNExtendAttr*>(pRecords);
        strText = CString(pAttr->m_szValue, static_cast<int>(strnlen(pAttr->m_szValue, sizeof(pAttr->m_szValue))));
    }
    ZNFreeBuffer(pRecords);
    return strText.IsEmpty() ? MU_NOVALUE : nKind;
}

BOOL CStockKey::GetExtAttrField(int nGroup, LPCSTR pszName, CString& strValue) const
{
    CString text;
    strValue.Empty();
    return GetExtendAttr(nGroup, text) != MU_NOVALUE && ParseExtAttr(text, pszName, strValue);
}

int CStockKey::GetExtendAttr(int nKind, CString& strText) const
{
    return FetchExtendAttr(m_attr.m_info.m_szCode, nKind, strText);
}

BOOL CStockKey::GetExtAttrIntField(int nKind, LPCSTR pszName, int& nValue) const
{
    CString value;
    if (!GetExtAttrField(nKind, pszName, value))
        return FALSE;
    value.Trim();
    char* pEnd = nullptr;
    const long parsed = strtol(value, &pEnd, 10);
    if (value.IsEmpty() || pEnd == nullptr || *pEnd != '\0')
        return FALSE;
    nValue = static_cast<int>(parsed);
    return TRUE;
}

BOOL CStockKey::ParseExtAttr(LPCSTR pszText, LPCSTR pszVersion, CString& strValue)
{
    strValue.Empty();
    if (pszText == nullptr || pszVersion == nullptr)
        return FALSE;
    CString text(pszText);
    CString name = CString(pszVersion) + "=";
    int start = 0;
    while (start <= text.GetLength()) {
        int end = text.Find(';', start);
        CString part = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
        part.Trim();
        if (part.Left(name.GetLength()).CompareNoCase(name) == 0) {
            strValue = part.Mid(name.GetLength());
            return TRUE;
        }
        if (end < 0)
            break;
        start = end + 1;
    }
    // A text without names is the value of its first version.
    if (text.Find('=') < 0 && CString(pszVersion).CompareNoCase("V1") == 0 && !text.IsEmpty()) {
        strValue = text;
        return TRUE;
    }
    return FALSE;
}

CString CStockKey::GetEMGStockTitleUnit() const
{
    return GetSymbolType() == MU_TYPE_EMG ? CString("股") : CString();
}

BOOL CStockKey::SetExchInfo()
{
    return CStockCatalog::Instance().Load();
}

BOOL CStockKey::SetSymbolTypeInfo()
{
    return CStockCatalog::Instance().Load();
}

BOOL CStockKey::SetTADataInfo()
{
    return TRUE;
}

BOOL CStockKey::AddInfoData(int nType)
{
    auto& tables = InfoTables();
    if (tables.find(nType) == tables.end())
        tables.emplace(nType, std::make_unique<CPtrArray>());
    return TRUE;
}

BOOL MuRecordChangesField(const void* pRecord, int nFieldID)
{
    if (pRecord == nullptr || nFieldID <= 0)
        return FALSE;
    const DWORD dwMask = static_cast<const ZNSymbolNotify*>(pRecord)->m_dwMask;
    for (int value = 0; value < ZNF_COUNT; ++value) {
        if ((dwMask & ZNFieldBit(value)) != 0 && FieldOf(value) == nFieldID)
            return TRUE;
    }
    return FALSE;
}

void CStockKey::RemoveInfoData(int nType)
{
    auto& tables = InfoTables();
    auto found = tables.find(nType);
    if (found == tables.end())
        return;
    FreeRows(*found->second);
    tables.erase(found);
}

BOOL CStockKey::SetInfoData(int nType)
{
    // The server changed a table: what was read of it is stale.
    auto& tables = InfoTables();
    auto found = tables.find(nType);
    if (found == tables.end())
        return FALSE;
    FreeRows(*found->second);
    return TRUE;
}

const CPtrArray* CStockKey::GetInfoArray(int nType)
{
    auto& tables = InfoTables();
    if (nType == MU_INFO_MONEYFLOW || nType == MU_INFO_PRODUCTS || nType == MU_INFO_UNDERLYINGS
        || nType == MU_INFO_BROKERS) {
        // The market's own tables, read when first asked for after a change.
        std::unique_ptr<CPtrArray>& table = tables[nType];
        if (!table)
            table = std::make_unique<CPtrArray>();
        if (table->IsEmpty() && nType == MU_INFO_MONEYFLOW)
            MuFillMoneyFlowTable(*table);
        else if (table->IsEmpty() && nType == MU_INFO_UNDERLYINGS)
            MuFillUnderlyingTable(*table);
        else if (table->IsEmpty() && nType == MU_INFO_BROKERS)
            MuFillBrokerTable(*table);
        else if (table->IsEmpty())
            MuFillProductTable(*table);
    } else if (MuIsInfoList(nType)) {
        // The lists the program asked for, once the market has them.
        auto asked = tables.find(nType);
        if (asked != tables.end() && asked->second->IsEmpty())
            MuFillInfoList(nType, *asked->second);
    }
    auto found = tables.find(nType);
    return found == tables.end() ? nullptr : found->second.get();
}

BOOL CStockKey::GetInfoStringArray(int nType, LPCSTR pszCode, const CStringArray** ppValues, LPCSTR, int)
{
    if (ppValues == nullptr)
        return FALSE;
    *ppValues = nullptr;
    const CPtrArray* rows = GetInfoArray(nType);
    if (rows == nullptr || pszCode == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < rows->GetSize(); i++) {
        const CStringArray* row = static_cast<const CStringArray*>(rows->GetAt(i));
        if (row->GetSize() > 2 && row->GetAt(2) == pszCode) {
            *ppValues = row;
            return TRUE;
        }
    }
    return FALSE;
}

void CStockKey::FreeInfoData()
{
    for (auto& table : InfoTables())
        FreeRows(*table.second);
    InfoTables().clear();
}

void CStockKey::FreeTADataInfo() {}
void CStockKey::FreeSymbolTypeInfo() {}

void CStockKey::FreeExchInfo()
{
    CStockCatalog::Instance().Free();
}

BOOL CStockKey::IsRowList(int nList) const
{
    // A ranking's entries come as rows in the list trades have elsewhere.
    return IsNumberedList(nList) || (nList == MU_TICKLIST_TRADES && GetSubType() == MU_SUBTYPE_RANK);
}

BOOL CStockKey::IsNumberedList(int nList)
{
    switch (nList) {
    case MU_TICKLIST_TRADES:
    case MU_TICKLIST_TOTALS:
    case MU_TICKLIST_MINUTES:
    case MU_TICKLIST_MINTICKS:
    case MU_TICKLIST_AVERAGE:
    case MU_TICKLIST_ODDMATCH:
    case MU_TICKLIST_ODDSIMULATE:
    case MU_TICKLIST_ODDPRICE:
    case MU_TICKLIST_ODDDIF:
        return FALSE;
    default:
        return nList > 0 && nList < 64;
    }
}

void CStockKey::FetchList(int nList)
{
    if (nList == MU_TICKLIST_SINGLEPRICE) {
        // The rows come by their pages; the held ones stay.
        FetchPage(nList, GetTickCurrentIndex(nList), 0);
        return;
    }
    CString id;
    ZNListRow* rows = nullptr;
    int count = 0;
    if (GetID(id, 0) <= 0 || !ZNGetTickList(id, nList, &rows, &count))
        return;
    std::vector<ZNListRow> fetched(rows, rows + count);
    ZNFreeBuffer(rows);
    std::vector<ZNListRow>& held = m_lists[nList];
    const BOOL bSame = held.size() == fetched.size()
        && (fetched.empty() || memcmp(held.data(), fetched.data(), fetched.size() * sizeof(ZNListRow)) == 0);
    if (bSame)
        return;
    held.swap(fetched);
    m_nTickUpdated |= ListBit(nList);
    if (nList == ZN_TICKLIST_DEPTH)
        SumDepth();
}

void CStockKey::FetchPage(int nList, int nFirst, int nCount)
{
    CString id;
    ZNListRow* rows = nullptr;
    int count = 0;
    int total = 0;
    if (GetID(id, 0) <= 0 || !ZNGetTickListPage(id, nList, nFirst, nCount, &rows, &count, &total))
        return;
    // A row not fetched yet keeps its place in the order given.
    ZNListRow place = {};
    place.m_nCount = 1;
    place.m_nFields[0] = MU_FIELD_TICKPOS;
    std::vector<ZNListRow>& held = m_lists[nList];
    held.resize(static_cast<size_t>(total), place);
    const int from = std::clamp(nFirst, 0, total);
    for (int i = 0; i < count && from + i < total; ++i)
        held[static_cast<size_t>(from + i)] = rows[i];
    ZNFreeBuffer(rows);
    m_nTickUpdated |= ListBit(nList);
}

void CStockKey::FetchNamedLists(int nKind, const ZNSymbolNotify& record)
{
    if (nKind == ZNS_SymbolTickListChange) {
        const int nList = record.m_rebuilt.m_nList;
        if (m_lists.count(nList) != 0 && nList == MU_TICKLIST_SINGLEPRICE)
            FetchPage(nList, record.m_rebuilt.m_nFirst - 1, record.m_rebuilt.m_nCount);
        else if (m_lists.count(nList) != 0)
            FetchList(nList);
        return;
    }
    if (nKind != ZNS_SymbolChange && nKind != ZNS_SymbolTick)
        return;
    for (int i = 0; i < record.m_lists.m_nCount; ++i) {
        if (m_lists.count(record.m_lists.m_nLists[i]) != 0)
            FetchList(record.m_lists.m_nLists[i]);
    }
}

void CStockKey::SumDepth()
{
    long long sums[2] = {0, 0};
    BOOL bAny[2] = {FALSE, FALSE};
    const auto depth = m_lists.find(ZN_TICKLIST_DEPTH);
    if (depth != m_lists.end() && !depth->second.empty()) {
        for (int i = 0; i < static_cast<int>(depth->second.size()); ++i) {
            const int side = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_BOOKSIDE) == '1' ? 1 : 0;
            const int volume = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_TICKVOL);
            if (volume != MU_NOVALUE) {
                sums[side] += volume;
                bAny[side] = TRUE;
            }
        }
    } else {
        for (int level = 0; level < MU_BOOK_LEVELS; ++level) {
            const int volumes[2] = {GetField(MU_FIELD_BIDVOL1 + level), GetField(MU_FIELD_ASKVOL1 + level)};
            for (int side = 0; side < 2; ++side) {
                if (volumes[side] != MU_NOVALUE) {
                    sums[side] += volumes[side];
                    bAny[side] = TRUE;
                }
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        const long long sum = std::min<long long>(sums[side], 0x7fffffff);
        SetField(MU_FIELD_BIDSUM + side, bAny[side] ? static_cast<int>(sum) : MU_NOVALUE);
    }
    FillDeepLevels();
}

BOOL CStockKey::IsDeepBookSymbol() const
{
    return HasAttr() && GetSymbolType() == ZN_SYMTYPE_FOREIGN && GetSubType() == 0
        && (GetExchID() == ZN_EXCH_SSE || GetExchID() == ZN_EXCH_SZSE);
}

void CStockKey::FillDeepLevels()
{
    const int nDeepBid = 231;
    const int nDeepAsk = 241;
    const int nExtraPrice = 251;
    const int nExtraVolume = 259;
    const int nDeep = ZN_DEPTH_LEVELS - MU_BOOK_LEVELS;
    for (int side = 0; side < 2; ++side) {
        const int nFirst = side == 0 ? nDeepBid : nDeepAsk;
        for (int i = 0; i < 2 * nDeep; ++i)
            SetField(nFirst + i, MU_NOVALUE);
        SetField(nExtraPrice + side, MU_NOVALUE);
        SetField(nExtraVolume + side, MU_NOVALUE);
    }
    const auto depth = m_lists.find(ZN_TICKLIST_DEPTH);
    if (depth == m_lists.end())
        return;
    int nLevel[2] = {0, 0};
    int nHeaviest[2] = {0, 0};
    for (int i = 0; i < static_cast<int>(depth->second.size()); ++i) {
        const int side = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_BOOKSIDE) == '1' ? 1 : 0;
        const int nPrice = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_LAST);
        const int nVolume = GetListField(ZN_TICKLIST_DEPTH, i, MU_FIELD_TICKVOL);
        const int k = nLevel[side]++;
        if (k >= MU_BOOK_LEVELS && k < ZN_DEPTH_LEVELS) {
            // 231 to 235 the bid's prices and 236 to 240 its volumes; the ask's from 241.
            const int nFirst = side == 0 ? nDeepBid : nDeepAsk;
            SetField(nFirst + k - MU_BOOK_LEVELS, nPrice);
            SetField(nFirst + nDeep + k - MU_BOOK_LEVELS, nVolume);
        }
        if (nVolume != MU_NOVALUE && nVolume > nHeaviest[side]) {
            nHeaviest[side] = nVolume;
            SetField(nExtraPrice + side, nPrice);
            SetField(nExtraVolume + side, nVolume);
        }
    }
}

int CStockKey::GetListField(int nList, int nIndex, int nFieldID) const
{
    const auto list = m_lists.find(nList);
    if (list == m_lists.end() || nIndex < 0 || nIndex >= static_cast<int>(list->second.size()))
        return MU_NOVALUE;
    const ZNListRow& row = list->second[static_cast<size_t>(nIndex)];
    for (int i = 0; i < row.m_nCount && i < ZN_LISTROW_FIELDS; ++i) {
        if (row.m_nFields[i] != nFieldID)
            continue;
        const int value = row.m_nValues[i];
        // A ranking's rows hold its members' prices, not its own.
        const BOOL bOwnPrice = GetSubType() != ZN_SUBTYPE_RANK
            && (nFieldID == MU_FIELD_LAST || nFieldID == MU_FIELD_BID || nFieldID == MU_FIELD_ASK);
        return value != ZN_NOVALUE && bOwnPrice ? value * m_nFactor : value;
    }
    return MU_NOVALUE;
}

int CStockKey::GetListFieldString(int nList, int nIndex, int nFieldID, CString& strText) const
{
    const int value = GetListField(nList, nIndex, nFieldID);
    if (nFieldID == MU_FIELD_TICKMARK) {
        // Up to four characters, packed from the low byte up.
        strText.Empty();
        for (int shift = 0; value != MU_NOVALUE && shift < 32; shift += 8) {
            const char c = static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xff);
            if (c == '\0')
                break;
            strText += c;
        }
        return value;
    }
    if (value == MU_NOVALUE)
        strText = "--";
    else if (nFieldID == MU_FIELD_SIDE || nFieldID == MU_FIELD_BOOKSIDE)
        strText = value > 0 && value < 128 ? CString(static_cast<char>(value)) : CString();
    else if (nFieldID == MU_FIELD_TIME || nFieldID == MU_FIELD_ORDERTIME)
        strText = TimeText(value);
    else if (IsPriceField(nFieldID))
        strText = FormatPrice(value);
    else
        strText.Format("%d", value);
    return value;
}
