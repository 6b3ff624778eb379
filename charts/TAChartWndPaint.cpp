/*
 * Draws the chart window from top to bottom: quote strip, main chart, sub-charts, news frame, time
 * axis, selection frame and drawing tools. OnPaint splits the update region into parts, draws each
 * through DrawChartPart into a shared memory DC and copies it to the screen; Print goes through
 * the same drawing with m_bPrinting set. The result of DrawChartPart tells the caller whether the
 * rest stays blank and whether the inspector panel needs new rows. The title line and the
 * inspector rows each choose their bar from the inspector tool, the hovered record or the newest
 * bar. Drawing the strip also stores the badge, name box and symbol that the alert mark and the
 * mouse code use later.
 */
#include "base/AppPaths.h"
#include "charts/TAChartWnd.h"

#include "base/ColorSet.h"
#include "charts/ChartBadge.h"
#include "charts/KChartPaneWnd.h"
#include "base/MemDCCache.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"
#include "tools/ExamineWnd.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Gives an empty pointer when there is no manager. Callers keep the shared pointer in a local for
// as long as they use the raw inspector pointer cast from it.
std::shared_ptr<CTool> CurrentTool(CToolMgr* pMgr)
{
    return pMgr != NULL ? pMgr->GetCurrentTool() : nullptr;
}

// The old font is selected back, so measuring leaves the DC as it was; a null font counts as
// height 0.
int FontHeight(CDC* pDC, CFont* pFont)
{
    if (pFont == NULL)
        return 0;
    CFont* pOld = pDC->SelectObject(pFont);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(pOld);
    return static_cast<int>(tm.tmHeight);
}


void FrameArea(CDC* pDC, const CRect& rc, COLORREF cr)
{
    if (rc.IsRectEmpty())
        return;
    CBrush brush(cr);
    pDC->FrameRect(&rc, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

} // namespace

void CTAChartWnd::OnPaint()
{
    // Print leaves this flag set, and a screen paint must clear it or the tool in use would stay
    // hidden.
    m_bPrinting = FALSE;
    // Taken before the paint empties it: a moved label at the foot and the
    // strip at the top are two small pieces, not the whole chart between them.
    CRgn rgnUpdate;
    rgnUpdate.CreateRectRgn(0, 0, 0, 0);
    const BOOL bPieces = ::GetUpdateRgn(GetSafeHwnd(), rgnUpdate, FALSE) == COMPLEXREGION;
    CPaintDC dc(this);
    // This return comes after CPaintDC is built on purpose: its BeginPaint validates the update
    // region, and without that Windows would keep sending WM_PAINT.
    if (GetKChartPane() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // One cache for every chart window: they paint one after another.
    static CMemDCCache s_cache;
    CDC* pMemDC = s_cache.GetMemDC(rcClient.Width(), rcClient.Height(), FALSE);
    if (pMemDC == NULL)
        return;
    CRect rcPaint = dc.m_ps.rcPaint;
    rcPaint.IntersectRect(&rcPaint, &rcClient);
    CColorSet* pColors = GetChartColorSet();
    BOOL bRows = FALSE;
    BOOL bBlank = FALSE;
    for (const CRect& rcPart : bPieces ? PaintParts(&rgnUpdate, rcPaint) : std::vector<CRect>{rcPaint}) {
        // Clipped to what is repainted, whatever is drawn outside costs
        // nothing: a tick repaints one column of a chart drawn whole.
        CRgn rgnPart;
        rgnPart.CreateRectRgnIndirect(&rcPart);
        pMemDC->SelectClipRgn(&rgnPart);
        // Once the strip has ended the drawing, the parts below it get only the background colour.
        // This relies on PaintParts returning the top band first.
        if (bBlank && pColors != NULL) {
            pMemDC->FillSolidRect(&rcPart, pColors->GetColor(20));
        } else {
            const ChartPart part = DrawChartPart(pMemDC, rcPart);
            bRows = bRows || part == kPartWhole;
            bBlank = part == kPartStripOnly;
        }
        // The memory DC is reused for the next part and by other chart windows, so the clip must
        // not stay in it.
        pMemDC->SelectClipRgn(NULL);
        dc.BitBlt(rcPart.left, rcPart.top, rcPart.Width(), rcPart.Height(), pMemDC, rcPart.left, rcPart.top,
                  SRCCOPY);
    }
    // The inspector is refreshed once after the loop, however many parts were drawn.
    if (bRows)
        RefreshInspector();
}

std::vector<CRect> CTAChartWnd::PaintParts(CRgn* pUpdate, const CRect& rcPaint) const
{
    // Bands from the top: the strip first, as it may end the drawing.
    const int nEdges[] = {rcPaint.top, m_rcQuote.bottom, m_rcTimeAxis.top, rcPaint.bottom};
    // The edges must run downwards to form bands; a paint starting below the strip, say at 30 with
    // a strip bottom of 20, is drawn as one rectangle. A paint from 0 to 500 with edges at 20 and
    // 480 gives bands 0-20, 20-480 and 480-500.
    if (!std::is_sorted(std::begin(nEdges), std::end(nEdges)))
        return {rcPaint};
    std::vector<CRect> parts;
    for (size_t i = 0; i + 1 < std::size(nEdges); ++i) {
        CRgn rgnBand;
        rgnBand.CreateRectRgn(rcPaint.left, nEdges[i], rcPaint.right, nEdges[i + 1]);
        CRgn rgnPart;
        rgnPart.CreateRectRgn(0, 0, 0, 0);
        CRect rcPart;
        // Each part is the bounding box of the update inside its band, and an untouched band adds
        // nothing. A change in the strip and one at the foot therefore skip the chart between
        // them.
        if (rgnPart.CombineRgn(pUpdate, &rgnBand, RGN_AND) != NULLREGION && rgnPart.GetRgnBox(&rcPart) != ERROR
            && rcPart.IntersectRect(&rcPart, &rcPaint))
            parts.push_back(rcPart);
    }
    return parts;
}

void CTAChartWnd::DrawChart(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawChart(pDC, rcClient);
}

void CTAChartWnd::DrawChart(CDC* pDC, const CRect& rcPaint)
{
    if (DrawChartPart(pDC, rcPaint) == kPartWhole)
        RefreshInspector();
}

// kPartStripOnly means the drawing ended at the strip, kPartWhole that it ran to its end, and
// kPartNone that it stopped for another reason. Only kPartWhole makes the callers refresh the
// inspector. Later steps paint over earlier ones, so the order of the calls matters.
CTAChartWnd::ChartPart CTAChartWnd::DrawChartPart(CDC* pDC, const CRect& rcPaint)
{
    CKChartModeData* pData = GetModeData();
    CColorSet* pColors = GetChartColorSet();
    if (pDC == NULL || pData == NULL || pColors == NULL)
        return kPartNone;
    CRect rcWindow;
    GetClientRect(&rcWindow);
    // Only what the paint asks for is drawn: a tick repaints one column.
    const CRect& rcClient = rcPaint;
    pDC->FillSolidRect(&rcClient, pColors->GetColor(20));
    if (rcWindow.Height() < m_rcQuote.bottom)
        return kPartNone;
    // IntersectRect on a temporary serves purely as an overlap test; the resulting rectangle is
    // thrown away.
    if (!m_rcQuote.IsRectEmpty() && CRect().IntersectRect(&rcClient, &m_rcQuote)) {
        if (GetParent() == NULL)
            return kPartStripOnly;
        DrawQuoteStrip(pDC, pData);
        if (!DrawSymbolAlert(pDC))
            return kPartStripOnly;
    }
    if (DrawRestrictedNotice(pDC, m_rcChart))
        return kPartNone;
    const COLORREF crFrame = pColors->GetColor(70);
    CFont* pDigit = pData->GetSmallerFont(1);
    const int nDigit = FontHeight(pDC, pDigit);
    CStockKey* pKey = GetStockKey();
    // Each area needs a digit line, with two pixels between neighbours: three areas at digit
    // height 12 need 3 * 14 - 2 = 40 pixels. Below that, or without a stock, only empty frames are
    // drawn.
    if (pKey == NULL || m_rcChart.Height() < m_nAreaCount * (nDigit + 2) - 2) {
        for (int i = 0; i < m_nAreaCount && i < 6; ++i)
            FrameArea(pDC, m_rcArea[static_cast<size_t>(i)], crFrame);
        FrameArea(pDC, m_rcNews, crFrame);
        DrawToolLast(pDC);
        return kPartWhole;
    }
    DrawAreas(pDC, pKey, pData, rcClient, crFrame, pDigit, nDigit);
    if (!m_rcNews.IsRectEmpty() && CRect().IntersectRect(&rcClient, &m_rcNews)) {
        FrameArea(pDC, m_rcNews, crFrame);
        // The news panel is a window of its own, so it is asked to repaint itself rather than
        // being drawn into this DC.
        m_wndNewsPanel.Invalidate(FALSE);
    }
    if (CRect().IntersectRect(&rcClient, &m_rcTimeAxis))
        m_pTAObj->DrawTimeAxis(pDC, m_rcTimeAxis.left, m_rcTimeAxis.top, m_rcTimeAxis.right, m_rcTimeAxis.bottom,
                               m_nReserveWidth, m_nFirstBar, m_nLastBar, pColors->GetColor(74), pDigit);
    const BOOL bMaximized = pData->IsChartAreaMaximized(pData->GetFreq());
    // With a maximized area the stored selection is not used: the main chart's state picks area 0
    // or area 1. The frame comes after the charts so that they cannot cover it.
    const int nSelected = bMaximized ? (pData->GetMainChartParam(pData->GetFreq())->GetState() == 2 ? 0 : 1)
                                     : m_nSelectedArea;
    if (nSelected >= 0 && nSelected < AREA_COUNT)
        FrameArea(pDC, m_rcArea[static_cast<size_t>(nSelected)], pColors->GetColor(349));
    DrawPlacedTools(pDC);
    DrawToolLast(pDC);
    return kPartWhole;
}

// A printed chart shows no tool in use.
void CTAChartWnd::DrawToolLast(CDC* pDC)
{
    // Both tests are needed: m_bPrinting covers a print into a DC that does not report itself as
    // printing.
    if (!m_bPrinting && !pDC->IsPrinting())
        DrawCurrentTool(pDC);
}

// The badge goes first, as it gets the strip rectangle by address and the title line is then drawn
// in whatever that rectangle holds.
void CTAChartWnd::DrawQuoteStrip(CDC* pDC, CKChartModeData* pData)
{
    CColorSet* pColors = GetChartColorSet();
    const StepTimer timer(this, GetStockKey());
    CFont* pOld = pDC->SelectObject(pData->GetLargerFont(0));
    CRect rcStrip = m_rcQuote;
    DrawQuoteBadge(pDC, &rcStrip);
    MUHistData shown[KCHART_BAR_COUNT];
    m_pTAObj->DrawTitleLine(pDC, GetStockKey(), GetTitleBars(shown), rcStrip, m_bNameHot, pColors->GetColor(21),
        FALSE);
    // DrawSymbolAlert reads the name box and the symbol, so they are stored here before it runs.
    // An empty title symbol keeps the previous one.
    m_rcNameBox = m_pTAObj->GetNameBox();
    if (!m_pTAObj->GetTitleSymbol().IsEmpty())
        m_strQuoteSymbol = m_pTAObj->GetTitleSymbol();
    pDC->SelectObject(pOld);
    timer.Check("DrawTitleLine", 10);
}

// Fills pBuffer, which must hold KCHART_BAR_COUNT bars, with the bars ending at the one to show,
// and returns it. NULL means there is no stock or no data, and the buffer is then untouched.
const MUHistData* CTAChartWnd::GetTitleBars(MUHistData* pBuffer)
{
    const std::shared_ptr<CTool> pTool = CurrentTool(GetToolMgr());
    const CInspectorTool* pInspector = dynamic_cast<const CInspectorTool*>(pTool.get());
    const std::shared_ptr<CTADataSeries> pMain = m_pTAObj->GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    CStockKey* pKey = GetStockKey();
    if (pBars == NULL || pKey == NULL || pMain->GetLength() <= 0)
        return NULL;
    int i = m_pTAObj->TitleRecordUpTo(pMain->GetLength() - 1);
    BOOL bInspected = FALSE;
    // An inspected bar takes precedence over the hovered one; if its date is not found in the
    // series, the title record stays in use.
    if (pInspector != NULL && pInspector->GetInspectedDate() > 0) {
        const int nInspected = CTAObj::FindBarIndex(m_pTAObj->GetFrequency(pKey), pInspector->GetInspectedDate(),
                                                    pInspector->GetInspectedIndex(), pBars, pMain->GetLength());
        bInspected = nInspected >= 0;
        i = bInspected ? nInspected : i;
    }
    for (int k = 0; k < KCHART_BAR_COUNT; ++k) {
        // The shown bar lands in the last place, and places before the start of the data get a
        // zeroed bar. With a count of 3 and i = 1 the buffer holds a zeroed bar, bar 0 and bar 1.
        const int nAt = i - (KCHART_BAR_COUNT - 1) + k;
        pBuffer[k] = nAt >= 0 ? pBars[nAt] : MUHistData{};
    }
    // The newest bar's prices and volume are the pane's, which every tick
    // brings up to date, while it is the same bar.
    CKChartPaneWnd* pPane = GetKChartPane();
    const MUHistData* pLive = pPane != NULL ? pPane->GetQuoteBars() : NULL;
    MUHistData& shown = pBuffer[KCHART_BAR_COUNT - 1];
    if (!bInspected && pLive != NULL) {
        const MUHistData& live = pLive[KCHART_BAR_COUNT - 1];
        // Date and time must both match, or hovering over an older bar would show the newest bar's
        // prices under the older date.
        if (live.lDate == shown.lDate && live.lTime == shown.lTime) {
            shown.lOpen = live.lOpen;
            shown.lHigh = live.lHigh;
            shown.lLow = live.lLow;
            shown.lClose = live.lClose;
            shown.dVolume = live.dVolume;
        }
    }
    return pBuffer;
}

// The stored rectangle is also what GetNameRect uses to shift the name's hit area, so clicks
// follow the badge as last drawn.
void CTAChartWnd::DrawQuoteBadge(CDC* pDC, CRect* pRect)
{
    m_rcBadge = DrawChartBadge(pDC, GetStockKey(), GetChartColorSet(), pRect);
}

// Must run after DrawQuoteStrip, which sets the symbol and name box used here. A FALSE result
// makes DrawChartPart stop at the strip. OnLButtonDown tests clicks against the rectangle in
// m_AlertMark.
BOOL CTAChartWnd::DrawSymbolAlert(CDC* pDC)
{
    const StepTimer timer(this, GetStockKey());
    const BOOL bDrawn = DrawTitleAlertMark(pDC, &m_AlertMark, m_strQuoteSymbol, m_rcNameBox, NULL);
    timer.Check("DrawSymbolAlert", 10);
    return bDrawn;
}

void CTAChartWnd::DrawMainArea(CDC* pDC, CStockKey* pKey, CKChartModeData* pData, const CRect& rcStrip,
                               const CRect& rcClient, COLORREF crFrame, CFont* pDigit)
{
    m_pTAObj->DrawMainChart(pDC, pKey, pData, m_rcArea[0], rcStrip, rcClient, pData->GetShowGrid(), TRUE,
                            pData->GetChartTypeOf(pData->GetFreq()), m_nReserveWidth, m_nFirstBar, m_nLastBar,
                            crFrame, pDigit, pData->GetLineWidth(), pData->GetCurrentCoord() == 2,
                            pData->IsPeriodMarkShown(), pData->IsIndicatorMarkShown(), pData->IsMAMarkIncluded());
}

void CTAChartWnd::DrawAreas(CDC* pDC, CStockKey* pKey, CKChartModeData* pData, const CRect& rcClient,
                            COLORREF crFrame, CFont* pDigit, int nDigit)
{
    const int nHalf = FontHeight(pDC, pData->GetSmallerFont(0)) / 2;
    const int nFreq = pData->GetFreq();
    const CRect& rcMain = m_rcArea[0];
    // Axis strips sit half a label higher than their areas, and the last one also reaches half a
    // label below. Areas 100-200 and 202-300 with nHalf = 6 give strips 94-194 and 196-306, which
    // do not overlap.
    const CRect rcMainStrip(m_rcPriceAxis.left, rcMain.top - nHalf, m_rcPriceAxis.right,
                            m_nAreaCount == 1 ? rcMain.bottom + nHalf : rcMain.bottom - nHalf);
    if (!rcMain.IsRectEmpty()
        && (CRect().IntersectRect(&rcClient, &rcMain) || CRect().IntersectRect(&rcClient, &rcMainStrip))) {
        const StepTimer timer(this, pKey);
        DrawMainArea(pDC, pKey, pData, rcMainStrip, rcClient, crFrame, pDigit);
        timer.Check("DrawMainChart", 10);
    }
    int nArea = 1;
    int nDrawn = 0;
    for (int nSlot = 0; nSlot < CKChartModeData::EXTRA_SLOT && nArea < m_nAreaCount; ++nSlot) {
        // A hidden slot takes no area, while a shown one advances nArea even if it is then skipped
        // as too small or outside the paint. That keeps slots and rectangles in step.
        if (!pData->IsSubChartShown(nFreq, nSlot))
            continue;
        const CRect& rcArea = m_rcArea[static_cast<size_t>(nArea++)];
        if (rcArea.Width() <= 0 || rcArea.Height() < nDigit) {
            FrameArea(pDC, rcArea, crFrame);
            continue;
        }
        CRect rcStrip(m_rcPriceAxis.left, rcArea.top - nHalf, m_rcPriceAxis.right,
                      pData->IsSubChartShown(nFreq, nSlot + 1) ? rcArea.bottom - nHalf : rcArea.bottom + nHalf);
        rcStrip.DeflateRect(0, 1);
        if (!CRect().IntersectRect(&rcClient, &rcArea) && !CRect().IntersectRect(&rcClient, &rcStrip))
            continue;
        const StepTimer timer(this, pKey);
        m_pTAObj->DrawSubChart(pDC, pKey, pData, rcArea, rcStrip, rcClient, pData->GetShowGrid(), TRUE,
                               m_nReserveWidth, pData->GetSubChartParam(nFreq, nSlot)->GetIndicatorID(1), nDrawn++,
                               m_nFirstBar, m_nLastBar, crFrame, pData->GetLineWidth(),
                               pData->IsIndicatorMarkShown());
        // The step name is formatted only when timing is on; nArea has already moved on, hence the
        // minus one.
        if (timer.IsOn()) {
            CString strStep;
            strStep.Format("DrawSubChart%d", nArea - 1);
            timer.Check(strStep, 10);
        }
    }
}

void CTAChartWnd::RefreshInspector()
{
    CToolPaneBase::RefreshInspector();
    CKChartPaneWnd* pPane = GetKChartPane();
    // This is the same condition under which ShowFloatingInspector returns TRUE, so the rows go
    // either to the panel or to the floating inspector. Change the two together.
    if (pPane == NULL || (!pPane->IsInspectPanelOn() && IsFrequencyAllowed()))
        return;
    CInspectWnd* pPanel = pPane->GetInspectWnd();
    if (pPanel == NULL || !::IsWindow(pPanel->GetSafeHwnd()))
        return;
    UpdateInspectLayout(pPanel);
    CInspectLines lines;
    // Without rows an empty list is still sent, rather than leaving the panel with the previous
    // bar's lines.
    if (!CollectBarRows(NULL, lines))
        lines.clear();
    pPanel->SetLines(lines);
}

// Converts the visible areas to the panel's coordinates, so that its sections can line up with the
// charts beside them.
void CTAChartWnd::UpdateInspectLayout(CInspectWnd* pPanel)
{
    const BOOL bMain = !m_rcArea[0].IsRectEmpty();
    std::vector<CRect> areas;
    for (int i = 0; i < m_nAreaCount; ++i) {
        CRect rc = m_rcArea[static_cast<size_t>(i)];
        if (rc.IsRectEmpty())
            continue;
        MapWindowPoints(pPanel, &rc);
        areas.push_back(rc);
    }
    // The strip repaints only when the sub-charts moved.
    const std::vector<CRect>& sections = pPanel->GetSections();
    // Comparing the counts first keeps sections[i] in range in the loop below. Only tops and
    // bottoms are compared, so a change in width alone does not cause a new layout.
    BOOL bSame = bMain == pPanel->IsMainSectionShown() && sections.size() == areas.size();
    for (size_t i = 0; bSame && i < areas.size(); ++i)
        bSame = sections[i].top == areas[i].top && sections[i].bottom == areas[i].bottom;
    if (bSame)
        return;
    pPanel->ShowMainSection(bMain);
    pPanel->SetLayout(areas);
}

// Returns FALSE without touching groups when there is no stock or the pane has no quote bars;
// otherwise the old contents of groups are replaced.
BOOL CTAChartWnd::CollectBarRows(const CToolPoint* pAt, CInspectLines& groups)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    CStockKey* pKey = GetStockKey();
    const MUHistData* pBars = pPane != NULL ? pPane->GetQuoteBars() : NULL;
    if (pKey == NULL || pBars == NULL)
        return FALSE;
    // The bar asked for, else the one at the inspector's line, or the newest.
    CToolPoint cursor;
    cursor.nPos = 0;
    cursor.nDate = pBars[2].lDate;
    cursor.nTime = pBars[2].lTime;
    const std::shared_ptr<CTool> pTool = CurrentTool(GetToolMgr());
    const CInspectorTool* pInspector = dynamic_cast<const CInspectorTool*>(pTool.get());
    const std::shared_ptr<CTADataSeries> pMain = m_pTAObj->GetMainDataSet();
    const MUHistData* pChartBars = pMain ? pMain->GetBars() : NULL;
    if (pChartBars != NULL && pMain->GetLength() > 0) {
        const MUHistData* pFound = &pChartBars[pMain->GetLength() - 1];
        // A date of -1 means that no particular bar was asked for, which leaves the hovered bar or
        // the newest one.
        int nDate = -1;
        int nTime = 0;
        if (pAt != NULL) {
            nDate = pAt->nDate;
            nTime = pAt->nTime;
        } else if (pInspector != NULL) {
            nDate = pInspector->GetInspectedDate();
            nTime = pInspector->GetInspectedIndex();
        }
        if (nDate >= 0) {
            const int i = CTAObj::FindBarIndex(m_pTAObj->GetFrequency(pKey), nDate, nTime, pChartBars,
                                               pMain->GetLength());
            // A date that is not in the series gives NULL, and the cursor then keeps the pane's
            // own newest bar set above.
            pFound = i >= 0 ? &pChartBars[i] : NULL;
        } else if (pInspector == NULL && m_pTAObj->GetTitleRecord() >= 0
                   && m_pTAObj->GetTitleRecord() < pMain->GetLength()) {
            // Without the inspector the strip follows the bar under the mouse, as the title line does.
            pFound = &pChartBars[m_pTAObj->GetTitleRecord()];
        }
        if (pFound != NULL) {
            // Turns a record back into a column, the reverse of FollowCursorBar: with a look-back
            // of 100, record 107 gives 7. Record 40 lies before the first column and gives 0,
            // though its own date and time are kept.
            cursor.nPos = std::max(0, static_cast<int>(pFound - pChartBars) - m_pTAObj->GetLookBack());
            cursor.nDate = pFound->lDate;
            cursor.nTime = pFound->lTime;
        }
    }
    groups.clear();
    m_pTAObj->GetDataRowGroups(pKey, cursor, groups, GetChartType());
    return TRUE;
}

// pRows must have room for kToolRowCapacity items. The result is 0 when either pointer is null or
// no rows could be collected.
int CTAChartWnd::GetInspectorRows(int, CToolPoint* pPt, CInspectItem* pRows)
{
    CInspectLines groups;
    if (pPt == NULL || pRows == NULL || !CollectBarRows(pPt, groups))
        return 0;
    return FlattenInspectLines(groups, pRows, kToolRowCapacity);
}

BOOL CTAChartWnd::ShowFloatingInspector()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    return pPane == NULL || (IsFrequencyAllowed() && !pPane->IsInspectPanelOn());
}

void CTAChartWnd::SetInspectorPoint(int nSubChart, int, int nDate, int nIndex, double)
{
    // The anchor is set before the refresh and the repaint below, since both look up their bar
    // through the inspector tool.
    SetToolAnchorFromObject(nSubChart, nDate, nIndex);
    // The strip's repaint brings the rows of the new bar; without one, now.
    if (m_rcQuote.IsRectEmpty() || !IsWindowVisible())
        RefreshInspector();
    RefreshQuoteArea();
    if (IsNewsShown())
        UpdateNewsDate(GetStockKey(), GetModeData(), FALSE);
}

// Builds label and text pairs in a fixed order: the date with an empty label, open, high, low,
// close, then volume.
std::vector<std::pair<CString, CString>> CTAChartWnd::PanelValues(const CTAObj& chart, CStockKey* pKey,
    const MUHistData& bar)
{
    std::vector<std::pair<CString, CString>> values;
    CString strDate;
    // The date is packed as decimal digits: 20240315 gives 2024, then 202403 % 100 = 3, then 15,
    // shown as 2024/03/15.
    strDate.Format("%04d/%02d/%02d", bar.lDate / 10000, bar.lDate / 100 % 100, bar.lDate % 100);
    values.emplace_back(CString(), strDate);
    const std::pair<UINT, int> prices[] = {{41051, bar.lOpen}, {41052, bar.lHigh}, {41053, bar.lLow}, {41054, bar.lClose}};
    for (const auto& [nLabel, nPrice] : prices) {
        // The dashes remain for a price of zero or less and when there is no stock to format it.
        CString strPrice = "--";
        if (pKey != NULL && nPrice > 0 && nPrice != static_cast<int>(0x80000000))
            pKey->GetPriceString(nPrice, strPrice);
        values.emplace_back(CStrUtil::LoadResourceString(nLabel), strPrice);
    }
    values.emplace_back(CStrUtil::LoadResourceString(41058), chart.FormatVolumeText(pKey, bar.dVolume));
    return values;
}

// Only marks the strip as dirty; the paint that follows redraws it and, if the drawing runs to its
// end, refreshes the inspector as well.
void CTAChartWnd::RefreshQuoteArea()
{
    if (!m_rcQuote.IsRectEmpty())
        InvalidateRect(&m_rcQuote, FALSE);
}

// The chart's own drawing does not include the news panel's contents, so the panel is printed
// separately at its place inside the chart.
void CTAChartWnd::Print(CDC* pDC, int nScale)
{
    m_bPrinting = TRUE;
    DrawChart(pDC);
    if (!IsNewsShown())
        return;
    CRect rc;
    m_wndNewsPanel.GetWindowRect(&rc);
    ScreenToClient(&rc);
    // Setting the origin to zero is just a way to read the old one, which is restored at the end.
    // Viewport origins are in device units, so the panel's offset is scaled: at scale 4, an offset
    // of (10, 300) adds (40, 1200).
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + nScale * rc.left, ptOld.y + nScale * rc.top);
    m_wndNewsPanel.Print(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}
