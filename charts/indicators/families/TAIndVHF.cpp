/*
 * Leaves the values to CalcVHF through the CTAIndStretch base and adds the window, look-back,
 * value floor, name and plot style.
 */
#include "charts/indicators/families/TAIndVHF.h"

namespace {

constexpr UINT IDS_TITLE = 44202;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndVHF::CTAIndVHF(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndVHF::GetValueWindow()
{
    // p0 changes need p0 + 1 closes, so a period of 28 gives 29.
    return GetParam(0) + 1;
}

int CTAIndVHF::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndVHF::GetMaxParam()
{
    return 420;
}

CTAIndicator::ValueFloor CTAIndVHF::GetValueFloor(int)
{
    return FLOOR_POSITIVE;
}

CString CTAIndVHF::GetLineName(int , int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(0));
}

int CTAIndVHF::GetPlotStyle()
{
    return PLOT_STYLE;
}
