/*
 * Supplies the windows, names and style, while the inherited CTAIndStretch computes the rows
 * through CalcPSY.
 */
#include "charts/indicators/families/TAIndPSY.h"

#include <algorithm>

namespace {

constexpr UINT IDS_TITLE = 44115;
constexpr int PLOT_STYLE = 2;

} // namespace

CTAIndPSY::CTAIndPSY(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndPSY::GetValueWindow()
{
    // A rising close is judged against the one before it, hence the extra bar: periods 12 and 24
    // need 25.
    return std::max(GetParam(0), GetParam(1)) + 1;
}

int CTAIndPSY::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndPSY::GetMaxParam()
{
    return std::max({GetParam(0), GetParam(1), GetParam(2)}) + 1;
}

CString CTAIndPSY::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndPSY::GetPlotStyle()
{
    return PLOT_STYLE;
}
