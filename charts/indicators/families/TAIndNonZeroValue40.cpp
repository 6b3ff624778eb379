/*
 * Plots one value per bar through CalcBarLines, with a line name that is either a fixed short
 * string or looked up in information list 11.
 */
#include "charts/indicators/families/TAIndNonZeroValue40.h"

#include "charts/indicators/families/DataSeriesCalc.h"
#include "charts/indicators/families/DataSeriesShape.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockInfoNames.h"

namespace {

constexpr UINT IDS_TITLE = 44168;
constexpr int PLOT_STYLE = 1;
const TABarLinesShape SHAPE = ValueShape(NonZeroLines<0>);
constexpr UINT IDS_BRIEF = 62901;
constexpr int INFO_LIST = 11;

} // namespace

CTAIndNonZeroValue40::CTAIndNonZeroValue40(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndNonZeroValue40::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcBarLines(pBars, nBars, &m_values, SHAPE);
}

int CTAIndNonZeroValue40::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_TITLE);
}

CString CTAIndNonZeroValue40::GetLineName(int, int, int, BOOL bBrief)
{
    // Only the low byte of the flag counts: 1 selects the short name, while 256 has a zero low
    // byte and selects the full one.
    if (static_cast<BYTE>(bBrief) != 0)
        return CStrUtil::LoadResourceString(IDS_BRIEF);
    // The whole name text serves as the lookup key.
    return GetStockInfoName(m_info.m_strName, INFO_LIST);
}

int CTAIndNonZeroValue40::GetPlotStyle()
{
    return PLOT_STYLE;
}
