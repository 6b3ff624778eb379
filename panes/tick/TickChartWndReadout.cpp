/*
 * Turns a point on the chart into text: the coloured rows of the data window, and the time and
 * value labels at the plot's edges. GetDataWindowRows resolves the point to a trade and, if the
 * indicator is on, to an indicator entry, then passes the caller's array and a running row count
 * through the price, benchmark and indicator steps. ShowToolValueLabels formats one point through
 * FormatCursorValue and moves the two label windows. Sub-chart 0 is the price, 1 the volume and 2
 * the indicator.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/HKRealtimeRights.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickRowColors.h"
#include "panes/tick/TickStatSeries.h"
#include "quotedata/QuoteFieldFormat.h"
#include "base/SymbolTypeText.h"

#include <algorithm>

namespace {

constexpr UINT IDS_SYMBOL = 39016;
constexpr UINT IDS_TICK_TIME = 39132;
constexpr UINT IDS_PRICE = 39001;
constexpr UINT IDS_CHANGE = 40001;
constexpr UINT IDS_CHANGE_RATIO = 40002;
constexpr UINT IDS_TICK_VOLUME = 39005;
constexpr UINT IDS_TOTAL_VOLUME = 39006;
constexpr UINT IDS_MINUTE_TIME = 39135;
constexpr UINT IDS_MINUTE_VOLUME = 39136;
constexpr UINT IDS_CURSOR_VALUE = 39018;
constexpr UINT IDS_ODD_PRICE = 63032;
constexpr UINT IDS_ODD_DIF = 63031;
constexpr UINT IDS_AVERAGE = 40006;
constexpr UINT IDS_NO_TICK = 39129;

constexpr int kColorNeutral = TICK_COLOR_NEUTRAL;
constexpr int kColorFirstBench = 79;
constexpr int kColorOtherBench = 88;

CString FormatSeconds(int nSeconds, BOOL bWholeMinute)
{
    CString str = "--:--:--";
    // With whole minutes 0 is midnight and accepted; with seconds 0 counts as missing. 32465 gives
    // 09:01:05, or 09:01:00 as a whole minute.
    if (nSeconds == MU_NOVALUE || nSeconds < (bWholeMinute ? 0 : 1))
        return str;
    str.Format(bWholeMinute ? "%02d:%02d:00" : "%02d:%02d:%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
    return str;
}

// Delayed data of exchange 7's type 16 shows no tick volume.
BOOL HidesTickVolume(CStockKey* pKey)
{
    const int nSub = pKey->GetSubType();
    return IsHKWithoutRealtime(pKey->GetSymbolType(), pKey->GetExchID())
        && (nSub == 2 || nSub == 201 || nSub == 203 || nSub == 204 || nSub == 205);
}

} // namespace

CString CTickChartWnd::VolumeText(CStockKey* pKey, double dValue, int nField)
{
    CString str;
    FormatKeyFieldValue(pKey, &str, dValue, nField, NULL, FALSE);
    CString strUnit;
    GetSymbolTypeText(pKey, strUnit);
    return str + strUnit;
}

CInfoRow& CTickChartWnd::AddNeutralRow(CInfoRow* pRows, int* pCount, UINT nCaption, const CString& strValue)
{
    // The count grows here, and the reference points into the caller's array, so callers can
    // recolour or refill the row later. No capacity is passed: the array must have room for all
    // rows, including three for each benchmark.
    CInfoRow& row = pRows[(*pCount)++];
    row.m_strCaption = CStrUtil::LoadResourceString(nCaption);
    row.m_strValue = strValue;
    row.m_crValue = GetSetColor(kColorNeutral);
    return row;
}

void CTickChartWnd::GetCompareColor(int nReference, int nValue, CInfoRow* pRow)
{
    pRow->m_crValue = GetSetColor(TickColorByReference(nReference, nValue));
}

void CTickChartWnd::GetSignColor(int nValue, CInfoRow* pRow)
{
    pRow->m_crValue = GetSetColor(TickColorBySign(nValue));
}

void CTickChartWnd::GetTickSideColor(CStockKey* pKey, int nTickIndex, CInfoRow* pRow)
{
    pRow->m_crValue = GetSetColor(TickColorByTickDirection(pKey, m_nPointSeries, nTickIndex));
}

int CTickChartWnd::GetDataWindowRows(int nSubChart, const CToolPoint* pPoint, CInfoRow* pRows)
{
    CStockKey* pKey = GetStockKey();
    CRect r[9];
    if (pKey == NULL || pPoint == NULL || pRows == NULL || nSubChart < 0 || nSubChart > 2
        || GetSafeHwnd() == NULL || !CalcClientLayout(NULL, r))
        return 0;
    // On the indicator sub-chart the point is an entry, elsewhere a trade.
    const BOOL bIndicator = m_bShowIndicator && m_pIndicator != NULL;
    // Despite its name nTime holds an index: of a trade in m_nPointSeries on the price and volume
    // sub-charts, of an indicator entry on the third.
    int nTick = pPoint->nTime;
    int nEntry = -1;
    if (nSubChart == 2) {
        nEntry = pPoint->nTime;
        const TickStatData* pEntry = bIndicator ? GetIndicatorEntry(nEntry) : NULL;
        nTick = pEntry != NULL ? FindTickOfEntry(pKey, pEntry->nTime) : -1;
    }
    const int nTime = nTick >= 0 ? GetTickField(pKey, m_nPointSeries, nTick, MU_FIELD_TIME) : MU_NOVALUE;
    // On the other sub-charts the lookup runs the opposite way, from the trade to the entry, so
    // that the indicator rows match the same moment.
    if (nSubChart != 2 && bIndicator)
        nEntry = FindIndicatorAtTime(pKey, nTick, nTime);
    const CRect& rcPrice = r[1];
    // Each step returns the new row count, which the next takes as its first free index. The
    // cursor row here is for the price and volume sub-charts; the indicator step is told
    // separately when the cursor is on its own.
    int n = GetPriceInfoRows(nTick, pKey, pRows, nSubChart <= 1, pPoint->dValue, nSubChart == 0, rcPrice.left,
        rcPrice.top, rcPrice.right, rcPrice.bottom);
    n = GetBenchmarkInfoRows(n, nTime, pRows);
    if (bIndicator)
        n = GetIndicatorInfoRows(pKey, nEntry, nSubChart == 2, pPoint->dValue, pRows, n);
    return n;
}

// Adds the rows of the trade at nTickIndex in a fixed order and returns their count. A negative
// index means no trade: the captions still go in, with placeholder text in place of the values.
int CTickChartWnd::GetPriceInfoRows(int nTickIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorValue,
    double dValue, BOOL bPriceSubChart, int, int, int, int)
{
    int n = 0;
    const BOOL bTick = nTickIndex >= 0;
    const CString strNone = CStrUtil::LoadResourceString(IDS_NO_TICK);
    auto add = [&](UINT nCaption, const CString& strValue) -> CInfoRow& {
        return AddNeutralRow(pRows, &n, nCaption, strValue);
    };
    const int nRef = GetQuoteField(pKey, MU_FIELD_REF);
    add(IDS_SYMBOL, pKey->GetName());
    const int nTime = bTick ? GetTickField(pKey, m_nPointSeries, nTickIndex, MU_FIELD_TIME) : MU_NOVALUE;
    add(IDS_TICK_TIME, FormatSeconds(nTime, FALSE));

    CString str = strNone;
    int nPrice = MU_NOVALUE;
    if (bTick)
        nPrice = GetTickFieldString(pKey, m_nPointSeries, nTickIndex, m_nDealPriceField, &str, 1);
    CInfoRow& rowPrice = add(IDS_PRICE, str);
    if (bTick)
        GetCompareColor(nRef, nPrice, &rowPrice);

    str = strNone;
    int nChange = MU_NOVALUE;
    if (bTick)
        nChange = GetTickFieldString(pKey, m_nPointSeries, nTickIndex, MU_FIELD_CHANGE, &str, 0);
    CInfoRow& rowChange = add(IDS_CHANGE, str);
    GetSignColor(nChange, &rowChange);
    // The ratio row takes the change row's colour, since both have the same sign.
    const COLORREF crChange = rowChange.m_crValue;
    str = strNone;
    if (bTick)
        GetTickFieldString(pKey, m_nPointSeries, nTickIndex, MU_FIELD_CHANGEPCT, &str, 0);
    add(IDS_CHANGE_RATIO, str).m_crValue = crChange;

    if (m_nVolumeMode != 0) {
        const int nVolume = bTick ? GetTickField(pKey, m_nPointSeries, nTickIndex, m_nDealVolumeField) : MU_NOVALUE;
        // Three cases: no trade shows the placeholder, data whose tick volume is withheld shows
        // dashes, and the rest shows the volume with its unit.
        str = !bTick ? strNone : HidesTickVolume(pKey) ? CString("--") : VolumeText(pKey, nVolume, MU_FIELD_TICKVOL);
        CInfoRow& rowVolume = add(IDS_TICK_VOLUME, str);
        if (bTick)
            GetTickSideColor(pKey, nTickIndex, &rowVolume);
        const int nTotal = bTick ? GetTickField(pKey, m_nPointSeries, nTickIndex, MU_FIELD_TOTALVOL) : MU_NOVALUE;
        add(IDS_TOTAL_VOLUME, bTick ? VolumeText(pKey, nTotal, MU_FIELD_TOTALVOL) : strNone);
        if (!m_bTickStep) {
            // Cuts to the start of the minute, 32465 to 32460, because MinuteVolumeText looks for
            // a bucket with exactly this time.
            const int nMinute = nTime != MU_NOVALUE && nTime >= 0 ? nTime - nTime % 60 : MU_NOVALUE;
            add(IDS_MINUTE_TIME, FormatSeconds(nMinute, TRUE));
            add(IDS_MINUTE_VOLUME, bTick ? MinuteVolumeText(pKey, nMinute) : strNone);
        }
    }

    if (!m_bTickStep && m_bOddLotRows)
        n = AddOddLotRows(pKey, nTime, bTick, pRows, n);
    if (bCursorValue) {
        // The row is added before its value is known. Returning n - 1 takes it back, and then the
        // average row is not added either.
        CInfoRow& rowCursor = add(IDS_CURSOR_VALUE, CString());
        CTickModeData* pData = GetModeData();
        CRect rcVol;
        int nLog = 0;
        if (bPriceSubChart) {
            if (pData == NULL)
                return n - 1;
            const int nValue = static_cast<int>(dValue);
            if (pData->GetYLabel() == 2)
                pKey->GetPriceChangeRatioString(nValue, nRef, rowCursor.m_strValue);
            else
                pKey->GetPriceString(nValue, rowCursor.m_strValue, 1);
            GetCompareColor(nRef, nValue, &rowCursor);
        } else if (!IsVolumeScaleReady(&nLog) || !GetVolumeChartRect(NULL, &rcVol)) {
            return n - 1;
        } else {
            // On the volume sub-chart dValue is a y position, not a volume, so it is converted
            // with the current scale maximum.
            rowCursor.m_strValue =
                VolumeText(pKey, YToVolume(dValue, rcVol, nLog == 0, m_nMaxVolume), MU_FIELD_TICKVOL);
        }
    }
    if (!m_bTickStep)
        n = AddAverageRow(pKey, nTime, bTick, pRows, n);
    return n;
}

int CTickChartWnd::AddOddLotRows(CStockKey* pKey, int nTime, BOOL bTick, CInfoRow* pRows, int n)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || !HasOddTradeTime(pKey))
        return n;
    typedef BOOL (CTickChartWnd::*Lookup)(CStockKey*, int*, int*);
    auto add = [&](UINT nCaption, Lookup find, int nList, int nField, BOOL bCompare) {
        // The row goes in before the lookup, so a miss leaves the placeholder. t is a copy because
        // the lookup gets a pointer and could otherwise change the time used for the next row.
        CInfoRow& row = AddNeutralRow(pRows, &n, nCaption, CStrUtil::LoadResourceString(IDS_NO_TICK));
        int t = nTime;
        int nIndex = -1;
        if (!bTick || !(this->*find)(pKey, &t, &nIndex))
            return;
        const int nValue = GetTickFieldString(pKey, nList, nIndex, nField, &row.m_strValue, 0);
        if (bCompare)
            GetCompareColor(GetQuoteField(pKey, MU_FIELD_ODDREF), nValue, &row);
    };
    if (pData->GetOddPrice())
        add(IDS_ODD_PRICE, &CTickChartWnd::FindOddPriceIndex, MU_TICKLIST_ODDPRICE, MU_FIELD_ODDPRICE, TRUE);
    if (pData->GetOddPriceDif())
        add(IDS_ODD_DIF, &CTickChartWnd::FindOddDifIndex, MU_TICKLIST_ODDDIF, MU_FIELD_ODDDIF, FALSE);
    return n;
}

int CTickChartWnd::AddAverageRow(CStockKey* pKey, int nTime, BOOL bTick, CInfoRow* pRows, int n)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || !pData->GetShowAvgLine())
        return n;
    CInfoRow& row = AddNeutralRow(pRows, &n, IDS_AVERAGE, CStrUtil::LoadResourceString(IDS_NO_TICK));
    int t = nTime;
    int nIndex = -1;
    int nAverage = MU_NOVALUE;
    if (!bTick) {
        return n;
    } else if (HasAvgTickData()) {
        if (FindAvgIndex(pKey, &t, &nIndex))
            nAverage = GetTickField(pKey, MU_TICKLIST_AVERAGE, nIndex, MU_FIELD_AVERAGE);
    } else if (FindAvgPointIndex(pKey, &t, &nIndex, -1)) {
        nAverage = m_vecAvgPoints[static_cast<size_t>(nIndex)].first;
    }
    if (nAverage == MU_NOVALUE)
        return n;
    int nDecimals = 0;
    // FindSpread is called for its decimal count only. An average of 1234567 with scale 10000 and
    // 2 decimals prints 123.46.
    pKey->FindSpread(nAverage, &nDecimals);
    row.m_strValue.Format("%.*f", std::min(nDecimals, 6), static_cast<double>(nAverage) / pKey->GetScale());
    GetCompareColor(GetQuoteField(pKey, MU_FIELD_REF), nAverage, &row);
    return n;
}

CString CTickChartWnd::MinuteVolumeText(CStockKey* pKey, int nMinute)
{
    const CString strNone = CStrUtil::LoadResourceString(IDS_NO_TICK);
    int nIndex = -1;
    const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
    // Searches from the end, so with equal times the newest bucket wins and recent minutes are
    // found quickly.
    for (int i = nCount - 1; i >= 0 && nIndex < 0; --i)
        if (GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME) == nMinute)
            nIndex = i;
    if (nMinute == MU_NOVALUE || nIndex < 0)
        return strNone;
    int nVolume = GetTickField(pKey, m_nTickSeries, nIndex, 515);
    // Field 515 comes first and the tick volume is the fallback. Dashes mean that the bucket
    // exists without either, the placeholder that there is no bucket.
    if (nVolume == MU_NOVALUE)
        nVolume = GetTickField(pKey, m_nTickSeries, nIndex, MU_FIELD_TICKVOL);
    if (nVolume == MU_NOVALUE)
        return "--";
    CString str;
    if (pKey->GetSymbolType() == 12)
        str.Format("%d", nVolume);
    else
        FormatKeyFieldValue(pKey, &str, nVolume, MU_FIELD_TICKVOL, NULL, FALSE);
    if (nVolume > 0)
        str = "+" + str;
    CString strUnit;
    GetSymbolTypeText(pKey, strUnit);
    return str + strUnit;
}

int CTickChartWnd::GetBenchmarkInfoRows(int nCount, int nTime, CInfoRow* pRows)
{
    CTickModeData* pData = GetModeData();
    CRect rcPrice;
    if (pData == NULL || !pData->GetShowBenchmark() || !GetPriceChartRect(NULL, &rcPrice))
        return nCount;
    const CString strNone = CStrUtil::LoadResourceString(IDS_NO_TICK);
    const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
    for (INT_PTR i = 0; i < keys.GetSize(); ++i) {
        auto* pBench = static_cast<CStockKey*>(keys[i]);
        if (pBench == NULL)
            continue;
        const int nTicks = GetTickCurrentIndex(pBench, m_nPointSeries);
        // Its last trade at or before the time.
        int nIndex = nTime != MU_NOVALUE ? nTicks - 1 : -1;
        // The benchmark trades at its own times, so the scan walks back to its last trade not
        // after nTime: with trades at 100, 160 and 220 and a time of 200 it stops at 160. Without
        // a time, or with no trade that early, nIndex is -1.
        while (nIndex >= 0 && GetTickField(pBench, m_nPointSeries, nIndex, MU_FIELD_TIME) > nTime)
            --nIndex;
        CInfoRow& rowName = pRows[nCount++];
        rowName.m_strCaption = CStrUtil::LoadResourceString(IDS_SYMBOL);
        rowName.m_strValue = pBench->GetName();
        // The colour goes by the position in the list, 79 to 87 for the first nine and 88 from the
        // tenth on, so a skipped null key does not shift the others.
        rowName.m_crValue = GetSetColor(i < 9 ? kColorFirstBench + static_cast<int>(i) : kColorOtherBench);
        CInfoRow& rowPrice = pRows[nCount++];
        rowPrice.m_strCaption = CStrUtil::LoadResourceString(IDS_PRICE);
        rowPrice.m_strValue = strNone;
        rowPrice.m_crValue = GetSetColor(kColorNeutral);
        if (nIndex >= 0) {
            const int nPrice = GetTickFieldString(pBench, m_nPointSeries, nIndex, MU_FIELD_LAST, &rowPrice.m_strValue, 1);
            GetCompareColor(GetQuoteField(pBench, MU_FIELD_REF), nPrice, &rowPrice);
        }
        CInfoRow& rowRatio = pRows[nCount++];
        rowRatio.m_strCaption = CStrUtil::LoadResourceString(IDS_CHANGE_RATIO);
        rowRatio.m_strValue = "--";
        int nChange = MU_NOVALUE;
        if (nIndex >= 0) {
            GetTickFieldString(pBench, m_nPointSeries, nIndex, MU_FIELD_CHANGEPCT, &rowRatio.m_strValue, 0);
            nChange = GetTickField(pBench, m_nPointSeries, nIndex, MU_FIELD_CHANGE);
        }
        GetSignColor(nChange, &rowRatio);
    }
    return nCount;
}

// Writes the texts for one cursor position; after FALSE they must not be used. nIndex is a trade
// index on sub-charts 0 and 1 and an entry index on 2.
BOOL CTickChartWnd::FormatCursorValue(int nSubChart, CStockKey* pKey, double dValue, int nIndex, CString* pValueText,
    CString* pTimeText, BOOL bUnit)
{
    if (pKey == NULL || nSubChart < 0 || nSubChart > 2)
        return FALSE;
    CString strUnit;
    if (bUnit)
        GetSymbolTypeText(pKey, strUnit);
    if (nSubChart == 2) {
        if (m_pIndicator == NULL || !FormatIndicatorCursorValue(pKey, dValue, nIndex, pValueText, pTimeText))
            return FALSE;
        *pValueText += strUnit;
        return TRUE;
    }
    const int nTime = GetTickField(pKey, m_nPointSeries, nIndex, MU_FIELD_TIME);
    if (nSubChart == 0) {
        CTickModeData* pData = GetModeData();
        const int nValue = static_cast<int>(dValue);
        // A request with a unit always gets the plain price; only without one does the label
        // setting choose between a change ratio and the label formats.
        if (bUnit)
            pKey->GetPriceString(nValue, *pValueText, 1);
        else if (pData != NULL && pData->GetYLabel() == 2)
            pKey->GetPriceChangeRatioString(nValue, GetQuoteField(pKey, MU_FIELD_REF), *pValueText);
        else if (IsSymbolType1(pKey))
            FormatType1Price(pKey, nValue, pValueText, FALSE);
        else
            FormatLabelPrice(pKey, dValue, *pValueText);
        // The stand-in key gives a tick's time as plain seconds.
        *pTimeText = FormatSeconds(nTime, FALSE);
        *pValueText += strUnit;
        return TRUE;
    }
    CRect rcVol;
    int nLog = 0;
    if (!IsVolumeScaleReady(&nLog) || !GetVolumeChartRect(NULL, &rcVol))
        return FALSE;
    FormatKeyFieldValue(pKey, pValueText, YToVolume(dValue, rcVol, nLog == 0, m_nMaxVolume), MU_FIELD_TICKVOL,
        NULL, FALSE);
    *pValueText += strUnit;
    // The time is cut to its minute. With no valid time pTimeText stays as the caller passed it,
    // and the result is still TRUE.
    if (nTime > 0 && nTime <= 86400)
        *pTimeText = FormatSeconds(nTime - nTime % 60, TRUE);
    return TRUE;
}

BOOL CTickChartWnd::PlaceValueLabel(CToolYValueWnd& wnd, BOOL bChanged, CPoint ptTopLeft, CSize size)
{
    CRect rcNow;
    // GetWindowRect gives screen coordinates, while SetWindowPos takes a child's position in its
    // parent's client area, so the old rectangle is converted before comparing.
    wnd.GetWindowRect(&rcNow);
    wnd.GetParent()->ScreenToClient(&rcNow);
    const CRect rcNew(ptTopLeft, size);
    // Skips the call when text, place and visibility are unchanged, and the FALSE tells the caller
    // that nothing needs painting.
    if (!bChanged && wnd.IsWindowVisible() && rcNow == rcNew)
        return FALSE;
    wnd.SetWindowPos(NULL, rcNew.left, rcNew.top, rcNew.Width(), rcNew.Height(),
        SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

void CTickChartWnd::ShowToolValueLabels(POINT, int nSubChart, CToolPoint point, int, BOOL bShow)
{
    CFont* pFont = NULL;
    if (nSubChart < 0 || nSubChart > 2 || !GetChartFont(&pFont, FALSE))
        return;
    // Stored before the label windows are checked and also when hiding, so m_toolPoint holds the
    // latest point.
    m_toolPoint = point;
    if (m_wndValueA.GetSafeHwnd() == NULL || m_wndValueB.GetSafeHwnd() == NULL)
        return;
    const UINT nHide = SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (!bShow) {
        m_wndValueA.SetWindowPos(NULL, 0, 0, 0, 0, nHide);
        m_wndValueB.SetWindowPos(NULL, 0, 0, 0, 0, nHide);
        return;
    }
    CStockKey* pKey = GetStockKey();
    CRect r[9];
    POINT pt {};
    CString strValue;
    CString strTime;
    if (pKey == NULL || !CalcClientLayout(NULL, r) || r[8].IsRectEmpty() || !ToolPointToPixel(nSubChart, &point, &pt)
        || !FormatCursorValue(nSubChart, pKey, point.dValue, point.nTime, &strValue, &strTime, FALSE))
        return;
    const COLORREF crText = GetSetColor(20);
    const COLORREF crBack = GetSetColor(22);
    const BOOL bTimeChanged = m_wndValueA.UpdateLayout(strTime, pFont, crText, crBack);
    const BOOL bValueChanged = m_wndValueB.UpdateLayout(strValue, pFont, crText, crBack);
    CClientDC dc(this);
    const CSize sizeTime = CToolYValueWnd::CalcWindowSize(&dc, pFont, strTime);
    const CSize sizeValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
    // The price labels stand left of the plot: the value label ends 3 pixels short of it.
    const CPoint ptTime(pt.x - sizeTime.cx / 2, r[8].top);
    // Each label is centred on the point along its own axis: pt.x 300 and a width of 60 start the
    // time label at 270. A plot edge of 80 and a value width of 40 put the value label at 37 to
    // 77.
    const CPoint ptValue(r[1].left - 3 - sizeValue.cx, pt.y - sizeValue.cy / 2);
    const BOOL bMoved = PlaceValueLabel(m_wndValueA, bTimeChanged, ptTime, sizeTime);
    // The value label is placed first in this test because with bMoved on the left of the || a
    // moved time label would keep it from being placed. One repaint then serves both.
    if (PlaceValueLabel(m_wndValueB, bValueChanged, ptValue, sizeValue) || bMoved)
        UpdateWindow();
}
