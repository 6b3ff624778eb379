/*
 * Describes the ratio to the chart, while the stretch base is built on CalcAR and the period p0
 * sets the window and the name.
 */
#include "charts/indicators/families/TAIndAR.h"

#include <algorithm>

namespace {

constexpr UINT IDS_TITLE = 44105;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndAR::CTAIndAR(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndAR::GetValueWindow()
{
    // A negative p0 counts as 0.
    return std::max(GetParam(0), 0);
}

int CTAIndAR::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndAR::GetMaxParam()
{
    // Fixed, so it does not follow p0.
    return 420;
}

CString CTAIndAR::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndAR::GetPlotStyle()
{
    return PLOT_STYLE;
}
