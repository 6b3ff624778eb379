/*
 * Describes the three-period index to the chart, while the stretch base is built on CalcCCI and
 * the longest period sets both windows.
 */
#include "charts/indicators/families/TAIndCCI.h"

#include <algorithm>

namespace {

constexpr UINT IDS_TITLE = 44116;
constexpr int PLOT_STYLE = 3;

} // namespace

CTAIndCCI::CTAIndCCI(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndCCI::GetValueWindow()
{
    // Two windows of n bars that share one bar span 2n - 1: periods 10, 14 and 20 give 39.
    return 2 * std::max({GetParam(0), GetParam(1), GetParam(2)}) - 1;
}

int CTAIndCCI::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndCCI::GetMaxParam()
{
    return 2 * std::max({GetParam(0), GetParam(1), GetParam(2)}) - 1;
}

CString CTAIndCCI::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndCCI::GetPlotStyle()
{
    return PLOT_STYLE;
}
