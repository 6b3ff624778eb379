/*
 * Answers a stock key's requests for its day tables. UpdateDBData takes a table type and an
 * optional key text, makes the entry in m_dbTables and has a filler write its items, dates or text
 * block; the getters then read that entry. The fillers draw on symbol relations, stored daily and
 * minute bars, and the key's own fields. UpdateDBData leaves an existing entry as it is, so a
 * table must be erased with ReleaseDBData or RemoveDBDataType before it can be filled afresh.
 */
#include "outside/muStock/StockKey.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockCatalog.h"
#include "platform/core/MarkupText.h"
#include "outside/muStock/muStockTickTables.h"
#include "outside/simmarket/SimPriceLevels.h"

#include <cstring>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// The tables a key fills from the quote server's listing at once: they hold
// for the day, so no notification follows.

namespace {

const int kRelatedTable = 35;
const int kDailyCloses = 16;
// The longest average, over 60 days, needs this many bars; with fewer it gets no item.
const int kPriceLevelDays = 60;
const int kStoredDays = 5;
// Minutes enough for the stored days' longest sessions.
const int kStoredMinutes = kStoredDays * 400;
// Enough closes for the longest average the quote boards take.
const int kDailyCloseCount = 20;
const int kAttributeBlock = 15;
const int kMemberTable = 37;
// The members as a sub-index lists them; the market keeps no sub-indices of
// its own, so an index answers with its members.
const int kSubIndexMemberTable = 38;
const int kMemberRelation = 1;
const int kComparisonRelation = 3;
const int kDerivativeRelation = 4;
const int kRelationIDSize = 19;

// The codes of a relation of the symbol, comma-separated.
CString RelatedCodes(LPCSTR pszCode, int nRelation)
{
    CString strCodes;
    ZNHANDLE hSymbol = ZNGetSymbol(pszCode);
    // Without a handle there is nothing to release, and the caller gets empty text.
    if (hSymbol == 0)
        return strCodes;
    char* pIDs = nullptr;
    int nCount = 0;
    if (ZNGetSymbolRelationID(hSymbol, nRelation, &pIDs, &nCount)) {
        for (int i = 0; i < nCount; ++i) {
            // The IDs lie end to end in slots of 19 bytes, so the third starts at byte 38. The
            // length is passed because a slot need not end in a zero; the padding on the right is
            // then trimmed.
            CString strID(pIDs + i * kRelationIDSize, kRelationIDSize);
            strID.TrimRight();
            if (strID.IsEmpty())
                continue;
            if (!strCodes.IsEmpty())
                strCodes += ',';
            strCodes += strID;
        }
        ZNFreeBuffer(pIDs);
    }
    // The handle is released whether or not the relation was found; the ID buffer is freed only
    // after a successful call.
    ZNReleaseSymbol(hSymbol);
    return strCodes;
}

// The stock's named levels (code, price as the key's text) from the days
// before the market's day and its limits; Hong Kong stocks have no limits.
std::vector<std::pair<CString, CString>> PriceLevelItems(const CStockKey& key)
{
    std::vector<std::pair<CString, CString>> items;
    CString strID;
    key.GetID(strID, 0);
    ZNHistBar* pBars = nullptr;
    int nCount = 0;
    if ((key.GetSymbolType() != MU_TYPE_STOCK && key.GetSymbolType() != MU_TYPE_HKSTOCK)
        || !ZNGetHistory(strID, ZN_HIST_DAYS, -1, 0, 0, kPriceLevelDays, TRUE, TRUE, &pBars, &nCount) || pBars == nullptr)
        return items;
    // The bars are copied so that the server's buffer can be freed at once, before the levels are
    // worked out.
    std::vector<ZNHistBar> bars(pBars, pBars + nCount);
    ZNFreeBuffer(pBars);
    int values[SIM_LEVEL_COUNT];
    std::fill(std::begin(values), std::end(values), 0);
    // Averages the last nDays closes, adding half the divisor to round to the nearest unit: a sum
    // of 503 over 5 days gives (503 + 2) / 5 = 101. With fewer bars than days it returns 0, which
    // the loop at the end drops.
    auto mean = [&bars](int nDays) {
        if (static_cast<int>(bars.size()) < nDays)
            return 0;
        long long nSum = 0;
        for (size_t i = bars.size() - static_cast<size_t>(nDays); i < bars.size(); ++i)
            nSum += bars[i].m_nClose;
        return static_cast<int>((nSum + nDays / 2) / nDays);
    };
    if (!bars.empty()) {
        // The bars run from oldest to newest, so the last one is the day before the market's day.
        values[SIM_LEVEL_PREVCLOSE] = bars.back().m_nClose;
        values[SIM_LEVEL_PREVHIGH] = bars.back().m_nHigh;
        values[SIM_LEVEL_PREVLOW] = bars.back().m_nLow;
        // With 60 bars the window starts at index 40; with 20 or fewer it takes them all, so the
        // 20-day high and low exist even on a short history, unlike the averages.
        const size_t nFrom = bars.size() > 20 ? bars.size() - 20 : 0;
        values[SIM_LEVEL_HIGH20] = bars[nFrom].m_nHigh;
        values[SIM_LEVEL_LOW20] = bars[nFrom].m_nLow;
        for (size_t i = nFrom; i < bars.size(); ++i) {
            values[SIM_LEVEL_HIGH20] = std::max(values[SIM_LEVEL_HIGH20], bars[i].m_nHigh);
            values[SIM_LEVEL_LOW20] = std::min(values[SIM_LEVEL_LOW20], bars[i].m_nLow);
        }
    }
    values[SIM_LEVEL_MA5] = mean(5);
    values[SIM_LEVEL_MA20] = mean(20);
    values[SIM_LEVEL_MA60] = mean(60);
    values[SIM_LEVEL_LIMITUP] = key.GetField(MU_FIELD_LIMITUP);
    values[SIM_LEVEL_LIMITDOWN] = key.GetField(MU_FIELD_LIMITDOWN);
    for (int i = 0; i < SIM_LEVEL_COUNT; ++i) {
        // A level that could not be worked out is still 0, and a limit the stock lacks may be
        // MU_NOVALUE. Neither gets an item, so readers must go by the code and not by the
        // position.
        if (values[i] <= 0 || values[i] == MU_NOVALUE)
            continue;
        CString strPrice;
        // The level is formatted as a last price, whatever field it came from, so that all the
        // levels read alike.
        key.GetFieldString(MU_FIELD_LAST, values[i], strPrice, 0);
        items.emplace_back(SimPriceLevelNames()[i].m_pszCode, strPrice);
    }
    return items;
}

// The volume at each price over the stored days, as the items' texts
// (price, volume, upper, lower); *pnDate the newest of those days.
std::vector<std::pair<CString, CString>> StoredPriceVolume(const CStockKey& key, int* pnDate)
{
    std::vector<std::pair<CString, CString>> items;
    CString strID;
    key.GetID(strID, 0);
    ZNHistBar* pBars = nullptr;
    int nCount = 0;
    if (!ZNGetHistory(strID, ZN_HIST_MINUTES, -1, 0, 0, kStoredMinutes, TRUE, TRUE, &pBars, &nCount) || pBars == nullptr)
        return items;
    // The map adds up bars that closed at the same price and keeps the prices sorted, so the items
    // come out from the lowest price to the highest. The sums are 64-bit because many bars can add
    // to one price.
    std::map<int, long long> volumes;
    int nDays = 0;
    int nDay = 0;
    for (int i = nCount - 1; i >= 0; --i) {
        // The walk goes back from the newest bar. nDay starts at 0, so the first bar opens day
        // one, and the first bar of a sixth date ends the loop before it is counted in.
        if (pBars[i].m_nDate != nDay && ++nDays > kStoredDays)
            break;
        nDay = pBars[i].m_nDate;
        // A bar's whole volume is booked at its close. Bars without a price or volume add nothing,
        // but their date still counts as one of the five days.
        if (pBars[i].m_nClose > 0 && pBars[i].m_nVolume > 0)
            volumes[pBars[i].m_nClose] += pBars[i].m_nVolume;
    }
    if (nCount > 0)
        *pnDate = pBars[nCount - 1].m_nDate;
    ZNFreeBuffer(pBars);
    const int nUnit = key.GetField(MU_FIELD_MULTIPLIER);
    // A missing, zero or negative multiplier counts as 1. With a multiplier of 1000, a summed
    // volume of 25 is written as 25000.
    const long long nScale = nUnit > 0 && nUnit != MU_NOVALUE ? nUnit : 1;
    for (const auto& [nPrice, nVolume] : volumes) {
        CString strPrice;
        key.GetFieldString(MU_FIELD_LAST, nPrice, strPrice, 0);
        CString strVolume;
        strVolume.Format("%lld", nVolume * nScale);
        items.emplace_back(strPrice, strVolume);
    }
    return items;
}

// Turns minutes counted from midnight into hours and minutes: 570 gives 09:30. Hours do not wrap
// at 24, so 1500 gives 25:00.
CString MinutesText(int nMinutes)
{
    CString strText;
    strText.Format("%02d:%02d", nMinutes / 60, nMinutes % 60);
    return strText;
}

// A value from the quote server goes into the page as text.
CString Row(LPCSTR pszName, const CString& strValue)
{
    CString strRow;
    strRow.Format("<tr><td>%s</td><td>%s</td></tr>", pszName, static_cast<LPCSTR>(EscapeMarkupText(strValue)));
    return strRow;
}

} // namespace

// Adds the item marked "1" with the codes of relation 4. Symbols of a type other than 2 get the
// item too, with empty codes, so the comparison item keeps its place as the second.
void CStockKey::FillDerivatives(CDBTable& table)
{
    CString strID;
    GetID(strID, 0);
    const CString strCodes = GetSymbolType() == 2 ? RelatedCodes(strID, kDerivativeRelation) : CString();
    auto pItem = std::make_unique<CStringArray>();
    pItem->Add("1");
    pItem->Add(strCodes);
    table.m_items.push_back(std::move(pItem));
}

// Adds the item marked "2" with the codes of relation 3, for symbols of every type; no related
// symbols means empty codes, not a missing item.
void CStockKey::FillComparison(CDBTable& table)
{
    CString strID;
    GetID(strID, 0);
    auto pItem = std::make_unique<CStringArray>();
    pItem->Add("2");
    pItem->Add(RelatedCodes(strID, kComparisonRelation));
    table.m_items.push_back(std::move(pItem));
}

// Writes one close per item, newest first, by walking the bars backwards: item 0 is the latest
// stored close. The table's date is that of the same newest bar.
void CStockKey::FillDailyCloses(CDBTable& table)
{
    CString strID;
    GetID(strID, 0);
    ZNHistBar* pBars = nullptr;
    int nCount = 0;
    if (!ZNGetHistory(strID, ZN_HIST_DAYS, -1, 0, 0, kDailyCloseCount, TRUE, TRUE, &pBars, &nCount) || pBars == nullptr)
        return;
    for (int i = nCount - 1; i >= 0; --i) {
        CString strClose;
        GetFieldString(MU_FIELD_LAST, pBars[i].m_nClose, strClose, 0);
        auto pItem = std::make_unique<CStringArray>();
        pItem->Add(strClose);
        table.m_items.push_back(std::move(pItem));
    }
    if (nCount > 0)
        table.m_nDate = pBars[nCount - 1].m_nDate;
    ZNFreeBuffer(pBars);
}

// Gives Hong Kong stocks three items of lender, ratio and action word; other types get an empty
// table. Each item's date goes to m_dates in the same step, because GetDBItemDateAt finds it by
// the item's index.
void CStockKey::FillCreditRates(CDBTable& table)
{
    static const char* const kLenders[] = {"滙豐銀行", "中銀香港", "恒生銀行"};
    CString strID;
    GetID(strID, 0);
    ZNHistBar* pBars = nullptr;
    int nCount = 0;
    if (GetSymbolType() != MU_TYPE_HKSTOCK
        || !ZNGetHistory(strID, ZN_HIST_DAYS, -1, 0, 0, 2, TRUE, TRUE, &pBars, &nCount) || pBars == nullptr)
        return;
    // The day before's lender, then the last day's two: their ratios follow
    // the closes, so the market's seed decides them.
    for (int i = 0; i < 3 && nCount > 0; ++i) {
        // With a single bar there is no day before, so all three lenders take that bar.
        const ZNHistBar& bar = pBars[i == 0 && nCount > 1 ? nCount - 2 : nCount - 1];
        CString strRatio;
        // The close picks one of five steps and the lender's place adds 5 more: a close of 4560
        // gives 456 % 5 = 1, so the second lender gets 40 + 5 + 5 = 50. For positive closes the
        // ratio stays between 40 and 70.
        strRatio.Format("%d", 40 + static_cast<int>((bar.m_nClose / 10) % 5) * 5 + i * 5);
        auto pItem = std::make_unique<CStringArray>();
        pItem->Add(kLenders[i]);
        pItem->Add(strRatio);
        pItem->Add(i == 0 ? "調整" : "維持");
        table.m_items.push_back(std::move(pItem));
        table.m_dates.push_back(bar.m_nDate);
    }
    table.m_nDate = nCount > 0 ? pBars[nCount - 1].m_nDate : 0;
    ZNFreeBuffer(pBars);
}

// Builds the attribute page as a table of label and value. Sessions are joined into one cell, such
// as 09:30-12:00, 13:00-16:00, and each value passes through Row to be escaped.
CString CStockKey::AttributeBody() const
{
    CString strLot;
    strLot.Format("%d", GetLotSize());
    CString strSessions;
    for (const CSimSession& session : GetSessions()) {
        if (!strSessions.IsEmpty())
            strSessions += ", ";
        strSessions += MinutesText(session.m_nStart) + "-" + MinutesText(session.m_nEnd);
    }
    CString strUp;
    CString strDown;
    GetFieldString(MU_FIELD_LIMITUP, strUp);
    GetFieldString(MU_FIELD_LIMITDOWN, strDown);
    CString strID;
    GetID(strID, 0);
    return "<body><table>" + Row("代碼", strID) + Row("名稱", GetName()) +
        Row("交易所", CStockCatalog::GetExchName(GetExchID())) + Row("交易單位", strLot) + Row("漲停價", strUp) +
        Row("跌停價", strDown) + Row("交易時段", strSessions) + "</table></body>";
}

// Fills the table on the first call for a type and key text, and returns TRUE at once on later
// calls. It returns FALSE for a key without attributes or a type not served here.
BOOL CStockKey::UpdateDBData(int nType, LPCSTR pszKey)
{
    if (!HasAttr()
        || (nType != kRelatedTable && nType != kAttributeBlock && nType != kMemberTable
            && nType != kSubIndexMemberTable && nType != kDailyCloses && nType != MU_DB_PRICEVOLUME
            && nType != MU_DB_PRICEVOLUME_DAYS && nType != MU_DB_PRICELEVELS && nType != MU_DB_TRADEDATES
            && nType != MU_DB_CREDITRATES))
        return FALSE;
    // A null key text is the same as an empty one; the getters and ReleaseDBData build their
    // look-up key in the same way and must go on matching it.
    const std::pair<int, CString> id(nType, pszKey != nullptr ? pszKey : "");
    if (m_dbTables.count(id) != 0)
        return TRUE;
    // The entry exists before its filler runs. A filler that finds no data therefore leaves an
    // empty table, the call still returns TRUE, and later calls do not ask again until the table
    // is released.
    CDBTable& table = m_dbTables[id];
    if (nType == kRelatedTable) {
        FillDerivatives(table);
        FillComparison(table);
    } else if (nType == kDailyCloses) {
        FillDailyCloses(table);
    } else if (nType == MU_DB_TRADEDATES) {
        FillTradeDates(table);
    } else if (nType == MU_DB_CREDITRATES) {
        FillCreditRates(table);
    } else if (nType == MU_DB_PRICELEVELS) {
        for (const auto& [strCode, strPrice] : PriceLevelItems(*this)) {
            auto pItem = std::make_unique<CStringArray>();
            pItem->Add(strCode);
            pItem->Add(strPrice);
            table.m_items.push_back(std::move(pItem));
        }
    } else if (nType == MU_DB_PRICEVOLUME || nType == MU_DB_PRICEVOLUME_DAYS) {
        for (const auto& [strPrice, strVolume] : StoredPriceVolume(*this, &table.m_nDate)) {
            auto pItem = std::make_unique<CStringArray>();
            // Each item covers a single price, so the upper and lower bounds repeat it: the texts
            // are price, volume, price, price.
            for (const CString* pText : {&strPrice, &strVolume, &strPrice, &strPrice})
                pItem->Add(*pText);
            table.m_items.push_back(std::move(pItem));
        }
    } else if (nType == kMemberTable || nType == kSubIndexMemberTable) {
        // One item: an index's member codes, comma-separated.
        CString strID;
        GetID(strID, 0);
        auto pItem = std::make_unique<CStringArray>();
        pItem->Add(RelatedCodes(strID, kMemberRelation));
        table.m_items.push_back(std::move(pItem));
    } else {
        // Only the attribute block gets this far. A type added to the check at the top needs a
        // branch of its own, or it would be filled with this page.
        table.m_strBlock = AttributeBody();
    }
    return TRUE;
}

int CStockKey::GetDBDataDate(int nType, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    return it != m_dbTables.end() ? it->second.m_nDate : 0;
}

int CStockKey::GetDBItemCount(int nType, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    return it != m_dbTables.end() ? static_cast<int>(it->second.m_items.size()) : 0;
}

// The array returned still belongs to the table and must not be used after that table is released.
// A table not filled or an index out of range gives null.
const CStringArray* CStockKey::GetDBItemStringArrayAt(int nType, int nIndex, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    if (it == m_dbTables.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.m_items.size()))
        return nullptr;
    return it->second.m_items[static_cast<size_t>(nIndex)].get();
}

// Only the credit rates fill m_dates; items of the other tables give 0 here, even where the table
// as a whole has a date.
long CStockKey::GetDBItemDateAt(int nType, int nIndex, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    if (it == m_dbTables.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.m_dates.size()))
        return 0;
    return it->second.m_dates[static_cast<size_t>(nIndex)];
}

// An empty block counts as no data, and strBody is then left as it was.
BOOL CStockKey::GetDBBlockData(int nType, CString& strBody, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    if (it == m_dbTables.end() || it->second.m_strBlock.IsEmpty())
        return FALSE;
    strBody = it->second.m_strBlock;
    return TRUE;
}

void CStockKey::ReleaseDBData(int nType, LPCSTR pszKey)
{
    m_dbTables.erase(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
}

// Drops the tables of this type under every key text, where ReleaseDBData drops just one.
void CStockKey::RemoveDBDataType(int nType)
{
    std::erase_if(m_dbTables, [nType](const auto& table) { return table.first.first == nType; });
}
