/*
 * Adds names, a parameter limit and a plot style to the calculation inherited from
 * CTAIndStretch<CalcTRIX>.
 */
#include "charts/indicators/families/TAIndTRIX.h"

namespace {

constexpr UINT IDS_TITLE = 44201;
constexpr int PLOT_STYLE = 2;

} // namespace

CTAIndTRIX::CTAIndTRIX(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndStretch(info, pOwner) {}

int CTAIndTRIX::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndTRIX::GetMaxParam()
{
    return 420;
}

CString CTAIndTRIX::GetLineName(int nLine, int, int, BOOL)
{
    return nLine == 0 || nLine == 1 ? NameWithParam(IDS_TITLE, GetParam(nLine)) : CString();
}

int CTAIndTRIX::GetPlotStyle()
{
    return PLOT_STYLE;
}
