/*
 * Presents the result of CalcVolumeDeviation, run by the CTAIndStretch base, as one line named
 * with its period.
 */
#include "charts/indicators/families/TAIndVolumeDeviation.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_NAME = 44215;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndVolumeDeviation::CTAIndVolumeDeviation(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndVolumeDeviation::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

int CTAIndVolumeDeviation::GetMaxParam()
{
    // The look-back follows the period, so 20 gives 20, where CTAIndVR answers a constant.
    return GetParam(0);
}

CString CTAIndVolumeDeviation::GetLineName(int, int, int, BOOL)
{
    return NameWithParam(IDS_NAME, GetParam(0));
}

int CTAIndVolumeDeviation::GetPlotStyle()
{
    return PLOT_STYLE;
}
