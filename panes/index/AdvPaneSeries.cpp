/*
 * Fills the series that the pane draws and widens the value ranges to hold them. Index data is
 * read from the tick lists of m_pStockKeyIndex straight into the series or into m_arMinute.
 * Statistic data takes a detour: AppendSnapshot stores the current record of m_pStockKeyStat in
 * the family that CAdvSnapshotCache holds for an ID, and LoadStatPoint copies one snapshot from
 * there into the series. The family's nCount and the pane's m_nStatCount are separate counters, so
 * SyncStatCount has to run after the family changes by other means than AppendSnapshot. The reset
 * methods restore the starting ranges from which the widening begins.
 */
#include "panes/index/AdvPaneWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/AdvModeData.h"

#include <algorithm>

namespace {

const int kTimeField = 47;
// Snapshots further apart than this start the cache anew.
const int kSnapshotGap = 30;

BOOL IsMainland(int nID)
{
    return nID == 11 || nID == 12;
}

int ZeroIfMissing(int n)
{
    return n == MU_NOVALUE ? 0 : n;
}

} // namespace

// Growing fills the gap with MISSING: writing position 5 of a series of 3 leaves 3 and 4 marked as
// having no value. A negative position is ignored.
void CAdvPaneWnd::SetAt(std::vector<double>& series, int n, double dValue)
{
    if (n < 0)
        return;
    if (n >= static_cast<int>(series.size()))
        series.resize(static_cast<size_t>(n) + 1, MISSING);
    series[static_cast<size_t>(n)] = dValue;
}

// A position outside the series reads as MISSING, so callers need no bounds check of their own.
double CAdvPaneWnd::GetAt(const std::vector<double>& series, int n)
{
    return n >= 0 && n < static_cast<int>(series.size()) ? series[static_cast<size_t>(n)] : MISSING;
}

double CAdvPaneWnd::GetStat(int nSeries, int i) const
{
    return GetAt(nSeries == 0 ? m_arStat0 : m_arStat1, i);
}

double CAdvPaneWnd::GetIndex(int nSeries, int i) const
{
    return GetAt(nSeries == 0 ? m_arIndex0 : m_arIndex1, i);
}

int CAdvPaneWnd::GetStatTime(int i) const
{
    // Unlike the values, a time outside the series reads as 0.
    return i >= 0 && i < static_cast<int>(m_arTime.size()) ? m_arTime[static_cast<size_t>(i)] : 0;
}

// Share of a in the sum, in percent: 30 and 10 give 75. The sum is formed as double so that two
// large ints cannot overflow.
double CAdvPaneWnd::Ratio(int a, int b)
{
    if (a == MU_NOVALUE || b == MU_NOVALUE)
        return MISSING;
    // A point without either side is no point.
    if (static_cast<double>(a) + b == 0)
        return MISSING;
    return 100.0 * a / (static_cast<double>(a) + b);
}

// Value of record p for one chart line, for IDs 1 to 10. IDs 11 and 12 must not come here, since
// the table at the end stops at 10; BuildIndexSeries handles them before the call.
double CAdvPaneWnd::IndexValue(int nID, int nSeries, int nList, int p)
{
    CStockKey* pKey = m_pStockKeyIndex;
    auto field = [&](int nField) { return pKey->GetTickField(nList, p, nField); };
    switch (nID) {
    case 1:
        if (nSeries == 0)
            return field(48) == MU_NOVALUE ? MISSING : field(48) / GetPriceDivisor();
        // The first record has no bar, nor has one whose field 52 is missing.
        return field(52) != MU_NOVALUE && p > 0 ? field(51) / 10000.0 : MISSING;
    case 2: return nSeries == 0 ? Ratio(field(55), field(54)) : Ratio(field(15), field(14));
    case 3:
    case 4:
    case 5: return nSeries == 0 ? Ratio(field(72), field(74)) : Ratio(field(73), field(75));
    case 6: return nSeries == 0 ? Ratio(field(56), field(57)) : Ratio(field(61), field(62));
    default: break;
    }
    static const int kOneField[11] = {0, 0, 0, 0, 0, 0, 0, 73, 75, 165, 166};
    return field(kOneField[nID]);
}

// Reads the index lists again from their first record, while of the statistic it reloads just the
// newest snapshot. Ranges are widened, not reset, so older extremes stay until a reset.
void CAdvPaneWnd::BuildIndexSeries(BOOL bIndex, BOOL bStat)
{
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    if (GetAdvModeData() == NULL || !GetTickKinds(&i0, &i1, &s0, &s1))
        return;
    const int nID = GetAdvID();
    // With no snapshot counted, slot 0 is loaded, the slot that WriteIndexSnapshot fills.
    if (bStat && !IsMainland(nID) && m_pStockKeyStat != nullptr)
        LoadStatPoint(nID, m_nStatCount > 0 ? m_nStatCount - 1 : 0);
    if (bIndex && m_pStockKeyIndex != nullptr) {
        // A new extreme gets a margin of 0.05 percent: a price of 20000 sets the maximum to 20010,
        // and later prices up to there leave the scale alone. Percentages get no margin.
        double up = 1.0005;
        double down = 0.9995;
        if (nID >= 2 && nID <= 6)
            up = down = 1.0;
        for (int l = 0; l < m_nSeriesCount; ++l) {
            const int nList = l == 0 ? i0 : i1;
            std::vector<MUMinTick> records;
            const int n = IsMainland(nID) ? GetMinuteRecords(nList, records) : m_pStockKeyIndex->GetTickCurrentIndex(nList);
            if (l == 0)
                m_nIndexCount = n;
            else
                m_nIndexCount = std::min(m_nIndexCount, n);
            for (int p = 0; p < n; ++p) {
                if (IsMainland(nID)) {
                    const MUMinTick& item = records[static_cast<size_t>(p)];
                    if (p >= static_cast<int>(m_arMinute.size()))
                        m_arMinute.resize(static_cast<size_t>(p) + 1);
                    AdvMinute& minute = m_arMinute[static_cast<size_t>(p)];
                    const double dPrice = item.lClose / GetPriceDivisor();
                    minute.nTime = item.lTime;
                    // The two lists share one entry per minute: the first supplies price and
                    // amount, the second just dSecond.
                    if (l == 0) {
                        minute.dPrice = dPrice;
                        minute.dAmount = static_cast<double>(item.lVolume) * ZeroIfMissing(m_pStockKeyIndex->GetField(128))
                            / 100000000.0;
                        if (minute.dAmount > 0) {
                            m_dIndexBarMax = std::max(m_dIndexBarMax, minute.dAmount);
                            m_dIndexBarMin = std::min(m_dIndexBarMin, minute.dAmount);
                        }
                    } else {
                        minute.dSecond = dPrice;
                    }
                    if (dPrice > 0) {
                        if (dPrice > m_dIndexMax)
                            m_dIndexMax = dPrice * up;
                        if (dPrice < m_dIndexMin)
                            m_dIndexMin = dPrice * down;
                    }
                    continue;
                }
                std::vector<double>& series = l == 0 ? m_arIndex0 : m_arIndex1;
                double dValue = IndexValue(nID, l, nList, p);
                if (nID >= 7 && nID <= 10) {
                    // A rejected value does not overwrite the series; the one stored at this
                    // position before is read back and used for the range. Zero counts as a value
                    // for ID 7 but not for 8 to 10.
                    const BOOL bStored = nID == 7 ? dValue >= 0 : dValue > 0;
                    if (bStored)
                        SetAt(series, p, dValue);
                    dValue = GetAt(series, p);
                    // The minimum starts from the first value, because a starting minimum of 0
                    // could not be undercut by positive values.
                    if (p == 0 && GetAt(m_arIndex0, 0) > 0)
                        m_dIndexMin = GetAt(m_arIndex0, 0);
                } else {
                    SetAt(series, p, dValue);
                }
                if (dValue <= 0)
                    continue;
                // For ID 1 the second line is the bars, which have their own range and must not
                // stretch the price range.
                if (l == 1 && nID == 1) {
                    m_dIndexBarMax = std::max(m_dIndexBarMax, dValue);
                    m_dIndexBarMin = std::min(m_dIndexBarMin, dValue);
                    continue;
                }
                if (dValue > m_dIndexMax)
                    m_dIndexMax = dValue * up;
                if (dValue < m_dIndexMin)
                    m_dIndexMin = dValue * down;
            }
        }
    }
    // A minimum still at its reset value of 0 would squash the prices against the top, so it moves
    // to 5 percent below the reference: 20000 gives 19000.
    if (m_dIndexMin == 0 && (nID == 1 || IsMainland(nID)) && m_pStockKeyIndex != nullptr) {
        const int r = ZeroIfMissing(m_pStockKeyIndex->GetField(6)) / GetPriceScale();
        m_dIndexMin = r - r * 0.05;
    }
}

// Adds the newest statistic record to the family and takes over its count. It does not touch the
// series; LoadStatPoint has to follow.
void CAdvPaneWnd::AppendSnapshot(int nID)
{
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID);
    if (m_pStockKeyStat == nullptr || pFamily == nullptr || !GetTickKinds(&i0, &i1, &s0, &s1))
        return;
    CStockKey* pKey = m_pStockKeyStat;
    auto field = [pKey](int nList, int nField) { return pKey->GetTickField(nList, 0, nField); };
    // Stepping back makes the new record replace the last one: with 5 snapshots and an equal time,
    // slot 4 is rewritten and the count returns to 5.
    if (IsSameSnapshotTime(nID, s0, s1))
        --pFamily->nCount;
    AdvSnapshot& record = pFamily->At(pFamily->nCount);
    record.nTime = field(s0, kTimeField);
    auto share = [](int a, int b) {
        if (a == MU_NOVALUE || b == MU_NOVALUE || static_cast<double>(a) + b == 0)
            return 0.0;
        return 100.0 * a / (static_cast<double>(a) + b);
    };
    // Snapshots store 0 instead of MISSING here, as share does; for these IDs LoadStatPoint does
    // not let a 0 widen the range.
    auto zeroRatio = [](double d) { return d == MISSING ? 0.0 : d; };
    switch (nID) {
    case 1:
        record.dValue1 = ZeroIfMissing(field(11, 48)) / GetPriceDivisor();
        record.dValue2 = ZeroIfMissing(field(11, 51));
        break;
    case 2:
        record.dValue1 = share(field(12, 55), field(12, 54));
        record.dValue2 = share(field(13, 15), field(13, 14));
        break;
    case 3:
    case 4:
    case 5:
        record.dValue1 = zeroRatio(Ratio(field(s0, 72), field(s0, 74)));
        record.dValue2 = zeroRatio(Ratio(field(s0, 73), field(s0, 75)));
        break;
    case 6:
        record.dValue1 = share(field(17, 56), field(17, 57));
        record.dValue2 = share(field(18, 61), field(18, 62));
        break;
    case 7:
    case 8:
        // Both fields are kept; LoadStatPoint shows the first for ID 7 and the second for ID 8.
        record.dValue1 = ZeroIfMissing(field(14, 73));
        record.dValue2 = ZeroIfMissing(field(14, 75));
        break;
    default:
        record.dValue1 = ZeroIfMissing(field(23, nID == 9 ? 165 : 166));
        record.dValue2 = 0;
        break;
    }
    ++pFamily->nCount;
    m_nStatCount = pFamily->nCount;
}

BOOL CAdvPaneWnd::IsSameSnapshotTime(int nID, int nList0, int)
{
    AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID);
    // The count is tested before it is used, since an empty family has no last record to compare.
    return m_pStockKeyStat != nullptr && pFamily != nullptr && pFamily->nCount > 0
        && m_pStockKeyStat->GetTickField(nList0, 0, kTimeField) == pFamily->At(pFamily->nCount - 1).nTime;
}

int CAdvPaneWnd::GetSnapshotCount(int nID)
{
    AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID);
    return pFamily != nullptr ? pFamily->nCount : 0;
}

// Counts a snapshot without writing one. WriteIndexSnapshot fills slot 0 but leaves the count
// alone, so without this step the next AppendSnapshot on an empty family overwrites that slot.
void CAdvPaneWnd::CountFirstSnapshot(int nID)
{
    if (AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID))
        ++pFamily->nCount;
}

void CAdvPaneWnd::ResetSnapshots(int nID)
{
    if (AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID))
        pFamily->nCount = 0;
}

void CAdvPaneWnd::SyncStatCount(int nID)
{
    m_nStatCount = GetSnapshotCount(nID);
}

// Empties the family when its contents no longer join up with the current record: no statistic
// key, a newer quote date or too long a pause.
void CAdvPaneWnd::ValidateSnapshots(int nID)
{
    AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID);
    if (pFamily == nullptr)
        return;
    if (m_pStockKeyStat == nullptr) {
        pFamily->nCount = 0;
        return;
    }
    const int nDate = GetKeyQuoteDate(m_pStockKeyStat);
    if (nDate > CAdvSnapshotCache::LatestDate()) {
        CAdvSnapshotCache::LatestDate() = nDate;
        pFamily->nCount = 0;
        return;
    }
    // Tick list that supplies the time for each ID; entry 0 is a filler, and nID must not exceed
    // 10.
    static const int kFirstList[11] = {0, 11, 12, 14, 15, 16, 17, 14, 14, 23, 23};
    const int t = m_pStockKeyStat->GetTickField(kFirstList[nID], 0, kTimeField);
    // After a last time of 36000, 36030 keeps the snapshots and 36031 drops them. An earlier or
    // missing time keeps them.
    if (t != MU_NOVALUE && pFamily->nCount > 0 && t - pFamily->At(pFamily->nCount - 1).nTime > kSnapshotGap)
        pFamily->nCount = 0;
}

// Drops the snapshots from before the minute of the newest index record, which the index line
// already covers.
BOOL CAdvPaneWnd::TrimSnapshots(int nID)
{
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID);
    if (pFamily == nullptr || !GetTickKinds(&i0, &i1, &s0, &s1) || m_pStockKeyIndex == nullptr)
        return FALSE;
    const int a = m_pStockKeyIndex->GetTickCurrentIndex(i0);
    if (a == 0 || m_pStockKeyIndex->GetTickCurrentIndex(i1) == 0)
        return FALSE;
    CString strUnused;
    const int m = m_pStockKeyIndex->GetTickFieldString(i0, a - 1, kTimeField, strUnused, 0);
    // Rounds down to the full minute: 36125 becomes 36120. The search below stops at the first
    // snapshot not older than that, so it relies on them being in time order.
    const int nStart = m - m % 60;
    int k = 0;
    while (k < pFamily->nCount && pFamily->At(k).nTime < nStart)
        ++k;
    if (k == 0)
        return FALSE;
    DropSnapshots(nID, k);
    return TRUE;
}

// Works only while m_nStatCount matches the family. It lowers just the family's count, so a second
// call does nothing until SyncStatCount has run.
void CAdvPaneWnd::DropSnapshots(int nID, int n)
{
    AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID);
    if (pFamily == nullptr || m_nStatCount != pFamily->nCount || n <= 0)
        return;
    n = std::min(n, pFamily->nCount);
    // Moves the rest to the front: dropping 2 of 5 copies slots 2 to 4 to 0 to 2. The target lies
    // before the source, so the overlap does no harm to a forward copy.
    std::copy(pFamily->records.begin() + n, pFamily->records.begin() + pFamily->nCount, pFamily->records.begin());
    pFamily->nCount -= n;
}

// Turns the newest index records into a snapshot in slot 0, replacing what was there and leaving
// nCount unchanged.
void CAdvPaneWnd::WriteIndexSnapshot(int nID)
{
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID);
    if (m_pStockKeyIndex == nullptr || pFamily == nullptr || !GetTickKinds(&i0, &i1, &s0, &s1))
        return;
    const int a = m_pStockKeyIndex->GetTickCurrentIndex(i0);
    const int b = m_pStockKeyIndex->GetTickCurrentIndex(i1);
    // Without index records there is nothing to write.
    if (a == 0 || b == 0)
        return;
    CStockKey* pKey = m_pStockKeyIndex;
    auto positive = [](int n) { return n < 0 ? 0 : n; };
    AdvSnapshot& record = pFamily->At(0);
    record.nTime = pKey->GetTickField(i0, a - 1, kTimeField);
    switch (nID) {
    case 1:
    case 2:
    case 6:
        // These IDs read the finished series, so BuildIndexSeries must have run; otherwise MISSING
        // is stored.
        record.dValue1 = GetAt(m_arIndex0, a - 1);
        record.dValue2 = GetAt(m_arIndex1, b - 1);
        break;
    case 3:
    case 4:
    case 5:
        record.dValue1 = Ratio(pKey->GetTickField(i0, a - 1, 72), pKey->GetTickField(i0, a - 1, 74));
        record.dValue2 = Ratio(pKey->GetTickField(i0, b - 1, 73), pKey->GetTickField(i0, b - 1, 75));
        break;
    case 7:
    case 8:
        record.dValue1 = positive(pKey->GetTickField(i0, a - 1, 73));
        record.dValue2 = positive(pKey->GetTickField(i0, a - 1, 75));
        break;
    default:
        // dValue2 keeps its old content, which does no harm because LoadStatPoint uses 0 for the
        // second line above ID 6.
        record.dValue1 = positive(pKey->GetTickField(i0, a - 1, nID == 9 ? 165 : 166));
        break;
    }
}

void CAdvPaneWnd::LoadStatPoint(int nID, int i)
{
    AdvSnapshotFamily* pFamily = CAdvSnapshotCache::GetFamily(nID);
    if (pFamily == nullptr || i < 0)
        return;
    const AdvSnapshot& record = pFamily->At(i);
    if (i >= static_cast<int>(m_arTime.size()))
        m_arTime.resize(static_cast<size_t>(i) + 1, 0);
    m_arTime[static_cast<size_t>(i)] = record.nTime;
    double up = 1.0003;
    double down = 0.9997;
    if (nID >= 2 && nID <= 6) {
        up = 1.05;
        down = 0.95;
    }
    SetAt(m_arStat0, i, nID == 8 ? record.dValue2 : record.dValue1);
    SetAt(m_arStat1, i, nID <= 6 ? record.dValue2 : 0.0);
    const double s0 = GetAt(m_arStat0, i);
    const double s1 = GetAt(m_arStat1, i);
    // For the percentage IDs the first point restarts the range instead of widening it: 60 and 40
    // give 63 and 38. If just one value is positive, it sets both bounds.
    if (nID >= 2 && nID <= 6 && i == 0) {
        if (s0 > 0 && s1 > 0) {
            m_dStatMax = std::max(s0, s1) * 1.05;
            m_dStatMin = std::min(s0, s1) * 0.95;
        } else if (s0 > 0 || s1 > 0) {
            const double s = s0 > 0 ? s0 : s1;
            m_dStatMax = s * 1.05;
            m_dStatMin = s * 0.95;
        }
    }
    auto widen = [&](double s) {
        if (s > m_dStatMax)
            m_dStatMax = s * up;
        if (s < m_dStatMin)
            m_dStatMin = s * down;
    };
    // Zero is a real value for IDs 9 and 10; elsewhere it stands for no data and must not pull the
    // minimum down.
    if (s0 > 0 || (s0 == 0 && (nID == 9 || nID == 10)))
        widen(s0);
    if (s1 > 0) {
        if (nID == 1) {
            m_dStatBarMax = std::max(m_dStatBarMax, s1);
            m_dStatBarMin = std::min(m_dStatBarMin, s1);
        } else {
            widen(s1);
        }
    }
}

// Reloads the snapshots from slot 0 upwards, as a pane needs when its series do not yet hold what
// the cache has.
void CAdvPaneWnd::BuildStatSeries()
{
    if (GetAdvModeData() == NULL || m_pStockKeyStat == nullptr)
        return;
    const int nID = GetAdvID();
    SyncStatCount(nID);
    for (int i = 0; i < m_nStatCount; ++i)
        LoadStatPoint(nID, i);
}

// Starts the statistic again from a single point taken from the index records. The point is loaded
// into the series but both counts stay 0 until CountFirstSnapshot or AppendSnapshot raises the
// family's.
void CAdvPaneWnd::RebuildFromIndex(int nID)
{
    ResetSnapshots(nID);
    SyncStatCount(nID);
    WriteIndexSnapshot(nID);
    SyncStatCount(nID);
    LoadStatPoint(nID, 0);
}

// Change against the minute before; the first minute is compared with the reference in field 6.
// With a missing reference it returns the full price, and outside the data 0.
double CAdvPaneWnd::GetMinuteChange(int i) const
{
    if (i < 0 || i >= static_cast<int>(m_arMinute.size()))
        return 0;
    if (i == 0) {
        const int nRef = m_pStockKeyIndex != nullptr ? ZeroIfMissing(m_pStockKeyIndex->GetField(6)) : 0;
        return m_arMinute[0].dPrice - nRef / GetPriceDivisor();
    }
    return m_arMinute[static_cast<size_t>(i)].dPrice - m_arMinute[static_cast<size_t>(i) - 1].dPrice;
}

void CAdvPaneWnd::ResetAll()
{
    m_rcStat.SetRectEmpty();
    m_rcIndex.SetRectEmpty();
    m_nStatCount = 0;
    m_nIndexCount = 0;
    m_dStatMax = 55.0;
    m_dStatMin = 45.0;
    m_dStatBarMax = m_dIndexBarMax = m_dIndexMax = 1.0;
    m_dStatBarMin = m_dIndexBarMin = m_dIndexMin = 0.0;
    m_dIndexRef = 0.0;
    // The series keep their length and lose just their values, so positions stay valid and read as
    // MISSING.
    for (std::vector<double>* pSeries : {&m_arIndex0, &m_arIndex1, &m_arStat0, &m_arStat1})
        std::fill(pSeries->begin(), pSeries->end(), MISSING);
}

void CAdvPaneWnd::ResetIndexData()
{
    m_nIndexCount = 0;
    m_dIndexBarMax = m_dIndexMax = 1.0;
    // The minimum of 0 also serves as the mark for "not set" that the end of BuildIndexSeries
    // tests.
    m_dIndexBarMin = m_dIndexMin = 0.0;
    m_dIndexRef = 0.0;
    std::fill(m_arIndex0.begin(), m_arIndex0.end(), MISSING);
    std::fill(m_arIndex1.begin(), m_arIndex1.end(), MISSING);
    m_arMinute.clear();
}

// Clears the pane's copy only. The snapshots stay in the cache, and BuildStatSeries can bring them
// back.
void CAdvPaneWnd::ResetStatData()
{
    m_nStatCount = 0;
    ResetStatRange();
    std::fill(m_arStat0.begin(), m_arStat0.end(), MISSING);
    std::fill(m_arStat1.begin(), m_arStat1.end(), MISSING);
}

// Centres the range on 50, the even split of a percentage; InitRanges uses it too when the
// statistic list is empty.
void CAdvPaneWnd::ResetStatRange()
{
    m_dStatMax = 55.0;
    m_dStatMin = 45.0;
    m_dStatBarMax = 1.0;
    m_dStatBarMin = 0.0;
}
