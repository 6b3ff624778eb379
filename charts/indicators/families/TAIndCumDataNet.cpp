/*
 * Titles, names and styles a line whose values come from CalcCumDataNet, the calculator bound to
 * the CTAIndStretch base; no arithmetic is done here.
 */
#include "charts/indicators/families/TAIndCumDataNet.h"

#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_NAME = 44205;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndCumDataNet::CTAIndCumDataNet(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndCumDataNet::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

int CTAIndCumDataNet::GetMaxParam()
{
    // Constant reach: it stays 420 whatever the parameters hold.
    return 420;
}

CString CTAIndCumDataNet::GetLineName(int, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_NAME);
}

int CTAIndCumDataNet::GetPlotStyle()
{
    return PLOT_STYLE;
}
