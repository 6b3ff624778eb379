/*
 * Runs CalcDMI over the series on a full calculation and CalcDMIInstant through CalcChangedBars
 * when bars change, both for m_values' lines. The constructor pins one parameter before either can
 * run.
 */
#include "charts/indicators/families/TAIndDMI.h"

#include "charts/indicators/families/DirectionalCalc.h"

namespace {

constexpr UINT IDS_TITLE = 44113;
constexpr UINT IDS_LINE_FIRST = 41141;
constexpr int FIXED_PARAM = 1;
constexpr int FIXED_VALUE = 270;
constexpr int MAX_PARAM = 420;
constexpr int PLOT_STYLE = 3;

} // namespace

CTAIndDMI::CTAIndDMI(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Index 1 needs two elements, so a shorter array grows to 2 first; a longer one keeps its
    // size.
    if (m_info.m_arParam.GetSize() <= FIXED_PARAM)
        m_info.m_arParam.SetSize(FIXED_PARAM + 1);
    m_info.m_arParam[FIXED_PARAM] = FIXED_VALUE;
}

BOOL CTAIndDMI::Calc(CStockKey*, CTABarSeries* pBars, int, int, int)
{
    return pBars != NULL && CalcDMI(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndDMI::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                            int nRecordWidth)
{
    return CalcChangedBars(CalcDMIInstant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndDMI::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndDMI::GetMaxParam()
{
    return MAX_PARAM;
}

CString CTAIndDMI::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_LINE_FIRST + static_cast<UINT>(nLine), GetParam(0));
}

int CTAIndDMI::GetPlotStyle()
{
    return PLOT_STYLE;
}
