/*
 * Labels a CTAIndStretch indicator and sets the window its values need.
 */
#include "charts/indicators/families/TAIndHighToTrueRange.h"

#include "outside/muUtil/StrUtil.h"
#include <algorithm>

namespace {

constexpr UINT IDS_TITLE = 44119;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndHighToTrueRange::CTAIndHighToTrueRange(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndHighToTrueRange::GetValueWindow()
{
    // The window is at least two bars even for a smaller parameter: 1 gives 2, while 14 stays 14.
    return std::max(GetParam(0), 2);
}

int CTAIndHighToTrueRange::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndHighToTrueRange::GetLineName(int , int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_TITLE);
}

int CTAIndHighToTrueRange::GetPlotStyle()
{
    return PLOT_STYLE;
}
