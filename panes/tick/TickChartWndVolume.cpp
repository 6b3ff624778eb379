/*
 * Draws the volume strip of the tick chart: one vertical line per minute record or per tick, and
 * the volume labels with their grid lines. Bars and labels both turn a volume into a height
 * through VolumeToY with m_nMaxVolume, so they line up as long as they agree on a linear or a log
 * scale. IsVolumeScaleReady supplies that choice as nLog, where zero means linear. The drawing
 * code checks its key, colours and a positive maximum before it selects a pen or font, and puts
 * the old one back at the end.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteFieldFormat.h"

namespace {

const int kColorVolume = 75;
const int kColorLabel = 21;
const int kColorBackground = 20;
const int kColorGrid = 73;
const int kMinuteVolume = 515;

} // namespace

void CTickChartWnd::DoDrawMinVol(CDC* pDC, CRect rcVol)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pKey == NULL || pColors == NULL || m_nMaxVolume <= 0 || GetSessionCount() == 0)
        return;
    // rcVol is this call's own copy, so an indent applied here does not reach the caller. It has
    // to come before the loop, since TimeToX and VolumeToY both work from the rectangle.
    IndentPlotRects(NULL, NULL, &rcVol, NULL);
    // The bars stand on the scale the volume labels are placed on.
    int nLog = 0;
    IsVolumeScaleReady(&nLog);
    CPen pen(PS_SOLID, 1, pColors->GetColor(kColorVolume));
    CPen* pOld = pDC->SelectObject(&pen);
    const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
    for (int i = 0; i < nCount; ++i) {
        const int t = GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TIME);
        // A record without the minute field falls back on its tick volume. That can be missing as
        // well, so MU_NOVALUE is tested again below.
        int v = GetTickField(pKey, m_nTickSeries, i, kMinuteVolume);
        if (v == MU_NOVALUE)
            v = GetTickField(pKey, m_nTickSeries, i, MU_FIELD_TICKVOL);
        if (t == 0 || t == MU_NOVALUE || v == MU_NOVALUE || v <= 0)
            continue;
        const int x = TimeToX(rcVol.left, rcVol.top, rcVol.right, rcVol.bottom, t, FALSE);
        pDC->MoveTo(x, rcVol.bottom - 1);
        // LineTo leaves out its end point, hence the extra -1: with a bottom of 100 and a bar
        // height at y 40, rows 99 up to 40 are painted.
        pDC->LineTo(x, VolumeToY(v, rcVol, nLog == 0, m_nMaxVolume) - 1);
    }
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DoDrawTickVol(CDC* pDC, CRect rcVol)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    int nLog = 0;
    if (pDC == NULL || pKey == NULL || pColors == NULL || m_nFirstShown < 0 || m_nMaxVolume <= 0
        || !IsVolumeScaleReady(&nLog))
        return;
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, pColors->GetColor(kColorVolume)))
        return;
    CPen* pOld = pDC->SelectObject(&pen);
    const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
    // m_nFirstShown was checked for a negative value above; if it lies past the last tick, the
    // loop does not run and the strip stays without bars.
    for (int i = m_nFirstShown; i < nCount; ++i) {
        const int v = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TICKVOL);
        if (IsTrialTick(i) || v == MU_NOVALUE || v <= 0)
            continue;
        const int x = TickIndexToX(rcVol.left, rcVol.top, rcVol.right, rcVol.bottom, i);
        pDC->MoveTo(x, VolumeToY(v, rcVol, nLog == 0, m_nMaxVolume));
        pDC->LineTo(x, rcVol.bottom - 1);
    }
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DrawVolumeAxisLabels(CDC* pDC, CRect rcVol, CRect rcLabels, CRect rcLabels2, BOOL bLog)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    CFont* pFont = NULL;
    int nLog = 0;
    // Both flags are reduced to 0 or 1 before they are compared. A request for the scale not in
    // use draws nothing, so of DrawVolumeAxis and DrawVolumeAxisLog just the one matching nLog has
    // an effect.
    if (pDC == NULL || pKey == NULL || pColors == NULL || !GetChartFont(&pFont, FALSE) || !IsVolumeScaleReady(&nLog)
        || (nLog != 0) != (bLog != FALSE) || m_nMaxVolume <= 0)
        return;
    const BOOL bSide = m_nVolumeMode == 2;
    if (bSide && !bLog && m_nMaxPrice == 0 && m_nMinPrice == 0)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    const int nGap = ScaleColumnWidth(MeasureChartText(pDC, pFont, "0").cy);
    auto format = [&](int v) {
        CString text;
        FormatKeyFieldValue(pKey, &text, v, MU_FIELD_TICKVOL, NULL, FALSE);
        return text;
    };
    // The log scale's floor is one, the linear one's nought: a label reading as the floor says nothing.
    const CString strFloor = format(bLog ? 1 : 0);
    const CRect& rcText = bSide ? rcLabels2 : rcLabels;
    for (int h = 0; h < 4; ++h) {
        const int v = m_nVolumeLabel[h];
        const int y = VolumeToY(v, rcVol, !bLog, m_nMaxVolume);
        // Breaking drops the later labels too, which suits labels stored in rising order: once one
        // is too near the top, the next ones are higher still.
        if (!bSide && y < rcVol.top + nGap)
            break;
        const CString text = format(v);
        // Formatted text is compared as well as the value, so a small volume that rounds to the
        // floor's text counts as a repeat. The first label is exempt and is written even when it
        // reads as the floor.
        const BOOL bSame = h > 0 && (text == strFloor || v == m_nVolumeLabel[h - 1]);
        if (bSame && !bLog)
            continue;
        if (!bSame) {
            const CSize size = MeasureChartText(pDC, pFont, text);
            const int x = bSide ? rcLabels2.left : rcLabels.right - size.cx;
            DrawColoredText(pDC, text, x, y - size.cy / 2, &rcText, pFont, pColors->GetColor(kColorLabel),
                pColors->GetColor(kColorBackground), 0);
        }
        // On the log scale a repeated label loses its text but still gets its grid line; on the
        // linear scale the continue above has skipped both.
        if (!bSide && v != 0)
            DrawPatternLine(pDC, rcVol.left + 1, y, rcVol.right, y, 0xAA, pColors->GetColor(kColorGrid),
                pColors->GetColor(kColorBackground));
    }
    pDC->SelectObject(pOld);
}

void CTickChartWnd::DrawVolumeAxis(CDC* pDC, CRect rcVol, CRect rcLabels, CRect rcLabels2)
{
    DrawVolumeAxisLabels(pDC, rcVol, rcLabels, rcLabels2, FALSE);
}

void CTickChartWnd::DrawVolumeAxisLog(CDC* pDC, CRect rcVol, CRect rcLabels, CRect rcLabels2)
{
    DrawVolumeAxisLabels(pDC, rcVol, rcLabels, rcLabels2, TRUE);
}
