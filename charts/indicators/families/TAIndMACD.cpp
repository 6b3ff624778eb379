/*
 * Computes the DIF, signal and difference lines with CalcMACD, over the whole series in Calc or
 * through CalcChangedBars when only some bars changed. Both paths must use the same function, or
 * updated bars would not match a full calculation. Line indexes 0, 1 and 2 tie the results to
 * their colors and names.
 */
#include "charts/indicators/families/TAIndMACD.h"

#include "charts/indicators/families/MACDCalc.h"
#include "outside/muUtil/StrUtil.h"

namespace {

constexpr UINT IDS_MACD = 44104;
constexpr UINT IDS_DIF_LINE = 41138;
constexpr UINT IDS_SIGNAL_LINE = 41139;
constexpr UINT IDS_OSC_LINE = 41140;
constexpr int MACD_PLOT_STYLE = 13;
constexpr int MACD_MAX_PARAM = 420;
constexpr int SHOWN_LINES = 3;
constexpr int COLOR_STATE_LINE = 260;

} // namespace

CTAIndMACD::CTAIndMACD(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner) {}

BOOL CTAIndMACD::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return CalcSeries(CalcMACD, pBars, nBars);
}

BOOL CTAIndMACD::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                             int nRecordWidth)
{
    return CalcChangedBars(CalcMACD, pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndMACD::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_MACD);
}

int CTAIndMACD::GetMaxParam()
{
    return MACD_MAX_PARAM;
}

BOOL CTAIndMACD::AllowNegativeScale(CStockAttr*)
{
    // The lines are differences of averages, so they fall below 0 whenever the fast average is
    // under the slow one.
    return TRUE;
}

COLORREF CTAIndMACD::GetLineColor(int nLine)
{
    return GetColor(nLine >= 0 && nLine < SHOWN_LINES ? 222 + nLine : COLOR_STATE_LINE);
}

CString CTAIndMACD::GetLineName(int nLine, int, int, BOOL)
{
    CString strName;
    switch (nLine) {
    case 0:
        // Periods 12 and 26 put "12-26" after the label.
        strName.Format("%s%d-%d", CStrUtil::LoadResourceString(IDS_DIF_LINE).GetString(), GetParam(0), GetParam(1));
        break;
    case 1:
        strName = NameWithParam(IDS_SIGNAL_LINE, GetParam(2));
        break;
    case 2:
        strName = CStrUtil::LoadResourceString(IDS_OSC_LINE);
        break;
    // Other lines keep an empty name.
    default:
        break;
    }
    return strName;
}

int CTAIndMACD::GetPlotStyle()
{
    return MACD_PLOT_STYLE;
}
