#include "outside/ZNProxy/ZNQuoteBook.h"

#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNRecord.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The rankings' fields: the entry's code (a share's six digits as a number,
// an industry's code), its exchange, the two order figures, the amount and
// its unit, and an industry's member count.
const short kFieldCode = 1;
const short kFieldExchange = 112;
const short kFieldOwnSide = 255;
const short kFieldValue = 51;
const short kFieldAmount = 150;
const short kFieldAmountUnit = 149;
const short kFieldMembers = 256;
const short kFieldOrderTime = 258;
const short kFieldPrice = 48;
const int kAmountUnit = 100;
const int kMembersList = 28;
// A ranking is told again at most this often (milliseconds).
const LONGLONG kRankPeriod = 5000;

void AddField(ZNListRow& row, short nField, int nValue)
{
    if (row.m_nCount >= ZN_LISTROW_FIELDS)
        return;
    row.m_nFields[row.m_nCount] = nField;
    row.m_nValues[row.m_nCount] = nValue;
    ++row.m_nCount;
}

int Valid(int n)
{
    return n == ZN_NOVALUE || n < 0 ? 0 : n;
}

double Pow10(int n)
{
    double d = 1;
    while (n-- > 0)
        d *= 10;
    return d;
}

struct CEntry {
    int m_nSymbol;
    long long m_nSort;
    ZNListRow m_row;
};

void SortDown(std::vector<CEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const CEntry& a, const CEntry& b) { return a.m_nSort > b.m_nSort; });
}

} // namespace

BOOL CZNQuoteBook::IsRankList(int nSymbol, int nList) const
{
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    return !instrument.m_strRank.IsEmpty()
        && (nList == ZN_TICKLIST_TRADES || (nList == kMembersList && instrument.m_strRank == "industry"));
}

void CZNQuoteBook::GetRankRows(int nSymbol, int nList, std::vector<ZNListRow>& rows)
{
    const CSimInstrument& rank = m_feed.Market().GetInstrument(nSymbol);
    if (rank.m_strRank.Find("cancel") >= 0) {
        GetCancelRows(rank, rows);
        return;
    }
    const BOOL bBid = rank.m_strRank == "bid";
    const BOOL bIndustry = rank.m_strRank == "industry";
    // Each member's order figures and its day's turnover in hundredths of
    // ten thousands of the currency.
    std::vector<CEntry> members;
    for (int nMember : rank.m_members) {
        const CSimInstrument& share = m_feed.Market().GetInstrument(nMember);
        const int* values = Started(nMember).m_values;
        long long nBids = 0;
        long long nAsks = 0;
        double dOwnAmount = 0;
        for (int level = 0; level < ZN_BOOK_LEVELS; ++level) {
            const int nBid = Valid(values[ZNF_BIDVOL1 + level]);
            const int nAsk = Valid(values[ZNF_ASKVOL1 + level]);
            nBids += nBid;
            nAsks += nAsk;
            const int nVolume = bBid ? nBid : nAsk;
            dOwnAmount += Valid(values[(bBid ? ZNF_BID1 : ZNF_ASK1) + level]) / Pow10(share.m_nDecimals) * nVolume;
        }
        const double dTurnover = Valid(values[ZNF_PRICE]) / Pow10(share.m_nDecimals) * Valid(values[ZNF_TOTALVOLUME]);
        CEntry entry = {nMember, 0, {}};
        AddField(entry.m_row, kFieldCode, std::atoi(share.m_strCode));
        AddField(entry.m_row, kFieldExchange, ZNExchangeNumber(share.m_strExchange));
        if (bIndustry) {
            entry.m_nSort = static_cast<long long>(dTurnover / 100);
            AddField(entry.m_row, kFieldValue, static_cast<int>(entry.m_nSort));
        } else {
            const long long nOwn = bBid ? nBids : nAsks;
            const long long nOther = bBid ? nAsks : nBids;
            const int nLot = std::max<int>(1, share.m_nLotSize);
            entry.m_nSort = nOwn;
            AddField(entry.m_row, kFieldOwnSide, static_cast<int>(nOwn / nLot));
            AddField(entry.m_row, kFieldValue, static_cast<int>(nOther / nLot));
            AddField(entry.m_row, kFieldAmount, static_cast<int>(dOwnAmount / kAmountUnit));
            AddField(entry.m_row, kFieldAmountUnit, kAmountUnit);
        }
        members.push_back(entry);
    }
    SortDown(members);
    rows.clear();
    if (!bIndustry) {
        for (const CEntry& entry : members)
            rows.push_back(entry.m_row);
        return;
    }
    // Industries by turnover; list 28 holds their members one industry after the other.
    std::map<CString, CEntry> industries;
    for (const CEntry& entry : members) {
        const CString& code = m_feed.Market().GetInstrument(entry.m_nSymbol).m_strIndustry;
        CEntry& industry = industries.try_emplace(code, CEntry {0, 0, {}}).first->second;
        industry.m_nSort += entry.m_nSort;
        ++industry.m_nSymbol;
    }
    std::vector<std::pair<CString, CEntry>> ordered(industries.begin(), industries.end());
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const auto& a, const auto& b) { return a.second.m_nSort > b.second.m_nSort; });
    for (const auto& [code, industry] : ordered) {
        if (nList == ZN_TICKLIST_TRADES) {
            ZNListRow row = {};
            AddField(row, kFieldCode, std::atoi(code));
            AddField(row, kFieldValue, static_cast<int>(industry.m_nSort));
            AddField(row, kFieldMembers, industry.m_nSymbol);
            rows.push_back(row);
            continue;
        }
        for (const CEntry& entry : members)
            if (m_feed.Market().GetInstrument(entry.m_nSymbol).m_strIndustry == code)
                rows.push_back(entry.m_row);
    }
}

// The order/cancel rankings stand in with what the book shows of withdrawn
// orders: the accumulated one ("acccancel") the side's volume queued behind
// its best price, the single one ("cancel") its largest level with the
// level's price and the time of the book; in lots, largest first.
void CZNQuoteBook::GetCancelRows(const CSimInstrument& rank, std::vector<ZNListRow>& rows)
{
    const BOOL bBid = rank.m_strRank.Right(3) == "bid";
    const BOOL bSingle = rank.m_strRank.Left(6) == "cancel";
    std::vector<CEntry> members;
    for (int nMember : rank.m_members) {
        const CSimInstrument& share = m_feed.Market().GetInstrument(nMember);
        const int* values = Started(nMember).m_values;
        const int nLot = std::max<int>(1, share.m_nLotSize);
        const int nVolume1 = bBid ? ZNF_BIDVOL1 : ZNF_ASKVOL1;
        const int nPrice1 = bBid ? ZNF_BID1 : ZNF_ASK1;
        long long nBehind = 0;
        int nLargest = 0;
        int nAt = 0;
        for (int level = 0; level < ZN_BOOK_LEVELS; ++level) {
            const int nVolume = Valid(values[nVolume1 + level]);
            if (level > 0)
                nBehind += nVolume;
            if (nVolume > nLargest) {
                nLargest = nVolume;
                nAt = level;
            }
        }
        CEntry entry = {nMember, bSingle ? nLargest : nBehind, {}};
        AddField(entry.m_row, kFieldCode, std::atoi(share.m_strCode));
        AddField(entry.m_row, kFieldExchange, ZNExchangeNumber(share.m_strExchange));
        AddField(entry.m_row, kFieldValue, static_cast<int>(entry.m_nSort / nLot));
        if (bSingle) {
            const int t = Valid(values[ZNF_TIME]);
            AddField(entry.m_row, kFieldOrderTime, t / 10000 * 3600 + t / 100 % 100 * 60 + t % 100);
            AddField(entry.m_row, kFieldPrice, Valid(values[nPrice1 + nAt]));
        }
        members.push_back(entry);
    }
    SortDown(members);
    rows.clear();
    for (const CEntry& entry : members)
        rows.push_back(entry.m_row);
}

void CZNQuoteBook::NotifyRanks(int nMember, LONGLONG nTime)
{
    if (m_ranksOf.empty()) {
        m_ranksOf.resize(m_quotes.size());
        for (int i = 0; i < static_cast<int>(m_quotes.size()); ++i)
            if (!m_feed.Market().GetInstrument(i).m_strRank.IsEmpty())
                for (int nShare : m_feed.Market().GetInstrument(i).m_members)
                    m_ranksOf[static_cast<size_t>(nShare)].push_back(i);
    }
    if (nMember < 0 || nMember >= static_cast<int>(m_ranksOf.size()))
        return;
    for (int nRank : m_ranksOf[static_cast<size_t>(nMember)]) {
        LONGLONG& last = m_rankTold[nRank];
        if (!m_subscriptions.IsSubscribed(nRank) || (last != 0 && nTime - last < kRankPeriod))
            continue;
        last = nTime;
        Started(nRank).m_values[ZNF_TIME] = ZNHhmmss(nTime);
        NotifySymbol(ZNS_SymbolTick, nRank, ZNFieldBit(ZNF_TIME), ZN_NOVALUE, ZN_TICKLIST_TRADES);
    }
}
