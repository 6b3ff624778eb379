/*
 * Answers requests for history bars, ticks and minute figures from caches kept per frequency.
 * Ticks, one-minute bars and days are read from the quote server backwards, as far as a request
 * needs, while longer bars are folded from the whole minute or day history. Select turns an anchor
 * and a count into an index range, and the public getters copy that range out for the caller. The
 * current day's minute bars take a separate path with caches of their own. A change to a base
 * series drops the bars folded from it as well.
 */
#include "outside/muStock/TAStockKey.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/TAPeriods.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimDataSeries.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

const int kTick = 1;
const int kMinute = 2;
const int kDay = 8;
// Ticks and minutes read from the quote server at least at a time. Days are
// read as asked: an index's or a contract's day is built from its members' or
// its underlying's minutes, so a chart of a few months must not build years.
const int kReadAtOnce = 1000;
// The data series of the traded volume by side.
const int kSideVolumeType = 11;

// The bar passed in must be the later one: the open stays that of the first bar and the close
// becomes that of the last.
void Widen(MUHistData& into, const MUHistData& bar)
{
    into.lHigh = std::max(into.lHigh, bar.lHigh);
    into.lLow = std::min(into.lLow, bar.lLow);
    into.lClose = bar.lClose;
    into.dVolume += bar.dVolume;
}

// Minutes kept as one-minute bars fold into span-minute bars stamped with
// their first minute.
void FoldMinutes(const std::vector<MUHistData>& minutes, const std::vector<CSimSession>& sessions, int nSpan,
    std::vector<MUHistData>& bars)
{
    for (const MUHistData& minute : minutes) {
        const int time = MuHhmmssOfMinute(MuBucketStart(sessions, MuMinuteOfHhmmss(minute.lTime), nSpan));
        // Only the last bar is compared, so the minutes must come in time order. With a span of 5
        // and a session from 08:45, the minutes 08:45 to 08:49 become one bar stamped 84500.
        if (!bars.empty() && bars.back().lDate == minute.lDate && bars.back().lTime == time) {
            Widen(bars.back(), minute);
            continue;
        }
        // Taken before push_back, after which back() is the new bar itself. The serial restarts at
        // 0 on each new date.
        const BOOL bSameDay = !bars.empty() && bars.back().lDate == minute.lDate;
        bars.push_back(minute);
        bars.back().lTime = time;
        bars.back().lSeq = bSameDay ? bars[bars.size() - 2].lSeq + 1 : 0;
    }
}

// Days fold into periods dated by their last trading day.
void FoldDays(const std::vector<MUHistData>& days, int nFreq, std::vector<MUHistData>& bars)
{
    LONG period = 0;
    for (const MUHistData& day : days) {
        const LONG of = MuPeriodOf(nFreq, day.lDate);
        // The empty test keeps the initial period of 0 from being taken for a real one.
        if (!bars.empty() && of == period) {
            Widen(bars.back(), day);
            bars.back().lDate = day.lDate;
            bars.back().lTradeDate = day.lTradeDate;
            continue;
        }
        period = of;
        bars.push_back(day);
    }
}

// A bar against an anchor, by the fields its frequency orders by.
int Compare(int nKind, const MUHistData& bar, int nDate, int nTime, int nSeq)
{
    if (bar.lDate != nDate)
        return bar.lDate < nDate ? -1 : 1;
    if (nKind == kDay)
        return 0;
    if (bar.lTime != nTime)
        return bar.lTime < nTime ? -1 : 1;
    // A serial of -1 stands for every tick of that time. With serials 0, 1 and 2 at the anchor
    // time, -1 finds all three equal, while an anchor serial of 1 puts them before, at and after
    // it.
    if (nKind == kMinute || nSeq == -1 || bar.lSeq == nSeq)
        return 0;
    return bar.lSeq < nSeq ? -1 : 1;
}


const std::vector<MUMinTick>& NoMinTicks()
{
    // Static, because GetMinTickData returns a reference to it.
    static const std::vector<MUMinTick> none;
    return none;
}

} // namespace

CTAStockKey::CTAStockKey() = default;

CTAStockKey::~CTAStockKey() = default;

int CTAStockKey::beta_From(int nFreq)
{
    if (nFreq == kTick)
        return kTick;
    // Must precede the range test below: 14 is a fifteen-minute frequency, yet lies between 8 and
    // 17.
    if (GetMinuteSpan(nFreq) > 0)
        return kMinute;
    return nFreq >= kDay && nFreq <= 17 ? kDay : 0;
}

int CTAStockKey::GetMinuteSpan(int nFreq)
{
    switch (nFreq) {
    case 2: return 1;
    case 3: return 3;
    case 4: return 5;
    case 5: return 10;
    case 6: return 30;
    case 7: return 60;
    case 14: return 15;
    // Zero doubles as the answer that a frequency is not made of minutes; callers test for it.
    default: return 0;
    }
}

BOOL CTAStockKey::ReadOlder(int nKind, CHistory& history, int nCount) const
{
    CString code;
    if (GetID(code, 0) == 0)
        return FALSE;
    ZNHistBar* bars = nullptr;
    int count = 0;
    // With nothing held, a date of -1 asks for the newest bars. Otherwise the oldest bar held is
    // the anchor, so each read carries on where the last one stopped.
    const BOOL bNewest = history.m_bars.empty();
    const MUHistData oldest = bNewest ? MUHistData() : history.m_bars.front();
    if (!ZNGetHistory(code, nKind, bNewest ? -1 : oldest.lDate, oldest.lTime, oldest.lSeq, nCount, TRUE, FALSE, &bars,
            &count) || count == 0) {
        // Reached for an empty answer as well as for a failed call, so the buffer is freed in both
        // cases.
        ZNFreeBuffer(bars);
        return FALSE;
    }
    const int factor = GetPriceFactor();
    std::vector<MUHistData> older(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const ZNHistBar& from = bars[i];
        MUHistData& bar = older[static_cast<size_t>(i)];
        memset(&bar, 0, sizeof(bar));
        bar.lDate = from.m_nDate;
        bar.lTradeDate = from.m_nDate;
        bar.lTime = from.m_nTime;
        bar.lSeq = from.m_nSerial;
        bar.dVolume = static_cast<double>(from.m_nVolume);
        bar.lOpen = from.m_nOpen * factor;
        bar.lHigh = from.m_nHigh * factor;
        bar.lLow = from.m_nLow * factor;
        bar.lClose = from.m_nClose * factor;
    }
    ZNFreeBuffer(bars);
    // Older bars go in front to keep the vector ascending. This shifts every index, so positions
    // found before a read no longer hold.
    history.m_bars.insert(history.m_bars.begin(), older.begin(), older.end());
    return TRUE;
}

CTAStockKey::CHistory& CTAStockKey::History(int nFreq)
{
    auto found = m_history.find(nFreq);
    if (found != m_history.end())
        return found->second;
    // Built in a local and stored last, because Whole calls back into History for the base
    // frequency and adds that entry first.
    CHistory history;
    CString code;
    // For the base frequencies only the count and last date are fetched here; the bars stay empty
    // until ReadOlder is called.
    if (nFreq == kTick || nFreq == kMinute || nFreq == kDay) {
        if (GetID(code, 0) == 0 || !ZNGetHistoryInfo(code, nFreq, &history.m_nTotal, nullptr, &history.m_nLastDate))
            history.m_nTotal = 0;
    } else if (GetMinuteSpan(nFreq) > 0) {
        FoldMinutes(Whole(kMinute), GetSessions(), GetMinuteSpan(nFreq), history.m_bars);
    } else if (MuIsPeriod(nFreq)) {
        FoldDays(Whole(kDay), nFreq, history.m_bars);
    }
    if (history.IsWhole()) {
        history.m_nTotal = static_cast<int>(history.m_bars.size());
        history.m_nLastDate = history.m_bars.empty() ? 0 : history.m_bars.back().lDate;
    }
    return m_history.emplace(nFreq, std::move(history)).first->second;
}

const std::vector<MUHistData>& CTAStockKey::Whole(int nFreq)
{
    CHistory& history = History(nFreq);
    while (!history.IsWhole()) {
        // If the server yields less than the total it announced, the bars held become the total.
        // Without that the loop would ask for the same missing bars forever.
        if (!ReadOlder(nFreq, history, history.m_nTotal - static_cast<int>(history.m_bars.size())))
            history.m_nTotal = static_cast<int>(history.m_bars.size());
    }
    return history.m_bars;
}

void CTAStockKey::Select(int nFreq, int nDate, int nTime, int nSeq, int nCount, BOOL bBackward, BOOL bInclusive,
    size_t& nFirst, size_t& nLast)
{
    CHistory& history = History(nFreq);
    const std::vector<MUHistData>& bars = history.m_bars;
    const size_t count = nCount > 0 ? static_cast<size_t>(nCount) : 0;
    const int kind = beta_From(nFreq);
    // Bars before the anchor, or up to it when it is included.
    const auto before = [&](const MUHistData& bar) {
        const int order = Compare(kind, bar, nDate, nTime, nSeq);
        // Decides on which side of the split the anchor falls. For days 1 to 4, anchor 3 and count
        // 2, backward gives 2 and 3 when inclusive, 1 and 2 when not; forward gives 3 and 4 when
        // inclusive, only 4 when not. The flags are compared with each other, so both must be
        // exactly TRUE or FALSE.
        return order < 0 || (order == 0 && bInclusive == bBackward);
    };
    const auto split = [&] {
        // A binary search, which relies on the bars being in ascending order.
        return static_cast<size_t>(std::partition_point(bars.begin(), bars.end(), before) - bars.begin());
    };
    // Older bars are read while the ones held might not hold the answer.
    while (!history.IsWhole()) {
        BOOL bHeld = FALSE;
        // For the newest bars the count alone decides. With an anchor, the oldest bar held must
        // lie strictly before it, since one equal to it could have more ticks of the same time
        // still unread. Going backward, enough bars before the anchor are needed too.
        if (nDate == -1)
            bHeld = bars.size() >= count;
        else if (!bars.empty() && Compare(kind, bars.front(), nDate, nTime, nSeq) < 0)
            bHeld = !bBackward || split() >= count;
        if (bHeld)
            break;
        // The minimum keeps a count of 0 from asking for nothing and so making no progress.
        const int nRead = std::max(static_cast<int>(count), kind == kDay ? 1 : kReadAtOnce);
        if (!ReadOlder(kind, history, nRead))
            history.m_nTotal = static_cast<int>(bars.size());
    }
    nFirst = nLast = 0;
    if (nDate == -1) {
        nLast = bars.size();
        nFirst = nLast - std::min(count, nLast);
        return;
    }
    // Searched again now that reading is over, since each read moved the bars.
    const size_t at = split();
    if (bBackward) {
        nLast = at;
        // Limiting the count first keeps the unsigned subtraction from wrapping: with 2 bars
        // before the anchor and a count of 5, the range is 0 to 2.
        nFirst = at - std::min(count, at);
    } else {
        nFirst = at;
        nLast = at + std::min(count, bars.size() - at);
    }
}

MUHistData* CTAStockKey::GetNewKData(int nFreq, int nDate, int nTime, int nSeq, int nCount, BOOL bBackward,
    BOOL bInclusive, int& nOut)
{
    size_t first = 0, last = 0;
    Select(nFreq, nDate, nTime, nSeq, nCount, bBackward, bInclusive, first, last);
    // Select has already loaded the entry, so History only looks it up here. The caller owns the
    // copy, and a failed allocation is reported as no bars.
    MUHistData* bars = MuHandOut(History(nFreq).m_bars.data() + first, last - first);
    nOut = bars != nullptr ? static_cast<int>(last - first) : 0;
    return bars;
}

int CTAStockKey::GetNewHistData(int nFreq, int nDate, int nTime, int nCount, int, MUHistData** ppOut, BOOL bBackward,
    BOOL bInclusive)
{
    if (ppOut == nullptr)
        return 0;
    int count = 0;
    *ppOut = GetNewKData(nFreq, nDate, nTime, -1, nCount, bBackward, bInclusive, count);
    return count;
}

int CTAStockKey::GetNewTickData(int nDate, int nTime, int nCount, int, MUHistTick** ppOut, BOOL bBackward,
    BOOL bInclusive)
{
    if (ppOut == nullptr)
        return 0;
    *ppOut = nullptr;
    size_t first = 0, last = 0;
    // No serial can be given, so an inclusive request takes in all ticks of the anchor time and an
    // exclusive one leaves them all out.
    Select(kTick, nDate, nTime, -1, nCount, bBackward, bInclusive, first, last);
    if (first == last)
        return 0;
    std::vector<MUHistTick> ticks(last - first);
    const std::vector<MUHistData>& bars = History(kTick).m_bars;
    for (size_t i = first; i < last; ++i) {
        MUHistTick& tick = ticks[i - first];
        memset(&tick, 0, sizeof(tick));
        tick.lDate = bars[i].lDate;
        tick.lTradeDate = bars[i].lTradeDate;
        tick.lTime = bars[i].lTime;
        tick.dVolume = bars[i].dVolume;
        tick.lSeq = bars[i].lSeq;
        // Ticks are stored as bars, with the close serving as the tick's price.
        tick.lPrice = bars[i].lClose;
    }
    *ppOut = MuHandOut(ticks.data(), ticks.size());
    return *ppOut != nullptr ? static_cast<int>(ticks.size()) : 0;
}

int CTAStockKey::GetHistDataCount(int nFreq)
{
    // For ticks, one-minute bars and days this is the server's count, not the number of bars
    // loaded; it shrinks if a read comes up short.
    return History(nFreq).m_nTotal;
}

int CTAStockKey::GetHistAckDate(int nFreq)
{
    return History(nFreq).m_nLastDate;
}




int CTAStockKey::GetNewTAMinTickData(int nKind, int nTickID, const int* pFields, int nFields, int nFreq, void** ppOut)
{
    if (ppOut != nullptr)
        *ppOut = nullptr;
    // Volume by side is worked out from the ticks below, even if a minute series exists for that
    // kind.
    if (nKind != kSideVolumeType && CSimDataSeries::HasMinutes(nKind))
        return GetSeriesMinutes(nKind, nFreq, ppOut);
    // Null when this object is not a CStockKey; the tick lists can be read only through one.
    const CStockKey* pKey = dynamic_cast<const CStockKey*>(this);
    const int span = GetMinuteSpan(nFreq);
    if (ppOut == nullptr || pKey == nullptr || pFields == nullptr || nFields < 1 || nFields > 2 ||
        (span == 0 && nFreq != kTick))
        return 0;
    // With the side as second field, the first field is summed into two columns instead. Values 5,
    // 3 and 4 with sides '1', '2' and '1' in one bar give 9 and 3.
    const bool bSides = nFields == 2 && pFields[1] == MU_FIELD_SIDE;
    const int nDate = pKey->GetEndDate();
    std::vector<TAData_2> records;
    for (int i = 0; i < pKey->GetTickCurrentIndex(nTickID); ++i) {
        const int nSecond = pKey->GetTickField(nTickID, i, MU_FIELD_TIME);
        if (nSecond == MU_NOVALUE)
            continue;
        // Tick times are in seconds and buckets in minutes: 31530 is minute 525, which, as the
        // first of its session, gives a start of 31500.
        const int nStart = span == 0 ? nSecond : MuBucketStart(GetSessions(), nSecond / 60, span) * 60;
        // Without a span each tick gets its own record. With one, ticks join the last record while
        // its start, kept in lReserved, is the same.
        if (span == 0 || records.empty() || records.back().lReserved != nStart)
            records.push_back(TAData_2{nDate, nStart, {0.0, 0.0}});
        TAData_2& record = records.back();
        const int nValue = pKey->GetTickField(nTickID, i, pFields[0]);
        if (bSides) {
            const int nSide = pKey->GetTickField(nTickID, i, MU_FIELD_SIDE);
            if (nValue != MU_NOVALUE && (nSide == '1' || nSide == '2'))
                record.dValue[nSide == '2' ? 1 : 0] += nValue;
            continue;
        }
        // These are assignments, not sums, so a bar ends up with the values of its last tick, and
        // a missing value is stored as 0.
        for (int j = 0; j < nFields; ++j) {
            const int v = j == 0 ? nValue : pKey->GetTickField(nTickID, i, pFields[j]);
            record.dValue[j] = v == MU_NOVALUE ? 0.0 : v;
        }
    }
    if (records.empty())
        return 0;
    // The record type handed out depends on nFields: TAData_2 for two fields, TAData_1 for one.
    // The caller has to read the block accordingly.
    if (nFields == 2) {
        *ppOut = MuHandOut(records.data(), records.size());
    } else {
        std::vector<TAData_1> single(records.size());
        for (size_t i = 0; i < records.size(); ++i)
            single[i] = TAData_1{records[i].lDate, records[i].lReserved, records[i].dValue[0]};
        *ppOut = MuHandOut(single.data(), single.size());
    }
    return *ppOut != nullptr ? static_cast<int>(records.size()) : 0;
}



BOOL CTAStockKey::RemoveHistDataType(int nFreq)
{
    // Bars already folded from this frequency stay cached under their own frequencies.
    return m_history.erase(nFreq) > 0;
}

void CTAStockKey::FoldMinTicks(const std::vector<MUMinTick>& minutes, int nSpan, std::vector<MUMinTick>& folded) const
{
    folded.clear();
    for (const MUMinTick& minute : minutes) {
        const int start = MuBucketStart(GetSessions(), minute.lTime / 60, nSpan) * 60;
        // Here lTime is in seconds, not hhmmss as in the history bars. The date is not compared,
        // so the input must be a single day in time order.
        if (!folded.empty() && folded.back().lTime == start) {
            MUMinTick& bar = folded.back();
            bar.lHigh = std::max(bar.lHigh, minute.lHigh);
            bar.lLow = std::min(bar.lLow, minute.lLow);
            bar.lClose = minute.lClose;
            bar.lVolume += minute.lVolume;
            continue;
        }
        folded.push_back(minute);
        folded.back().lTime = start;
        folded.back().lSeq = static_cast<int>(folded.size()) - 1;
    }
}

BOOL CTAStockKey::UpdateMinTickData(int nFreq)
{
    const int span = GetMinuteSpan(nFreq);
    if (span == 0)
        return FALSE;
    std::vector<MUMinTick> minutes;
    GetTodayMinutes(minutes);
    // GetMinTickData only reads this cache, so it shows new minutes only after this method has run
    // again.
    FoldMinTicks(minutes, span, m_minTicks[nFreq]);
    return TRUE;
}

int CTAStockKey::GetNewMinTickData(int nList, int nFreq, MUMinTick*& pItems, BOOL bNew)
{
    pItems = nullptr;
    const int span = GetMinuteSpan(nFreq);
    const CStockKey* pKey = dynamic_cast<const CStockKey*>(this);
    if (span == 0 || pKey == nullptr)
        return 0;
    std::vector<MUMinTick> minutes;
    if (nList == MU_TICKLIST_TRADES) {
        GetTodayMinutes(minutes);
    } else {
        const int date = pKey->GetEndDate();
        for (int i = 0; i < pKey->GetTickCurrentIndex(nList); ++i) {
            const int time = pKey->GetTickField(nList, i, MU_FIELD_TIME);
            const int price = pKey->GetTickField(nList, i, MU_FIELD_LAST);
            if (time == MU_NOVALUE || price == MU_NOVALUE)
                continue;
            const int volume = pKey->GetTickField(nList, i, MU_FIELD_TICKVOL);
            // Each tick becomes a bar with one price for open, high, low and close, which lets the
            // same folding build the longer bars.
            minutes.push_back({date, time, price, price, price, price, volume == MU_NOVALUE ? 0 : volume, 0});
        }
    }
    // Kept per list and not per frequency, so asking for the same list with another span
    // overwrites the earlier bars.
    std::vector<MUMinTick>& folded = m_listMinTicks[nList];
    FoldMinTicks(minutes, span, folded);
    if (folded.empty())
        return 0;
    // With bNew the caller owns the copy and frees it. Otherwise the pointer leads into the cache
    // and holds only until the next call for this list or until the caches are cleared.
    pItems = bNew ? MuHandOut(folded.data(), folded.size()) : folded.data();
    return pItems != nullptr ? static_cast<int>(folded.size()) : 0;
}

const std::vector<MUMinTick>& CTAStockKey::GetMinTickData(int nFreq) const
{
    const auto found = m_minTicks.find(nFreq);
    return found == m_minTicks.end() ? NoMinTicks() : found->second;
}

void CTAStockKey::ClearMinTickCache()
{
    m_minTicks.clear();
    m_listMinTicks.clear();
}

void CTAStockKey::OnHistDataChange(int nKind)
{
    for (auto it = m_history.begin(); it != m_history.end();) {
        // Folded bars are as stale as their source: a change of kind 2 drops frequencies 2 to 7
        // and 14.
        if (beta_From(it->first) == nKind)
            it = m_history.erase(it);
        else
            ++it;
    }
}

void CTAStockKey::ClearHistory()
{
    m_history.clear();
    m_minTicks.clear();
    m_listMinTicks.clear();
}
