#include "charts/indicators/families/TAIndVolume.h"

#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>

namespace {

constexpr UINT IDS_VOLUME = 44122;
constexpr UINT IDS_MOVING_AVERAGE = 41172;
constexpr int VOLUME_PLOT_STYLE = 8;
constexpr int MIN_PLOT_HEIGHT = 30;
constexpr int COLOR_TEXT = 21;
constexpr int COLOR_UP = 28;
constexpr int COLOR_DOWN = 29;

} // namespace

CTAIndVolume::CTAIndVolume(const CTAIndicatorInfo& info, CTAObj* pOwner) : CTAIndicator(info, pOwner)
{
    // Both periods are read before the array is rewritten, since slot 1 takes what slot 0 held.
    // Periods 5 and 20 end as 1, 5, 20; the leading 1 keeps the volume line from counting as
    // switched off.
    const int p0 = GetParam(0);
    const int p1 = GetParam(1);
    m_info.m_arParam.SetSize(3);
    m_info.m_arParam[0] = 1;
    m_info.m_arParam[1] = p0;
    m_info.m_arParam[2] = p1;
}

BOOL CTAIndVolume::Calc(CStockKey*, CTABarSeries* pBars, int nBars, int, int)
{
    return pBars != NULL && CalcVolumeMA(pBars, &m_values, m_info.m_arParam, nBars, 0, pBars->GetSize());
}

BOOL CTAIndVolume::CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                               int nRecordWidth)
{
    // nChanged counts back from the last bar: with 100 bars, 0 gives the stretch [99, 100) and 2
    // gives [97, 100). A count out of range or a failed stretch goes to the base's CalcInstant.
    if (pBars != NULL && nChanged >= 0 && nChanged < m_nBarCount &&
        CalcVolumeMA(pBars, &m_values, m_info.m_arParam, nBars, m_nBarCount - nChanged - 1, m_nBarCount))
        return TRUE;
    return CTAIndicator::CalcInstant(pKey, pBars, nBars, nLast, nChanged, nRecordWidth);
}

int CTAIndVolume::GetTitleItems(TA_TITLE_ITEM** ppCursor)
{
    return WriteTitleItem(ppCursor, IDS_VOLUME);
}

int CTAIndVolume::GetDataItems(CStockAttr* pAttr, int nBar, int nDecimals, int nFrequency, TA_TITLE_ITEM** ppCursor,
                               BOOL bBrief)
{
    if (ppCursor == NULL || *ppCursor == NULL)
        return 0;
    // The base writes into a local array through its own cursor, so the caller's cursor moves only
    // past the entries kept below.
    TA_TITLE_ITEM arLines[3];
    TA_TITLE_ITEM* pLines = arLines;
    const int nLines = std::min(CTAIndicator::GetDataItems(pAttr, nBar, nDecimals, nFrequency, &pLines, bBrief), 3);
    int nWritten = 0;
    for (int i = 0; i < nLines; ++i) {
        if (GetParam(i) == 0)
            continue;
        *(*ppCursor)++ = arLines[i];
        ++nWritten;
    }
    return nWritten;
}

void CTAIndVolume::Draw(TA_DRAW_PARAM param)
{
    if (param.pDC == NULL)
        return;
    if (param.pBarData == NULL || !HasValues(param.nFirst, param.nLast)) {
        DrawEmptyScale(param.pDC, param.rcArea, param.pFont);
        return;
    }
    if (param.rcPlot.Height() < MIN_PLOT_HEIGHT)
        return;
    param.rcPlot.bottom -= 1;
    DrawScale(param.pDC, param.rcArea, param.rcScale, param.rcClip, param.bGrid, m_dMax, m_dMin, param.pFont);
    const MUHistData* pHist = GetHistoryRecords(param.pBarData);
    if (m_nBarCount > GetRecordCount() || pHist == NULL)
        return;
    const int nHeld = param.pBarData->GetCapacity();
    double dLargest = 0.0;
    for (int i = param.nFirst; i <= param.nLast && i < nHeld; ++i) {
        const CTAValueRecordRef pRecord = GetRecord(i);
        if (pRecord == NULL)
            break;
        // Tested before pHist[i] is read, so no history record at or past the bar count is
        // touched.
        if (i >= m_nBarCount)
            continue;
        if (pRecord->GetDate() == 0)
            break;
        // Kept for bar 0, for an unchanged close and where either close is missing. Closes 10 then
        // 11 give COLOR_UP, 11 then 10 COLOR_DOWN.
        int nColor = COLOR_TEXT;
        if (i > 0 && pHist[i].lClose != MU_NOVALUE && pHist[i - 1].lClose != MU_NOVALUE) {
            if (pHist[i].lClose < pHist[i - 1].lClose)
                nColor = COLOR_DOWN;
            else if (pHist[i].lClose > pHist[i - 1].lClose)
                nColor = COLOR_UP;
        }
        const double v = pRecord->GetValue(0);
        if (v > 0.0 && IsValidValue(v, 0)) {
            dLargest = std::max(dLargest, v);
            DrawFilledBar(param.pDC, v, param.rcPlot, i, param.nFirst, param.nLast, m_dMax, m_dMin, param.nBarWidth,
                          GetColor(nColor), 0.6);
        }
    }
    // With no positive volume in view the averages are left out too.
    if (dLargest <= 0.0)
        return;
    for (int n = 1; n <= 2; ++n) {
        // Bar indexes go along with the values because skipped bars leave gaps, so a position in
        // the array does not tell the bar.
        CArray<int, int> arBar;
        CArray<double, double> arValue;
        for (int i = param.nFirst; i <= param.nLast; ++i) {
            const CTAValueRecordRef pRecord = GetRecord(i);
            if (pRecord == NULL)
                break;
            const double v = pRecord->GetValue(static_cast<UINT>(n));
            if (i >= m_nBarCount || !IsValidValue(v, n))
                continue;
            arBar.Add(i);
            arValue.Add(v);
        }
        DrawPolyline(arBar, arValue, param.nFirst, param.nLast, m_dMax, m_dMin, param.pDC, param.rcPlot,
                     GetColor(221 + n), param.nPenWidth);
    }
}

CTAIndicator::ValueFloor CTAIndVolume::GetValueFloor(int nLine)
{
    return FLOOR_NOT_NEGATIVE;
}

COLORREF CTAIndVolume::GetLineColor(int nLine)
{
    return GetColor(nLine == 0 ? COLOR_TEXT : 221 + nLine);
}

CString CTAIndVolume::GetLineName(int nLine, int, int, BOOL)
{
    if (nLine == 0)
        return CStrUtil::LoadResourceString(IDS_VOLUME);
    // A line that GetDataItems leaves out gets an empty name.
    if (GetParam(nLine) == 0)
        return CString();
    CString strName;
    strName.Format("%s%d", CStrUtil::LoadResourceString(IDS_MOVING_AVERAGE).GetString(), GetParam(nLine));
    return strName;
}

int CTAIndVolume::GetPlotStyle()
{
    return VOLUME_PLOT_STYLE;
}
