/*
 * Paints the chart and keeps its scales current. DrawContent has TakeSnapshot copy ranges, labels
 * and minute volumes from the scale objects into members, lets the layout cut the client area into
 * seven rectangles, and draws them in the pane's buffer before one copy to the screen. The Recalc
 * methods and OnSize bring the scale objects up to date between paints. Print shares PaintAreas
 * but takes no snapshot, so it works with the state that earlier calls left behind.
 */
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/tools/ToolMgr.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

namespace {

const int kColorBackground = 20;
const int kColorPlot = 41;

} // namespace

void CTickChartHKModuleWnd::ResetDrawState()
{
    ResetPriceRange();
    ResetMinuteVolumes();
}

void CTickChartHKModuleWnd::ResetPriceRange()
{
    m_nPriceMax = 0;
    m_nPriceMin = 0;
}

void CTickChartHKModuleWnd::ResetMinuteVolumes()
{
    m_arrMinuteTimes.RemoveAll();
    m_arrMinuteVolumes.RemoveAll();
    m_nMaxMinuteVolume = 0;
}

// The scale needs its key and settings attached before Update runs. Update reports through
// pChanged whether the scale moved, and the whole client area is handed back as the rectangle.
BOOL CTickChartHKModuleWnd::RecalcPriceScale(CRect* pRect, BOOL* pChanged)
{
    *pChanged = FALSE;
    ResetPriceRange();
    CStockKey* pKey = NULL;
    CTickModeData* pSettings = NULL;
    FindContext(&pKey, &pSettings);
    m_priceScale.Attach(pKey, pSettings);
    m_priceScale.Update(pChanged, &m_arrBenchmarkKeys, this);
    RelabelPrices();
    *pRect = ClientRect();
    return TRUE;
}

// The volume scale is redone only when the price scale reports a change. Otherwise pVolumeRect is
// not touched, so the caller must give it a value beforehand.
BOOL CTickChartHKModuleWnd::RecalcScales(CRect* pPriceRect, CRect* pVolumeRect)
{
    BOOL bChanged = FALSE;
    RecalcPriceScale(pPriceRect, &bChanged);
    if (bChanged)
        RecalcVolumeScale(pVolumeRect);
    return TRUE;
}

// The quote is updated even while the benchmarks are hidden, but the scales are then left alone
// and neither rectangle is written.
BOOL CTickChartHKModuleWnd::RecalcForBenchmarkQuote(CStockKey* pKey, CRect* pPriceRect, CRect* pVolumeRect)
{
    pKey->UpdateQuote();
    if (m_benchmarkKeys.IsShown())
        RecalcScales(pPriceRect, pVolumeRect);
    return TRUE;
}

void CTickChartHKModuleWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    CStockKey* pKey = NULL;
    CTickModeData* pSettings = NULL;
    FindContext(&pKey, &pSettings);
    m_layout.Attach(pKey, pSettings);
    m_priceScale.Attach(pKey, pSettings);
    m_volumeScale.Attach(pKey, pSettings);
    // The parts are attached before this test, so they receive a NULL key too; only the
    // relabelling needs a real one.
    if (pKey == NULL)
        return;
    RelabelPrices();
    m_priceScale.GetLabels(m_nPriceLabels);
    RelabelVolumes();
}

// The layout starts with the label widths of the previous snapshot and gets the new ones at the
// end, once the scales have reported them. It must run before CalcAreas, which divides the client
// area with these widths in place.
void CTickChartHKModuleWnd::TakeSnapshot(CStockKey* pKey, CTickModeData* pSettings)
{
    m_layout.Attach(pKey, pSettings);
    m_layout.SetPriceLabelWidth(m_nPriceLabelWidth);
    m_layout.SetVolumeLabelWidth(m_nVolumeLabelWidth);
    m_priceScale.Attach(pKey, pSettings);
    m_layout.Attach(pKey, pSettings);
    m_volumeScale.Attach(pKey, pSettings);
    m_fontPart.Attach(pKey, pSettings);
    int anRange[2] = {0, 0};
    m_priceScale.GetRange(anRange);
    m_nPriceMax = anRange[0];
    m_nPriceMin = anRange[1];
    m_priceScale.GetLabels(m_nPriceLabels);
    m_nPriceLabelWidth = m_priceScale.GetLabelWidth();
    m_nMaxMinuteVolume = m_volumeScale.GetMaxVolume();
    m_nVolumeLabelWidth = m_volumeScale.GetLabelWidth();
    m_volumeScale.GetMinuteArrays(&m_arrMinuteTimes, &m_arrMinuteVolumes);
    m_volumeScale.GetLabels(m_nVolumeLabels);
    m_layout.SetPriceLabelWidth(m_nPriceLabelWidth);
    m_layout.SetVolumeLabelWidth(m_nVolumeLabelWidth);
}

// The areas of CTickChartLayout::CalcAreas in its argument order.
enum { kPlot, kPrice, kPriceLabels, kVolume, kVolumeLabels, kSpare, kTimeAxis, kAreaCount };

// The plot background goes first because it would cover anything drawn earlier, and the lines go
// last so that they lie over axes and frames. pAreas must hold kAreaCount rectangles in the enum's
// order.
void CTickChartHKModuleWnd::PaintAreas(CDC* pDC, const CRect* pAreas)
{
    pDC->FillSolidRect(&pAreas[kPlot], GetSetColor(kColorPlot));
    PaintTimeAxis(pDC, pAreas[kTimeAxis], pAreas[kPlot]);
    PaintPriceAxis(pDC, pAreas[kPriceLabels], pAreas[kPrice]);
    PaintVolumeAxis(pDC, pAreas[kVolume], pAreas[kVolumeLabels], pAreas[kSpare]);
    DrawFrames(pDC, pAreas[kPlot], pAreas[kPrice], pAreas[kVolume]);
    PaintLines(pDC, pAreas[kPrice], pAreas[kVolume]);
}

void CTickChartHKModuleWnd::DrawContent(CDC* pDC)
{
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    const CRect rcClient = ClientRect();
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pPane == NULL)
        return;
    CDC* pBuffer = pPane->GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    // Without a buffer the drawing goes straight to the paint DC, and the final copy is skipped.
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    pDraw->FillSolidRect(&rcClient, GetSetColor(kColorBackground));
    CStockKey* pKey = NULL;
    CTickModeData* pSettings = NULL;
    FindContext(&pKey, &pSettings);
    TakeSnapshot(pKey, pSettings);
    CRect r[kAreaCount];
    CRgn rgn;
    if (m_layout.CalcAreas(pDraw, rcClient, &r[kPlot], &r[kPrice], &r[kPriceLabels], &r[kVolume],
            &r[kVolumeLabels], &r[kSpare], &r[kTimeAxis])) {
        PaintAreas(pDraw, r);
        if (!pDC->IsPrinting() && rgn.CreateRectRgnIndirect(&rcClient))
            pDC->SelectClipRgn(&rgn);
        CToolMgr* pToolMgr = GetToolMgr();
        // The tool is drawn into the same target after the chart, so one copy brings both to the
        // screen together.
        if (!IsToolDrawingOff() && pToolMgr != NULL)
            pToolMgr->DrawTool(this, pDraw, FALSE);
    }
    if (pDraw != pDC)
        pDC->BitBlt(0, 0, rcClient.Width(), rcClient.Height(), pDraw, 0, 0, SRCCOPY);
}

void CTickChartHKModuleWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return;
    const CRect rcClient = ClientRect();
    pDC->FillSolidRect(&rcClient, GetSetColor(kColorBackground));
    CRect r[kAreaCount];
    if (m_layout.CalcAreas(pDC, rcClient, &r[kPlot], &r[kPrice], &r[kPriceLabels], &r[kVolume], &r[kVolumeLabels],
            &r[kSpare], &r[kTimeAxis]))
        PaintAreas(pDC, r);
}

void CTickChartHKModuleWnd::PaintTimeAxis(CDC* pDC, CRect rcTimeAxis, CRect rcPlot)
{
    if (CStockKey* pKey = GetPaneKey())
        DrawTimeAxis(pDC, pKey, rcTimeAxis, rcPlot);
}

void CTickChartHKModuleWnd::PaintPriceAxis(CDC* pDC, CRect rcPriceLabels, CRect rcPrice)
{
    CStockKey* pKey = GetPaneKey();
    int nLabelMode = 0;
    int nScaleMode = 0;
    // GetLabelMode serves as a test and as the source of nScaleMode; the label mode itself is not
    // used here.
    if (pKey != NULL && HasRangeCopy() && m_priceScale.GetLabelMode(&nLabelMode, &nScaleMode))
        DrawPriceAxis(pDC, pKey, rcPriceLabels, rcPrice, nScaleMode);
}

void CTickChartHKModuleWnd::PaintVolumeAxis(CDC* pDC, CRect rcVolume, CRect rcVolumeLabels, CRect rcSpare)
{
    BOOL bOne = FALSE;
    // One non-empty rectangle is enough to draw. The call's return value decides, not bOne, so the
    // axis is drawn for either kind of scale.
    if ((!rcVolume.IsRectEmpty() || !rcVolumeLabels.IsRectEmpty() || !rcSpare.IsRectEmpty())
        && m_volumeScale.IsVolumeScaleOne(&bOne))
        DrawVolumeAxis(pDC, rcVolume, rcVolumeLabels, rcSpare);
}

void CTickChartHKModuleWnd::PaintVolumeBars(CDC* pDC, CRect rcVolume)
{
    if (!rcVolume.IsRectEmpty())
        DrawVolumeBars(pDC, rcVolume);
}

void CTickChartHKModuleWnd::PaintLines(CDC* pDC, CRect rcPrice, CRect rcVolume)
{
    PaintVolumeBars(pDC, rcVolume);
    // A value of -1 in either bound keeps the price lines off, while the volume bars above are
    // painted regardless.
    if (m_nPriceMax != -1 && m_nPriceMin != -1 && HasRangeCopy() && !rcPrice.IsRectEmpty())
        DrawPriceLines(pDC, rcPrice);
}
