/*
 * Translates menu command IDs into frequencies, chart types, overlay flags and indicators, mostly
 * through constant tables. The command handlers pass a small edit to ApplyEditedCopy, which runs
 * it on a copy and hands the copy to ApplyKChartSettings. The update handlers read the live
 * settings through the same mappings, so a check mark and its command agree. The chart type
 * handler also touches the live loaded flag and m_nChartType before it applies anything.
 */
#include "charts/KChartPaneWnd.h"

#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <array>
#include <utility>

// The menu commands that change what the chart shows: the frequency, the
// chart type, the main chart's overlays and the selected sub-chart's
// indicator. Each edits a copy of the settings and applies it as the
// settings sheet does.

namespace {

constexpr int kInspectTool = 13;

// Chart types by command, from KCHART_ID_FIRST_TYPE on.
constexpr std::array<int, 7> kTypeOfCommand = {0, 1, 2, 3, 4, 6, 5};

// Command and indicator ID keep the same distance from their range's start. Both ends are
// exclusive: with {8700, 100, 108} command 8703 is indicator 103, while 8700 itself and ID 108
// belong to nothing.
struct IndicatorRange {
    UINT nFirstCommand;
    int nFirstID;
    int nEndID;
};
constexpr std::array<IndicatorRange, 5> kIndicatorRanges = {{
    {8650, 0, 47}, {8700, 100, 108}, {8750, 200, 216}, {8800, 1000, 1032}, {8850, 2000, 2019}}};

// The kind cannot be derived from the indicator's range: command 8660 gives indicator 10 from the
// range starting at 0, yet its kind is 100. Both ends of a span are inclusive, and a new command
// needs an entry here as well as room in its range.
struct KindSpan {
    UINT nFirst;
    UINT nLast;
    int nKind;
};
constexpr std::array<KindSpan, 12> kKindSpans = {{{8650, 8659, 0}, {8662, 8671, 0}, {8677, 8680, 0},
    {8686, 8696, 0}, {8660, 8661, 100}, {8672, 8676, 100}, {8684, 8685, 100}, {8700, 8707, 100},
    {8681, 8683, 200}, {8750, 8764, 200}, {8800, 8831, 1000}, {8850, 8867, 2000}}};

int KindOfCommand(UINT nID)
{
    for (const KindSpan& span : kKindSpans)
        if (nID >= span.nFirst && nID <= span.nLast)
            return span.nKind;
    return -1;
}

// Testing nID against the start first keeps the unsigned subtraction from wrapping. Command 8801
// fails the limits of the three earlier ranges and gives 1000 + 1 = 1001.
int IndicatorOfCommand(UINT nID)
{
    for (const IndicatorRange& range : kIndicatorRanges)
        if (nID > range.nFirstCommand && static_cast<int>(nID - range.nFirstCommand) < range.nEndID - range.nFirstID)
            return range.nFirstID + static_cast<int>(nID - range.nFirstCommand);
    return -1;
}

// The overlay flags commands 8632 to 8636 toggle, after the six moving
// averages: the alligator, the channel, the band, the SAR and CDP.
struct OverlayFlag {
    // Getter and setter of one flag share a row, so reading and toggling use the same index; the
    // rows must stay in command order.
    BOOL (MainChartParam::*pIsOn)() const;
    void (MainChartParam::*pSetOn)(BOOL);
};
constexpr std::array<OverlayFlag, 5> kOverlayFlags = {{
    {&MainChartParam::IsAlligatorOn, &MainChartParam::SetAlligatorOn},
    {&MainChartParam::IsMAChannelOn, &MainChartParam::SetMAChannelOn},
    {&MainChartParam::IsBBandOn, &MainChartParam::SetBBandOn},
    {&MainChartParam::IsSAROn, &MainChartParam::SetSAROn},
    {&MainChartParam::IsCDPOn, &MainChartParam::SetCDPOn}}};

// Expects one of the overlay commands, because the distance from the first one serves as an index:
// below MA_COUNT it picks a moving average, from there on a row of kOverlayFlags.
BOOL IsOverlayOn(const MainChartParam& main, UINT nID)
{
    const int i = static_cast<int>(nID - KCHART_ID_FIRST_OVERLAY);
    if (i < MainChartParam::MA_COUNT)
        return main.IsMAShown(i) > 0;
    return (main.*kOverlayFlags[static_cast<size_t>(i - MainChartParam::MA_COUNT)].pIsOn)();
}

void SetOverlayOn(MainChartParam& main, UINT nID, BOOL bOn)
{
    const int i = static_cast<int>(nID - KCHART_ID_FIRST_OVERLAY);
    if (i < MainChartParam::MA_COUNT)
        main.SetMAShown(i, bOn);
    else
        (main.*kOverlayFlags[static_cast<size_t>(i - MainChartParam::MA_COUNT)].pSetOn)(bOn);
}

} // namespace

int CKChartPaneWnd::ChartTypeOfCommand(UINT nID)
{
    // Commands outside the type range count as type 1. The last two table entries are swapped
    // against their position, so the last type command stands for type 5 and the one before it for
    // type 6.
    return nID >= KCHART_ID_FIRST_TYPE && nID <= KCHART_ID_LAST_TYPE ? kTypeOfCommand[nID - KCHART_ID_FIRST_TYPE] : 1;
}

// The inverse of IndicatorOfCommand, used to check the current indicator in the context menu: 103
// gives 8700 + 3 = 8703, and an ID without a command gives 0.
UINT CKChartPaneWnd::IndicatorCommandOf(int nIndicatorID)
{
    for (const IndicatorRange& range : kIndicatorRanges)
        if (nIndicatorID > range.nFirstID && nIndicatorID < range.nEndID)
            return range.nFirstCommand + static_cast<UINT>(nIndicatorID - range.nFirstID);
    return 0;
}

// ApplyKChartSettings finds out what changed by comparing the live settings with the new ones, so
// an edit made directly on the live object would look like no change. An edit that returns FALSE
// drops the copy and leaves the live settings as they were.
BOOL CKChartPaneWnd::ApplyEditedCopy(const std::function<BOOL(CKChartModeData&)>& edit)
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || m_pChartWnd == NULL)
        return FALSE;
    CKChartModeData copy;
    copy.CopyFrom(pData);
    if (!edit(copy) || !ApplyKChartSettings(pData, &copy))
        return FALSE;
    SetPageModified(2);
    Invalidate(FALSE);
    return TRUE;
}

void CKChartPaneWnd::OnFreqCommand(UINT nID)
{
    const int nFreq = CFrequencyUtility::SwitchFrequencyType(nID);
    CKChartModeData* pData = GetKChartModeData();
    // Compared with the effective frequency rather than the stored one, so choosing what the chart
    // already shows does nothing.
    if (pData == NULL || !CFrequencyUtility::IsValid(nFreq)
        || nFreq == CTABaseWnd::GetEffectiveFrequency(GetStockKey(), pData))
        return;
    ApplyEditedCopy([nFreq](CKChartModeData& copy) {
        copy.SetFreq(nFreq);
        return TRUE;
    });
}

void CKChartPaneWnd::OnUpdateFreqCommand(CCmdUI* pCmdUI)
{
    CKChartModeData* pData = GetKChartModeData();
    pCmdUI->Enable(pData != NULL);
    pCmdUI->SetCheck(pData != NULL
        && CFrequencyUtility::SwitchFrequencyType(pCmdUI->m_nID)
            == CTABaseWnd::GetEffectiveFrequency(GetStockKey(), pData));
}

void CKChartPaneWnd::OnChartTypeCommand(UINT nID)
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || nID < KCHART_ID_FIRST_TYPE || nID > KCHART_ID_LAST_TYPE)
        return;
    // Cleared on the live settings before the early return below, so it takes effect even when the
    // chosen type is already shown.
    pData->SetLoadedFlag(0);
    m_nChartType = ChartTypeOfCommand(nID);
    if (m_pChartWnd != NULL && m_nChartType == pData->GetChartTypeOf(pData->GetFreq()))
        return;
    const int nType = m_nChartType;
    // Runs while m_pChartWnd is still the old chart; applying the type may put another window in
    // its place.
    ReattachChartTool();
    const BOOL bApplied = ApplyEditedCopy([nType](CKChartModeData& copy) {
        copy.SetChartTypeAll(nType);
        return TRUE;
    });
    // The inspection tool follows into the chart now shown.
    CToolMgr* pTools = GetToolMgrOf(this);
    // m_pChartWnd is read again here because ApplyKChartSettings may have created a new chart
    // window; a pointer kept from before the call could be stale.
    if (!bApplied || m_pChartWnd == NULL || pTools == NULL)
        return;
    if (pTools->GetCurrentToolID() == kInspectTool)
        m_pChartWnd->EnableDrawTool(TRUE);
    m_pChartWnd->Invalidate();
    m_pChartWnd->UpdateWindow();
}

void CKChartPaneWnd::OnUpdateChartTypeCommand(CCmdUI* pCmdUI)
{
    CKChartModeData* pData = GetKChartModeData();
    BOOL bEnable = pData != NULL;
    if (bEnable && pCmdUI->m_nID == KCHART_ID_LAST_TYPE) {
        // Without the main chart a sub-chart must be left to show.
        BOOL bSubChart = FALSE;
        // Slots 0 to 4 are asked; one shown sub-chart among them is enough to enable the command.
        for (int nSlot = 0; nSlot < 5; ++nSlot)
            bSubChart = bSubChart || pData->IsSubChartShown(pData->GetFreq(), nSlot);
        bEnable = bSubChart;
    }
    pCmdUI->Enable(bEnable);
    pCmdUI->SetCheck(pData != NULL && ChartTypeOfCommand(pCmdUI->m_nID) == pData->GetChartTypeOf(pData->GetFreq()));
}

void CKChartPaneWnd::OnOverlayCommand(UINT nID)
{
    ApplyEditedCopy([nID](CKChartModeData& copy) {
        MainChartParam* pMain = copy.GetMainChartParam(copy.GetFreq());
        if (pMain == NULL)
            return FALSE;
        // The state is read from the copy being edited, so the toggle reverses what that copy
        // holds.
        SetOverlayOn(*pMain, nID, !IsOverlayOn(*pMain, nID));
        return TRUE;
    });
}

void CKChartPaneWnd::OnUpdateOverlayCommand(CCmdUI* pCmdUI)
{
    CKChartModeData* pData = GetKChartModeData();
    const MainChartParam* pMain = pData != NULL ? pData->GetMainChartParam(pData->GetFreq()) : NULL;
    // The overlays belong to the current frequency's main chart and are offered for the K-line
    // family alone. A missing main chart parameter also disables the item, which keeps the
    // dereference below valid.
    const BOOL bEnable = pMain != NULL && IsKLineFamily(pData->GetChartTypeOf(pData->GetFreq()));
    pCmdUI->Enable(bEnable);
    pCmdUI->SetCheck(bEnable && IsOverlayOn(*pMain, pCmdUI->m_nID));
}

void CKChartPaneWnd::OnIndicatorCommand(UINT nID)
{
    CKChartModeData* pData = GetKChartModeData();
    const int nKind = KindOfCommand(nID);
    const int nIndicator = IndicatorOfCommand(nID);
    // A command outside the ranges names no indicator to show.
    if (pData == NULL || nKind < 0 || nIndicator < 0)
        return;
    // The target comes from the selected area in the settings and replaces the slot the context
    // menu stored. A negative slot means that area shows no sub-chart, and the command ends.
    m_nSelSubChart = FindShownSubChart(pData->GetSelectedArea());
    const int nSlot = m_nSelSubChart;
    if (nSlot < 0 || pData->GetSubChartParam(pData->GetFreq(), nSlot) == NULL)
        return;
    ApplyEditedCopy([nSlot, nKind, nIndicator](CKChartModeData& copy) {
        SubChartParam* pSub = copy.GetSubChartParam(copy.GetFreq(), nSlot);
        if (pSub == NULL)
            return FALSE;
        // Entry 0 holds the kind and entry 1 the indicator: command 8662 stores 0 and 12. Both are
        // set before the defaults are applied, since that call receives the parameter object they
        // belong to.
        pSub->SetIndicatorID(0, nKind);
        pSub->SetIndicatorID(1, nIndicator);
        copy.ApplyIndicatorDefaults(copy.GetFreq(), pSub);
        return TRUE;
    });
}
