/*
 * Hands CalcVR to the CTAIndStretch base and adds the title, look-back, line name and plot style
 * of a single line.
 */
#include "charts/indicators/families/TAIndVR.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_NAME = 44126;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndVR::CTAIndVR(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndVR::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

int CTAIndVR::GetMaxParam()
{
    // The same look-back for each period.
    return 420;
}

CString CTAIndVR::GetLineName(int, int, int, BOOL)
{
    return NameWithParam(IDS_NAME, GetParam(0));
}

int CTAIndVR::GetPlotStyle()
{
    return PLOT_STYLE;
}
