/*
 * Describes the ratio to the chart, while the stretch base is built on CalcBR and p0 sets the
 * window.
 */
#include "charts/indicators/families/TAIndBR.h"

#include <algorithm>

namespace {

constexpr UINT IDS_TITLE = 44106;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndBR::CTAIndBR(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndBR::GetValueWindow()
{
    // One bar more than p0, as the first bar also needs the close before it: 26 gives 27.
    return std::max(GetParam(0) + 1, 0);
}

int CTAIndBR::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndBR::GetMaxParam()
{
    return 420;
}

CString CTAIndBR::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndBR::GetPlotStyle()
{
    return PLOT_STYLE;
}
