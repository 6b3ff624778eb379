/*
 * Labels the money-flow volume, which CalcMoneyFlowVolume computes through the base without a
 * period.
 */
#include "charts/indicators/families/TAIndMoneyFlowVolume.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_NAME = 44124;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndMoneyFlowVolume::CTAIndMoneyFlowVolume(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndMoneyFlowVolume::GetValueWindow()
{
    // A value depends on its own bar alone, so a window of one bar is enough.
    return 1;
}

int CTAIndMoneyFlowVolume::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

CString CTAIndMoneyFlowVolume::GetLineName(int, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_NAME);
}

int CTAIndMoneyFlowVolume::GetPlotStyle()
{
    return PLOT_STYLE;
}
