/*
 * Shows what CalcVolumeToPrice yields through the CTAIndStretch base as one line, named without
 * its period.
 */
#include "charts/indicators/families/TAIndVolumeToPrice.h"

#include "outside/muUtil/StrUtil.h"

#include <algorithm>

namespace {

constexpr UINT IDS_NAME = 44127;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndVolumeToPrice::CTAIndVolumeToPrice(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndVolumeToPrice::GetValueWindow()
{
    // A period of 5 gives 5; 0 or a negative one still gives a window of one bar.
    return std::max(GetParam(0), 1);
}

int CTAIndVolumeToPrice::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

CString CTAIndVolumeToPrice::GetLineName(int, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_NAME);
}

int CTAIndVolumeToPrice::GetPlotStyle()
{
    return PLOT_STYLE;
}
