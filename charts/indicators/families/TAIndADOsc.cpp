/*
 * Supplies the window, title, floor, line name and plot style of the oscillator, while the stretch
 * base is built on CalcADOsc.
 */
#include "charts/indicators/families/TAIndADOsc.h"

#include <algorithm>

namespace {

constexpr UINT IDS_TITLE = 44117;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndADOsc::CTAIndADOsc(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndADOsc::GetValueWindow()
{
    // A p0 of 0 or below still gives a window of one bar.
    return std::max(GetParam(0), 1);
}

int CTAIndADOsc::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CTAIndicator::ValueFloor CTAIndADOsc::GetValueFloor(int)
{
    return FLOOR_NOT_NEGATIVE;
}

CString CTAIndADOsc::GetLineName(int , int, int, BOOL)
{
    return "A/D-Osc";
}

int CTAIndADOsc::GetPlotStyle()
{
    return PLOT_STYLE;
}
