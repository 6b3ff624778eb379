/*
 * Gives the average its title, floor, name and plot style; the stretch base is built on CalcATR,
 * and the value window stays the base's.
 */
#include "charts/indicators/families/TAIndATR.h"

namespace {

constexpr UINT IDS_TITLE = 44195;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndATR::CTAIndATR(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndATR::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CTAIndicator::ValueFloor CTAIndATR::GetValueFloor(int)
{
    // A true range is never below zero, so neither is its average.
    return FLOOR_NOT_NEGATIVE;
}

CString CTAIndATR::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndATR::GetPlotStyle()
{
    return PLOT_STYLE;
}
