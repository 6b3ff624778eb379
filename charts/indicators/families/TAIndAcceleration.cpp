/*
 * Describes the indicator to the chart, while the stretch base is built on CalcAcceleration and p0
 * sets both windows.
 */
#include "charts/indicators/families/TAIndAcceleration.h"

namespace {

constexpr UINT IDS_TITLE = 44111;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndAcceleration::CTAIndAcceleration(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndAcceleration::GetValueWindow()
{
    // Bar i needs the closes at i, i - p0 and i - 2 * p0: for p0 = 10 that spans 21 bars.
    return 2 * GetParam(0) + 1;
}

int CTAIndAcceleration::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndAcceleration::GetMaxParam()
{
    return 2 * GetParam(0) + 1;
}

CString CTAIndAcceleration::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndAcceleration::GetPlotStyle()
{
    return PLOT_STYLE;
}
