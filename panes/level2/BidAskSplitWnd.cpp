/*
 * Keeps a chart and a table as the top and bottom parts of one split window and passes the pane's
 * events on to them. Settings, data and stock key come from the parent pane on demand, so each
 * getter yields null when the parent is not that pane. Handlers walk the existing parts and find
 * each one's kind by a cast, which lets them work with one part or two. Parts are updated first
 * and then invalidated through one shared repaint routine, which holds painting back while the
 * page's splitter is dragged. The chart sits at index 0 whenever both parts exist, and the
 * lookups, merges and drag limits depend on that order.
 */
#include "panes/level2/BidAskSplitWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "charts/tools/ToolMgr.h"
#include "panes/level2/BidAskChart.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/level2/BidAskQuoteTable.h"
#include "panes/quote/BidAskPaneWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CBidAskSplitWnd, CMUSplitWnd)

BEGIN_MESSAGE_MAP(CBidAskSplitWnd, CPaneSplitWnd)
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
// Minimum part heights count text rows, not pixels, so the drag limits grow with the font.
const int kMinChartRows = 3;
const int kMinTableRows = 7;
const int kMinClientSize = 5;
const int kBorderPen = 3;

BOOL IsChart(CWnd* pWnd)
{
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CBidAskChart));
}

BOOL IsTable(CWnd* pWnd)
{
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CBidAskQuoteTable));
}

// The tool steps the chart takes when its scale or data start over.
void ResetChartTool(CBidAskChart* pChart)
{
    // The tool is dropped to its zero position before the recalculation. Callers then repaint and
    // finish the tool operation, in that order.
    pChart->RepositionTool(FALSE, 0, 0, 0, 0);
    pChart->Recalc();
}

} // namespace

BOOL CBidAskSplitWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps this window's own background fill from painting over the parts, which would flicker on
    // each erase.
    cs.style |= WS_CLIPCHILDREN;
    return CPaneSplitWnd::PreCreateWindow(cs);
}

CBidAskPaneWnd* CBidAskSplitWnd::GetPaneWnd() const
{
    return dynamic_cast<CBidAskPaneWnd*>(GetParent());
}

CBidAskModeData* CBidAskSplitWnd::GetModeData() const
{
    CBidAskPaneWnd* pPane = GetPaneWnd();
    return pPane != NULL ? pPane->GetBidAskModeData() : NULL;
}

CStockKey* CBidAskSplitWnd::GetStockKey() const
{
    CBidAskPaneWnd* pPane = GetPaneWnd();
    return pPane != NULL ? pPane->GetStockKey() : NULL;
}

// The static lookups serve a part window, which knows only its parent. A null part, or one
// parented elsewhere, gives null all the way down the chain.
CBidAskSplitWnd* CBidAskSplitWnd::Of(const CWnd* pPart)
{
    return pPart != NULL ? dynamic_cast<CBidAskSplitWnd*>(pPart->GetParent()) : NULL;
}

CBidAskPaneWnd* CBidAskSplitWnd::PaneOf(const CWnd* pPart)
{
    CBidAskSplitWnd* pSplit = Of(pPart);
    return pSplit != NULL ? pSplit->GetPaneWnd() : NULL;
}

CBidAskModeData* CBidAskSplitWnd::ModeDataOf(const CWnd* pPart)
{
    CBidAskSplitWnd* pSplit = Of(pPart);
    return pSplit != NULL ? pSplit->GetModeData() : NULL;
}

CStockKey* CBidAskSplitWnd::StockKeyOf(const CWnd* pPart)
{
    CBidAskSplitWnd* pSplit = Of(pPart);
    return pSplit != NULL ? pSplit->GetStockKey() : NULL;
}

// Null also when the settings hide the chart, even if its window still exists, or when index 0
// holds a table.
CBidAskChart* CBidAskSplitWnd::GetChart() const
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL || pData->GetShowChart() == 0)
        return NULL;
    return dynamic_cast<CBidAskChart*>(GetPane(0));
}

CBidAskQuoteTable* CBidAskSplitWnd::GetTable() const
{
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL || pData->GetShowTable() == 0)
        return NULL;
    // With both parts enabled the table is second. While the second window does not exist yet, the
    // count test avoids asking for index 1.
    if (pData->GetShowChart() != 0)
        return GetPaneCount() < 2 ? NULL : dynamic_cast<CBidAskQuoteTable*>(GetPane(1));
    return dynamic_cast<CBidAskQuoteTable*>(GetPane(0));
}

BOOL CBidAskSplitWnd::IsPageSplitterTracking() const
{
    CBidAskPaneWnd* pPane = GetPaneWnd();
    return pPane != NULL && pPane->IsPageSplitterTracking();
}

void CBidAskSplitWnd::SetPaneDirty(BOOL bDirty)
{
    if (CBidAskPaneWnd* pPane = GetPaneWnd())
        pPane->SetDirty(bDirty);
}

// A null rectangle invalidates the whole window. During a page splitter drag nothing is
// invalidated; the pane is only marked dirty.
void CBidAskSplitWnd::Repaint(CWnd* pWnd, const CRect* pRect)
{
    if (IsPageSplitterTracking()) {
        SetPaneDirty(TRUE);
        return;
    }
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->InvalidateRect(pRect, TRUE);
}

// Brings the windows in line with the wanted parts and returns the resulting count. To swap one
// kind for the other it splits first and merges the old part away afterwards, so there is always
// one part left. If the split fails, the old part stays. With neither part wanted, the windows are
// left alone and only refreshed.
int CBidAskSplitWnd::ShowParts(BOOL bChart, BOOL bTable, BOOL, BOOL)
{
    if (GetParent() == NULL)
        return GetPaneCount();
    LPARAM lParam = reinterpret_cast<LPARAM>(GetModeData());
    if (bChart && !bTable) {
        if (GetPaneCount() == 2) {
            MergedBy(GetPane(1), MUUI_MERGE_ABOVE);
        } else if (GetPaneCount() == 1 && IsTable(GetPane(0))) {
            // The class has to be set before the split, which creates the new part from it. After
            // the split the chart is at index 0 and the table at 1, so merging index 1 away leaves
            // the chart.
            SetPaneClass(RUNTIME_CLASS(CBidAskChart));
            if (SplitPane(GetPane(0), lParam))
                MergedBy(GetPane(1), MUUI_MERGE_ABOVE);
        }
    } else if (!bChart && bTable) {
        if (GetPaneCount() == 2) {
            MergedBy(GetPane(0), MUUI_MERGE_BELOW);
        } else if (GetPaneCount() == 1 && IsChart(GetPane(0))) {
            SetPaneClass(RUNTIME_CLASS(CBidAskQuoteTable));
            if (SplitPane(GetPane(0), lParam))
                MergedBy(GetPane(0), MUUI_MERGE_BELOW);
        }
    } else if (bChart && bTable && GetPaneCount() == 1) {
        // The class chosen is that of the missing part: a lone chart gains a table, a lone table
        // gains a chart.
        SetPaneClass(IsChart(GetPane(0)) ? RUNTIME_CLASS(CBidAskQuoteTable) : RUNTIME_CLASS(CBidAskChart));
        SplitPane(GetPane(0), lParam);
    }
    RefreshPanes();
    for (int i = 0; i < GetPaneCount(); ++i)
        Repaint(GetPane(i), NULL);
    return GetPaneCount();
}

BOOL CBidAskSplitWnd::SplitPane(CWnd* pPane, LPARAM lParam)
{
    if (!CanSplit(pPane, MUUI_SPLIT_TOPBOTTOM))
        return FALSE;
    CRect rcOld;
    pPane->GetWindowRect(&rcOld);
    ScreenToClient(&rcOld);
    // One pixel more on each side takes in the border drawn around the part.
    rcOld.InflateRect(1, 1);
    if (!Split(pPane, MUUI_SPLIT_TOPBOTTOM, reinterpret_cast<LPVOID>(lParam)))
        return FALSE;
    // The new part comes second, so splitting a table would leave the chart below it. Swapping the
    // pointers restores chart first; the loop below then moves both windows to the rectangles of
    // their new indexes.
    if (IsTable(pPane))
        std::swap(m_pPanes[0], m_pPanes[1]);
    for (int i = 0; i < GetPaneCount(); ++i) {
        SetPaneWindowPos(i, GetArea().GetPaneRect(i));
        GetPane(i)->ShowWindow(SW_SHOWNA);
    }
    m_areaBase = m_area;
    Repaint(this, &rcOld);
    return TRUE;
}

// Kinds 1 and 3 start both parts over, whatever the show settings say. Kinds 4 and 5 repaint just
// the changed area of a shown part. Kind 6 reloads a shown table in full but updates a shown chart
// incrementally. Other kinds do nothing.
void CBidAskSplitWnd::OnDataNotify(int nKind)
{
    CBidAskModeData* pData = GetModeData();
    const BOOL bShowChart = pData != NULL && pData->GetShowChart() != 0;
    const BOOL bShowTable = pData != NULL && pData->GetShowTable() != 0;
    for (int i = 0; i < GetPaneCount(); ++i) {
        CWnd* pPane = GetPane(i);
        if (auto* pTable = dynamic_cast<CBidAskQuoteTable*>(pPane)) {
            if (nKind == 1 || nKind == 3 || (nKind == 6 && bShowTable)) {
                pTable->Reload();
                Repaint(pTable, NULL);
            } else if ((nKind == 4 || nKind == 5) && bShowTable) {
                // An empty rectangle must not reach the repaint, since there is nothing to redraw
                // for it.
                CRect rect;
                if (pTable->GetChangedRowsRect(&rect) && !rect.IsRectEmpty())
                    Repaint(pTable, &rect);
            }
        } else if (auto* pChart = dynamic_cast<CBidAskChart*>(pPane)) {
            if (nKind == 1 || nKind == 3) {
                ResetChartTool(pChart);
                Repaint(pChart, NULL);
                pChart->FinishToolOperation(FALSE, 0);
            } else if (nKind >= 4 && nKind <= 6 && bShowChart) {
                CRect rect;
                pChart->UpdateForNewData(nKind, &rect);
                if (!rect.IsRectEmpty())
                    Repaint(pChart, &rect);
            }
        }
    }
}

// For layout changes: the chart's tool is anchored again on the recalculated scale, where a reset
// would drop its position.
void CBidAskSplitWnd::RecalcPanes()
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (auto* pTable = dynamic_cast<CBidAskQuoteTable*>(GetPane(i))) {
            pTable->Relayout();
            Repaint(pTable, NULL);
        } else if (auto* pChart = dynamic_cast<CBidAskChart*>(GetPane(i))) {
            pChart->Recalc();
            pChart->ReanchorTool();
            Repaint(pChart, NULL);
        }
    }
}

void CBidAskSplitWnd::ResetChart()
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (auto* pChart = dynamic_cast<CBidAskChart*>(GetPane(i))) {
            ResetChartTool(pChart);
            Repaint(pChart, NULL);
            pChart->FinishToolOperation(FALSE, 0);
        }
    }
}

// Reloads in place and puts the chart's tool back on its last point, if it had one. All parts are
// reloaded before the first is painted, and painting then happens at once instead of waiting for
// the message loop.
void CBidAskSplitWnd::ReloadPanes()
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (auto* pTable = dynamic_cast<CBidAskQuoteTable*>(GetPane(i))) {
            pTable->Reload();
        } else if (auto* pChart = dynamic_cast<CBidAskChart*>(GetPane(i))) {
            pChart->Recalc();
            CToolPoint point = {};
            if (pChart->GetLastToolPoint(&point)) {
                pChart->RepositionTool(TRUE, 0, point.dValue, point.nDate, point.nPos);
                pChart->FinishToolOperation(TRUE, 0);
                pChart->SetToolAnchor(TRUE);
            }
        }
    }
    for (int i = 0; i < GetPaneCount(); ++i) {
        Repaint(GetPane(i), NULL);
        GetPane(i)->UpdateWindow();
    }
}

// The statistics series is cleared first and pending paints are flushed before the parts reload. A
// chart is reset only if it is shown and is the tool manager's current window; otherwise it only
// gets its pending paint.
void CBidAskSplitWnd::OnRefresh()
{
    CBidAskModeData* pData = GetModeData();
    if (CBidAskPaneWnd* pPane = GetPaneWnd())
        pPane->ClearStatSeries();
    for (int i = 0; i < GetPaneCount(); ++i)
        GetPane(i)->UpdateWindow();
    for (int i = 0; i < GetPaneCount(); ++i) {
        CWnd* pWnd = GetPane(i);
        if (auto* pTable = dynamic_cast<CBidAskQuoteTable*>(pWnd)) {
            pTable->Reload();
            Repaint(pTable, NULL);
        } else if (auto* pChart = dynamic_cast<CBidAskChart*>(pWnd)) {
            CToolMgr* pMgr = pChart->GetToolMgr();
            if (pData != NULL && pData->GetShowChart() != 0 && pMgr != NULL && pMgr->IsToolWnd(pChart)) {
                ResetChartTool(pChart);
                Repaint(pChart, NULL);
                pChart->FinishToolOperation(FALSE, 0);
            }
        }
        pWnd->UpdateWindow();
    }
}

void CBidAskSplitWnd::OnColorSetChange()
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (auto* pTable = dynamic_cast<CBidAskQuoteTable*>(GetPane(i)))
            pTable->OnColorSetChange();
        else if (auto* pChart = dynamic_cast<CBidAskChart*>(GetPane(i)))
            pChart->OnColorSetChange();
    }
    Repaint(this, NULL);
}

void CBidAskSplitWnd::OnFontChange()
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (auto* pTable = dynamic_cast<CBidAskQuoteTable*>(GetPane(i)))
            pTable->OnFontChange();
        else if (auto* pChart = dynamic_cast<CBidAskChart*>(GetPane(i)))
            pChart->OnFontChange();
    }
    Repaint(this, NULL);
}

// Mode 0 changes nothing. For others the tool is released and attached anew before it is anchored,
// so the anchor applies to the newly attached tool.
void CBidAskSplitWnd::OnModeChange(int n)
{
    if (n == 0)
        return;
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (auto* pChart = dynamic_cast<CBidAskChart*>(GetPane(i))) {
            pChart->ReleaseTool();
            pChart->AttachTool();
            pChart->AnchorToolAtLastPoint(n);
        }
    }
}

void CBidAskSplitWnd::ReleaseChartTools()
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        auto* pChart = dynamic_cast<CBidAskChart*>(GetPane(i));
        // A missing chart or manager is skipped, and so is a chart that the manager's tool is not
        // working on.
        CToolMgr* pMgr = pChart != NULL ? pChart->GetToolMgr() : NULL;
        if (pMgr != NULL && pMgr->IsToolWnd(pChart)) {
            pChart->ReleaseTool();
            pChart->AttachTool();
        }
    }
}

void CBidAskSplitWnd::RefreshPanes()
{
    for (int i = 0; i < GetPaneCount(); ++i) {
        if (auto* pTable = dynamic_cast<CBidAskQuoteTable*>(GetPane(i))) {
            pTable->Reload();
            Repaint(pTable, NULL);
        } else if (auto* pChart = dynamic_cast<CBidAskChart*>(GetPane(i))) {
            pChart->Recalc();
            Repaint(pChart, NULL);
        }
    }
}

int CBidAskSplitWnd::GetRowHeight() const
{
    CBidAskModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    LOGFONT lf = {};
    if (pFont == NULL || !pFont->GetLogFont(&lf))
        return 0;
    // The font height is negative when it was given as character height, hence the absolute value.
    // A height of -12 gives 12 + 4 = 16 pixels, so the chart needs at least 48 and the table 112.
    // Without a font the result is 0 and both minimums vanish.
    return std::abs(lf.lfHeight) + 4;
}

int CBidAskSplitWnd::GetMinChartHeight() const
{
    return kMinChartRows * GetRowHeight();
}

int CBidAskSplitWnd::GetMinTableHeight() const
{
    return kMinTableRows * GetRowHeight();
}

void CBidAskSplitWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Read before the base class handles the button, as that ends the drag.
    const BOOL bWasTracking = IsTracking();
    CPaneSplitWnd::OnLButtonUp(nFlags, point);
    CBidAskModeData* pData = GetModeData();
    if (pData == NULL || GetPaneCount() != 2)
        return;
    const int nTop = GetArea().GetPaneRect(0).Height();
    const int nDown = GetArea().GetPaneRect(1).Height();
    int nOldTop = 0;
    int nOldDown = 0;
    // The old sizes are fetched before being overwritten. Sizes are stored on every release with
    // two parts, but the page counts as modified only when a drag really changed them.
    pData->GetPaneSizes(&nOldTop, &nOldDown);
    pData->SetPaneSizes(&nTop, &nDown);
    CBidAskPaneWnd* pPane = GetPaneWnd();
    if (bWasTracking && pPane != NULL && (nTop != nOldTop || nDown != nOldDown))
        pPane->SetPageModified(2);
}

void CBidAskSplitWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CBidAskPaneWnd* pPane = GetPaneWnd();
    CRect client;
    GetClientRect(&client);
    if (pPane == NULL || !pPane->IsReady() || client.Width() < kMinClientSize || client.Height() < kMinClientSize)
        return;
    // Limits the bar so both parts keep their minimum. With 16-pixel rows, a chart top of 1, a
    // table bottom of 400 and a bar of 4, y stays within 1 + 48 + 1 = 50 and 400 - 4 - 112 = 284.
    // If the window is too low for both minimums the range is inverted, which std::clamp does not
    // allow, so the point passes unchanged.
    if (IsTracking() && GetPaneCount() == 2) {
        // The bar's top may lie up to one pixel above the point held.
        const int nLow = GetArea().GetPaneRect(0).top + GetMinChartHeight() + 1;
        const int nHigh = GetArea().GetPaneRect(1).bottom - GetArea().GetBar() - GetMinTableHeight();
        if (nLow <= nHigh)
            point.y = std::clamp(static_cast<int>(point.y), nLow, nHigh);
    }
    CPaneSplitWnd::OnMouseMove(nFlags, point);
}

BOOL CBidAskSplitWnd::OnEraseBkgnd(CDC* pDC)
{
    // Fills the whole client area, then all but its outermost pixel, leaving a one-pixel frame in
    // the background colour. Returning TRUE tells Windows that no further erasing is needed.
    if (GetPaneCount() > 0) {
        CRect client;
        GetClientRect(&client);
        CColorSet* pColors = GetColorSetOf(this);
        pDC->FillSolidRect(&client, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
        client.DeflateRect(1, 1);
        pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    }
    return TRUE;
}

void CBidAskSplitWnd::OnDrawPaneBorder(CDC* pDC, CWnd*, const CRect& rect)
{
    CColorSet* pColors = GetColorSetOf(this);
    const COLORREF crBack = pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0);
    CPen pen(PS_SOLID, kBorderPen, crBack);
    CPen* pOld = pDC->SelectObject(&pen);
    CRect outer(rect);
    outer.InflateRect(1, 1);
    // The highlight colour goes on the right and bottom edges. The three-pixel pen then covers the
    // right one, and the bottom one too where the part touches the window's lower edge, so the
    // highlight remains only along a bottom edge inside the window.
    pDC->Draw3dRect(&outer, crBack, ::GetSysColor(COLOR_HIGHLIGHT));
    pDC->MoveTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    CRect client;
    GetClientRect(&client);
    if (outer.bottom == client.bottom) {
        pDC->MoveTo(outer.left, outer.bottom);
        pDC->LineTo(outer.right, outer.bottom);
    }
    // The local pen must be out of the DC before its destructor deletes it.
    pDC->SelectObject(pOld);
}
