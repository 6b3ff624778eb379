/*
 * Turns the mode settings and the current symbol into the chart's drawing state: tick step or
 * sessions, volume mode, indicator strip and compare keys. UpdateChartMode settles m_bTickStep
 * first, because that flag decides whether the times of the trades shown or the session bounds are
 * loaded. The indicator functions map a kind to the tick series that feed it, and the subscription
 * follows that map. Compare keys are owned by the lists in m_arrBenchKeys; GetBenchmarkSel picks
 * the list in use, and adding, replacing and removing keys keep that ownership.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyTickStats.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickStatSeries.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

const int kChartTickByTick = 3;
const int kIndexSymbol = 2;
const int kRelatedSeries = 38;
const int kTickMarkSeries = 28;

BOOL IsOneOf(int n, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), n) != values.end();
}

BOOL InRange(int n, int nLow, int nHigh)
{
    return n >= nLow && n <= nHigh;
}

} // namespace

// Both members are cleared before the checks, so without a key or mode data the chart is left out
// of tick step and without volume, while m_bShowIndicator and the loaded times keep their old
// values. In tick step the session arrays are not refilled and hold what was last loaded.
BOOL CTickChartWnd::UpdateChartMode()
{
    m_bTickStep = FALSE;
    m_nVolumeMode = 0;
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    UpdateDrawSecs(pKey, pData);
    UpdateVolumeMode(pKey, pData);
    UpdateShowIndicator(pKey, pData);
    if (!m_bTickStep)
        return LoadTradeSessions(pKey, pData);
    LoadSecsTimes(pKey);
    return TRUE;
}

BOOL CTickChartWnd::UpdateDrawSecs(CStockKey* pKey, CTickModeData* pData)
{
    // A NULL argument is fetched from the window, as in the volume and indicator updates below. If
    // one is still missing, m_bTickStep stays as it was.
    pKey = pKey != NULL ? pKey : GetStockKey();
    pData = pData != NULL ? pData : GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    switch (pData->GetChart()) {
    case 3:
        m_bTickStep = TRUE;
        break;
    case 2:
    case 4:
    case 5:
    case 6:
        m_bTickStep = FALSE;
        break;
    default:
        m_bTickStep = IsSecsSymbol(pKey);
        break;
    }
    return TRUE;
}

BOOL CTickChartWnd::IsSecsSymbol(CStockKey*)
{
    CTickModeData* pData = GetModeData();
    return pData != NULL && pData->GetChart() == kChartTickByTick;
}

BOOL CTickChartWnd::UpdateVolumeMode(CStockKey* pKey, CTickModeData* pData)
{
    pKey = pKey != NULL ? pKey : GetStockKey();
    pData = pData != NULL ? pData : GetModeData();
    m_nVolumeMode = 0;
    if (pKey == NULL || pData == NULL)
        return FALSE;
    // Setting 1 leaves the mode at 0, as does a symbol type without volume data. Otherwise setting
    // 2 gives mode 1 and the remaining settings give mode 2.
    if (pData->GetVolume() != 1 && HasVolumeData(pKey))
        m_nVolumeMode = pData->GetVolume() == 2 ? 1 : 2;
    return TRUE;
}

BOOL CTickChartWnd::HasVolumeData(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        return FALSE;
    const int t = pAttr->GetSymbolType();
    return InRange(t, 1, 4) || IsOneOf(t, {6, 9, 20, 26, 27, 31, 32}) || InRange(t, 11, 13) || InRange(t, 15, 18);
}

BOOL CTickChartWnd::UpdateShowIndicator(CStockKey* pKey, CTickModeData* pData)
{
    pKey = pKey != NULL ? pKey : GetStockKey();
    pData = pData != NULL ? pData : GetModeData();
    // A missing key or missing mode data hides the strip instead of failing, so the result is TRUE
    // either way.
    m_bShowIndicator = pKey != NULL && pData != NULL && CanShowIndicator(pKey) && pData->GetShowInd() != 0;
    return TRUE;
}

// Stricter than HasVolumeData: types 16 to 18 and 20, for instance, have volume but no strip, and
// type 15 qualifies by its sub type alone.
BOOL CTickChartWnd::CanShowIndicator(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        return FALSE;
    const int t = pAttr->GetSymbolType();
    if (t == 15)
        return pAttr->GetSubType() == 1 || pAttr->GetSubType() == 2;
    return InRange(t, 1, 4) || t == 6 || t == 9 || InRange(t, 11, 13);
}

// The result is in minutes. Shown compare lines give 10 whatever the symbol is; a NULL attribute
// counts as type 0 and gets 7.
int CTickChartWnd::GetCloseExtension(CStockAttr* pAttr, CTickModeData* pData)
{
    if (pData != NULL && pData->GetShowBenchmark())
        return 10;
    const int type = pAttr != NULL ? pAttr->GetSymbolType() : 0;
    return IsOneOf(type, {2, 3, 4, 11, 15}) ? 10 : 7;
}

BOOL CTickChartWnd::LoadTradeSessions(CStockKey* pKey, CTickModeData* pData)
{
    if (pKey == NULL || pData == NULL)
        return FALSE;
    m_arrTradeStart.RemoveAll();
    m_arrTradeEnd.RemoveAll();
    const int ext = GetCloseExtension(pKey, pData);
    for (int i = 0; i < 4; ++i) {
        // Sessions fill the slots from the front, so the first empty one ends the list.
        const int v = pKey->GetTradeTime(i);
        if (v < 1 || v == MU_NOVALUE)
            break;
        // One number packs both times as hours and minutes. 9301130 splits into 930 and 1130: the
        // start is 9 * 3600 + 30 * 60 = 34200 seconds, and with an extension of 7 the end is (11 *
        // 60 + 30 + 7) * 60 = 41820.
        const int open = v / 10000;
        const int close = v % 10000;
        m_arrTradeStart.Add(static_cast<UINT>(open / 100 * 3600 + open % 100 * 60));
        m_arrTradeEnd.Add(static_cast<UINT>((close / 100 * 60 + close % 100 + ext) * 60));
    }
    const INT_PTR n = m_arrTradeStart.GetSize();
    if (n > 0 && pData->GetShowBenchmark() && pData->GetBenchmarkSel() == 1) {
        // Absolute compare symbols of the same day widen the day to their trades.
        const CPtrArray& keys = m_arrBenchKeys[1];
        for (INT_PTR k = 0; k < keys.GetSize(); ++k) {
            auto* pBench = static_cast<CStockKey*>(keys[k]);
            const int nTicks = pBench != NULL ? GetTickCurrentIndex(pBench, m_nPointSeries) : 0;
            // Trade times are seconds of a day, so they can be set against these sessions only if
            // both symbols carry the same date.
            if (nTicks <= 0 || GetQuoteField(pBench, MU_FIELD_DATE) != GetQuoteField(pKey, MU_FIELD_DATE))
                continue;
            auto valid = [](int t) { return t != MU_NOVALUE && t > 0; };
            const int t0 = GetTickField(pBench, m_nPointSeries, 0, MU_FIELD_TIME);
            const int t1 = GetTickField(pBench, m_nPointSeries, nTicks - 1, MU_FIELD_TIME);
            if (valid(t0)) {
                // A first start of 0, from an open of 0000, is passed over for the last session's
                // start.
                UINT& start = m_arrTradeStart[0] != 0 ? m_arrTradeStart[0] : m_arrTradeStart[n - 1];
                if (start != 0)
                    start = std::min(start, static_cast<UINT>(t0));
            }
            if (valid(t1)) {
                // The end still contains the extension at this point. With a 16:00 close and 10
                // minutes it is 58200: a compare trade at 57900 changes nothing, one at 58500
                // moves the end to 58500.
                UINT& end = m_arrTradeEnd[n - 1] != 0 ? m_arrTradeEnd[n - 1] : m_arrTradeEnd[0];
                if (end != 0)
                    end = std::max(end, static_cast<UINT>(t1));
            }
        }
    }
    // Only the day's close is extended.
    for (INT_PTR i = 1; i < n; ++i)
        m_arrTradeEnd[i - 1] -= static_cast<UINT>(ext * 60);
    if (n > 0 && pData->GetOddPrice()) {
        MergeOddLotSessions();
        // If the merge has added sessions, the one at n - 1 no longer closes the day, so its
        // extension is taken back too.
        if (m_arrTradeStart.GetSize() > n)
            m_arrTradeEnd[n - 1] -= static_cast<UINT>(ext * 60);
    }
    return TRUE;
}

BOOL CTickChartWnd::LoadSecsTimes(CStockKey* pKey)
{
    m_arrSecsTimes.RemoveAll();
    if (m_nFirstShown < 0 || pKey == NULL)
        return FALSE;
    const int nEnd = GetTickCurrentIndex(pKey, m_nPointSeries);
    if (nEnd <= m_nFirstShown)
        return TRUE;
    // Slot 0 belongs to trade m_nFirstShown. With 100 as the first shown and 150 trades there are
    // 50 slots, and trade 120 is in slot 20.
    m_arrSecsTimes.SetSize(nEnd - m_nFirstShown);
    for (int i = m_nFirstShown; i < nEnd; ++i)
        m_arrSecsTimes[i - m_nFirstShown] = static_cast<UINT>(GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME));
    return TRUE;
}

// The tests run in order and the first match wins. The list is never empty: kinds no test names,
// such as 64 to 66, get the chart's own point series. Several kinds read other series when the
// symbol is an index.
std::vector<int> CTickChartWnd::GetIndicatorTickIDs(CStockKey* pKey, int nKind)
{
    const BOOL bIndex = pKey != NULL && pKey->GetSymbolType() == kIndexSymbol;
    if (IsOneOf(nKind, {5, 6, 19, 20, 49, 50, 69}))
        return {8};
    if (nKind == 9 || nKind == 10)
        return {bIndex ? 46 : 4};
    if (nKind == 11 || nKind == 12)
        return {bIndex ? 44 : 5};
    if (nKind == 13 || nKind == 14)
        return bIndex ? std::vector<int> {33, 36, 37} : std::vector<int> {2};
    if (InRange(nKind, 15, 18) || InRange(nKind, 38, 43) || nKind == 45 || nKind == 46)
        return {2};
    if (nKind == 21 || nKind == 22)
        return {8, 2};
    if (InRange(nKind, 23, 26) || nKind == 70)
        return {19};
    if (InRange(nKind, 27, 30) || nKind == 71)
        return {20};
    if (InRange(nKind, 31, 33))
        return {bIndex ? 45 : 6};
    if (nKind == 34 || nKind == 35)
        return {bIndex ? 47 : 7};
    if (nKind == 36)
        return {51};
    if (nKind == 44)
        return {50, MU_TICKLIST_INNERVALUE};
    if (InRange(nKind, 51, 54) || InRange(nKind, 56, 58) || InRange(nKind, 60, 62))
        return {21};
    if (nKind == 55 || nKind == 59)
        return {22};
    if (nKind == 67 || nKind == 68 || nKind == 72)
        return {55, 51};
    if (nKind == 78 || InRange(nKind, 1, 4) || IsOneOf(nKind, {7, 8, 37, 47, 48, 63}) || InRange(nKind, 73, 77))
        return {55};
    return {m_nPointSeries};
}

BOOL CTickChartWnd::IsIndicatorPercentKind(int nKind)
{
    return IsOneOf(nKind,
        {2, 4, 6, 8, 10, 12, 14, 18, 20, 21, 22, 24, 26, 28, 30, 32, 35, 36, 39, 43, 46, 48, 50});
}

BOOL CTickChartWnd::GetIndicatorBaseKind(int nKind, int* pnBase)
{
    // These three are also in the percent list but are their own base, so they must be tested
    // first: 22 would otherwise give 21. The other percent kinds sit one above their base, so 10
    // gives 9.
    if (nKind == 21 || nKind == 22 || nKind == 36) {
        *pnBase = nKind;
        return TRUE;
    }
    if (IsIndicatorPercentKind(nKind)) {
        *pnBase = nKind - 1;
        return TRUE;
    }
    *pnBase = 0;
    return FALSE;
}

BOOL CTickChartWnd::SubscribeIndicator()
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    // A new symbol, kind or chart mode: the series is made afresh and read
    // from the first tick; one kept (the strip hidden) reads anew when shown.
    if (m_pIndicator != NULL)
        m_pIndicator->ResetEntries();
    if (pData != NULL && InRange(pData->GetInd(), 1, 78))
        UpdateIndicatorSeries(pData->GetInd());
    std::vector<int> ids;
    if (pData != NULL && InRange(pData->GetInd(), 1, 78))
        ids = GetIndicatorTickIDs(pKey, pData->GetInd());
    if (pKey == NULL || ids.empty())
        return FALSE;
    BOOL bSubscribed = FALSE;
    if (ids[0] == kRelatedSeries || (ids.size() >= 2 && ids[1] == kRelatedSeries)) {
        pKey->UpdateTick(kRelatedSeries, 0, 0);
        for (CStockKey* pRelated = pKey->GetRelatedStockKey(); pRelated != NULL;
             pRelated = pRelated->GetRelatedStockKey()) {
            pRelated->UpdateTick(kRelatedSeries, 0, 0);
            bSubscribed = TRUE;
        }
    }
    for (size_t i = 0; i < ids.size() && i < 3; ++i) {
        // The point series and the tick mark series are skipped here, so for kinds 64 to 66 this
        // loop asks for nothing.
        if (ids[i] > 0 && ids[i] != m_nPointSeries && ids[i] != kTickMarkSeries) {
            pKey->UpdateTick(ids[i], 0, 0);
            bSubscribed = TRUE;
        }
    }
    return bSubscribed;
}

BOOL CTickChartWnd::LoadBenchKeys()
{
    // Every list is emptied, not just the one in use, so the keys of a list that was deselected
    // are freed even when nothing is loaded afterwards.
    RemoveBenchKeys();
    CTickModeData* pData = GetModeData();
    CCheckSymbolList* pList = pData != NULL ? pData->GetBenchmarkList(GetBenchmarkSel()) : NULL;
    if (pList == NULL)
        return FALSE;
    if (pData->GetShowBenchmark()) {
        for (int i = 0; i < pList->GetCount(); ++i) {
            if (pList->IsChecked(i))
                AddBenchKey(pList->GetSymbolAt(i));
        }
        // The size is taken after the loop because a checked symbol whose key could not be created
        // is not in the list.
        m_redrawAnchors.SizeBench(static_cast<int>(m_arrBenchKeys[GetBenchmarkSel()].GetSize()));
    }
    return TRUE;
}

BOOL CTickChartWnd::AddBenchKey(CString strSymbol)
{
    CStockKey* pBench = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(strSymbol, &pBench, TRUE) || pBench == NULL)
        return FALSE;
    for (int nSeries : {m_nPointSeries, kTickMarkSeries, m_nTickSeries})
        pBench->UpdateTick(nSeries, 0, 0);
    // A key of its own holds no quote or minutes until its next record: the
    // snapshot gives the line at once.
    if (!pBench->IsQuoteValid())
        pBench->LoadSnapshot();
    // From here the list owns the key; RemoveBenchKeys or ReplaceBenchKey deletes it.
    m_arrBenchKeys[GetBenchmarkSel()].Add(pBench);
    return TRUE;
}

// Deletes pKey, so the caller must not touch it afterwards once this got past its checks. The new
// key takes the same slot, which keeps the positions of the other keys. If it cannot be created
// the slot holds NULL, and loops over the keys must test for that.
BOOL CTickChartWnd::ReplaceBenchKey(CStockKey* pKey)
{
    const int i = FindBenchKey(pKey);
    CString strID;
    // The id is read here because the key is gone before its successor is created. A NULL key has
    // index -1 and stops at the first test.
    if (i < 0 || pKey->GetID(strID, 0) < 0 || strID.IsEmpty())
        return FALSE;
    CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
    delete pKey;
    CStockKey* pNew = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(strID, &pNew, TRUE))
        pNew = NULL;
    if (pNew != NULL) {
        for (int nSeries : {m_nPointSeries, kTickMarkSeries, m_nTickSeries})
            pNew->UpdateTick(nSeries, 0, 0);
    }
    keys[i] = pNew;
    return pNew != NULL;
}

int CTickChartWnd::FindBenchKey(CStockKey* pKey)
{
    // Pointers are compared, not symbols, and just the list in use is searched.
    const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
    for (INT_PTR i = 0; pKey != NULL && i < keys.GetSize(); ++i) {
        if (keys[i] == pKey)
            return static_cast<int>(i);
    }
    return -1;
}

void CTickChartWnd::RemoveBenchKeys()
{
    for (CPtrArray& keys : m_arrBenchKeys) {
        for (INT_PTR i = 0; i < keys.GetSize(); ++i)
            delete static_cast<CStockKey*>(keys[i]);
        keys.RemoveAll();
    }
}

BOOL CTickChartWnd::IsBenchmarkShown()
{
    CTickModeData* pData = GetModeData();
    return pData != NULL && pData->GetShowBenchmark();
}

int CTickChartWnd::GetBenchmarkSel()
{
    CTickModeData* pData = GetModeData();
    // Selections other than 1, and missing mode data, fall back to 0, so the result can index the
    // lists directly.
    return pData != NULL && pData->GetBenchmarkSel() == 1 ? 1 : 0;
}

BOOL CTickChartWnd::IsLineColorKind2()
{
    CTickModeData* pData = GetModeData();
    // Without mode data the chart counts as kind 2.
    return pData == NULL || pData->GetLineColor() == 2;
}
