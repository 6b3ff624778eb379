/*
 * Serves two indicators with one class: the id picks the calculation, the window, the title, the
 * names and the plot style. A change to one variant must be checked in each of these methods.
 */
#include "charts/indicators/families/TAIndBIAS.h"

#include "charts/indicators/families/PriceColumns.h"
#include "charts/indicators/families/PriceLineNames.h"
#include "charts/indicators/families/WindowRatioCalc.h"
#include "outside/muUtil/StrUtil.h"

#include <algorithm>

namespace {

constexpr UINT ID_THREE_LINES = 1007;
constexpr UINT ID_DIFFERENCE = 1008;
constexpr UINT IDS_BIAS = 44107;
constexpr UINT IDS_BIAS_DIFFERENCE = 44108;
constexpr UINT IDS_DIFFERENCE_FORMAT = 41206;

} // namespace

CTAIndBIAS::CTAIndBIAS(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndRows(info, pOwner) {}

BOOL CTAIndBIAS::CalcRows(CStockKey*, CTABarSeries* pBars, int, int nFirst, int nEnd, int)
{
    if (pBars == NULL)
        return FALSE;
    if (GetID() == ID_THREE_LINES)
        return CalcBIAS(pBars, &m_values, m_info.m_arParam, nFirst, nEnd);
    if (GetID() == ID_DIFFERENCE)
        return CalcBIASDiff(pBars, &m_values, m_info.m_arParam, nFirst, nEnd);
    // An id other than these two calculates nothing, though the other methods treat it like 1008.
    return FALSE;
}

int CTAIndBIAS::GetValueWindow()
{
    const int nLongest = std::max(GetParam(0), GetParam(1));
    // The longest period in use decides; p2 belongs to id 1007 alone. Periods 6, 12 and 24 give 24
    // there and 12 for id 1008.
    return GetID() == ID_THREE_LINES ? std::max(nLongest, GetParam(2)) : nLongest;
}

int CTAIndBIAS::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, GetID() == ID_THREE_LINES ? IDS_BIAS : IDS_BIAS_DIFFERENCE);
}

CString CTAIndBIAS::GetLineName(int nLine, int, int, BOOL)
{
    if (GetID() == ID_THREE_LINES)
        return NameWithParam(IDS_BIAS, GetParam(nLine));
    // The difference is named by both its periods, whatever nLine is.
    CString strName;
    strName.Format(IDS_DIFFERENCE_FORMAT, GetParam(0), GetParam(1), CStrUtil::LoadResourceString(IDS_BIAS));
    return SpellDigits(strName);
}

int CTAIndBIAS::GetPlotStyle()
{
    return GetID() == ID_THREE_LINES ? 3 : 1;
}
