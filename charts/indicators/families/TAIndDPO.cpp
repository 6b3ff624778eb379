/*
 * Labels the values of CalcDPO and tells the base how many bars they reach back.
 */
#include "charts/indicators/families/TAIndDPO.h"

namespace {

constexpr UINT IDS_TITLE = 44196;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndDPO::CTAIndDPO(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndDPO::GetValueWindow()
{
    // A p0-bar average shifted back p0 / 2 + 1 bars spans this many: 20 gives 31, 21 gives 32 by
    // integer division.
    return GetParam(0) + GetParam(0) / 2 + 1;
}

int CTAIndDPO::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndDPO::GetMaxParam()
{
    return GetParam(0) + GetParam(0) / 2 + 1;
}

CString CTAIndDPO::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndDPO::GetPlotStyle()
{
    return PLOT_STYLE;
}
