/*
 * Supplies the reach and labels for the change of a moving average, which the CTAIndStretch base
 * computes with CalcMAChange.
 */
#include "charts/indicators/families/TAIndMAChange.h"

#include "charts/indicators/families/PriceLineNames.h"

namespace {

constexpr UINT IDS_TITLE = 44204;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndMAChange::CTAIndMAChange(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndMAChange::GetValueWindow()
{
    // The older average ends p1 bars back and spans p0 bars: 10 and 5 reach over 15 bars.
    return GetParam(0) + GetParam(1);
}

int CTAIndMAChange::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndMAChange::GetMaxParam()
{
    return GetParam(0) + GetParam(1);
}

CString CTAIndMAChange::GetLineName(int , int, int, BOOL)
{
    return NumbersWithName(GetParam(0), GetParam(1), IDS_TITLE);
}

int CTAIndMAChange::GetPlotStyle()
{
    return PLOT_STYLE;
}
