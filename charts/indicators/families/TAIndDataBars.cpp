/*
 * Draws one filled bar per record, coloured by whether the close rose or fell from the bar before.
 * The values come from CalcDataBars through the base; Draw reads them back as records and pairs
 * record i with history bar i. The scale is drawn first, so the bars lie over it.
 */
#include "charts/indicators/families/TAIndDataBars.h"

#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>

namespace {

constexpr UINT IDS_NAME = 44192;
constexpr int PLOT_STYLE = 17;
constexpr int MIN_PLOT_HEIGHT = 30;
constexpr int COLOR_TEXT = 21;
constexpr int COLOR_UP = 28;
constexpr int COLOR_DOWN = 29;

} // namespace

CTAIndDataBars::CTAIndDataBars(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndDataBars::GetValueWindow()
{
    return 1;
}

int CTAIndDataBars::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

void CTAIndDataBars::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL)
        return;
    if (param.pOwnData == NULL || param.pBarData == NULL || !HasValues(param.nFirst, param.nLast)) {
        DrawEmptyScale(param.pDC, param.rcArea, param.pFont);
        return;
    }
    // A plot of 29 is skipped, scale included; 30 is drawn.
    if (param.rcPlot.Height() < MIN_PLOT_HEIGHT)
        return;
    // The parameter is passed by value, so the caller's rectangle is unchanged.
    param.rcPlot.bottom -= 1;
    DrawScale(param.pDC, param.rcArea, param.rcScale, param.rcClip, param.bGrid, m_dMax, m_dMin, param.pFont);
    const MUHistData* pHist = GetHistoryRecords(param.pBarData);
    if (GetRecordCount() < 1 || m_nBarCount > GetRecordCount() || pHist == NULL)
        return;
    const int nHeld = param.pBarData->GetCapacity();
    // Starts at 0 for a negative first bar and stops at the capacity, which bounds the reads of
    // pHist.
    for (int i = std::max(param.nFirst, 0); i <= param.nLast && i < nHeld; ++i) {
        const CTAValueRecordRef pRecord = GetRecord(i);
        // The first missing or undated record ends the loop; later bars are not tried.
        if (pRecord == NULL || pRecord->GetDate() <= 0)
            break;
        int nColor = COLOR_TEXT;
        // The i > 0 test keeps bar 0 from reading pHist[-1]. Bar 0 and an unchanged close keep
        // COLOR_TEXT.
        if (i > 0 && pHist[i].lClose < pHist[i - 1].lClose)
            nColor = COLOR_DOWN;
        else if (i > 0 && pHist[i].lClose > pHist[i - 1].lClose)
            nColor = COLOR_UP;
        const double v = pRecord->GetValue(0);
        if (IsValidValue(v, 0) && IsDrawableBar(param.pBarData, i))
            DrawFilledBar(param.pDC, v, param.rcPlot, i, param.nFirst, param.nLast, m_dMax, m_dMin, param.nBarWidth,
                          GetColor(nColor), 0.6);
    }
}

CTAIndicator::ValueFloor CTAIndDataBars::GetValueFloor(int)
{
    return FLOOR_NOT_NEGATIVE;
}

CString CTAIndDataBars::GetLineName(int, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_NAME);
}

int CTAIndDataBars::GetPlotStyle()
{
    return PLOT_STYLE;
}
