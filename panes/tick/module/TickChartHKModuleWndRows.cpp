/*
 * Builds the text rows that describe one point of the chart. GetDataWindowRows turns the point
 * into a trade row and a time, GetPriceInfoRows writes the symbol's own rows, and
 * GetCompareInfoRows appends the benchmarks after them; the running row count is passed from one
 * to the next. GetInspectorRows converts the result for the inspector. IsPointInValueRange tells
 * separately whether a point still lies on drawn data.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TickRowColors.h"
#include "quotedata/QuoteFieldFormat.h"
#include "base/SymbolTypeText.h"
#include "tools/ExamineRow.h"

#include <vector>

// The inspector's rows: the trade under the point, its minute, the value
// under the cursor, then the benchmarks at the trade's time.

namespace {

const int kTradeList = 1;
const UINT IDS_SYMBOL = 39016;
const UINT IDS_TICK_TIME = 39132;
const UINT IDS_PRICE = 39001;
const UINT IDS_CHANGE = 40001;
const UINT IDS_CHANGE_RATIO = 40002;
const UINT IDS_TICK_VOLUME = 39005;
const UINT IDS_TOTAL_VOLUME = 39006;
const UINT IDS_MINUTE_TIME = 39135;
const UINT IDS_MINUTE_VOLUME = 39136;
const UINT IDS_CURSOR_VALUE = 39018;
const UINT IDS_NO_TICK = 39129;
const int kFirstBenchmarkColor = 79;
const int kLastBenchmarkColor = 88;

// Times are seconds since midnight: 34205 gives 34205 / 3600 = 9, 570 % 60 = 30 and 34205 % 60 =
// 5, so "09:30:05". Zero counts as missing here.
CString SecondsText(int t)
{
    CString str = "--:--:--";
    if (t > 0 && t != MU_NOVALUE)
        str.Format("%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    return str;
}

// Seconds are cut off, not rounded: 34259 still gives "09:30:00". Unlike SecondsText, zero is a
// valid time and gives "00:00:00".
CString MinuteText(int t)
{
    CString str = "--:--:--";
    if (t >= 0 && t != MU_NOVALUE)
        str.Format("%02d:%02d:00", t / 3600, t / 60 % 60);
    return str;
}

// A volume with the symbol type's unit; "--" and the unit when missing.
CString VolumeText(CStockKey* pKey, int nVolume, int nField)
{
    // A missing total volume starts from an empty string instead of the dashes; the unit is
    // appended in either case.
    CString str = nVolume == MU_NOVALUE && nField != MU_FIELD_TOTALVOL ? CString("--") : CString();
    FormatKeyFieldValue(pKey, &str, nVolume, nField, NULL, FALSE);
    CString strUnit;
    GetSymbolTypeText(pKey, strUnit);
    return str + strUnit;
}

} // namespace

// The returned reference lets a caller add a row with a placeholder and fill in text and colour
// later. nCount stops at TICK_INFO_ROWS, so the counts returned to callers never exceed the array,
// and a dropped row still yields something to write to.
CInfoRow& CTickChartHKModuleWnd::CRowWriter::Add(UINT nCaption, const CString& strValue, COLORREF crValue)
{
    // Rows past the inspector's array are dropped, not written.
    CInfoRow& row = nCount < TICK_INFO_ROWS ? pRows[nCount++] : spare;
    row.m_strCaption = CStrUtil::LoadResourceString(nCaption);
    row.m_strValue = strValue;
    row.m_crValue = crValue;
    return row;
}

void CTickChartHKModuleWnd::SetRowColorByReference(int nRef, int nValue, CInfoRow* pRow)
{
    pRow->m_crValue = GetSetColor(TickColorByReference(nRef, nValue));
}

void CTickChartHKModuleWnd::SetRowColorBySign(int nValue, CInfoRow* pRow)
{
    pRow->m_crValue = GetSetColor(TickColorBySign(nValue));
}

void CTickChartHKModuleWnd::SetRowColorByTickDirection(CStockKey* pKey, int nIndex, CInfoRow* pRow)
{
    pRow->m_crValue = GetSetColor(TickColorByTickDirection(pKey, kTradeList, nIndex));
}

int CTickChartHKModuleWnd::GetDataWindowRows(int nSubChart, const CToolPoint* pPoint, CInfoRow* pRows)
{
    CToolAreas a;
    CStockKey* pKey = BeginToolCall(nSubChart, &a);
    if (pKey == NULL)
        return 0;
    int nIndex = pPoint->nTime;
    int nTime = 0;
    if (nSubChart < 2) {
        nTime = CTickTimeMap::TickTime(pKey, pPoint->nPos);
    } else if (!m_timeMap.TickIndexAtTime(pKey, a.rcPrice, m_timeMap.TimeToX(a.rcPrice, 0), 0, &nIndex)) {
        // A negative index stands for "no trade"; GetPriceInfoRows then keeps the placeholder
        // texts.
        nIndex = -1;
    }
    const int n = GetPriceInfoRows(nIndex, pKey, pRows, nSubChart < 2, pPoint->dValue, nSubChart == 0, a.rcVolume);
    return GetCompareInfoRows(n, pKey, nTime, pRows);
}

int CTickChartHKModuleWnd::GetPriceInfoRows(
    int nIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorRow, double dValue, BOOL bPriceChart, CRect rcVolume)
{
    CRowWriter rows(pRows);
    const BOOL bTick = nIndex >= 0;
    const CString strBlank = CStrUtil::LoadResourceString(IDS_NO_TICK);
    const COLORREF crNeutral = GetSetColor(TICK_COLOR_NEUTRAL);
    const int nRef = pKey->GetField(MU_FIELD_REF);
    // Writes the field's text and returns its number, so one call supplies both the string of a
    // row and the value its colour is chosen by.
    auto field = [&](int nField, int nFlag, CString* pText) {
        return pKey->GetTickFieldString(kTradeList, nIndex, nField, *pText, nFlag);
    };
    rows.Add(IDS_SYMBOL, pKey->GetName(), crNeutral);
    const int t = bTick ? CTickTimeMap::TickTime(pKey, nIndex) : MU_NOVALUE;
    rows.Add(IDS_TICK_TIME, SecondsText(t), crNeutral);

    CString str = strBlank;
    // These rows are added before the trade is checked, so their number and order stay the same
    // with or without a trade. The references remain usable because later rows go into other slots
    // of the array.
    CInfoRow& rowPrice = rows.Add(IDS_PRICE, str, crNeutral);
    CInfoRow& rowChange = rows.Add(IDS_CHANGE, str, crNeutral);
    CInfoRow& rowRatio = rows.Add(IDS_CHANGE_RATIO, str, crNeutral);
    CInfoRow& rowVolume = rows.Add(IDS_TICK_VOLUME, str, crNeutral);
    CInfoRow& rowTotal = rows.Add(IDS_TOTAL_VOLUME, str, crNeutral);
    m_volumeScale.GetMinuteArrays(&m_arrMinuteTimes, &m_arrMinuteVolumes);
    if (bTick) {
        SetRowColorByReference(nRef, field(MU_FIELD_LAST, 1, &rowPrice.m_strValue), &rowPrice);
        SetRowColorBySign(field(MU_FIELD_CHANGE, 0, &rowChange.m_strValue), &rowChange);
        field(MU_FIELD_CHANGEPCT, 0, &rowRatio.m_strValue);
        // The ratio has the same sign as the change, so it takes over that row's colour and must
        // be set after it.
        rowRatio.m_crValue = rowChange.m_crValue;
        rowVolume.m_strValue = VolumeText(pKey, pKey->GetTickField(kTradeList, nIndex, MU_FIELD_TICKVOL), MU_FIELD_TICKVOL);
        SetRowColorByTickDirection(pKey, nIndex, &rowVolume);
        rowTotal.m_strValue =
            VolumeText(pKey, pKey->GetTickField(kTradeList, nIndex, MU_FIELD_TOTALVOL), MU_FIELD_TOTALVOL);
    }
    rows.Add(IDS_MINUTE_TIME, MinuteText(t), crNeutral);
    CInfoRow& rowMinute = rows.Add(IDS_MINUTE_VOLUME, strBlank, crNeutral);
    if (bTick) {
        // The minute volumes are built and copied again before the search, so that the position
        // FindMinute returns fits the array it is used on. The size check covers a position beyond
        // the copy.
        m_volumeScale.BuildMinuteVolumes();
        m_volumeScale.GetMinuteArrays(&m_arrMinuteTimes, &m_arrMinuteVolumes);
        int nMinute = t;
        int nAt = -1;
        if (m_volumeScale.FindMinute(&nMinute, &nAt) && nAt < m_arrMinuteVolumes.GetSize())
            rowMinute.m_strValue =
                VolumeText(pKey, static_cast<int>(m_arrMinuteVolumes[nAt]), MU_FIELD_TICKVOL);
    }
    // The cursor row is the last of this part and is optional, so each early return from here on
    // hands back a complete set of the rows before it.
    if (!bCursorRow)
        return rows.nCount;
    if (bPriceChart) {
        BOOL bPercent = FALSE;
        if (!m_priceScale.IsPercentLabel(&bPercent))
            return rows.nCount;
        // The fraction is dropped: 12345.9 is shown as the price 12345. The same whole number
        // picks the colour, so text and colour agree.
        const int nValue = static_cast<int>(dValue);
        CInfoRow& row = rows.Add(IDS_CURSOR_VALUE, CString(), crNeutral);
        if (bPercent)
            pKey->GetPriceChangeRatioString(nValue, nRef, row.m_strValue, 0);
        else
            pKey->GetPriceString(nValue, row.m_strValue, 1);
        SetRowColorByReference(nRef, nValue, &row);
        return rows.nCount;
    }
    // On the volume chart dValue is a y coordinate, not a volume. It is converted against the
    // panel and the highest minute volume, and the row is left out when the scale is not one or
    // that maximum is negative.
    BOOL bOne = FALSE;
    const int nHigh = m_volumeScale.GetMaxVolume();
    if (m_volumeScale.IsVolumeScaleOne(&bOne) && bOne && nHigh >= 0) {
        const double dVolume = CTickTimeMap::YToVolume(dValue, rcVolume, TRUE, nHigh);
        rows.Add(IDS_CURSOR_VALUE, VolumeText(pKey, static_cast<int>(dVolume), MU_FIELD_TICKVOL), crNeutral);
    }
    return rows.nCount;
}

int CTickChartHKModuleWnd::GetCompareInfoRows(int nCount, CStockKey*, int nTime, CInfoRow* pRows)
{
    CRect rcPrice;
    if (!m_layout.GetPriceRect(NULL, this, &rcPrice) || !m_benchmarkKeys.IsShown()
        || m_arrBenchmarkKeys.GetSize() == 0)
        return nCount;
    // The writer continues at nCount, so the benchmark rows follow the existing ones and the value
    // returned is the total, not the number added.
    CRowWriter rows(pRows, nCount);
    const CString strBlank = CStrUtil::LoadResourceString(IDS_NO_TICK);
    const COLORREF crNeutral = GetSetColor(TICK_COLOR_NEUTRAL);
    // The time is turned into a column once, and each benchmark is then searched at that column,
    // since its trades need not fall on the same second.
    const int x = m_timeMap.TimeToX(rcPrice, nTime);
    for (INT_PTR i = 0; i < m_arrBenchmarkKeys.GetSize(); ++i) {
        auto* pBench = static_cast<CStockKey*>(m_arrBenchmarkKeys[i]);
        if (pBench == NULL)
            continue;
        int nIndex = -1;
        if (!m_timeMap.TickIndexAtTime(pBench, rcPrice, x, nTime, &nIndex))
            nIndex = -1;
        // The first nine positions get colours 79 to 87 and later ones share 88: position 2 gives
        // 79 + 2 = 81, position 12 gives 88. The position in the array counts, so a NULL entry
        // does not shift the colours after it.
        const int nSlot = i < kLastBenchmarkColor - kFirstBenchmarkColor ? kFirstBenchmarkColor + static_cast<int>(i)
                                                                         : kLastBenchmarkColor;
        rows.Add(IDS_SYMBOL, pBench->GetName(), GetSetColor(nSlot));
        CInfoRow& rowPrice = rows.Add(IDS_PRICE, strBlank, crNeutral);
        CInfoRow& rowRatio = rows.Add(IDS_CHANGE_RATIO, "--", crNeutral);
        // A benchmark without a trade at this time keeps its name, the blank price and the dashes.
        if (nIndex < 0)
            continue;
        const int nPrice = pBench->GetTickFieldString(kTradeList, nIndex, MU_FIELD_LAST, rowPrice.m_strValue, 0);
        SetRowColorByReference(pBench->GetField(MU_FIELD_REF), nPrice, &rowPrice);
        pBench->GetTickFieldString(kTradeList, nIndex, MU_FIELD_CHANGEPCT, rowRatio.m_strValue, 0);
        SetRowColorBySign(pBench->GetTickField(kTradeList, nIndex, MU_FIELD_CHANGE), &rowRatio);
    }
    return rows.nCount;
}

// pRows must have room for as many entries as are returned, at most TICK_INFO_ROWS. Entries past
// that count are not written.
int CTickChartHKModuleWnd::GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows)
{
    std::vector<CInfoRow> rows(TICK_INFO_ROWS);
    const int n = GetDataWindowRows(nSubChart, pPt, rows.data());
    for (int i = 0; i < n; ++i)
        pRows[i] = CInspectItem(rows[i].m_strCaption, rows[i].m_strValue, rows[i].m_crValue, CString());
    return n;
}

// A point passes when its row exists, the row's column lies within the visible data, and its value
// fits the panel. The tests run in that order because RowX needs a valid row.
BOOL CTickChartHKModuleWnd::IsPointInValueRange(const CToolPoint* pPoint, int nFrequency, int nSubChart)
{
    CToolAreas a;
    CStockKey* pKey = BeginToolCall(nSubChart, &a);
    if (pKey == NULL || !CFrequencyUtility::IsTick(nFrequency) || nSubChart == 2)
        return FALSE;
    // The point holds a row: its column is compared with the span's columns.
    const int nRow = pPoint->nTime;
    if (nRow < 0 || nRow >= pKey->GetTickCurrentIndex(kTradeList))
        return FALSE;
    const CRect rcPanel = a.Panel(nSubChart);
    int nFirst = 0;
    int nLast = 0;
    const CRect rcData = GetSubChartDataRect(rcPanel, nSubChart, &nFirst, &nLast);
    const int x = RowX(pKey, rcPanel, nSubChart, nRow);
    if (x < rcData.left || x > rcData.right)
        return FALSE;
    // On the volume chart the value is a y coordinate. The top edge is excluded and the bottom
    // included: for a panel from 200 to 260, 200 fails while 201 and 260 pass.
    if (nSubChart == 1)
        return rcPanel.top < pPoint->dValue && pPoint->dValue <= rcPanel.bottom;
    POINT pt = {0, 0};
    // Only the success of the conversion matters; the computed point is discarded.
    return PriceToChartY(pPoint->dValue, &pt, FALSE, a.rcPlot, a.rcPrice);
}

// No rows are rebuilt here: the result only says whether the point is still in range.
BOOL CTickChartHKModuleWnd::RefreshInspectorRows(CToolPoint* pPt, int nFreq, int nSubChart)
{
    return IsPointInValueRange(pPt, nFreq, nSubChart);
}
