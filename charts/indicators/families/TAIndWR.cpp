/*
 * Shows up to three lines from CalcWR, one for each period, through the CTAIndStretch base.
 */
#include "charts/indicators/families/TAIndWR.h"

#include <algorithm>

namespace {

constexpr UINT IDS_TITLE = 44112;
constexpr int PLOT_STYLE = 3;

} // namespace

CTAIndWR::CTAIndWR(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndWR::GetValueWindow()
{
    // The longest period decides: 6, 10 and 14 give 14.
    return std::max({GetParam(0), GetParam(1), GetParam(2)});
}

int CTAIndWR::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndWR::GetLineName(int nLine, int, int, BOOL)
{
    // Parameter n names line n.
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndWR::GetPlotStyle()
{
    return PLOT_STYLE;
}
