/*
 * Turns the tick chart's raw integer prices into rates in percent and feeds them to the axis, the
 * data window, the cursor texts and the tool summaries. Unsigned rates go through RateText, which
 * scales by the key's decimals, while FormatTickRate handles the signed changes itself. For the
 * axis, CalcPriceLabels decides whether the inherited labels, no labels or those of CalcRateLabels
 * apply, and PlaceRateLabels then drops the crowded ones. The price range and the mapping to
 * pixels stay inherited, so the range must be set before labels are calculated.
 */
#include "panes/tick/TickChartTermRateWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "charts/tools/ToolArea.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <climits>
#include <cmath>

IMPLEMENT_DYNCREATE(CTickChartTermRateWnd, CTickChartModuleWnd)

BEGIN_MESSAGE_MAP(CTickChartTermRateWnd, CTickChartModuleWnd)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
const int kDealSeries = MU_TICKLIST_TRADES;
const int kTextPrecision = 4;
const int kAxisPrecision = 3;
// Equals the length of the inherited m_nPriceLabel, which PlaceRateLabels fills up to this number;
// a larger value would let it write past the array's end.
const int kMostLabels = 10;
const UINT kIdsSymbol = 39016;
const UINT kIdsTime = 39132;
const UINT kIdsRate = 39001;
const UINT kIdsChange = 40001;
const UINT kIdsRatio = 40002;
const UINT kIdsVolume = 39005;
const UINT kIdsTotalVolume = 39006;
const UINT kIdsMinute = 39135;
const UINT kIdsMinuteVolume = 39136;
const UINT kIdsCursor = 39018;
const UINT kIdsNone = 39129;
const UINT kIdsPointSummary = 43756;

// Seconds after midnight as a clock text: 34265 gives "09:31:05", or "09:31:00" with bMinute. A
// time of 0 counts as none for a deal but is a valid minute, hence the two lower bounds.
CString SecondsText(int s, BOOL bMinute)
{
    CString str = "--:--:--";
    if (s >= (bMinute ? 0 : 1) && s != MU_NOVALUE) {
        if (bMinute)
            str.Format("%02d:%02d:00", s / 3600, s / 60 % 60);
        else
            str.Format("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    }
    return str;
}
} // namespace

// With 5 decimals a raw 3875 becomes 3875 x 100 / 100000 = 3.875, printed as "3.8750" at precision
// 4. Negative input is taken as no rate, so signed values must not come this way.
CString CTickChartTermRateWnd::RateText(CStockAttr* pAttr, int nValue, int nPrecision)
{
    if (pAttr == NULL || nValue < 0 || nValue == MU_NOVALUE)
        return "--";
    CString str;
    str.Format("%.*f", nPrecision, nValue * 100.0 / std::pow(10.0, pAttr->GetDecimalPt()));
    return str;
}

void CTickChartTermRateWnd::FormatQuoteRate(int nField, CStockKey* pKey, CString* pText)
{
    if (pKey != NULL && pText != NULL)
        *pText = RateText(pKey, pKey->GetField(nField), kTextPrecision);
}

// A missing key still writes "--", unlike in FormatQuoteRate, which leaves the text alone then.
void CTickChartTermRateWnd::FormatTickRate(CStockKey* pKey, int nSeries, int nIndex, int nField, CString* pText)
{
    if (pText == NULL)
        return;
    if (pKey == NULL) {
        *pText = "--";
        return;
    }
    const int nValue = pKey->GetTickField(nSeries, nIndex, nField);
    // A change without a value takes this branch too, so that RateText turns it into "--" instead
    // of scaling the marker as a number.
    if ((nField != MU_FIELD_CHANGE && nField != MU_FIELD_CHANGEPCT) || nValue == MU_NOVALUE) {
        *pText = RateText(pKey, nValue, kTextPrecision);
        return;
    }
    const double dRate = nValue * 100.0 / std::pow(10.0, pKey->GetDecimalPt());
    // Only a rise needs its sign added: a fall brings its own minus, and zero stays unsigned.
    pText->Format(dRate > 0 ? "+%.*f" : "%.*f", kTextPrecision, dRate);
}

// Works upwards from the low end, where y is largest. With nLow 100, nHigh 200, nStep 30, a label
// height of 10 and one pixel per unit, 100, 130 and 160 are kept; 190 lies only 10 pixels from the
// top label and is dropped, then 200 is added, so 4 is returned. Entries past the returned count
// are left as they were.
int CTickChartTermRateWnd::PlaceRateLabels(int nHigh, int nLow, int nStep, int nCount, int nLabelHeight,
    const std::function<int(int)>& yOf, int* pLabels, int nMost)
{
    if (pLabels == NULL || nMost <= 0 || nStep <= 0)
        return 0;
    const int yTop = yOf(nHigh);
    // Stands for a row far below the chart, so that the first candidate is held back only by its
    // distance from the top label.
    int yLast = 3000;
    int n = 0;
    // The loop stops one short of nMost because the last place is kept for nHigh, which is written
    // whatever else fits.
    for (int j = 0; j <= nCount + 1 && n < nMost - 1; ++j) {
        // Worked out in 64 bits, since the low price plus several steps may pass the int range
        // before the comparison with nHigh ends the loop.
        const long long v = static_cast<long long>(nLow) + static_cast<long long>(j) * nStep;
        if (v >= nHigh)
            break;
        const int y = yOf(static_cast<int>(v));
        if (nLabelHeight + 1 < yLast - y && nLabelHeight + 1 < y - yTop) {
            pLabels[n++] = static_cast<int>(v);
            yLast = y;
        }
    }
    pLabels[n++] = nHigh;
    return n;
}

void CTickChartTermRateWnd::FormatPrice(CStockKey* pKey, double dPrice, CString* pText)
{
    *pText = RateText(pKey, static_cast<int>(std::lround(dPrice)), kTextPrecision);
}

void CTickChartTermRateWnd::FormatLabelPrice(CStockAttr* pAttr, double dValue, CString& str)
{
    str = RateText(pAttr, static_cast<int>(std::lround(dValue)), kTextPrecision);
}

// Picks among three outcomes: the inherited labels, none at all (FALSE, with the labels cleared),
// or even labels from CalcRateLabels. A range that is flat or still unset goes to the inherited
// method, as there is no span to divide.
BOOL CTickChartTermRateWnd::CalcPriceLabels(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_nMaxPrice == m_nMinPrice || m_nMaxPrice == MU_NOVALUE || m_nMinPrice == 2147483647)
        return CTickChartModuleWnd::CalcPriceLabels(pDC);
    const int nRef = GetQuoteField(pKey, MU_FIELD_REF);
    // A reference that is missing or not positive counts as outside too. One equal to the top or
    // bottom of the scale is inside.
    const BOOL bOutside = nRef <= 0 || nRef == MU_NOVALUE || nRef > m_nMaxPrice || nRef < m_nMinPrice;
    const int nType = pKey->GetSymbolType();
    const BOOL bIndexClass = (nType >= 2 && nType <= 4) || nType == 15;
    const BOOL bClass2 = nType == 17;
    // The tick chart's own labels, except an ordinary symbol's about a reference
    // off the scale, which are even; a class with no fitting labels gets none.
    if (bOutside ? bClass2 : !bClass2)
        return CTickChartModuleWnd::CalcPriceLabels(pDC);
    // Clearing has to come before CalcRateLabels, which writes only the entries it uses; labels of
    // the previous scale would otherwise remain behind them.
    std::fill(std::begin(m_nPriceLabel), std::end(m_nPriceLabel), MU_NOVALUE);
    m_nPriceSplitY = -1;
    m_nPriceLabelCount2 = 0;
    if (!bOutside || bIndexClass)
        return FALSE;
    int nKind = 0;
    int nParam = 0;
    GetPriceScaleType(pKey, &nKind, &nParam);
    return WithMeasureDC(pDC, [&](CDC* pMeasure) { return CalcRateLabels(pMeasure, pKey, nKind); });
}

// Picks a step of whole price ticks so that the span takes no more steps than rows fit. The key is
// fetched again here, and the two unnamed parameters play no part in the result.
BOOL CTickChartTermRateWnd::CalcRateLabels(CDC* pDC, CStockAttr*, int)
{
    CStockKey* pKey = GetStockKey();
    CRect rcPrice;
    int h = 0;
    if (pKey == NULL || GetSafeHwnd() == NULL || !GetPriceChartRect(pDC, &rcPrice) || !GetDigitRowHeight(pDC, &h))
        return FALSE;
    int nFit = 0;
    CalcFitRows(rcPrice, h, &nFit);
    // At least 1, as the step is divided by this number, and at most 8, which leaves room in the
    // ten entries for both ends of the scale.
    nFit = std::clamp(nFit, 1, kMostLabels - 2);
    const long long nSpan = static_cast<long long>(m_nMaxPrice) - m_nMinPrice;
    // A spread below 1 is raised to 1, since the span is divided by it next.
    const long long nUnit = std::max(pKey->FindSpread(m_nMinPrice), 1);
    // Rounds the step up to whole ticks. A span of 105 with a tick of 5 is 21 ticks; for 8 rows
    // that makes (21 + 7) / 8 = 3 ticks, a step of 15. A span shorter than one tick would give 0,
    // so one tick is the least.
    const long long nStep = std::max(nUnit * ((nSpan / nUnit + nFit - 1) / nFit), nUnit);
    const int nCount = static_cast<int>(std::min<long long>(nSpan / nStep, kMostLabels));
    // The range value 0 asks PriceLabelY for one linear scale without a split at the reference,
    // which lies off the scale here.
    PlaceRateLabels(m_nMaxPrice, m_nMinPrice, static_cast<int>(nStep), nCount, h,
        [&](int v) { return PriceLabelY(pKey, rcPrice, 0, v); }, m_nPriceLabel, kMostLabels);
    int nPercent = 0;
    if (IsPercentAxis(&nPercent) && nPercent == 1)
        m_nPriceSplitY = GetThirdLine(rcPrice);
    return TRUE;
}

void CTickChartTermRateWnd::DrawPriceLabel(CDC* pDC, CStockKey* pKey, CFont* pFont, int nPrice, CRect rcLabels,
    int y, BOOL bPercent)
{
    if (pFont == NULL || pKey == NULL)
        return;
    // A limit of 0 is none on these markets.
    const auto limit = [pKey](int nField) {
        CString str;
        const int n = pKey->GetFieldString(nField, str, 0);
        return n == 0 ? MU_NOVALUE : n;
    };
    // The change ratio is drawn only if both the caller and UsesRatioLabels ask for it. The latter
    // answers FALSE in this class, so the percent flag has no effect until a derived class
    // overrides it.
    DrawPriceLabelText(pDC, pKey, pFont, RateText(pKey, nPrice, kAxisPrecision), nPrice, limit(MU_FIELD_LIMITUP),
        limit(MU_FIELD_LIMITDOWN), rcLabels, y, bPercent && UsesRatioLabels());
}

// Appends rows in a fixed order and returns their number; pRows needs room for ten, the most this
// path adds. Without a deal (a negative index) the rows still appear with placeholder texts, so
// the window keeps its shape.
int CTickChartTermRateWnd::GetPriceInfoRows(int nTickIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorValue,
    double dValue, BOOL bPriceSubChart, int, int, int, int)
{
    if (pKey == NULL || pRows == NULL || GetColorSet() == NULL)
        return 0;
    const BOOL bDeal = nTickIndex >= 0;
    const CString strNone = LoadResString(kIdsNone);
    const int nRef = pKey->GetField(MU_FIELD_REF);
    int n = 0;
    AddNeutralRow(pRows, &n, kIdsSymbol, pKey->GetName());
    const int nTime = bDeal ? pKey->GetTickField(kDealSeries, nTickIndex, MU_FIELD_TIME) : MU_NOVALUE;
    AddNeutralRow(pRows, &n, kIdsTime, SecondsText(nTime, FALSE));
    CString str = strNone;
    if (bDeal)
        FormatTickRate(pKey, kDealSeries, nTickIndex, MU_FIELD_LAST, &str);
    CInfoRow& rowRate = AddNeutralRow(pRows, &n, kIdsRate, str);
    if (bDeal)
        GetCompareColor(nRef, pKey->GetTickField(kDealSeries, nTickIndex, MU_FIELD_LAST), &rowRate);
    str = strNone;
    if (bDeal)
        FormatTickRate(pKey, kDealSeries, nTickIndex, MU_FIELD_CHANGE, &str);
    CInfoRow& rowChange = AddNeutralRow(pRows, &n, kIdsChange, str);
    if (bDeal)
        GetSignColor(pKey->GetTickField(kDealSeries, nTickIndex, MU_FIELD_CHANGE), &rowChange);
    str = strNone;
    if (bDeal && pKey->GetTickFieldString(kDealSeries, nTickIndex, MU_FIELD_CHANGEPCT, str, 0) == MU_NOVALUE)
        str = "--";
    // The ratio takes the colour already found for the change, so the two rows cannot disagree.
    // The reference to the change row stays good because rows are only appended to the caller's
    // array.
    AddNeutralRow(pRows, &n, kIdsRatio, str).m_crValue = rowChange.m_crValue;
    if (HasVolume()) {
        CString strUnit;
        const int nVolume = bDeal ? pKey->GetTickField(kDealSeries, nTickIndex, MU_FIELD_TICKVOL) : MU_NOVALUE;
        CInfoRow& rowVolume =
            AddNeutralRow(pRows, &n, kIdsVolume, bDeal ? VolumeText(pKey, nVolume, MU_FIELD_TICKVOL) : strNone);
        if (bDeal)
            GetTickSideColor(pKey, nTickIndex, &rowVolume);
        const int nTotal = bDeal ? pKey->GetTickField(kDealSeries, nTickIndex, MU_FIELD_TOTALVOL) : MU_NOVALUE;
        AddNeutralRow(pRows, &n, kIdsTotalVolume, bDeal ? VolumeText(pKey, nTotal, MU_FIELD_TOTALVOL) : strNone);
        if (ShowsMinuteItems() && !IsTickByTick()) {
            // Cuts the time to the start of its minute: 34265 (09:31:05) becomes 34260 (09:31:00).
            // A missing or negative time stays without a value instead of being rounded.
            const int nMinute = nTime != MU_NOVALUE && nTime >= 0 ? nTime - nTime % 60 : MU_NOVALUE;
            AddNeutralRow(pRows, &n, kIdsMinute, SecondsText(nMinute, TRUE));
            AddNeutralRow(pRows, &n, kIdsMinuteVolume, bDeal ? MinuteVolumeText(pKey, nMinute) : strNone);
        }
    }
    if (!bCursorValue)
        return n;
    CTickModeData* pData = GetModeData();
    if (bPriceSubChart) {
        if (pData == NULL)
            return n;
        CInfoRow& rowCursor = AddNeutralRow(pRows, &n, kIdsCursor, CString());
        // On the price area dValue is a price and is rounded to the integer unit that both the
        // text and the colour comparison use.
        const int nValue = static_cast<int>(std::lround(dValue));
        if (pData->GetYLabel() == 2)
            pKey->GetPriceChangeRatioString(nValue, nRef, rowCursor.m_strValue);
        else
            rowCursor.m_strValue = RateText(pKey, nValue, kTextPrecision);
        GetCompareColor(nRef, nValue, &rowCursor);
        return n;
    }
    CRect rcVol;
    int nLog = 0;
    // On the volume area dValue is a pixel row, which is mapped back to a volume. Without a ready
    // volume scale there is nothing to map it with, and the row is left out.
    if (IsVolumeScaleReady(&nLog) && GetVolumeChartRect(NULL, &rcVol))
        AddNeutralRow(pRows, &n, kIdsCursor,
            VolumeText(pKey, YToVolume(dValue, rcVol, nLog == 0, m_nMaxVolume), MU_FIELD_TICKVOL));
    return n;
}

// The inherited method fills both texts first; only the price area's value with its unit is then
// replaced, and the time text is kept.
BOOL CTickChartTermRateWnd::FormatCursorValue(int nSubChart, CStockKey* pKey, double dValue, int nIndex,
    CString* pValueText, CString* pTimeText, BOOL bUnit)
{
    if (!CTickChartModuleWnd::FormatCursorValue(nSubChart, pKey, dValue, nIndex, pValueText, pTimeText, bUnit))
        return FALSE;
    // The value with its unit is the plain price text, in percent.
    if (nSubChart == 0 && bUnit) {
        // Multiplied in 64 bits and then held to the int range: a value of 30000000 gives
        // 3000000000, which is passed on as 2147483647 instead of wrapping to a negative number.
        const long long nPercent = std::llround(dValue) * 100;
        pKey->GetPriceString(static_cast<int>(std::clamp<long long>(nPercent, INT_MIN + 1, INT_MAX)), *pValueText, 1);
    }
    return TRUE;
}

// For sub-chart 0 the point's value is a price, for 1 and 2 a pixel row. The point is already
// filled when only the last check fails, so FALSE for a y above or below the area still leaves a
// usable anchor in *pTool.
BOOL CTickChartTermRateWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pKey == NULL || pPoint == NULL || pTool == NULL || nSubChart < 0 || nSubChart > 2
        || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    const int nDate = pKey->GetField(MU_FIELD_DATE);
    if (nDate == 0 || nDate == MU_NOVALUE)
        return FALSE;
    const CRect& rc = area.m_rcArea;
    // The indicator area's deals lie across as the price area's do.
    if (nSubChart == 2) {
        int nFirst = 0;
        int nLast = 0;
        // Asks for sub-chart 0's data range on the indicator's own rectangle, so x is matched with
        // deals and not with indicator entries.
        GetSubChartDataRect(rc, 0, &area.m_rcData, &nFirst, &nLast);
    }
    int nIndex = -1;
    int nPos = 0;
    if (!FindToolIndexAtX(pKey, rc, area.m_rcData, pPoint->x, pKey->GetTickCurrentIndex(kDealSeries), &nIndex, &nPos))
        return FALSE;
    // The row held inside the area serves as the value for volume and indicator; on the price area
    // ToolPriceAtY or the deal's rate replaces it.
    double dValue = ClampToolRow(pPoint->y, rc);
    if (nSubChart == 0 && !ToolPriceAtY(pKey, rc, pPoint->y, &dValue)) {
        // A flat scale maps no y: the deal's own rate, in the scale's units.
        const int nRate = pKey->GetTickField(kDealSeries, nIndex, MU_FIELD_LAST);
        if (nRate == MU_NOVALUE)
            return FALSE;
        dValue = nRate;
    }
    if (nSubChart == 2
        && FindIndicatorAtTime(pKey, nIndex, pKey->GetTickField(kDealSeries, nIndex, MU_FIELD_TIME)) < 0)
        return FALSE;
    SetToolPoint(pTool, nPos, nIndex, nDate, dValue);
    return pPoint->y >= rc.top && pPoint->y < rc.bottom;
}

// The text is left untouched when the point's index is negative or not below the current deal
// count, as for a point set before the series became shorter.
void CTickChartTermRateWnd::FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pPoint == NULL || pText == NULL || nSubChart < 0 || nSubChart > 2)
        return;
    const int i = pPoint->nTime;
    if (i < 0 || i >= pKey->GetTickCurrentIndex(kDealSeries))
        return;
    CString strTime;
    pKey->GetTickFieldString(kDealSeries, i, MU_FIELD_TIME, strTime, IsTickByTick() ? 0 : 1);
    CString strRate;
    FormatTickRate(pKey, kDealSeries, i, MU_FIELD_LAST, &strRate);
    auto volume = [&](int nField) {
        const int v = pKey->GetTickField(kDealSeries, i, nField);
        // A missing or negative volume is printed as 0 here, not as a placeholder.
        return VolumeText(pKey, v == MU_NOVALUE || v < 0 ? 0 : v, nField);
    };
    CString strOpen, strHigh, strLow, strRef;
    FormatQuoteRate(MU_FIELD_OPEN, pKey, &strOpen);
    FormatQuoteRate(MU_FIELD_HIGH, pKey, &strHigh);
    FormatQuoteRate(MU_FIELD_LOW, pKey, &strLow);
    FormatQuoteRate(MU_FIELD_REF, pKey, &strRef);
    // The arguments must keep the order and number of the string resource's placeholders: name,
    // time, rate, volume, open, high, low, reference, total volume. All are passed as plain string
    // pointers, and the temporaries behind them live until the call returns.
    pText->Format(LoadResString(kIdsPointSummary), pKey->GetName().GetString(), strTime.GetString(),
        strRate.GetString(), volume(MU_FIELD_TICKVOL).GetString(), strOpen.GetString(), strHigh.GetString(),
        strLow.GetString(), strRef.GetString(), volume(MU_FIELD_TOTALVOL).GetString());
}

void CTickChartTermRateWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Keys go to the pane, as on every other page.
    if (CWnd* pPane = GetOwnerPane())
        pPane->SetFocus();
    CTickChartModuleWnd::OnLButtonDown(nFlags, point);
}
