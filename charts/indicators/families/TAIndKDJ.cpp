/*
 * Adds a third line to the stochastic indicator by replacing its calculation, names and plot
 * style. Calc and CalcInstant are inherited and reach CalcKDJ through the virtual GetCalcFunction.
 */
#include "charts/indicators/families/TAIndKDJ.h"

#include "charts/indicators/families/RSIStochasticCalc.h"

namespace {

constexpr UINT IDS_KDJ = 44230;
constexpr UINT IDS_K_LINE = 41133;
constexpr int KDJ_LINES = 3;
constexpr int KDJ_PLOT_STYLE = 3;

} // namespace

CTAIndKDJ::CTAIndKDJ(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndKD(info, pOwner) {}

TACalcFunction CTAIndKDJ::GetCalcFunction()
{
    // The id is not consulted, so the inherited NULL branches are not taken.
    return CalcKDJ;
}

int CTAIndKDJ::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_KDJ);
}

CString CTAIndKDJ::GetLineName(int nLine, int, int, BOOL)
{
    if (nLine < 0 || nLine >= KDJ_LINES)
        return CString();
    return NameWithParam(IDS_K_LINE + static_cast<UINT>(nLine), GetParam(0));
}

int CTAIndKDJ::GetPlotStyle()
{
    return KDJ_PLOT_STYLE;
}
