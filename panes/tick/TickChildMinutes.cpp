/*
 * Folds single ticks into one record per minute, with open, high, low, close, volume and the
 * volume of each side, and keeps a running sum of both sides over the last TICK_MINUTE_WINDOW
 * minutes. UpdateMinuteStats walks a range of ticks, asks SplitTickVolume for each side's share,
 * and calls RollMinuteWindow when a new minute starts. The ring m_aWindow, its position
 * m_nWindowPos and the records in m_arrMinute belong together: whoever empties the records must
 * also call ResetMinuteWindow, because the first record is written to slot 0.
 */
#include "panes/tick/TickChildWnd.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>

namespace {

const int kTimeField = 47;
const int kPriceField = 48;
const int kVolumeField = 51;
const int kSideField = 53;
const int kCumSide1Field = 14;
const int kCumSide2Field = 15;
const int kSideSeries = 5;
const int kMinutesPerDay = 1440;

BOOL IsPresentVolume(int nValue)
{
    return IsNonNegativeValue(static_cast<double>(nValue));
}

} // namespace

// Tells SplitTickVolume where the sides come from: 1 means each tick names its own side,
// kSideSeries means a series of running totals per side, and 0 means there is no split.
int CTickChildWnd::GetTickSeriesKind(CStockKey* pKey)
{
    if (pKey == NULL)
        return 0;
    switch (pKey->GetSymbolType()) {
    case 1:
    case 6:
    case 9:
    case 12:
    case 13:
    case 16:
        return 1;
    case 2:
    case 3:
    case 4:
    case 11:
    case 15:
        return kSideSeries;
    default:
        return 0;
    }
}

// The outputs are written just when a share is known, and the early returns leave them alone, so
// callers must set both to 0 first. A difference of running totals can come out negative, which is
// why UpdateMinuteStats tests for it before adding.
void CTickChildWnd::SplitTickVolume(CStockKey* pKey, int i, int* pSide1, int* pSide2)
{
    const int nKind = GetTickSeriesKind(pKey);
    if (nKind == 0)
        return;
    const int nCount = pKey->GetTickCurrentIndex(nKind);
    if (nCount == 0)
        return;
    if (nKind == 1) {
        if (i < 0 || i >= nCount || !IsValidDaySeconds(pKey->GetTickField(1, i, kTimeField)))
            return;
        const int nVolume = pKey->GetTickField(1, i, kVolumeField);
        if (!IsPresentVolume(nVolume))
            return;
        // A character field: its text is the one digit of the side.
        const int nSide = pKey->GetTickField(1, i, kSideField);
        if (nSide == '1')
            *pSide1 = nVolume;
        else if (nSide == '2')
            *pSide2 = nVolume;
        return;
    }
    // The series of totals is read one entry behind the tick. For tick 4, entry 3 with a total of
    // 500 and entry 2 with 420 give a side volume of 80; tick 0 has no entry and gets nothing.
    const int j = i - 1;
    if (j < 0 || j >= nCount || !IsValidDaySeconds(pKey->GetTickField(nKind, j, kTimeField)))
        return;
    const int a1 = pKey->GetTickField(nKind, j, kCumSide1Field);
    const int a2 = pKey->GetTickField(nKind, j, kCumSide2Field);
    // The first entry has no predecessor to subtract, so its totals are the volumes themselves.
    if (j == 0) {
        if (!IsPresentVolume(a1))
            return;
        *pSide1 = a1;
        if (IsPresentVolume(a2))
            *pSide2 = a2;
        return;
    }
    if (!IsValidDaySeconds(pKey->GetTickField(nKind, j - 1, kTimeField)))
        return;
    const int b1 = pKey->GetTickField(nKind, j - 1, kCumSide1Field);
    const int b2 = pKey->GetTickField(nKind, j - 1, kCumSide2Field);
    if (!IsPresentVolume(a1) || !IsPresentVolume(b1))
        return;
    *pSide1 = a1 - b1;
    if (IsPresentVolume(a2) && IsPresentVolume(b2))
        *pSide2 = a2 - b2;
}

// Takes the ticks from nFrom up to but not including nTo. Returns 0 if the range is refused, 1 if
// a record was added, recounted or had its prices moved, and 2 otherwise. A range reaching past
// the last tick is refused as a whole, not shortened.
int CTickChildWnd::UpdateMinuteStats(int nFrom, int nTo)
{
    CStockKey* pKey = GetStockKey();
    if (nFrom < 0 || nTo < 0 || nFrom >= nTo || pKey == NULL)
        return 0;
    const int nCount = pKey->GetTickCurrentIndex(1);
    if (nCount == 0 || nFrom >= nCount || nTo > nCount)
        return 0;
    const int nType = pKey->GetSymbolType();
    const int nSubType = pKey->GetSubType();
    BOOL bChanged = FALSE;
    for (int i = nFrom; i < nTo; ++i) {
        const int t = pKey->GetTickField(1, i, kTimeField);
        if (!IsValidDaySeconds(t))
            continue;
        // Rounds down to the start of the minute: 34265 (09:31:05) becomes 34260. The first minute
        // of the day is stored as 1 instead of 0.
        int m = t - t % 60;
        if (m <= 1)
            m = 1;
        const int p = pKey->GetTickField(1, i, kPriceField);
        if (!IsValidPrice(p, nType, nSubType))
            continue;
        const int v = pKey->GetTickField(1, i, kVolumeField);
        if (!IsPresentVolume(v))
            continue;
        BOOL bMatched = FALSE;
        // The search starts with the newest record, where a fresh tick normally belongs. In each
        // record the tick range is tested before the minute, so a tick already counted is not
        // added a second time.
        for (auto it = m_arrMinute.rbegin(); it != m_arrMinute.rend(); ++it) {
            CTickMinuteRec& rec = *it;
            if (rec.nFirstTick <= i && i < rec.nEndTick) {
                // A tick counted before: its record is recounted.
                rec.nHigh = std::max(rec.nHigh, p);
                rec.nLow = std::min(rec.nLow, p);
                if (i == rec.nFirstTick)
                    rec.nOpen = p;
                else if (i == rec.nEndTick - 1)
                    rec.nClose = p;
                // The volumes are summed afresh from the record's ticks, so handing in the same
                // tick again does not double them.
                rec.nVolume = rec.nSide1 = rec.nSide2 = 0;
                for (int k = rec.nFirstTick; k < rec.nEndTick; ++k) {
                    const int vk = pKey->GetTickField(1, k, kVolumeField);
                    if (!IsPresentVolume(vk))
                        continue;
                    rec.nVolume += vk;
                    int s1 = 0;
                    int s2 = 0;
                    SplitTickVolume(pKey, k, &s1, &s2);
                    if (s1 >= 0 && s2 >= 0) {
                        rec.nSide1 += s1;
                        rec.nSide2 += s2;
                    }
                }
                bChanged = bMatched = TRUE;
                break;
            }
            if (rec.nMinute == m) {
                // Volume takes no part in this test: a tick at the closing price adds its volume
                // but can still leave the result at 2.
                if (p < rec.nLow || p > rec.nHigh || p != rec.nClose)
                    bChanged = TRUE;
                rec.nHigh = std::max(rec.nHigh, p);
                rec.nLow = std::min(rec.nLow, p);
                rec.nClose = p;
                rec.nVolume += v;
                // The range may now span ticks that were skipped as invalid, so a recount has to
                // test each volume again.
                rec.nEndTick = i + 1;
                int s1 = 0;
                int s2 = 0;
                SplitTickVolume(pKey, i, &s1, &s2);
                if (s1 >= 0 && s2 >= 0) {
                    rec.nSide1 += s1;
                    rec.nSide2 += s2;
                    rec.nWindowSide1 += s1;
                    rec.nWindowSide2 += s2;
                    // The slot at m_nWindowPos belongs to the newest minute. It takes the same
                    // amounts as the window sums, so that the right value is subtracted when the
                    // slot is reused.
                    CTickMinuteRec& slot = m_aWindow[m_nWindowPos % TICK_MINUTE_WINDOW];
                    slot.nSide1 += s1;
                    slot.nSide2 += s2;
                }
                bMatched = TRUE;
                break;
            }
        }
        if (bMatched)
            continue;
        CTickMinuteRec rec;
        rec.nMinute = m;
        rec.nOpen = rec.nHigh = rec.nLow = rec.nClose = p;
        rec.nVolume = v;
        rec.nFirstTick = i;
        rec.nEndTick = i + 1;
        SplitTickVolume(pKey, i, &rec.nSide1, &rec.nSide2);
        // This must come before push_back, since RollMinuteWindow reads the last element as the
        // previous minute.
        RollMinuteWindow(rec);
        m_arrMinute.push_back(rec);
        bChanged = TRUE;
    }
    return bChanged ? 1 : 2;
}

// Derives the new sums from the previous record's instead of adding up the whole ring. With an old
// sum of 300, skipped slots holding 10, a reused slot holding 25 and 40 in the new minute, the
// result is 300 - 10 - 25 + 40 = 305.
void CTickChildWnd::RollMinuteWindow(CTickMinuteRec& rec)
{
    if (m_arrMinute.empty()) {
        rec.nWindowSide1 = rec.nSide1;
        rec.nWindowSide2 = rec.nSide2;
        m_aWindow[0].nSide1 = rec.nSide1;
        m_aWindow[0].nSide2 = rec.nSide2;
        return;
    }
    const CTickMinuteRec& prev = m_arrMinute.back();
    int nSum1 = prev.nWindowSide1;
    int nSum2 = prev.nWindowSide2;
    int g = (rec.nMinute - prev.nMinute) / 60;
    // A negative gap means midnight was passed: from 86340 (23:59) to 60 (00:01) gives -1438, and
    // adding 1440 makes it 2.
    if (g < 0)
        g += kMinutesPerDay;
    if (g > TICK_MINUTE_WINDOW) {
        for (CTickMinuteRec& slot : m_aWindow)
            slot = CTickMinuteRec();
        nSum1 = nSum2 = 0;
    } else {
        // Minutes without ticks have no record, so their slots still hold amounts from one round
        // earlier and must be taken out here. A gap of 3 clears two slots; the third is replaced
        // below.
        for (int k = 1; k < g; ++k) {
            CTickMinuteRec& slot = m_aWindow[(m_nWindowPos + k) % TICK_MINUTE_WINDOW];
            nSum1 -= slot.nSide1;
            nSum2 -= slot.nSide2;
            slot = CTickMinuteRec();
        }
    }
    // The position keeps growing and is reduced by the modulo just where a slot is picked.
    m_nWindowPos += g;
    CTickMinuteRec& slot = m_aWindow[m_nWindowPos % TICK_MINUTE_WINDOW];
    rec.nWindowSide1 = rec.nSide1 + nSum1 - slot.nSide1;
    rec.nWindowSide2 = rec.nSide2 + nSum2 - slot.nSide2;
    slot.nSide1 = rec.nSide1;
    slot.nSide2 = rec.nSide2;
}

void CTickChildWnd::ResetMinuteWindow()
{
    for (CTickMinuteRec& slot : m_aWindow)
        slot = CTickMinuteRec();
    m_nWindowPos = 0;
}
