/*
 * Labels the money flow index, whose values the CTAIndStretch base computes with CalcMFI.
 */
#include "charts/indicators/families/TAIndMFI.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_NAME = 44209;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndMFI::CTAIndMFI(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndMFI::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

int CTAIndMFI::GetMaxParam()
{
    return GetParam(0);
}

CString CTAIndMFI::GetLineName(int, int, int, BOOL)
{
    // The period follows the name so that lines of different periods can be told apart.
    return NameWithParam(IDS_NAME, GetParam(0));
}

int CTAIndMFI::GetPlotStyle()
{
    return PLOT_STYLE;
}
