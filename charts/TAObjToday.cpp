/*
 * Turns live quote data into the current day's bars and keeps them in one buffer, m_pTodayBars,
 * apart from the loaded history. InstantDataUpdate is the way in: it picks the tick, minute or
 * single-bar builder by frequency, then stores the count the builder returned. The builders share
 * the buffer, its capacity and m_nTodayUsed, and still see the previous m_nTodayCount while they
 * run. The returned count can differ from the filled one, because the single bar may be filled and
 * yet add nothing to the history. The readers at the end therefore stop at the smaller of the two.
 */
#include "charts/TAObj.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const int FIELD_STATE = 5;
const int FIELD_OPEN = 7;
const int FIELD_HIGH = 8;
const int FIELD_LOW = 9;
const int FIELD_TICK_SECONDS = 47;
const int FIELD_PRICE = 48;
const int FIELD_PRICE_17 = 49;
const int FIELD_TICK_VOLUME = 51;
const int FIELD_TOTAL_VOLUME = 52;
const int FIELD_VOLUME_UNIT = 128;
const int FIELD_TICK_TRADE_DATE = 535;
// Symbols whose volumes are decimal texts.
const int SYMBOL_TYPE_DECIMAL_VOLUME = 12;

// Packs seconds of the day as digits: 34215 gives 9 * 10000 + 30 * 100 + 15 = 93015.
int ToHhmmss(int nSeconds)
{
    return nSeconds / 3600 * 10000 + nSeconds / 60 % 60 * 100 + nSeconds % 60;
}

// The last trade carries the current price and volume in these states.
bool IsLastTickCurrent(CStockKey* pKey)
{
    const int nState = pKey->GetField(FIELD_STATE);
    return nState == 52 || nState == 53;
}

} // namespace

// Scales a raw volume by the symbol's unit and divides by the lot size, so 500 with unit 10 and
// lot size 100 becomes 50. The lot size must not be zero.
double CTAObj::ToDisplayVolume(CStockKey* pKey, double dVolume) const
{
    CString strUnit;
    // The number comes from the return value; the text is not used. A missing or non-positive unit
    // counts as 1.
    const int nUnit = pKey->GetFieldString(FIELD_VOLUME_UNIT, strUnit);
    const double dUnit = nUnit != MU_NOVALUE && nUnit > 0 ? nUnit : 1.0;
    return dVolume * dUnit / GetLotSize();
}

void CTAObj::MarkTodayUnplaced(int nLast)
{
    // A position that is already set stays, and so does its first/last range.
    if (m_nTodayPos >= 0)
        return;
    m_nTodayPos = -1;
    m_nTodayFirst = 0;
    m_nTodayLast = nLast;
}

// Returns how many bars were added since the previous update, not how many there are: 120 before
// and 123 now gives 3, and a shrinking list gives 0.
int CTAObj::InstantDataUpdate(CStockKey* pKey, BOOL)
{
    const int nFreq = GetFrequency(pKey);
    if (pKey == NULL || !pKey->IsQuoteValid())
        return 0;
    int n = 0;
    if (HasTickBars(nFreq)) {
        m_nLastTickIndex = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
        n = BuildTickBars(pKey, MU_TICKLIST_TRADES, m_nLastTickIndex);
    } else if (CFrequencyUtility::IsMin(nFreq)) {
        n = BuildMinuteBars(pKey, MU_TICKLIST_MINTICKS);
    } else {
        n = BuildTodayBar(pKey);
    }
    // Must come before m_nTodayCount is overwritten, since it needs the old count.
    const int nAdded = n > m_nTodayCount ? n - m_nTodayCount : 0;
    m_nTodayCount = n;
    if (n != 0 && m_pTodayBars != NULL && m_nTodayUsed > 0) {
        const int nLastDate = m_pTodayBars[m_nTodayUsed - 1].lDate;
        const bool bDaily = (nFreq >= FREQ_DAY && nFreq <= FREQ_ADJ_MONTH) || CFrequencyUtility::IsQHY(nFreq);
        if (bDaily) {
            // When today falls in the same period as the last history bar, the two are one bar on
            // the chart, so the total grows only for a different period.
            if (m_nHistDate != 0 && m_nHistCount > 0 && !IsSamePeriod(pKey, nLastDate, m_nHistDate, TRUE))
                m_nBarCount = m_nHistCount + m_nTodayCount;
        } else if (m_nHistDate < nLastDate && nAdded > 0) {
            // Intraday bars extend the total only when history ends before today's date and this
            // update brought new ones.
            m_nBarCount = m_nHistCount + m_nTodayCount;
        }
    }
    return nAdded;
}

// Returns the full number of tick bars, which InstantDataUpdate compares with the previous count.
// The buffer is reused while the list fits its capacity and is replaced when it does not.
int CTAObj::BuildTickBars(CStockKey* pKey, int nKind, int nTicks)
{
    const int nDate = GetQuoteDate(pKey);
    if (nTicks <= 0 || nDate <= 0)
        return 0;
    // History already reaches the quote date, so the buffer and its count stay as they are.
    if (m_nHistDate >= nDate)
        return m_nTodayCount;
    if (m_nTodayCapacity != 0 && nTicks <= m_nTodayCapacity && m_pTodayBars != NULL) {
        // Only the last tick may have changed since the last build; a list
        // shorter than what is built is another day's, so it is read afresh.
        int nFrom = 0;
        // With 100 bars built and counted, a list of 100 starts at index 99 and rewrites the last
        // bar, a list of 103 starts at 100, and a list of 90 starts at 0.
        if (nTicks >= m_nTodayUsed)
            nFrom = nTicks <= m_nTodayCount ? m_nTodayUsed - 1 : m_nTodayUsed;
        // With nothing filled yet, m_nTodayUsed - 1 would be -1.
        if (nFrom < 0)
            nFrom = 0;
        FillTickBars(pKey, &m_pTodayBars, nKind, nDate, nFrom, nTicks);
        m_nTodayUsed = nTicks;
    } else {
        FreeTodayBars();
        const int nSpare = nTicks / 10 <= 1000 ? 1000 : nTicks / 100;
        m_pTodayBars = AllocateBars(nTicks + nSpare);
        if (m_pTodayBars == NULL)
            return m_nTodayCount;
        // The capacity includes the spare slots: 5000 ticks get room for 6000, so the next 1000
        // are written in place without a new allocation.
        m_nTodayCapacity = nTicks + nSpare;
        m_nTodayUsed = nTicks;
        FillTickBars(pKey, &m_pTodayBars, nKind, nDate, 0, nTicks);
    }
    MarkTodayUnplaced(nTicks - 1);
    return nTicks;
}

// Fills the slots from nFrom up to but not including nTo, where slot i holds tick i. The array
// must already have room for nTo records.
BOOL CTAObj::FillTickBars(CStockKey* pKey, MUHistData** ppBars, int nKind, int nDate, int nFrom, int nTo)
{
    if (pKey == NULL || ppBars == NULL || *ppBars == NULL)
        return FALSE;
    const int nSymbolType = pKey->GetSymbolType();
    const int nPriceField = nSymbolType == 17 ? FIELD_PRICE_17 : FIELD_PRICE;
    LONG arStart[3] = {};
    LONG arEnd[3] = {};
    LONG arDate[3] = {};
    int nSegments = 0;
    pKey->GetSegDataParam(arStart, arEnd, arDate, nSegments);
    const int nTickType = pKey->GetTickType(nKind);
    const bool bTickTradeDate = nTickType == 7 || nTickType == 44 || nTickType == 45;
    // With a single segment its date holds for the whole list. With several, no one date fits
    // every tick, so the fallback is MU_NOVALUE.
    const int nSessionDate = nSegments <= 1 ? static_cast<int>(arDate[0]) : MU_NOVALUE;
    for (int i = nFrom; i < nTo; ++i) {
        MUHistData& bar = (*ppBars)[i];
        bar.lDate = nDate;
        const int nSeconds = pKey->GetTickField(nKind, i, FIELD_TICK_SECONDS);
        bar.lTime = nSeconds > 0 ? ToHhmmss(nSeconds) : 0;
        const int nTradeDate = bTickTradeDate ? pKey->GetTickField(nKind, i, FIELD_TICK_TRADE_DATE) : 0;
        // The tick's own trade date wins when there is one.
        bar.lTradeDate = nTradeDate > 0 ? nTradeDate : nSessionDate;
        const int nPrice = pKey->GetTickField(nKind, i, nPriceField);
        // One trade makes one bar, so its four prices are equal.
        bar.lClose = bar.lOpen = bar.lHigh = bar.lLow = nPrice;
        const int nVolume = pKey->GetTickField(nKind, i, FIELD_TICK_VOLUME);
        // Tested first, so that the no-value marker is not scaled as if it were a volume.
        if (nVolume == MU_NOVALUE) {
            bar.dVolume = 0.0;
        } else if (nSymbolType == SYMBOL_TYPE_DECIMAL_VOLUME) {
            CString strVolume;
            // The integer read above only tells whether a volume exists; the amount itself is
            // parsed from the text to keep its decimals.
            pKey->GetTickFieldString(nKind, i, FIELD_TICK_VOLUME, strVolume, 0);
            bar.dVolume = ToDisplayVolume(pKey, std::atof(strVolume));
        } else {
            bar.dVolume = ToDisplayVolume(pKey, nVolume);
        }
        // The list index tells apart ticks that share the same second; FindTodayBar can match on
        // it.
        bar.lSeq = i;
    }
    return TRUE;
}

// Rebuilds the whole buffer from the minute list on each call, unlike the tick builder, which can
// continue where it stopped.
int CTAObj::BuildMinuteBars(CStockKey* pKey, int nKind)
{
    if (pKey == NULL)
        return 0;
    const int nDate = GetQuoteDate(pKey);
    if (pKey->IsQuoteValid() && nDate <= 0)
        return 0;
    const int nFreq = GetFrequency(pKey);
    // The minutes must be refreshed before the list is read on the next line.
    pKey->UpdateMinTickData(nFreq);
    const std::vector<MUMinTick>& minutes = pKey->GetMinTickData(nFreq);
    if (m_pTodayBars != NULL)
        pKey->IsTickUpdated(nKind);
    // An empty list leaves the bars built earlier in place.
    if (minutes.empty())
        return m_nTodayCount;
    const int n = static_cast<int>(minutes.size());
    FreeTodayBars();
    m_pTodayBars = AllocateBars(n);
    if (m_pTodayBars == NULL)
        return n;
    m_nTodayCapacity = n;
    m_nTodayUsed = n;
    // The three-line-break counts these minutes' volumes as every other symbol's.
    const bool bDecimal = pKey->GetSymbolType() == SYMBOL_TYPE_DECIMAL_VOLUME && !m_bLineBreakRules;
    const double dRefPrice = bDecimal ? static_cast<double>(GetRefPrice(pKey)) : 0.0;
    for (int i = 0; i < n; ++i) {
        const MUMinTick& minute = minutes[static_cast<size_t>(i)];
        MUHistData& bar = m_pTodayBars[i];
        bar.lDate = nDate;
        bar.lTradeDate = minute.lTradeDate;
        bar.lTime = ToHhmmss(minute.lTime);
        bar.lOpen = minute.lOpen;
        bar.lHigh = minute.lHigh;
        bar.lLow = minute.lLow;
        bar.lClose = minute.lClose;
        bar.lSeq = minute.lSeq;
        bar.dVolume = ToDisplayVolume(pKey, minute.lVolume);
        // For decimal-volume symbols the scaled volume is also divided by the reference price:
        // 3000 at a price of 150 becomes 20. Without a positive price it is left undivided.
        if (bDecimal && dRefPrice > 0.0)
            bar.dVolume /= dRefPrice;
    }
    MarkTodayUnplaced(n - 1);
    return n;
}

// Fills slot 0 with the day so far, then returns how many bars it adds to the history. The bar is
// filled before that is decided, so MergeTodayIntoFetched can use it even when the result is 0.
int CTAObj::BuildTodayBar(CStockKey* pKey)
{
    if (pKey == NULL)
        return 0;
    const int nTicks = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    const int nDate = GetQuoteDate(pKey);
    // A zero tick count must stop here, because nTicks - 1 is used as an index below.
    if (nTicks == 0 || nDate == MU_NOVALUE || nDate <= 0 || pKey->GetField(FIELD_PRICE) == MU_NOVALUE)
        return 0;
    if (m_pTodayBars == NULL) {
        m_pTodayBars = AllocateBars(1);
        if (m_pTodayBars == NULL)
            return 0;
        m_nTodayCapacity = 1;
        m_nTodayUsed = 1;
    }
    const bool bLastTick = IsLastTickCurrent(pKey);
    MUHistData& bar = m_pTodayBars[0];
    bar.lDate = nDate;
    bar.lTradeDate = nDate;
    bar.lTime = 0;
    const int nLast = bLastTick ? pKey->GetTickField(MU_TICKLIST_TRADES, nTicks - 1, FIELD_PRICE)
                                : pKey->GetField(FIELD_PRICE);
    // A zero open, high or low is replaced by the last price, so that it does not pull the bar
    // down to zero.
    const auto OrLast = [nLast](int n) { return n == 0 ? nLast : n; };
    bar.lOpen = OrLast(pKey->GetField(FIELD_OPEN));
    bar.lHigh = OrLast(pKey->GetField(FIELD_HIGH));
    bar.lLow = OrLast(pKey->GetField(FIELD_LOW));
    bar.lClose = pKey->GetSymbolType() == 17 ? pKey->GetField(FIELD_PRICE_17) : nLast;
    // The last trade's record is asked for the running total, not for that trade's own volume.
    const int nTotal = bLastTick ? pKey->GetTickField(MU_TICKLIST_TRADES, nTicks - 1, FIELD_TOTAL_VOLUME)
                                 : pKey->GetField(FIELD_TOTAL_VOLUME);
    if (nTotal == MU_NOVALUE) {
        bar.dVolume = 0.0;
    } else if (pKey->GetSymbolType() == SYMBOL_TYPE_DECIMAL_VOLUME) {
        CString strVolume;
        const int nText = pKey->GetFieldString(FIELD_TOTAL_VOLUME, strVolume);
        // Under the line-break rules a missing text or reference price makes the volume zero.
        const bool bMissing = m_bLineBreakRules && (nText == MU_NOVALUE || GetRefPrice(pKey) == MU_NOVALUE);
        bar.dVolume = bMissing ? 0.0 : ToDisplayVolume(pKey, std::atof(strVolume));
    } else {
        bar.dVolume = ToDisplayVolume(pKey, nTotal);
    }
    if (m_bLineBreakRules && nTotal == 0) {
        // Nothing traded today: no bar, so no line of it.
        FreeTodayBars();
        return 0;
    }

    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    // With no main series to compare against, today counts as a bar of its own.
    if (!pMain)
        return nDate > 0 ? 1 : 0;
    const MUHistData* pBars = pMain->GetBars();
    const int nLength = pMain->GetLength();
    if (pBars == NULL || nLength <= 0 || pBars[nLength - 1].lDate == 0)
        return 0;
    const int nFreq = GetFrequency(pKey);
    // A history that already covers the quote date needs no extra bar. QHY frequencies go on to
    // the period test instead.
    if (m_nHistDate >= nDate && !CFrequencyUtility::IsQHY(nFreq))
        return 0;
    const int nLastDate = pBars[nLength - 1].lDate;
    int nResult = 0;
    // An equal date adds nothing, a different date in the same period keeps the previous count,
    // and a new period adds one bar.
    if (nLastDate != nDate)
        nResult = IsSamePeriod(pKey, nDate, nLastDate, TRUE) ? m_nTodayCount : 1;
    MarkTodayUnplaced(0);
    return nResult;
}

// The pointer leads into the object's own buffer: the caller must not free it, and it holds only
// until a build or reset replaces the buffer.
MUHistData* CTAObj::GetTodayBar(int i) const
{
    const int n = std::min(m_nTodayCount, m_nTodayUsed);
    return m_pTodayBars != NULL && i >= 0 && i < n ? m_pTodayBars + i : NULL;
}

// Both ends are included, so 2 to 4 copies three records, and pDest must have room for them.
// Checking the two ends is enough, as all indexes between them are then valid too.
int CTAObj::CopyTodayBarRange(MUHistData* pDest, int nFrom, int nTo) const
{
    if (pDest == NULL || GetTodayBar(nFrom) == NULL || GetTodayBar(nTo) == NULL || nTo < nFrom)
        return 0;
    const int k = nTo - nFrom + 1;
    std::memcpy(pDest, m_pTodayBars + nFrom, static_cast<size_t>(k) * sizeof(MUHistData));
    return k;
}

// Counts the leading bars without volume. Four empty bars before the first trade give TRUE and
// five give FALSE; with no bars at all the result is TRUE.
BOOL CTAObj::IsTodayVolumeEarly() const
{
    const int n = std::min(m_nTodayCount, m_nTodayUsed);
    int i = 0;
    while (m_pTodayBars != NULL && i < n && m_pTodayBars[i].dVolume == 0)
        ++i;
    return i < 5;
}
