/*
 * Runs a tick sub-window that shows either an order book or a scrolling list, switched by two
 * buttons and held in m_nViewMode as 0 or 1. Painting goes from DrawContent through DrawView to
 * DrawBookView or PaintList, or to a notice when IsShownSystemPage is false. Events such as a new
 * symbol, font, size or data clear or rebuild what they made stale, then redo layout, scroll bar
 * and column widths before invalidating. The row order lives in the pane's mode data, so it is
 * read again whenever the window's status changes.
 */
#include "panes/tick/TickHTSTableWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickHTSTableWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickHTSTableWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_ERASEBKGND()
    ON_COMMAND(HTS_ROWORDER_CMD, OnRowOrderButton)
    ON_COMMAND(HTS_BOOKVIEW_ID, OnBookViewButton)
    ON_COMMAND(HTS_LISTVIEW_ID, OnListViewButton)
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
const int kNoticeColor = 21;
const UINT kNotice = 40125;
const UINT kNewestFirstTip = 40123;
const UINT kOldestFirstTip = 40124;
// The colour style is added to the book and list bases. The bases are six apart, so styles 0 to 5
// stay within their own range and a 6 would already reach the next button's bitmaps.
const UINT kBookBitmap = 7644;
const UINT kListBitmap = 7650;
const UINT kOrderBitmap = 7656;
const int kButtonStrip = 32;

} // namespace

CTickHTSTableWnd::CTickHTSTableWnd() : m_anColumnWidth(TS_MAX_COLUMNS, 0)
{
    CTickTSColumns::CopyLayouts(m_aColumnIds, m_anColumnCount);
}

CTickHTSTableWnd::~CTickHTSTableWnd()
{
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->DestroyWindow();
}

BOOL CTickHTSTableWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The book view copies a buffer over the whole client area, and this style keeps that copy
    // from painting over the buttons and the scroll bar.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

// Returning -1 makes the window's creation fail, so a missing control is never left half set up.
// The controls start with empty rectangles and get their places later, from LayoutRects and
// PlaceViewButtons. ShowViewControls comes last because it sets checks on buttons that have to
// exist by then.
int CTickHTSTableWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSet();
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this,
            HTS_SCROLLBAR_ID, 0, nStyle))
        return -1;
    if (CStockKey* pKey = GetStockKey())
        m_nLayout = GetLayoutIndex(pKey->GetSymbolType());
    MeasureHeights();
    const struct {
        CMUTwoStateBtn* pButton;
        DWORD dwStyle;
        UINT nID;
        UINT nBitmap;
        CSize size;
        BOOL bShow;
    } buttons[] = {
        {&m_btnBookView, WS_GROUP, HTS_BOOKVIEW_ID, kBookBitmap + static_cast<UINT>(nStyle), CSize(32, 16), FALSE},
        {&m_btnListView, 0, HTS_LISTVIEW_ID, kListBitmap + static_cast<UINT>(nStyle), CSize(32, 16), FALSE},
        {&m_btnRowOrder, 0, HTS_ROWORDER_ID, kOrderBitmap, CSize(16, 16), TRUE},
    };
    for (const auto& b : buttons) {
        if (!b.pButton->Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER | b.dwStyle, CRect(0, 0, 0, 0),
                this, b.nID))
            return -1;
        b.pButton->InitBitmap(b.nBitmap, b.size, 0);
        b.pButton->SetXButtonStyle(2, TRUE);
        b.pButton->ShowWindow(b.bShow ? SW_SHOW : SW_HIDE);
    }
    m_pToolTip = std::make_unique<CToolTipCtrl>();
    if (!m_pToolTip->Create(this, 0))
        return -1;
    ShowViewControls(m_nViewMode);
    return 0;
}

void CTickHTSTableWnd::MeasureHeights()
{
    CClientDC dc(this);
    m_nHeaderHeight = GetTextHeight(&dc, 0, FALSE, TRUE);
    m_nRowHeight = std::max(GetTextHeight(&dc, 1, TRUE, TRUE), GetTextHeight(&dc, 0, TRUE, TRUE));
}

BOOL CTickHTSTableWnd::OnEraseBkgnd(CDC*)
{
    // Reporting the background as erased avoids a flash before each paint; the drawing code fills
    // the background itself.
    return TRUE;
}

BOOL CTickHTSTableWnd::IsShownSystemPage()
{
    IAppContext* pApp = GetAppContext();
    return pApp != NULL && pApp->IsEditSystemPage() != 0;
}

// Brings the button checks, m_bListActive, the scroll bar and the order button in line with the
// view; a value other than 0 or 1 changes nothing. The two view buttons are not shown here:
// PlaceViewButtons does that, also after DrawContent has hidden them for the notice.
void CTickHTSTableWnd::ShowViewControls(int nView)
{
    if (nView != 0 && nView != 1)
        return;
    m_btnBookView.SetCheck(nView == 0 ? 1 : 0);
    m_btnListView.SetCheck(nView == 1 ? 1 : 0);
    m_bListActive = nView == 1;
    const int nShow = nView == 1 ? SW_SHOW : SW_HIDE;
    if (m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.ShowWindow(nView == 1 && NeedsScrollBar() ? SW_SHOWNA : SW_HIDE);
    if (m_btnRowOrder.GetSafeHwnd() != NULL)
        m_btnRowOrder.ShowWindow(nShow);
}

// Splits the client area into button strip, header, body and a 16 pixel column on the right. For
// 200 by 300 the inner area is 1 to 199 by 1 to 299, the strip ends at 33, the scroll bar takes
// 183 to 199 from 33 to 283, and the order button sits below it. m_nHeaderHeight has to be current
// before this runs.
void CTickHTSTableWnd::LayoutRects(int cx, int cy)
{
    m_rcInner = CRect(0, 0, cx, cy);
    m_rcInner.DeflateRect(1, 1);
    CRect r = m_rcInner;
    r.top += kButtonStrip;
    const int nBarBottom = std::max(r.top, r.bottom - 16);
    if (m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.MoveWindow(r.right - 16, r.top, 16, nBarBottom - r.top, TRUE);
    if (m_btnRowOrder.GetSafeHwnd() != NULL)
        m_btnRowOrder.MoveWindow(r.right - 16, nBarBottom, 16, r.bottom - nBarBottom, TRUE);
    m_rcHeader = r;
    m_rcHeader.bottom = r.top + m_nHeaderHeight;
    m_rcBody = r;
    m_rcBody.top = m_rcHeader.bottom;
    BOOL bShow = NeedsScrollBar();
    if (GetModeData() != NULL && IsBorderlessFullScreenOf(this))
        bShow = FALSE;
    // The bar is switched only while the list is active, so a resize in the book view does not
    // bring it up.
    if (m_bListActive && m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    // Header and body give up the 16 pixels only when the bar is due, so without it they use the
    // full width.
    if (bShow) {
        m_rcHeader.right = r.right - 16;
        m_rcBody.right = r.right - 16;
    }
}

void CTickHTSTableWnd::RelayoutToClient()
{
    CRect rc;
    GetClientRect(&rc);
    LayoutRects(rc.Width(), rc.Height());
}

void CTickHTSTableWnd::PlaceViewButtons()
{
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty() || GetBufferDC(rc.Width(), rc.Height(), FALSE) == NULL || GetModeData() == NULL)
        return;
    rc.DeflateRect(1, 1);
    // Both buttons lie inside the 32 pixel strip kept free by LayoutRects, the second one 2 pixels
    // after the first.
    m_btnBookView.MoveWindow(rc.left, rc.top + 8, 32, 16, TRUE);
    m_btnListView.MoveWindow(rc.left + 34, rc.top + 8, 32, 16, TRUE);
    m_btnBookView.ShowWindow(SW_SHOW);
    m_btnListView.ShowWindow(SW_SHOW);
}

void CTickHTSTableWnd::OnBookViewButton()
{
    if (m_nViewMode == 0)
        return;
    // Nothing else is needed here, because the paint that follows calls ShowViewControls, which
    // hides the list's controls and moves the checks.
    m_nViewMode = 0;
    Invalidate(FALSE);
}

void CTickHTSTableWnd::OnListViewButton()
{
    if (m_nViewMode == 1)
        return;
    m_nViewMode = 1;
    // The scroll bar and its reads follow the list from here on.
    m_bListActive = TRUE;
    // Tick notices do not update the rows while the book is shown, so the list is rebuilt from the
    // start when it comes up.
    RebuildRows(TRUE);
    RelayoutToClient();
    UpdateScrollBar(3);
    UpdateColumnWidths(TRUE, TRUE);
    Invalidate(FALSE);
}

// With bToggle the order stored in the pane's mode data is flipped and written back; without it
// the stored order is only read into this window. The tooltip and the button follow in both cases.
// bMarkPage is for a change made by the user, since reading the order alone does not modify the
// page.
void CTickHTSTableWnd::ApplyRowOrder(BOOL bToggle, BOOL bMarkPage)
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    CTickModeData* pData = pPane != NULL ? pPane->GetModeData(TRUE) : NULL;
    if (pData == NULL)
        return;
    if (bToggle) {
        m_bNewestFirst = pData->GetSeriesDescending() == 0;
        pData->SetSeriesDescending(m_bNewestFirst);
    } else {
        m_bNewestFirst = pData->GetSeriesDescending() != 0;
    }
    m_strRowOrderTip = LoadResString(m_bNewestFirst ? kNewestFirstTip : kOldestFirstTip);
    if (m_btnRowOrder.GetSafeHwnd() != NULL) {
        m_btnRowOrder.SetCheck(m_bNewestFirst ? 0 : 1);
        if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
            AddCtrlToolTip(m_pToolTip.get(), &m_btnRowOrder, m_strRowOrderTip);
    }
    if (bMarkPage)
        pPane->SetPageModified(1);
}

void CTickHTSTableWnd::OnRowOrderButton()
{
    ApplyRowOrder(TRUE, TRUE);
    UpdateScrollBar(6);
    UpdateColumnWidths(TRUE, TRUE);
    Invalidate(FALSE);
}

void CTickHTSTableWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL || GetStockKey() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    if (!IsShownSystemPage()) {
        for (CWnd* pCtrl : {static_cast<CWnd*>(&m_btnBookView), static_cast<CWnd*>(&m_btnListView),
                 static_cast<CWnd*>(&m_btnRowOrder), static_cast<CWnd*>(&m_wndScrollBar)}) {
            if (pCtrl->GetSafeHwnd() != NULL)
                pCtrl->ShowWindow(SW_HIDE);
        }
        // m_nViewMode is kept while the notice shows, so the next normal paint returns to the same
        // view and sets this flag again from it.
        m_bListActive = FALSE;
        DrawNoticeText(pDC, &rc);
        return;
    }
    ShowViewControls(m_nViewMode);
    DrawView(pDC, &rc);
}

void CTickHTSTableWnd::DrawNoticeText(CDC* pDC, CRect* pRect)
{
    CColorSet* pColors = GetColorSet();
    if (pDC == NULL || pColors == NULL || pRect == NULL || pRect->IsRectEmpty())
        return;
    pDC->FillSolidRect(pRect, pColors->GetColor(kBackColor));
    if (CTickModeData* pData = GetModeData())
        DrawCentredText(pDC, pData->GetFont(0), pColors->GetColor(kNoticeColor), LoadResString(kNotice), *pRect,
            DT_CENTER);
}

void CTickHTSTableWnd::DrawView(CDC* pDC, CRect* pRect)
{
    if (pDC == NULL || pRect == NULL || !IsPaneReady())
        return;
    if (m_nViewMode == 1) {
        if (m_wndScrollBar.GetSafeHwnd() != NULL)
            m_wndScrollBar.ShowWindow(NeedsScrollBar() ? SW_SHOWNA : SW_HIDE);
        PaintList(pDC, *pRect);
        ValidateRect(pRect);
        return;
    }
    // Only the book is kept out of the button strip; the fill and the copy below cover the whole
    // rectangle. A window no taller than the strip leaves nothing to draw.
    CRect rcView = *pRect;
    rcView.top += kButtonStrip;
    CRect rcMeet;
    if (!rcMeet.IntersectRect(&rcView, pRect))
        return;
    CDC* pBuffer = GetBufferDC(pRect->Width(), pRect->Height(), FALSE);
    // Without a buffer the book is drawn straight to the target, without the background fill.
    if (pBuffer == NULL) {
        DrawBookView(pDC, rcView);
        return;
    }
    // The origin is shifted so that client coordinates land at the buffer's top left, and put back
    // before the copy, which reads from 0, 0.
    const CPoint ptOrigin = pBuffer->SetViewportOrg(-pRect->left, -pRect->top);
    if (CColorSet* pColors = GetColorSet())
        pBuffer->FillSolidRect(pRect, pColors->GetColor(kBackColor));
    DrawBookView(pBuffer, rcView);
    pBuffer->SetViewportOrg(ptOrigin.x, ptOrigin.y);
    pDC->BitBlt(pRect->left, pRect->top, pRect->Width(), pRect->Height(), pBuffer, 0, 0, SRCCOPY);
}

void CTickHTSTableWnd::DirtyOrInvalidate()
{
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        Invalidate(FALSE);
}

void CTickHTSTableWnd::FullReset()
{
    RebuildRows(TRUE);
    UpdateScrollBar(3);
    UpdateColumnWidths(TRUE, TRUE);
    RelayoutToClient();
    Invalidate(FALSE);
}

// Kinds 1 and 2 reset everything when a redraw is asked for, whichever key they name, and kind 3
// does so for this window's key. Kinds 4 and 5 add rows in the list view and otherwise just cause
// a repaint. Kind 6 rebuilds only for HTS_TICK_SERIES but repaints for any series of the key.
// Without a key there is nothing to compare, so the window is only marked for redrawing.
void CTickHTSTableWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        DirtyOrInvalidate();
        return;
    }
    const CTickNotifyRecord record(nKind, pData);
    const BOOL bMine = record.IsValid() && record.IsForKey(pKey);
    switch (nKind) {
    case 1:
    case 2:
        if (bRedraw)
            FullReset();
        break;
    case 3:
        if (bMine)
            FullReset();
        break;
    case 4:
        if (!bMine)
            break;
        if (m_nViewMode == 1) {
            RebuildRows(FALSE);
            OnTicksAdded();
        } else {
            DirtyOrInvalidate();
        }
        break;
    case 5:
        if (!record.IsValid())
            break;
        if (m_nViewMode == 1) {
            // A kind 5 record can name several series, so the list reacts only if its own is among
            // them. The book repaints on any valid record.
            if (bMine && record.NamesList(HTS_TICK_SERIES)) {
                RebuildRows(FALSE);
                OnTicksAdded();
            }
        } else {
            Invalidate(FALSE);
        }
        break;
    case 6:
        if (!bMine)
            break;
        if (record.GetID(0) == HTS_TICK_SERIES) {
            RebuildRows(TRUE);
            RelayoutToClient();
            UpdateScrollBar(3);
            UpdateColumnWidths(TRUE, TRUE);
        }
        Invalidate(FALSE);
        break;
    default: break;
    }
}

// Widths from the old symbol are dropped first, and the column layout for the new symbol type is
// chosen before rows and widths are worked out from it. Without a key the previous layout index
// stays.
void CTickHTSTableWnd::OnSymbolChange()
{
    ClearColumnWidths();
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL)
        m_nLayout = GetLayoutIndex(pKey->GetSymbolType());
    RequestTickData();
    RebuildRows(TRUE);
    RelayoutToClient();
    UpdateScrollBar(1);
    if (GetModeData() != NULL)
        PlaceViewButtons();
    UpdateColumnWidths(TRUE, TRUE);
    if (CColorSet* pColors = GetColorSet(); pColors != NULL && m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    Invalidate(FALSE);
}

void CTickHTSTableWnd::OnWindowStatus(BOOL bShown)
{
    CTickChildWnd::OnWindowStatus(bShown);
    // Another window of the pane may have turned the order meanwhile, so it is read again here,
    // without flipping it and without marking the page as modified.
    ApplyRowOrder(FALSE, FALSE);
    ClearColumnWidths();
    MeasureHeights();
    if (!bShown)
        return;
    if (CColorSet* pColors = GetColorSet()) {
        CClientDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, pColors->GetColor(kBackColor));
    }
    // A window coming into view goes through the full symbol change, which also refreshes the
    // data, layout and scroll bar colours it may have missed while hidden.
    OnSymbolChange();
}

void CTickHTSTableWnd::OnChangeFontSize()
{
    ClearColumnWidths();
    // Heights come before the layout, because LayoutRects places the body below m_nHeaderHeight.
    MeasureHeights();
    RelayoutToClient();
    UpdateScrollBar(2);
    UpdateColumnWidths(TRUE, TRUE);
    PlaceViewButtons();
    Invalidate(FALSE);
}

void CTickHTSTableWnd::OnColorSetChange()
{
    // A negative style would pick a bitmap below the button's own range, so it is turned away. The
    // order button is left out because its bitmap does not depend on the style.
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL || pColors->GetStyle() < 0)
        return;
    const UINT nStyle = static_cast<UINT>(pColors->GetStyle());
    m_btnBookView.InitBitmap(kBookBitmap + nStyle, CSize(32, 16), 0);
    m_btnListView.InitBitmap(kListBitmap + nStyle, CSize(32, 16), 0);
    m_btnBookView.Invalidate();
    m_btnListView.Invalidate();
    if (m_wndScrollBar.GetSafeHwnd() != NULL)
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    Invalidate(FALSE);
}

void CTickHTSTableWnd::OnRefresh()
{
    ClearColumnWidths();
    RelayoutToClient();
    UpdateScrollBar(5);
    UpdateColumnWidths(TRUE, TRUE);
    Invalidate(FALSE);
}

void CTickHTSTableWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0) {
        PlaceViewButtons();
        LayoutRects(cx, cy);
        UpdateScrollBar(4);
        UpdateColumnWidths(TRUE, TRUE);
        Invalidate(FALSE);
    } else if (m_wndScrollBar.GetSafeHwnd() != NULL) {
        m_wndScrollBar.ShowWindow(SW_HIDE);
    }
}

// Draws the view first and then the controls on top of it, since child windows do not paint
// themselves into a print context. The list's own controls follow only when the list is shown and
// its body has room for a row.
void CTickHTSTableWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || GetStockKey() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    if (!IsShownSystemPage()) {
        DrawNoticeText(pDC, &rc);
        return;
    }
    DrawView(pDC, &rc);
    // A child control drawn at its place times the scale.
    auto printAt = [&](int nLeft, int nTop, auto print) {
        // The first call serves to fetch the current origin, which is put back after the control
        // is drawn. At scale 4, a button at 1, 9 moves the origin by 4, 36.
        const CPoint ptOld = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(ptOld.x + nScale * nLeft, ptOld.y + nScale * nTop);
        print();
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    };
    auto placeOf = [this](CWnd& ctrl) {
        CRect rcCtrl;
        ctrl.GetWindowRect(&rcCtrl);
        ScreenToClient(&rcCtrl);
        return rcCtrl;
    };
    for (CMUTwoStateBtn* pButton : {&m_btnBookView, &m_btnListView}) {
        const CRect rcCtrl = placeOf(*pButton);
        // A button that was never placed still has its empty rectangle and is skipped.
        if (!rcCtrl.IsRectEmpty())
            printAt(rcCtrl.left, rcCtrl.top, [&] { pButton->Printing(pDC); });
    }
    if (m_nViewMode != 1)
        return;
    CClientDC dc(this);
    const int nDigit = GetTextHeight(&dc, 1, TRUE, TRUE);
    if (nDigit <= 0 || m_rcBody.Height() / nDigit < 1)
        return;
    const CRect rcOrder = placeOf(m_btnRowOrder);
    if (!rcOrder.IsRectEmpty())
        printAt(rcOrder.left, rcOrder.top, [&] { m_btnRowOrder.Printing(pDC); });
    const CRect rcBar = placeOf(m_wndScrollBar);
    if (NeedsScrollBar() && !rcBar.IsRectEmpty())
        printAt(std::max(rcBar.left, rcBar.right - 16), rcBar.top,
            [&] { m_wndScrollBar.Printing(pDC); });
}
