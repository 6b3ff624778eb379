/*
 * Labels the mass index and reports its parameter limit; the base runs CalcMassIndex for the
 * values.
 */
#include "charts/indicators/families/TAIndMassIndex.h"

#include "charts/indicators/families/PriceLineNames.h"

namespace {

constexpr UINT IDS_TITLE = 44197;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndMassIndex::CTAIndMassIndex(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndMassIndex::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndMassIndex::GetMaxParam()
{
    // Only the number of summed ratios counts here: p0 = 9 and p1 = 25 give 25.
    return GetParam(1);
}

CString CTAIndMassIndex::GetLineName(int , int, int, BOOL)
{
    return NumbersWithName(GetParam(0), GetParam(1), IDS_TITLE);
}

int CTAIndMassIndex::GetPlotStyle()
{
    return PLOT_STYLE;
}
