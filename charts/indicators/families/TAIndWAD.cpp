/*
 * Computes one accumulation line with CalcWAD and brings it to the key's decimal scale. A tick
 * goes through CalcChangedBars with CalcWADInstant instead.
 */
#include "charts/indicators/families/TAIndWAD.h"

#include "charts/indicators/families/PriceColumns.h"
#include "charts/indicators/families/TrueRangeCalc.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"

#include <cmath>

namespace {

constexpr UINT IDS_TITLE = 44118;
constexpr int ANCHOR_STEP = 420;
constexpr int MAX_PARAM = 420;
constexpr int PLOT_STYLE = 1;

} // namespace

CTAIndWAD::CTAIndWAD(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // An empty parameter array gets a slot first, because the write to index 0 needs one. A
    // parameter 0 that was passed in is overwritten; later ones stay.
    if (m_info.m_arParam.GetSize() == 0)
        m_info.m_arParam.SetSize(1);
    m_info.m_arParam[0] = ANCHOR_STEP;
}

BOOL CTAIndWAD::Calc(CStockKey* pKey, CTABarSeries* pBars, int, int, int)
{
    if (pBars == NULL || !CalcWAD(pBars, &m_values, m_info.m_arParam))
        return FALSE;
    // Comes after CalcWAD has filled the line: 2 decimals divide it by 100. Without a key the
    // values stay as computed.
    if (pKey != NULL)
        DivideFirstLine(&m_values, 0, m_values.GetSize(), std::pow(10.0, pKey->GetDecimalPt()));
    return TRUE;
}

BOOL CTAIndWAD::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                            int nRecordWidth)
{
    return CalcChangedBars(CalcWADInstant, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndWAD::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

int CTAIndWAD::GetMaxParam()
{
    return MAX_PARAM;
}

CString CTAIndWAD::GetLineName(int, int, int, BOOL)
{
    return CStrUtil::LoadResourceString(IDS_TITLE);
}

int CTAIndWAD::GetPlotStyle()
{
    return PLOT_STYLE;
}
