/*
 * Describes one line whose values CalcVROC computes through the CTAIndStretch base.
 */
#include "charts/indicators/families/TAIndVROC.h"

#include "outside/muUtil/StrUtil.h"

#include <algorithm>

namespace {

constexpr UINT IDS_NAME = 44214;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndVROC::CTAIndVROC(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndVROC::GetValueWindow()
{
    // The bar itself and the one p0 before it: 12 gives 13. A negative period counts as 0, which
    // gives 1.
    return std::max(GetParam(0), 0) + 1;
}

int CTAIndVROC::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_NAME);
}

int CTAIndVROC::GetMaxParam()
{
    return GetParam(0);
}

CString CTAIndVROC::GetLineName(int, int, int, BOOL)
{
    return NameWithParam(IDS_NAME, GetParam(0));
}

int CTAIndVROC::GetPlotStyle()
{
    return PLOT_STYLE;
}
