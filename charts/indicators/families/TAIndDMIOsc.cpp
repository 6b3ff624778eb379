/*
 * Computes the oscillator with CalcDMIOsc, or with CalcDMIOscInstant when only some bars changed.
 * The constructor forces one parameter slot.
 */
#include "charts/indicators/families/TAIndDMIOsc.h"

#include "charts/indicators/families/DirectionalCalc.h"

namespace {

constexpr UINT IDS_TITLE = 44114;
constexpr int FIXED_PARAM = 2;
constexpr int FIXED_VALUE = 270;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndDMIOsc::CTAIndDMIOsc(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Writing index 2 needs three elements; an array of one or two grows to 3 before the write.
    if (m_info.m_arParam.GetSize() <= FIXED_PARAM)
        m_info.m_arParam.SetSize(FIXED_PARAM + 1);
    // Replaces any value the caller supplied in this slot.
    m_info.m_arParam[FIXED_PARAM] = FIXED_VALUE;
}

BOOL CTAIndDMIOsc::Calc(CStockKey*, CTABarSeries* pBars, int, int, int)
{
    // A NULL series returns FALSE before the calculator is called.
    return pBars != NULL && CalcDMIOsc(pBars, &m_values, m_info.m_arParam);
}

BOOL CTAIndDMIOsc::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                               int nRecordWidth)
{
    return CalcChangedBars(CalcDMIOscInstant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndDMIOsc::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndDMIOsc::GetLineName(int nLine, int, int, BOOL)
{
    return NameWithParam(IDS_TITLE, GetParam(nLine));
}

int CTAIndDMIOsc::GetPlotStyle()
{
    return PLOT_STYLE;
}
