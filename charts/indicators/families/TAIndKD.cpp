/*
 * Serves two oscillator forms from one class, told apart by the indicator id. Calc and CalcInstant
 * both ask the virtual GetCalcFunction which calculation to run, so a derived class can swap the
 * calculation alone and keep both paths. Titles and line names test the id again and must agree
 * with that choice.
 */
#include "charts/indicators/families/TAIndKD.h"

#include "charts/indicators/families/RSIStochasticCalc.h"

namespace {

constexpr UINT IDS_KD = 44102;
constexpr UINT IDS_SLOW_KD = 44103;
constexpr UINT IDS_K_LINE = 41133;
constexpr UINT IDS_RSV_LINE = 41136;
constexpr int KD_PLOT_STYLE = 2;
constexpr int KD_MAX_PARAM = 420;

} // namespace

CTAIndKD::CTAIndKD(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

TACalcFunction CTAIndKD::GetCalcFunction()
{
    if (GetID() == 1002)
        return CalcKD;
    if (GetID() == 1003)
        return CalcRSVK;
    return NULL;
}

BOOL CTAIndKD::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    // An id without a calculation makes Calc return FALSE before CalcSeries is reached.
    const TACalcFunction calc = GetCalcFunction();
    return calc != NULL && CalcSeries(calc, pBars, nBars);
}

BOOL CTAIndKD::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                           int nRecordWidth)
{
    const TACalcFunction calc = GetCalcFunction();
    // Here the missing calculation goes to the base version instead, since CalcChangedBars needs a
    // function to run.
    if (calc == NULL)
        return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
    return CalcChangedBars(calc, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndKD::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, GetID() == 1003 ? IDS_SLOW_KD : IDS_KD);
}

int CTAIndKD::GetMaxParam()
{
    return KD_MAX_PARAM;
}

CString CTAIndKD::GetLineName(int nLine, int, int, BOOL)
{
    if (GetID() == 1002)
        return NameWithParam(IDS_K_LINE + static_cast<UINT>(nLine), GetParam(0));
    if (GetID() == 1003)
        return NameWithParam(IDS_RSV_LINE + static_cast<UINT>(nLine), GetParam(0));
    CString strName;
    strName.Format("%d", GetParam(0));
    return strName;
}

int CTAIndKD::GetPlotStyle()
{
    return KD_PLOT_STYLE;
}
