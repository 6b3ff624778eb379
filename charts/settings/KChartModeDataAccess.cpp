/*
 * Reads and changes the chart settings kept per bar frequency, and moves indicator parameters
 * between the blocks and the parameter memory. Block access goes through two lookup methods that
 * create a missing block on first use, while the setters ending in All write only to main blocks
 * that already exist. SyncIndicatorInfo fills the memory and ApplyIndicatorDefaults reads it back,
 * so a block's values have to be synced before its indicator changes if they are to survive. Area
 * states share one convention: 1 is the normal layout, 2 the maximized area and 3 an area hidden
 * by it.
 */
#include "charts/settings/KChartModeData.h"

#include "base/FrequencyIter.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "quotedata/StockMgr.h"

namespace {

// One row of starting values for SetDefaultIndicatorParams: nKD becomes the first parameter of
// indicator 1002, arMACD all three of 1004, and arVolume the first two of 2001.
struct FrequencyDefaults {
    int nKD;
    int arMACD[3];
    int arVolume[2];
};

// Rows by frequency 1 to 17; frequency 1 and any frequency outside the table
// take the daily row.
constexpr FrequencyDefaults FREQUENCY_DEFAULTS[18] = {
    {9, {12, 26, 9}, {5, 10}},  // outside
    {9, {12, 26, 9}, {5, 10}},  // 1
    {90, {18, 32, 12}, {40, 80}}, // 2
    {36, {12, 26, 9}, {20, 60}},  // 3
    {48, {8, 20, 12}, {45, 80}},  // 4
    {36, {15, 19, 10}, {18, 72}}, // 5
    {18, {18, 32, 12}, {9, 36}},  // 6
    {9, {12, 26, 9}, {5, 23}},    // 7
    {9, {12, 26, 9}, {5, 10}},    // 8
    {5, {9, 18, 5}, {4, 6}},      // 9
    {5, {4, 9, 3}, {2, 5}},       // 10
    {9, {12, 26, 9}, {5, 10}},    // 11
    {5, {9, 18, 5}, {4, 6}},      // 12
    {5, {4, 9, 3}, {2, 5}},       // 13
    {36, {15, 19, 10}, {18, 72}}, // 14
    {5, {4, 9, 3}, {2, 5}},       // 15
    {5, {4, 9, 3}, {2, 5}},       // 16
    {5, {4, 9, 3}, {2, 5}},       // 17
};

// Row 0 catches whatever falls outside 1 to 17, so -1, 0 and 18 all give an nKD of 9. The
// reference points into a constant table and stays valid.
const FrequencyDefaults& DefaultsOf(int nFreq)
{
    return FREQUENCY_DEFAULTS[nFreq >= 1 && nFreq <= 17 ? nFreq : 0];
}

} // namespace

namespace {

// Indexed by m_nStatusIdx; the default index 3 gives 8. The stepping methods move one entry at a
// time, so the order must stay ascending, and BAR_WIDTH_COUNT must match the number of entries,
// since missing ones would be filled with 0.
constexpr int BAR_WIDTHS[CKChartModeData::BAR_WIDTH_COUNT] = {3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30,
                                                              33, 36, 39, 42, 46, 50, 54};

} // namespace

int CKChartModeData::GetShowPan(int i) const
{
    // The range test precedes the cast, because a negative index would become a huge size_t.
    return i >= 0 && i < 4 ? m_arShowPan[static_cast<size_t>(i)] : 0;
}

void CKChartModeData::SetShowPan(int i, int nValue)
{
    if (i >= 0 && i < 4)
        m_arShowPan[static_cast<size_t>(i)] = nValue;
}

BOOL CKChartModeData::IncreaseBarWidth()
{
    // Index 20, width 54, is the last entry. FALSE tells the caller that the width did not move.
    if (m_nStatusIdx >= BAR_WIDTH_COUNT - 1)
        return FALSE;
    ++m_nStatusIdx;
    return TRUE;
}

BOOL CKChartModeData::DecreaseBarWidth()
{
    if (m_nStatusIdx <= 0)
        return FALSE;
    --m_nStatusIdx;
    return TRUE;
}

BOOL CKChartModeData::ResetBarWidth()
{
    // Reports TRUE even when the index was already 3, unlike the two stepping methods.
    m_nStatusIdx = DEFAULT_BAR_WIDTH_INDEX;
    return TRUE;
}

int CKChartModeData::GetBarWidth() const
{
    // Clamps the index for this read only and leaves the member as it is: an index of -2 would
    // give width 3, and 40 would give 54.
    const int nIndex = m_nStatusIdx < 0 ? 0 : (m_nStatusIdx >= BAR_WIDTH_COUNT ? BAR_WIDTH_COUNT - 1 : m_nStatusIdx);
    return BAR_WIDTHS[nIndex];
}

MainChartParam* CKChartModeData::LookupMainChartParam(int nFreq)
{
    if (!CFrequencyUtility::IsNowUse(nFreq))
        return NULL;
    // operator[] inserts a default block when the frequency has none. A std::map does not move its
    // elements, so the pointer survives later insertions, but not the removal of its entry.
    return &m_mapMain[nFreq];
}

const MainChartParam* CKChartModeData::LookupMainChartParam(int nFreq) const
{
    // Shares the inserting lookup, so even a const getter can add a block to the map. Code that
    // reads these settings from several threads has to treat such reads as writes.
    return const_cast<CKChartModeData*>(this)->LookupMainChartParam(nFreq);
}

SubChartParam* CKChartModeData::LookupSubChartParam(int nFreq, int nSlot)
{
    // Both tests come before the array access: a bad slot never reaches the index, and an unused
    // frequency never gets a block.
    if (!CFrequencyUtility::IsNowUse(nFreq) || nSlot < 0 || nSlot >= SUB_CHART_COUNT)
        return NULL;
    return &m_arMapSub[static_cast<size_t>(nSlot)][nFreq];
}

const SubChartParam* CKChartModeData::LookupSubChartParam(int nFreq, int nSlot) const
{
    return const_cast<CKChartModeData*>(this)->LookupSubChartParam(nFreq, nSlot);
}

// Gives the type to draw with, which can differ from the stored one. Type 5 means no main chart,
// and it is honoured only while one of slots 0 to 4 is shown. With type 5 stored and only slot 5
// shown, the result is 1, so the prices still appear beside the extra area.
int CKChartModeData::GetChartTypeOf(int nFreq) const
{
    const MainChartParam* pMain = LookupMainChartParam(nFreq);
    if (pMain == NULL)
        return 1;
    const int nType = pMain->GetChartType();
    if (nType != 5)
        return nType;
    for (int nSlot = 0; nSlot < EXTRA_SLOT; ++nSlot) {
        if (IsSubChartShown(nFreq, nSlot))
            return nType;
    }
    return 1;
}

void CKChartModeData::SetChartTypeAll(int nType)
{
    // A type outside 0 to 6 leaves every block unchanged.
    if (nType < 0 || nType > 6)
        return;
    // Walks the blocks made so far. A frequency looked up for the first time later starts from the
    // record's defaults, not from this type; the other setters ending in All work the same way.
    for (auto& [nFreq, main] : m_mapMain)
        main.SetChartType(nType);
}

void CKChartModeData::MarkParamsValid(int nFreq)
{
    // State 1 is what IsChartAreaMaximized takes as normal, so this also ends a maximized layout,
    // as RestoreChartAreas does.
    if (MainChartParam* pMain = LookupMainChartParam(nFreq))
        pMain->SetState(1);
    for (int nSlot = 0; nSlot < SUB_CHART_COUNT; ++nSlot) {
        if (SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot))
            pSub->SetState(1);
    }
}

BOOL CKChartModeData::IsSubChartShown(int nFreq, int nSlot) const
{
    const SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot);
    return pSub != NULL && pSub->IsShown();
}

int CKChartModeData::GetChartAreaCount() const
{
    // The count never drops to 0: GetChartTypeOf returns 5 only when an ordinary sub-chart is
    // shown, and that one is counted below. The largest result is 7, the main chart and six slots.
    int nCount = GetChartTypeOf(m_nFreq) != 5 ? 1 : 0;
    for (int nSlot = 0; nSlot < SUB_CHART_COUNT; ++nSlot) {
        if (IsSubChartShown(m_nFreq, nSlot))
            ++nCount;
    }
    return nCount;
}

int CKChartModeData::GetMainChartY(int nFreq) const
{
    const MainChartParam* pMain = LookupMainChartParam(nFreq);
    return pMain != NULL ? pMain->GetY() : 0;
}

void CKChartModeData::SetMainChartY(int nFreq, int nY)
{
    if (MainChartParam* pMain = LookupMainChartParam(nFreq))
        pMain->SetY(nY);
}

int CKChartModeData::GetSubChartY(int nFreq, int nSlot) const
{
    const SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot);
    return pSub != NULL ? pSub->GetY() : 0;
}

void CKChartModeData::SetSubChartY(int nFreq, int nSlot, int nY)
{
    if (SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot))
        pSub->SetY(nY);
}

int CKChartModeData::GetCurrentCoord() const
{
    const MainChartParam* pMain = LookupMainChartParam(m_nFreq);
    return pMain != NULL ? pMain->GetCoord() : 3;
}

void CKChartModeData::SetCoordAll(int nCoord)
{
    for (auto& [nFreq, main] : m_mapMain)
        main.SetCoord(nCoord);
}

BOOL CKChartModeData::GetOXParam(int i, int* pValue) const
{
    const MainChartParam* pMain = LookupMainChartParam(1);
    // On FALSE the caller's value is left untouched.
    if (i < 0 || i > 2 || pMain == NULL || pValue == NULL)
        return FALSE;
    *pValue = pMain->GetOXParam(i);
    return TRUE;
}

BOOL CKChartModeData::SetOXParamAll(int i, int nValue)
{
    if (i < 0 || i > 2)
        return FALSE;
    for (auto& [nFreq, main] : m_mapMain)
        main.SetOXParam(i, nValue);
    return TRUE;
}

BOOL CKChartModeData::GetTLBLineCount(int* pCount) const
{
    const MainChartParam* pMain = LookupMainChartParam(1);
    if (pMain == NULL || pCount == NULL)
        return FALSE;
    *pCount = pMain->GetTLBLineCount();
    return TRUE;
}

BOOL CKChartModeData::SetTLBLineCountAll(int nCount)
{
    for (auto& [nFreq, main] : m_mapMain)
        main.SetTLBLineCount(nCount);
    return TRUE;
}

BOOL CKChartModeData::GetCompareSymbol(CString& strOut) const
{
    const MainChartParam* pMain = LookupMainChartParam(1);
    if (pMain == NULL)
        return FALSE;
    // strOut is written only on success, so a caller that ignores the result should pass in an
    // empty string, as SyncCompareSymbol does.
    strOut = pMain->GetCompareSymbol();
    return TRUE;
}

BOOL CKChartModeData::SetCompareSymbolAll(const CString& strSymbol)
{
    for (auto& [nFreq, main] : m_mapMain)
        main.SetCompareSymbol(strSymbol);
    return TRUE;
}

BOOL CKChartModeData::GetCurrentCompareSymbol(CString& strOut) const
{
    const MainChartParam* pMain = LookupMainChartParam(m_nFreq);
    // Unlike GetCompareSymbol, this reads the current frequency and always overwrites strOut;
    // FALSE also covers a block whose compare symbol is empty.
    strOut = pMain != NULL ? pMain->GetCompareSymbol() : CString();
    return !strOut.IsEmpty();
}

// Fills in a compare symbol only when frequency 1 has none, so a chosen one is kept. The benchmark
// is looked up for the active symbol, which therefore has to be set before this call.
BOOL CKChartModeData::SyncCompareSymbol()
{
    CString strCompare;
    GetCompareSymbol(strCompare);
    if (!strCompare.IsEmpty())
        return TRUE;
    // The symbol's benchmark, else the first symbol of list 1.
    CListID list1(1, "");
    // The list is asked only when the benchmark call fails. A call that succeeds but leaves the
    // string empty goes straight to the fixed symbol, as does a missing manager.
    if (g_pStockMgr == NULL
        || (!g_pStockMgr->GetBenchmarkSymbol(GetSymbol(), strCompare)
            && !g_pStockMgr->GetListFirstSymbol(strCompare, &list1))
        || strCompare.IsEmpty())
        strCompare = "TSE.TW";
    SetCompareSymbolAll(strCompare);
    return TRUE;
}

void CKChartModeData::MaximizeChartArea(int nFreq, int nMain, int nSlot)
{
    // With both arguments at -1, or neither, the request is ambiguous and no state changes.
    if ((nMain == -1) == (nSlot == -1))
        return;
    if (MainChartParam* pMain = LookupMainChartParam(nFreq))
        pMain->SetState(nMain != -1 ? 2 : 3);
    for (int i = 0; i < SUB_CHART_COUNT; ++i) {
        // With nMain -1 and nSlot 2, the main chart gets state 3, slot 2 gets 2 and the other
        // slots 3. nSlot has to be 0 to 5, because a number that matches no slot would leave every
        // area at 3.
        if (SubChartParam* pSub = LookupSubChartParam(nFreq, i))
            pSub->SetState(nMain == -1 && i == nSlot ? 2 : 3);
    }
}

void CKChartModeData::RestoreChartAreas(int nFreq)
{
    if (MainChartParam* pMain = LookupMainChartParam(nFreq))
        pMain->SetState(1);
    for (int i = 0; i < SUB_CHART_COUNT; ++i) {
        if (SubChartParam* pSub = LookupSubChartParam(nFreq, i))
            pSub->SetState(1);
    }
}

BOOL CKChartModeData::IsChartAreaMaximized(int nFreq) const
{
    const MainChartParam* pMain = LookupMainChartParam(nFreq);
    // Any state but 1 counts, so a hidden area reveals the maximized layout just as the enlarged
    // one does.
    if (pMain != NULL && pMain->GetState() != 1)
        return TRUE;
    for (int i = 0; i < SUB_CHART_COUNT; ++i) {
        const SubChartParam* pSub = LookupSubChartParam(nFreq, i);
        if (pSub != NULL && pSub->GetState() != 1)
            return TRUE;
    }
    return FALSE;
}

BOOL CKChartModeData::SetSymbolAndFreq(const CString& strSymbol, int nFreq)
{
    // A rejected symbol leaves the frequency and the compare symbol alone. The symbol check comes
    // first because SyncCompareSymbol works from the active symbol.
    if (!CheckSymbol(strSymbol, FALSE, TRUE))
        return FALSE;
    SyncCompareSymbol();
    m_nFreq = nFreq;
    return TRUE;
}

int CKChartModeData::GetIndicatorGroup(int nID)
{
    if (nID >= 1001 && nID <= 1031)
        return 1000;
    if (nID >= 2001 && nID <= 2018)
        return 2000;
    return 0;
}

BOOL CKChartModeData::GetIndicatorParams(int nFreq, int nSlot, int nIndicatorID, int* p1, int* p2, int* p3,
                                         CString& strText, int* pLabelShowType) const
{
    const SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot);
    if (pSub == NULL)
        return FALSE;
    SubChartParam found;
    int nLabel = 0;
    // A slot already showing this indicator returns its live values and label setting. Otherwise a
    // temporary block is filled with defaults and the label type is 0; the slot's own block is not
    // changed in either case.
    if (pSub->IsShown() && pSub->GetIndicatorID(1) == nIndicatorID) {
        found = *pSub;
        nLabel = pSub->GetLabelShowType();
    } else {
        int arParam[3] = {0, 0, 0};
        CString strDefault;
        int nOption = 0;
        const auto nID = static_cast<UINT>(nIndicatorID);
        const BOOL bShared = CIndicatorInfoMap::GetDefaultIndicatorParams(nID, &arParam[0], &arParam[1],
                                                                          &arParam[2], &strDefault, &nOption);
        // The identifier has to be set first, because SetDefaultIndicatorParams chooses its values
        // by it.
        found.SetIndicatorID(1, nIndicatorID);
        if (bShared) {
            for (int i = 0; i < SubChartParam::PARAM_COUNT; ++i)
                found.SetNParam(i, arParam[i]);
            found.SetParam(strDefault);
        } else {
            SetDefaultIndicatorParams(nFreq, &found);
        }
    }
    if (p1 != NULL)
        *p1 = found.GetNParam(0);
    if (p2 != NULL)
        *p2 = found.GetNParam(1);
    if (p3 != NULL)
        *p3 = found.GetNParam(2);
    strText = found.GetParam();
    if (pLabelShowType != NULL)
        *pLabelShowType = nLabel;
    return TRUE;
}

void CKChartModeData::SyncIndicatorInfo(int nFreq)
{
    const MainChartParam* pMain = LookupMainChartParam(nFreq);
    if (pMain != NULL) {
        for (int i = 0; i < MainChartParam::MA_COUNT; ++i) {
            // Overlays share the memory with the sub-charts under identifiers from 3001 up, the
            // first average at 3001 and the second at 3002. One that is switched off is skipped,
            // so its earlier entry stays.
            if (pMain->IsMAShown(i))
                m_mapIndicatorInfo.SetAt(3001 + i, pMain->GetMAPeriod(i), 0, 0, CString(), 0);
        }
        if (pMain->IsMAChannelOn())
            m_mapIndicatorInfo.SetAt4(3008, pMain->GetMAChannelParam(0), pMain->GetMAChannelParam(1),
                                      pMain->GetMAChannelParam(2), pMain->GetMAChannelParam(3), CString(), 0);
        if (pMain->IsBBandOn())
            m_mapIndicatorInfo.SetAt4(3009, pMain->GetBBandParam(0), pMain->GetBBandParam(1), pMain->GetBBandParam(2),
                                      pMain->GetBBandParam(3), CString(), 0);
        if (pMain->IsSAROn())
            m_mapIndicatorInfo.SetAt(3010, pMain->GetSARParam(0), pMain->GetSARParam(1), pMain->GetSARParam(2),
                                     CString(), 0);
        if (pMain->IsIKHOn())
            m_mapIndicatorInfo.SetAt(3012, pMain->GetIKHParam(0), pMain->GetIKHParam(1), pMain->GetIKHParam(2),
                                     CString(), 0);
    }
    // Hidden blocks first, so that a shown block of the same indicator
    // overwrites them; the extra slot 5 is not remembered.
    for (const BOOL bShown : {FALSE, TRUE}) {
        // Slots run downwards so that the lowest one is written last and wins: if slots 1 and 3
        // both show the same indicator, the values of slot 1 remain.
        for (int nSlot = SUB_CHART_COUNT - 2; nSlot >= 0; --nSlot) {
            const SubChartParam* pSub = LookupSubChartParam(nFreq, nSlot);
            if (pSub == NULL || pSub->IsShown() != bShown)
                continue;
            m_mapIndicatorInfo.SetAt(static_cast<UINT>(pSub->GetIndicatorID(1)), pSub->GetNParam(0),
                                     pSub->GetNParam(1), pSub->GetNParam(2), pSub->GetParam(),
                                     pSub->GetLabelShowType());
        }
    }
}

void CKChartModeData::ApplyIndicatorDefaults(int nFreq, SubChartParam* pBlock) const
{
    if (pBlock == NULL)
        return;
    // The block's own values go in as starting values for the lookup. The indicator identifier
    // must already be the new one, since it is the key.
    int arParam[SubChartParam::PARAM_COUNT] = {pBlock->GetNParam(0), pBlock->GetNParam(1), pBlock->GetNParam(2)};
    CString strText = pBlock->GetParam();
    int nOption = 0;
    if (!m_mapIndicatorInfo.Lookup(static_cast<UINT>(pBlock->GetIndicatorID(1)), &arParam[0], &arParam[1],
                                   &arParam[2], &strText, &nOption)) {
        // Nothing was found, so the block's old numbers and text are replaced rather than kept, as
        // they may belong to another indicator.
        SetDefaultIndicatorParams(nFreq, pBlock);
        return;
    }
    for (int i = 0; i < SubChartParam::PARAM_COUNT; ++i)
        pBlock->SetNParam(i, arParam[i]);
    pBlock->SetParam(strText);
}

void CKChartModeData::SetDefaultIndicatorParams(int nFreq, SubChartParam* pBlock)
{
    if (pBlock == NULL)
        return;
    pBlock->SetParam(CString());
    // Every parameter starts at 2 and the switch overrides only some. Indicator 1002 at frequency
    // 5 ends as 36, 2, 2; 2001 at frequency 9 as 4, 6, 2; and 1030 as 9, 1, 2 at any frequency.
    for (int i = 0; i < SubChartParam::PARAM_COUNT; ++i)
        pBlock->SetNParam(i, 2);
    const FrequencyDefaults& defaults = DefaultsOf(nFreq);
    switch (pBlock->GetIndicatorID(1)) {
    case 1002:
        pBlock->SetNParam(0, defaults.nKD);
        break;
    case 1004:
        for (int i = 0; i < 3; ++i)
            pBlock->SetNParam(i, defaults.arMACD[i]);
        break;
    case 1030:
        pBlock->SetNParam(0, 9);
        pBlock->SetNParam(1, 1);
        break;
    case 2001:
        pBlock->SetNParam(0, defaults.arVolume[0]);
        pBlock->SetNParam(1, defaults.arVolume[1]);
        break;
    default:
        break;
    }
}
