/*
 * Tells the base how many bars a value needs and how to label it, while the inherited
 * CTAIndStretch runs CalcPriceRatio.
 */
#include "charts/indicators/families/TAIndPriceRatio.h"

namespace {

constexpr UINT IDS_TITLE = 44198;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndPriceRatio::CTAIndPriceRatio(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndPriceRatio::GetValueWindow()
{
    // Counts the bar itself and the p0 bars behind it: p0 = 10 gives 11.
    return GetParam(0) + 1;
}

int CTAIndPriceRatio::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndPriceRatio::GetMaxParam()
{
    return GetParam(0);
}

CString CTAIndPriceRatio::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndPriceRatio::GetPlotStyle()
{
    return PLOT_STYLE;
}
