/*
 * Puts a framed title above a link grid and a vertical scroll bar beside it. Layout places the
 * grid and the bar and fills m_si; OnVScroll moves the position kept there and tells the grid its
 * new first entry, so bar and grid stay in step. Keys and EnsureVisible scroll by sending
 * WM_VSCROLL to this same window. The grid's notifications go on to the parent under this window's
 * ID, and printing repeats the drawing with moved viewport origins.
 */
#include "pages/views/LinkGridHostWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"

namespace {
const UINT kDefaultTitle = 47262;
const int kTitlePadding = 16;
const int kTitleTop = 24;
const int kGridGap = 48;
const int kBarWidth = 16;
const DWORD kFlatBarStyle = 0x0300;
} // namespace

BEGIN_MESSAGE_MAP(CLinkGridHostWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

CLinkGridHostWnd::CLinkGridHostWnd() : CLinkGridHostWnd(std::make_unique<CLinkGridWnd>()) {}

// Takes ownership of the grid, so a derived class can bring its own kind. The pointer must not be
// null, as the methods use it unchecked.
CLinkGridHostWnd::CLinkGridHostWnd(std::unique_ptr<CLinkGridWnd> pGrid) : m_pGrid(std::move(pGrid)) {}

CLinkGridHostWnd::~CLinkGridHostWnd() = default;

BOOL CLinkGridHostWnd::Create(CWnd* pOwner, UINT nID)
{
    // Starts with an empty rectangle; the owner's later sizing brings the first WM_SIZE with an
    // area, which runs Layout.
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pOwner, nID);
}

int CLinkGridHostWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSetOf(this);
    int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    if (!m_pGrid->Create(this, LINKGRID_GRID_ID))
        return -1;
    CRect rcEmpty(0, 0, 0, 0);
    if (!m_vbar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | kFlatBarStyle | SBS_VERT, rcEmpty, this, LINKGRID_VBAR_ID,
            0, nStyle))
        return -1;
    if (!m_hbar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | kFlatBarStyle | SBS_HORZ, rcEmpty, this, LINKGRID_HBAR_ID,
            1, nStyle))
        return -1;
    m_strTitle = LoadResString(kDefaultTitle);
    return 0;
}

// FALSE means that the index is out of range. The links may be fewer than the texts: strLink is
// then left as the caller passed it, so pass it in empty.
BOOL CLinkGridHostWnd::GetItem(int nItem, CString& strText, CString& strLink) const
{
    const auto& texts = m_pGrid->GetTexts();
    if (nItem < 0 || nItem >= static_cast<int>(texts.size()))
        return FALSE;
    strText = texts[static_cast<size_t>(nItem)];
    const auto& links = m_pGrid->GetLinks();
    if (nItem < static_cast<int>(links.size()))
        strLink = links[static_cast<size_t>(nItem)];
    return TRUE;
}

BOOL CLinkGridHostWnd::SetSelection(int nItem)
{
    if (nItem < 0 || nItem >= GetCount())
        return FALSE;
    m_pGrid->SetSelection(nItem);
    return TRUE;
}

void CLinkGridHostWnd::SetColors(int nStyle, COLORREF crBack, COLORREF crTitleText, COLORREF crTitleFrame,
    COLORREF crText, COLORREF crSelText)
{
    m_crBack = crBack;
    m_crTitleText = crTitleText;
    m_crTitleFrame = crTitleFrame;
    m_pGrid->SetColors(crBack, crText, crSelText);
    // Colours may be set before the window exists; the bars are told only once they have been
    // created.
    if (m_vbar.m_hWnd != NULL)
        m_vbar.ColorSetChange(nStyle);
    if (m_hbar.m_hWnd != NULL)
        m_hbar.ColorSetChange(nStyle);
    if (m_hWnd != NULL)
        Invalidate();
}

void CLinkGridHostWnd::SetFontSizes(int nGridSize, int nTitleSize)
{
    m_titleFont.SetFontSize(nTitleSize);
    m_pGrid->SetFontSize(nGridSize);
    if (m_hWnd == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // The title font decides where the grid begins, so a new size needs a new layout. Before the
    // window exists the sizes are just stored.
    if (!rc.IsRectEmpty())
        Layout();
    Invalidate();
    m_pGrid->Invalidate();
}

int CLinkGridHostWnd::TitleHeight()
{
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(m_titleFont.GetFont(0));
    // An empty title is measured as a space, which keeps the height of one text line. With text 20
    // high the result is 36.
    int nHeight = dc.GetTextExtent(m_strTitle.IsEmpty() ? CString(" ") : m_strTitle).cy + kTitlePadding;
    dc.SelectObject(pOld);
    return nHeight;
}

// Sizes the grid at full width first and gives up room for the bar only when the rows don't fit.
// Does nothing until the grid has columns and a window.
void CLinkGridHostWnd::Layout()
{
    CLinkGridWnd& grid = *m_pGrid;
    if (grid.GetColumns() <= 0 || grid.m_hWnd == NULL)
        return;
    if (!CLinkGridWnd::IsSeen(*this)) {
        // The work is put off while the window isn't seen; OnPaint makes up for it.
        m_bLayoutHeld = TRUE;
        return;
    }
    m_bLayoutHeld = FALSE;
    CRect rc;
    GetClientRect(&rc);
    // A title height of 36 puts the grid at 84. The frame drawn from 24 to 60 so has 24 free units
    // above and below.
    int nTop = TitleHeight() + kGridGap;
    int nHeight = std::max(rc.Height() - nTop, 0);
    grid.MoveWindow(0, nTop, rc.Width(), nHeight);
    grid.ShowWindow(SW_SHOW);
    grid.MeasureHeld();
    // Read before the bar is changed: whenever it appears or disappears, the grid starts again at
    // its first entry, and otherwise the scroll position is kept.
    BOOL bWasShown = m_vbar.IsWindowVisible();
    if (!grid.NeedsScrolling(nHeight)) {
        m_vbar.ShowWindow(SW_HIDE);
        if (bWasShown)
            grid.SetFirst(0);
        return;
    }
    if (!bWasShown)
        grid.SetFirst(0);
    grid.MoveWindow(0, nTop, std::max(rc.Width() - kBarWidth, 0), nHeight);
    // The narrower grid is asked again, because the bar's own width has changed the space it has.
    if (!grid.NeedsScrolling(nHeight)) {
        m_vbar.ShowWindow(SW_HIDE);
        return;
    }
    m_vbar.MoveWindow(rc.Width() - kBarWidth, nTop, kBarWidth, nHeight);
    m_vbar.ShowWindow(SW_SHOW);
    m_si.cbSize = sizeof(m_si);
    m_si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    m_si.nMin = 0;
    m_si.nMax = grid.GetRowCount() - 1;
    m_si.nPage = static_cast<UINT>(grid.GetVisibleRows(nHeight));
    m_si.nPos = grid.PositionOfFirst();
    int nPage = static_cast<int>(m_si.nPage);
    // Pulls the position back when rows below the end would show. With 20 rows, a page of 8 and
    // position 15, 20 is below 23, so the position becomes 12 and rows 12 to 19 fill the page.
    if (m_si.nMax >= nPage && m_si.nMax + 1 < m_si.nPos + nPage) {
        m_si.nPos = m_si.nMax - nPage + 1;
        grid.SetFirst(grid.FirstFromPosition(m_si.nPos));
    }
    m_vbar.SetScrollInfo(&m_si, TRUE);
}

void CLinkGridHostWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0)
        Layout();
}

// Works on the range and page that Layout stored in m_si. The bar and the grid are both set from
// the new position.
void CLinkGridHostWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    int nPage = static_cast<int>(m_si.nPage);
    // Nothing moves when the rows fit one page or the bar is hidden.
    if (m_si.nMax < nPage || !m_vbar.IsWindowVisible())
        return;
    int nOld = m_si.nPos;
    int P = m_si.nPos;
    switch (nSBCode) {
    case SB_LINEDOWN:
    case SB_BOTTOM:
        // The last position is nMax - nPage + 1: with nMax 19 and a page of 8, a step from 11 to
        // 12 is allowed and one from 12 is not.
        if (m_si.nMax >= P + nPage)
            ++P;
        break;
    case SB_PAGEUP:
        P = std::max(0, P - nPage);
        break;
    case SB_PAGEDOWN:
        // Stops at the last full page: with nMax 19 and a page of 8, position 6 goes to 12 because
        // 19 is below 22, while position 2 goes to 10.
        P = m_si.nMax < P + 2 * nPage ? m_si.nMax - nPage + 1 : P + nPage;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        P = static_cast<int>(nPos);
        break;
    case SB_LINEUP:
    case SB_TOP:
        P = std::max(0, P - 1);
        break;
    default:
        break;
    }
    m_si.nPos = P;
    m_si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    m_vbar.SetScrollInfo(&m_si, TRUE);
    if (P != nOld) {
        // The bar counts positions, which need not equal the grid's entry index, so the grid
        // converts them.
        m_pGrid->SetFirst(m_pGrid->FirstFromPosition(P));
        m_pGrid->Invalidate();
        Invalidate();
    }
}

void CLinkGridHostWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    // The horizontal bar is never laid out, so the column offset stays 0.
}

void CLinkGridHostWnd::HandleKey(UINT nChar)
{
    if (nChar == VK_PRIOR)
        SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    else if (nChar == VK_NEXT)
        SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    // The grid gets the page keys too, after the scrolling, and so works with the new first entry.
    m_pGrid->HandleKey(nChar);
}

// Turns the distance to an item into single line steps. Does nothing without columns, rows or a
// grid window.
void CLinkGridHostWnd::EnsureVisible(int nItem)
{
    CLinkGridWnd& grid = *m_pGrid;
    const int C = grid.GetColumns();
    const int R = grid.GetRowCount();
    if (C <= 0 || R <= 0 || grid.m_hWnd == NULL)
        return;
    CRect rc;
    grid.GetClientRect(&rc);
    const int V = grid.GetVisibleRows(rc.Height());
    int nUp = 0;
    int nDown = 0;
    // When position 1 stands for first value 1, that value is a row number and items run down the
    // columns: with 20 rows, item 47 is in row 7. Going down, the steps bring the item's row to
    // the top, as far as the range allows.
    if (grid.FirstFromPosition(1) == 1) {
        int nRow = nItem % R;
        int nTop = grid.GetFirst();
        if (nRow < nTop)
            nUp = nTop - nRow;
        else if (nRow > nTop + V - 1)
            nDown = nRow - nTop;
    } else {
        int F = grid.GetFirst();
        // Here the first value is an item index and items run along the rows. With 3 columns, 5
        // visible rows and first 0, the last visible item is 14; item 20 needs 20 / 3 - 14 / 3 = 2
        // steps and ends up in the bottom row.
        int L = F + C * V - 1;
        if (nItem < F)
            nUp = F / C - nItem / C;
        else if (nItem > L)
            nDown = nItem / C - L / C;
    }
    // SendMessage returns after OnVScroll has run, so each step starts from the position the one
    // before it left. Steps beyond either end change nothing.
    for (int i = 0; i < nUp; ++i)
        SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    for (int i = 0; i < nDown; ++i)
        SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
}

BOOL CLinkGridHostWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNotify = reinterpret_cast<const LINKGRIDNOTIFY*>(lParam);
    if (wParam != LINKGRID_GRID_ID || pNotify == NULL)
        return CWnd::OnNotify(wParam, lParam, pResult);
    // The parent knows this window's ID and not the inner grid's, so it gets a new notification
    // with the same item. The structure can live on the stack because SendMessage waits for the
    // answer, which is passed back to the grid.
    LINKGRIDNOTIFY forward{};
    forward.hdr.hwndFrom = m_hWnd;
    forward.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    forward.hdr.code = 0;
    forward.nItem = pNotify->nItem;
    CWnd* pOwner = GetParent();
    LRESULT lResult = pOwner != NULL
        ? pOwner->SendMessage(WM_NOTIFY, forward.hdr.idFrom, reinterpret_cast<LPARAM>(&forward))
        : 0;
    if (pResult != NULL)
        *pResult = lResult;
    return TRUE;
}

BOOL CLinkGridHostWnd::OnEraseBkgnd(CDC*)
{
    // DrawBox fills the whole client area, so erasing first would only add flicker.
    return TRUE;
}

void CLinkGridHostWnd::OnPaint()
{
    // Makes the layout that was put off, before CPaintDC takes over the update region.
    if (m_bLayoutHeld)
        Layout();
    CPaintDC dc(this);
    CRect rcClip;
    if (::GetClipBox(dc.GetSafeHdc(), &rcClip) != NULLREGION)
        DrawBox(&dc);
}

void CLinkGridHostWnd::DrawBox(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, m_crBack);
    CFont* pOld = pDC->SelectObject(m_titleFont.GetFont(0));
    // Measured on the window's own DC, also when printing, so the frame matches the place Layout
    // gave the grid.
    int nTitle = TitleHeight();
    int nInset = m_pGrid->GetLeftMargin();
    // A title much wider than the window gets a small inset in place of the grid's margin: in a
    // width of 300, a text of 320 exceeds 308 and the inset becomes 4.
    if (pDC->GetTextExtent(m_strTitle).cx > rc.Width() + 8)
        nInset = 4;
    CRect rcTitle(rc.left + nInset, kTitleTop, rc.right - nInset, kTitleTop + nTitle);
    CBrush brFrame(m_crTitleFrame);
    pDC->FrameRect(&rcTitle, brFrame);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crTitleText);
    pDC->DrawText(m_strTitle, &rcTitle, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SelectObject(pOld);
}

void CLinkGridHostWnd::PrintAt(CDC* pDC, int nScale)
{
    DrawBox(pDC);
    CRect rcGrid;
    m_pGrid->GetWindowRect(&rcGrid);
    ScreenToClient(&rcGrid);
    // Setting the origin to 0 is just a way to read the old one, which the caller has already
    // moved to the picture's place on the page.
    CPoint ptOld = pDC->SetViewportOrg(0, 0);
    // Origins are in device units, so the window offset is multiplied by the scale: at scale 5 a
    // grid at 84 is drawn 420 units down.
    pDC->SetViewportOrg(ptOld.x + nScale * rcGrid.left, ptOld.y + nScale * rcGrid.top);
    m_pGrid->Draw(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    // The bar is printed only when the grid scrolls at its present height.
    if (m_pGrid->NeedsScrolling(rcGrid.Height()) && m_vbar.m_hWnd != NULL) {
        CRect rcBar;
        m_vbar.GetWindowRect(&rcBar);
        ScreenToClient(&rcBar);
        pDC->SetViewportOrg(ptOld.x + nScale * rcBar.left, ptOld.y + nScale * rcBar.top);
        m_vbar.Printing(pDC);
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    }
}
