/*
 * Paints the volume panel: labels with dotted grid lines, one vertical bar per minute, and the
 * frames around the panels. Labels and bars both give up unless the volume scale is ready, and
 * both turn a volume into a row with VolumeToY. The label values and minute arrays are only read
 * here, so they must be filled before painting.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteFieldFormat.h"

namespace {

const int kColorBackground = 20;
const int kColorVolumeLabel = 21;
const int kColorFrame = 70;
const int kColorGrid = 73;
const int kColorBar = 75;
const BYTE kDotted = 0xAA;
// The Volume setting that frames the volume panel.
const int kFramedVolume = 2;

} // namespace

void CTickChartHKModuleWnd::DrawVolumeAxis(CDC* pDC, CRect rcVolume, CRect rcVolumeLabels, CRect)
{
    BOOL bLinear = FALSE;
    CFontRef* pFont = NULL;
    CStockKey* pKey = GetPaneKey();
    if (!m_volumeScale.IsVolumeScaleOne(&bLinear) || !bLinear || !m_volumeScale.GetFont(&pFont, FALSE) || pKey == NULL)
        return;
    const int nUnitField = pKey->GetField(MU_FIELD_MULTIPLIER);
    const int nScaleField = pKey->GetField(MU_FIELD_UNIT);
    CString strID;
    pKey->GetID(strID, 0);
    const int nType = pKey->GetSymbolType();
    const int nSubType = pKey->GetSubType();
    const int nMinGap = ScaleColumnWidth(pFont->DoCalcTextSize(pDC, "0").cy);
    int nMax = 0;
    int nStep = 0;
    if (!m_volumeScale.GetMaxAndStep(pDC, rcVolume, bLinear, &nMax, &nStep))
        return;
    auto textOf = [&](int v) {
        CString strText;
        FormatQuoteFieldValue(
            strID, nType, nSubType, &strText, v, MU_FIELD_TICKVOL, nScaleField, nUnitField, NULL, FALSE);
        return strText;
    };
    // The text of 0 is kept to recognise small volumes that the formatting rounds down to the same
    // text.
    const CString strZero = textOf(0);
    const COLORREF crText = GetSetColor(kColorVolumeLabel);
    const COLORREF crGrid = GetSetColor(kColorGrid);
    const COLORREF crBack = GetSetColor(kColorBackground);
    for (int i = 0; i < TICK_VOLUME_LABELS; ++i) {
        const int v = m_nVolumeLabels[i];
        const CString strText = textOf(v);
        // The first label is exempt, so zero itself is drawn once while its look-alikes and
        // repeated values are dropped.
        if (i > 0 && (strText == strZero || v == m_nVolumeLabels[i - 1]))
            continue;
        const CSize size = pFont->DoCalcTextSize(pDC, strText);
        const int y = CTickTimeMap::VolumeToY(v, rcVolume, bLinear, nMax);
        // Stopping instead of skipping relies on rising label values: once one is too near the
        // top, the later ones would be too. With top 300 and a gap of 13, a label at 310 ends the
        // loop.
        if (y < rcVolume.top + nMinGap)
            break;
        // Right-aligned in the label column and centred on its grid line.
        DrawColoredText(pDC, strText, rcVolumeLabels.right - size.cx, y - size.cy / 2, &rcVolumeLabels,
            pFont->GetFont(), crText, crBack, 0);
        if (v != 0)
            DrawPatternLine(pDC, rcVolume.left + 1, y, rcVolume.right, y, kDotted, crGrid, crBack);
    }
}

void CTickChartHKModuleWnd::DrawVolumeBars(CDC* pDC, CRect rcVolume)
{
    BOOL bLinear = FALSE;
    int nPanelMax = 0;
    int nStep = 0;
    if (!m_volumeScale.IsVolumeScaleOne(&bLinear)
        || !m_volumeScale.GetMaxAndStep(pDC, rcVolume, bLinear, &nPanelMax, &nStep))
        return;
    // The bars are scaled to this maximum; the call above only has to succeed.
    const int nMax = m_nMaxMinuteVolume;
    if (nMax <= 0)
        return;
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, GetSetColor(kColorBar)))
        return;
    CPen* pOld = pDC->SelectObject(&pen);
    // Times and volumes are paired by index, so the shorter array sets the end.
    for (INT_PTR i = 0; i < m_arrMinuteTimes.GetSize() && i < m_arrMinuteVolumes.GetSize(); ++i) {
        const int v = static_cast<int>(m_arrMinuteVolumes[i]);
        if (v == 0)
            continue;
        const int x = m_timeMap.TimeToX(rcVolume, static_cast<int>(m_arrMinuteTimes[i]));
        const int y = CTickTimeMap::VolumeToY(v, rcVolume, bLinear, nMax);
        pDC->MoveTo(x, y);
        // LineTo leaves out its end pixel, so the bar stops at bottom - 2, just above the row of a
        // frame.
        pDC->LineTo(x, rcVolume.bottom - 1);
    }
    // The pen must be out of the device context before its destructor deletes it.
    pDC->SelectObject(pOld);
}

// Without a price panel, as in a layout too small for labels, the frame goes around the plot
// instead.
void CTickChartHKModuleWnd::DrawFrames(CDC* pDC, CRect rcPlot, CRect rcPrice, CRect rcVolume)
{
    CTickModeData* pSettings = GetPaneSettings();
    CBrush brush;
    if (!brush.CreateSolidBrush(GetSetColor(kColorFrame)))
        return;
    if (!rcPrice.IsRectEmpty())
        pDC->FrameRect(&rcPrice, brush);
    else if (!rcPlot.IsRectEmpty())
        pDC->FrameRect(&rcPlot, brush);
    if (pSettings != NULL && pSettings->GetVolume() == kFramedVolume && !rcVolume.IsRectEmpty())
        pDC->FrameRect(&rcVolume, brush);
}
