/*
 * Answers what lies under the cursor and the drawing tools on the odd-lot tick chart: the nearest
 * match, the info rows, the rectangles and index ranges of the sub-charts, and the label text.
 * Matches and minute bars are separate series read with one shared index, and the bars may be
 * fewer, so each index is checked against the series it reads. Board-lot deals and price
 * differences have their own lists and are found by time through a binary search, which needs
 * those lists in ascending time order. Sub-chart 0 holds prices, 1 volumes and 2 the indicator
 * area.
 */
#include "panes/tick/OddTickChart.h"

#include "base/QuoteFieldUtil.h"
#include "charts/tools/InfoRow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// These are string table ids, loaded at run time, so they have to agree with the resources.
const UINT kCaptionName = 39016;
const UINT kCaptionTime = 39132;
const UINT kCaptionPrice = 63032;
const UINT kCaptionChange = 64933;
const UINT kCaptionRatio = 64922;
const UINT kCaptionVolume = 64920;
const UINT kCaptionDayVolume = 64921;
const UINT kCaptionDif = 63031;
const UINT kCaptionCursor = 39018;
const UINT kCaptionDealTime = 39003;
const UINT kCaptionDealPrice = 39001;
const UINT kCaptionDealRatio = 40002;
const UINT kNoMatch = 39129;
const UINT kShareUnit = 41067;
const UINT kTimeLabelFormat = 64934;
// The same board-lot change under two fields: 78 is read as a number to choose the colour, 79 as
// the text to show.
const int kFieldSignedValue = 78;
const int kFieldSignedText = 79;
const int kFieldOddState = 872;

// Takes seconds since midnight: 32700 gives 09:05:00. Zero shows as dashes, just like a missing
// time.
CString TimeText(int t)
{
    CString strText = "--:--:--";
    if (t != MU_NOVALUE && t >= 1)
        strText.Format("%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    return strText;
}

CString LoadText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

} // namespace

// Only indexes present in both series are considered, so a hit has a bar as well as a match.
// Matches with an invalid time or price have no place on the line and are skipped.
BOOL COddTickChart::FindNearestTickAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x, int* pIndex)
{
    *pIndex = -1;
    const int n = pKey != NULL
        ? std::min(GetTickCurrentIndex(pKey, m_nOddDealSeries), GetTickCurrentIndex(pKey, m_nOddMinuteSeries))
        : 0;
    // The match nearest x: the lowest index of those at it, the right one of two as near.
    int nBest = -1;
    int nBestDistance = 0;
    int nLastX = MU_NOVALUE;
    for (int i = 0; i < n; ++i) {
        const int t = GetTickField(pKey, m_nOddDealSeries, i, MU_FIELD_TIME);
        if (!IsValidDaySeconds(t)
            || !IsValidPointPrice(pKey->GetSymbolType(), pKey->GetSubType(),
                GetTickField(pKey, m_nOddDealSeries, i, MU_FIELD_LAST)))
            continue;
        const int xi = TimeToX(left, top, right, bottom, t, FALSE);
        const int d = std::abs(xi - x);
        // With x at 100 and matches at 98, 98, 102 and 102, index 0 is taken first, index 1 shares
        // its x and is ignored, index 2 wins the tie from the right, and index 3 is ignored again.
        if (nBest < 0 || d < nBestDistance || (d == nBestDistance && d != 0 && xi != nLastX)) {
            nBest = i;
            nBestDistance = d;
        }
        nLastX = xi;
    }
    // nLastX is now the x of the last valid match. Right of it there is no hit, whereas left of
    // the first match the first one is still returned.
    if (nBest < 0 || x > nLastX)
        return FALSE;
    *pIndex = nBest;
    return TRUE;
}

int COddTickChart::FindPriceDifIndexByTime(CStockKey* pKey, int nTime)
{
    const int n = pKey != NULL ? GetTickCurrentIndex(pKey, MU_TICKLIST_ODDDIF) : 0;
    if (n <= 0 || nTime == MU_NOVALUE)
        return -1;
    // The last entry not after the time.
    int lo = 0;
    int hi = n - 1;
    // Times at or after the last entry end here, without a search.
    if (GetTickField(pKey, MU_TICKLIST_ODDDIF, hi, MU_FIELD_TIME) <= nTime)
        return hi;
    while (lo < hi) {
        // The midpoint is rounded up because lo moves to mid itself: with lo 3 and hi 4, rounding
        // down would give 3 again and the loop would not end.
        const int mid = (lo + hi + 1) / 2;
        if (GetTickField(pKey, MU_TICKLIST_ODDDIF, mid, MU_FIELD_TIME) <= nTime)
            lo = mid;
        else
            hi = mid - 1;
    }
    // The search can end at entry 0 without having compared it, so a time before the whole list is
    // caught here.
    return GetTickField(pKey, MU_TICKLIST_ODDDIF, lo, MU_FIELD_TIME) <= nTime ? lo : -1;
}

// Unlike FindPriceDifIndexByTime, this gives -1 for a time after the last entry. With deals at
// 32400 and 32460, time 32430 gives 0, 32460 gives 1 and 32500 gives -1.
int COddTickChart::FindBoardDealIndexByTime(CStockKey* pKey, int nTime)
{
    const int n = pKey != NULL ? GetTickCurrentIndex(pKey, MU_TICKLIST_TRADES) : 0;
    if (n <= 0 || nTime == MU_NOVALUE || GetTickField(pKey, MU_TICKLIST_TRADES, n - 1, MU_FIELD_TIME) < nTime)
        return -1;
    int lo = 0;
    int hi = n - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (GetTickField(pKey, MU_TICKLIST_TRADES, mid, MU_FIELD_TIME) <= nTime)
            lo = mid;
        else
            hi = mid - 1;
    }
    return GetTickField(pKey, MU_TICKLIST_TRADES, lo, MU_FIELD_TIME) <= nTime ? lo : -1;
}

// Fills pRows from the start and returns the number of rows, which GetBenchmarkInfoRows takes as
// its nCount. Up to nine rows are added, so the caller's array must have room for them. An index
// outside the series still gives the rows, with the no-match text in place of values.
int COddTickChart::GetPriceInfoRows(int nIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorValue, double dValue,
    BOOL bPriceSubChart, int, int, int, int)
{
    CTickModeData* pData = GetModeData();
    if (GetColorSet() == NULL || pData == NULL || pKey == NULL)
        return 0;
    // Every index is bounded by its series: a bar list shorter than the matches reads nothing past its end.
    const BOOL bMatch = nIndex >= 0 && nIndex < GetTickCurrentIndex(pKey, m_nOddDealSeries);
    const BOOL bBar = bMatch && nIndex < GetTickCurrentIndex(pKey, m_nOddMinuteSeries);
    const CString strNone = LoadText(kNoMatch);
    int n = 0;
    auto add = [&](UINT nCaption, const CString& strValue) -> CInfoRow& {
        return AddNeutralRow(pRows, &n, nCaption, strValue);
    };
    add(kCaptionName, pKey->GetName());
    const int nTime = bMatch ? GetTickField(pKey, m_nOddDealSeries, nIndex, MU_FIELD_TIME) : MU_NOVALUE;
    add(kCaptionTime, TimeText(nTime));
    CString str = strNone;
    if (bMatch)
        GetTickFieldString(pKey, m_nOddDealSeries, nIndex, MU_FIELD_LAST, &str, 0);
    add(kCaptionPrice, str);
    str = strNone;
    const int nChange = bMatch ? GetTickFieldString(pKey, m_nOddDealSeries, nIndex, MU_FIELD_ODDDIFF, &str, 0) : 0;
    CInfoRow& rowChange = add(kCaptionChange, str);
    GetSignColor(nChange, &rowChange);
    // Kept for the ratio row below, so the change and its percentage show in one colour.
    const COLORREF crChange = rowChange.m_crValue;
    str = strNone;
    if (bMatch) {
        const int nRatio = GetTickField(pKey, m_nOddDealSeries, nIndex, MU_FIELD_ODDCHANGEPCT);
        // The field counts hundredths of a percent: 125 is shown as 1.25%.
        if (nRatio != MU_NOVALUE)
            str.Format("%.2f%%", nRatio / 100.0);
    }
    add(kCaptionRatio, str).m_crValue = crChange;
    CString strID;
    pKey->GetID(strID, 0);
    // nField is the field read from the bar, nAs the one whose format is applied. No bar gives the
    // no-match text, a bar without this value an empty string, and a value its number followed by
    // the unit.
    const auto volumeText = [&](int nField, int nAs) {
        const int v = bBar ? GetTickField(pKey, m_nOddMinuteSeries, nIndex, nField) : MU_NOVALUE;
        if (!bBar)
            return strNone;
        if (v == MU_NOVALUE)
            return CString();
        CString strText;
        FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, static_cast<double>(v),
            nAs, GetQuoteField(pKey, MU_FIELD_UNIT), 1, NULL, FALSE);
        return strText + LoadText(kShareUnit);
    };
    CInfoRow& rowVolume = add(kCaptionVolume, volumeText(MU_FIELD_ODDBARVOL, MU_FIELD_TICKVOL));
    const int nSide = bMatch ? GetTickField(pKey, m_nOddDealSeries, nIndex, MU_FIELD_SIDE) : 0;
    // The side is a character code, so it is compared with '1' and '2' in quotes; anything else,
    // including no match, gets colour 27.
    rowVolume.m_crValue = GetSetColor(nSide == '1' ? 29 : nSide == '2' ? 28 : 27);
    add(kCaptionDayVolume, volumeText(MU_FIELD_ODDDAYVOL, MU_FIELD_TOTALVOL));
    if (pData->GetShowOddPriceDifForOdd()) {
        str = strNone;
        const int nDif = bMatch ? FindPriceDifIndexByTime(pKey, nTime) : -1;
        if (nDif >= 0)
            GetTickFieldString(pKey, MU_TICKLIST_ODDDIF, nDif, MU_FIELD_ODDDIF, &str, 0);
        add(kCaptionDif, str);
    }
    // In the price chart dValue is already a price, and its colour comes from comparison with
    // MU_FIELD_REF, not the odd-lot reference. In the volume chart it is a y position, which needs
    // a maximum above 0 and an area with height to be turned into a volume.
    if (bCursorValue && bPriceSubChart) {
        CInfoRow& rowCursor = add(kCaptionCursor, CString());
        const int nValue = static_cast<int>(dValue);
        pKey->GetPriceString(nValue, rowCursor.m_strValue, 1);
        GetCompareColor(GetQuoteField(pKey, MU_FIELD_REF), nValue, &rowCursor);
    } else if (bCursorValue && m_nMaxVolume > 0 && !m_rcVolumeArea.IsRectEmpty()) {
        CInfoRow& rowCursor = add(kCaptionCursor, CString());
        rowCursor.m_strValue.Format("%d", static_cast<int>(YToVolume(dValue, m_rcVolumeArea, TRUE, m_nMaxVolume)));
    }
    return n;
}

// Appends three rows after the nCount already there and returns the new total, or nCount unchanged
// when the board-lot line is switched off.
int COddTickChart::GetBenchmarkInfoRows(int nCount, int nTime, CInfoRow* pRows)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    if (pData == NULL || !pData->GetShowTickChartForOdd() || GetColorSet() == NULL || pKey == NULL)
        return nCount;
    // The board lot's deal at the odd-lot match's time.
    const int nDeal = FindBoardDealIndexByTime(pKey, nTime);
    int n = nCount;
    CString str = "--";
    // Without a deal the rows are still added, with "--" as text, so the row count does not jump
    // as the cursor moves.
    if (nDeal >= 0)
        str = TimeText(GetTickField(pKey, MU_TICKLIST_TRADES, nDeal, MU_FIELD_TIME));
    AddNeutralRow(pRows, &n, kCaptionDealTime, str);
    str = "--";
    const int nPrice = nDeal >= 0 ? GetTickFieldString(pKey, MU_TICKLIST_TRADES, nDeal, MU_FIELD_LAST, &str, 0)
                                  : MU_NOVALUE;
    CInfoRow& rowPrice = AddNeutralRow(pRows, &n, kCaptionDealPrice, str);
    const int nRef = GetQuoteField(pKey, MU_FIELD_REF);
    // Without a usable reference there is nothing to compare with, and the price keeps its neutral
    // colour.
    if (nPrice != MU_NOVALUE && nRef != 0 && nRef != MU_NOVALUE)
        GetCompareColor(nRef, nPrice, &rowPrice);
    str = "--";
    if (nDeal >= 0)
        GetTickFieldString(pKey, MU_TICKLIST_TRADES, nDeal, kFieldSignedText, &str, 0);
    CInfoRow& rowRatio = AddNeutralRow(pRows, &n, kCaptionDealRatio, str);
    GetSignColor(nDeal >= 0 ? GetTickField(pKey, MU_TICKLIST_TRADES, nDeal, kFieldSignedValue) : MU_NOVALUE, &rowRatio);
    return n;
}

// pRects must have room for nine rectangles, and their order is fixed: callers pick them by
// position. FALSE means there is no window or the body is empty.
BOOL COddTickChart::CalcClientLayout(CDC* pDC, CRect* pRects)
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    // The layout is calculated on first use, with a temporary device context if the caller brings
    // none.
    if (m_rcChartBody.IsRectEmpty()) {
        CClientDC dc(this);
        CalcBodyLayout(pDC != NULL ? pDC : &dc);
    }
    const CRect rects[9] = {m_rcChartBody, m_rcPriceArea, m_rcPriceLabel, m_rcVolumeArea, m_rcVolumeLabel,
        m_rcSpare[0], m_rcSpare[1], m_rcSpare[2], m_rcTimeAxis};
    std::copy(std::begin(rects), std::end(rects), pRects);
    // The data start right of the lead-in at the reference, as the drawing places them.
    if (GetStockKey() != NULL)
        for (int i : {0, 1, 3, 6})
            if (!pRects[i].IsRectEmpty())
                pRects[i].left += kLeadIn;
    return !pRects[0].IsRectEmpty();
}

// With 120 matches and 119 bars this gives 119, so the newest match takes no points until its bar
// arrives.
int COddTickChart::GetToolPointCount(CStockKey* pKey)
{
    // A match's bar may lag it: only the matches that have one take points.
    return pKey != NULL
        ? std::min(GetTickCurrentIndex(pKey, m_nOddDealSeries), GetTickCurrentIndex(pKey, m_nOddMinuteSeries))
        : 0;
}

// Narrows the rectangle to the span between the first and last match that have a time. Sub-chart 2
// returns TRUE with the full rectangle and leaves *pFirst and *pLast untouched; an unknown
// sub-chart returns FALSE.
BOOL COddTickChart::GetSubChartDataRect(CRect rcSubChart, int nSubChart, CRect* pData, int* pFirst, int* pLast)
{
    *pData = rcSubChart;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        pData->SetRectEmpty();
        return FALSE;
    }
    if (nSubChart < 0 || nSubChart > 1)
        return nSubChart == 2;
    *pFirst = 0;
    *pLast = GetToolPointCount(pKey) - 1;
    const auto timeOf = [&](int i) {
        const int t = GetTickField(pKey, m_nOddDealSeries, i, MU_FIELD_TIME);
        // Volume bars stand at the start of their minute: a match at 32475 is placed at 32460.
        return nSubChart == 1 && t != MU_NOVALUE ? t - t % 60 : t;
    };
    int nLast = *pLast;
    while (nLast >= 0 && timeOf(nLast) == MU_NOVALUE)
        --nLast;
    // With no timed match the full rectangle stays and the result is still TRUE; *pLast is -1 if
    // there are no points at all.
    if (nLast < 0)
        return TRUE;
    int nFirst = 0;
    // This stops at nLast at the latest, which is known to have a time.
    while (nFirst < nLast && timeOf(nFirst) == MU_NOVALUE)
        ++nFirst;
    const CRect& r = rcSubChart;
    pData->left = TimeToX(r.left, r.top, r.right, r.bottom, timeOf(nFirst), FALSE);
    pData->right = TimeToX(r.left, r.top, r.right, r.bottom, timeOf(nLast), FALSE);
    *pFirst = nFirst;
    *pLast = nLast;
    return TRUE;
}

BOOL COddTickChart::IsLastTickPoint(int nSubChart, int nDate, int nIndex)
{
    CStockKey* pKey = GetStockKey();
    // The empty indicator area has no entries: its points are always today's last.
    if (nSubChart == 2)
        return pKey != NULL && nDate != 0 && nDate != MU_NOVALUE && nDate == GetQuoteField(pKey, MU_FIELD_DATE);
    return CTickChartWnd::IsLastTickPoint(nSubChart, nDate, nIndex);
}

// Adds a check of the quote right before the base class search: IsEOD refuses points at any time,
// IsTWClose only while field 872 counts as trading time.
BOOL COddTickChart::FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool,
    BOOL* pExact)
{
    *pExact = FALSE;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    const int nAuth = GetQuoteField(pKey, MU_FIELD_QUOTERIGHT);
    if (CExchAuthUtil::IsEOD(pKey->GetExchID(), nAuth)
        || (CExchAuthUtil::IsTWClose(pKey->GetExchID(), nAuth)
            && CExchAuthUtil::IsInTradingTime(GetQuoteField(pKey, kFieldOddState))))
        return FALSE;
    return CTickChartWnd::FindToolPoint(nSubChart, nDate, nIndex, dValue, pTool, pExact);
}

void COddTickChart::FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    // Emptied before the checks, so a refused point leaves no old text behind.
    pText->Empty();
    if (pKey == NULL || pPoint == NULL || nSubChart < 0 || nSubChart > 2)
        return;
    // Despite its name, nTime is used as an index into the series here.
    const int nIndex = pPoint->nTime;
    // The indicator area names no match: its time and price stay unset.
    const BOOL bMatch = nSubChart != 2 && nIndex >= 0 && nIndex < GetTickCurrentIndex(pKey, m_nOddDealSeries);
    const BOOL bBar = nIndex >= 0 && nIndex < GetTickCurrentIndex(pKey, m_nOddMinuteSeries);
    CString strTime = "--:--:--";
    CString strPrice = "--";
    if (bMatch) {
        GetTickFieldString(pKey, m_nOddDealSeries, nIndex, MU_FIELD_TIME, &strTime, 0);
        GetTickFieldString(pKey, m_nOddDealSeries, nIndex, MU_FIELD_LAST, &strPrice, 0);
    }
    CString strID;
    pKey->GetID(strID, 0);
    // Unlike in the info rows, a missing or negative volume is written as 0, and no unit follows
    // it.
    const auto volumeText = [&](int nField, int nAs) {
        const int v = bBar ? GetTickField(pKey, m_nOddMinuteSeries, nIndex, nField) : MU_NOVALUE;
        CString strText;
        FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText,
            v == MU_NOVALUE || v < 0 ? 0.0 : static_cast<double>(v), nAs, GetQuoteField(pKey, MU_FIELD_UNIT), 1,
            NULL, FALSE);
        return strText;
    };
    CString strQuote[4];
    const int quoteFields[4] = {MU_FIELD_OPEN, MU_FIELD_HIGH, MU_FIELD_LOW, MU_FIELD_REF};
    for (int i = 0; i < 4; ++i)
        GetQuoteFieldString(pKey, quoteFields[i], &strQuote[i], 0);
    // The format comes from the resources and must take exactly nine strings in this order.
    // GetString hands over plain pointers, as a variable argument list needs; the temporary
    // strings live until the call has ended.
    pText->Format(LoadText(kTimeLabelFormat), pKey->GetName().GetString(), strTime.GetString(),
        strPrice.GetString(), volumeText(MU_FIELD_ODDBARVOL, MU_FIELD_TICKVOL).GetString(), strQuote[0].GetString(),
        strQuote[1].GetString(), strQuote[2].GetString(), strQuote[3].GetString(),
        volumeText(MU_FIELD_ODDDAYVOL, MU_FIELD_TOTALVOL).GetString());
}

// Returns 0 for no hit, which is also the answer when there are no points or the price scale
// cannot be mapped. Otherwise HitTestMinLine decides, through nHit.
int COddTickChart::HitTestSeries(CRect rcPrice, CRect rcCell, CPoint point, int)
{
    CStockKey* pKey = GetStockKey();
    TickPriceMapping map;
    if (pKey == NULL || GetToolPointCount(pKey) <= 0 || !GetPriceMapping(pKey, rcPrice, &map))
        return 0;
    int nHit = 0;
    HitTestMinLine(pKey, map, rcCell, point, &nHit);
    return nHit;
}
