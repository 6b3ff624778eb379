/*
 * Lays out, paints and drives a grid of captions, each paired by index with a link. Captions and
 * font give a cell width, row height and side margin, from which GetCellRect and HitTest derive
 * their positions. Measuring waits while the window is unseen, and OnPaint catches up through
 * MeasureHeld. Mouse and keys move one selection index, while m_rcSelected keeps the rectangle to
 * invalidate when it moves on. A click or ENTER reaches the parent as WM_NOTIFY. After a change of
 * captions or columns, RecalcRows and then SetFontSize or FitFont must run before the layout
 * matches.
 */
#include "pages/views/LinkGridWnd.h"

#include "pages/views/LinkGridHostWnd.h"

#include <numeric>

namespace {
const int kEdge = 2;
// Wider than the two text insets (2 * 4), so the widest caption keeps 4 pixels to spare in a cell
// of the measured width.
const int kCellPadding = 12;
const int kRowPadding = 20;
const int kTextInset = 4;
// Twice kEdge: columns that pass the fit test leave more than the two smallest margins, so the
// margins take nothing from the cells.
const int kFitSlack = 4;
const char kMeasureText[] = "國";
const size_t kWideCaptions = 8;

// Rounds up to the first entry not below nSize and gives the last entry for anything larger; this
// relies on the table being in ascending order.
int SizeIndex(int nSize)
{
    const auto& table = CFontSetting::GetSizeTable();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] >= nSize)
            return static_cast<int>(i);
    }
    return static_cast<int>(table.size()) - 1;
}
} // namespace

BEGIN_MESSAGE_MAP(CLinkGridWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CLinkGridWnd::Create(CLinkGridHostWnd* pHost, UINT nID)
{
    m_pHost = pHost;
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), pHost, nID);
}

BOOL CLinkGridWnd::AddText(LPCSTR pszText)
{
    // A refused caption takes no index, so a caller that still adds its link shifts the pairing of
    // all later items.
    if (pszText == NULL || *pszText == 0)
        return FALSE;
    m_captions.emplace_back(pszText);
    m_bMeasureStale = TRUE;
    return TRUE;
}

BOOL CLinkGridWnd::AddLink(LPCSTR pszLink)
{
    if (pszLink == NULL || *pszLink == 0)
        return FALSE;
    m_links.emplace_back(pszLink);
    return TRUE;
}

// The row count, first index and selection stay as they were; RecalcRows has to follow once the
// new captions are in.
void CLinkGridWnd::ClearTexts()
{
    m_captions.clear();
    m_bMeasureStale = TRUE;
    m_bPlaceholder = FALSE;
}

void CLinkGridWnd::RecalcRows()
{
    int nCount = GetCount();
    // Rounds up so that a part-filled last row counts: 10 items in 4 columns give (10 + 3) / 4 = 3
    // rows.
    m_nRows = (nCount > 0 && m_nColumns > 0) ? (nCount + m_nColumns - 1) / m_nColumns : 0;
}

void CLinkGridWnd::SetColors(COLORREF crBack, COLORREF crText, COLORREF crSelText)
{
    m_crBack = crBack;
    m_crText = crText;
    m_crSelText = crSelText;
    if (m_hWnd != NULL)
        Invalidate();
}

void CLinkGridWnd::MeasureCells()
{
    // The results are zeroed before the early returns, so a grid that could not be measured has
    // row height 0, at which GetVisibleRows gives 0 and HitTest gives -1.
    m_nCellWidth = 0;
    m_nRowHeight = 0;
    m_wideCaptions.clear();
    if (m_hWnd == NULL)
        return;
    if (!IsSeen(*this)) {
        m_bMeasureStale = TRUE;
        m_bMeasureHeld = TRUE;
        return;
    }
    m_bMeasureStale = FALSE;
    m_bMeasureHeld = FALSE;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(m_font.GetFont(0));
    std::vector<int> widths;
    widths.reserve(m_captions.size());
    for (const CString& strText : m_captions) {
        widths.push_back(static_cast<int>(dc.GetTextExtent(strText).cx));
        m_nCellWidth = std::max(m_nCellWidth, widths.back());
    }
    m_wideCaptions.resize(widths.size());
    std::iota(m_wideCaptions.begin(), m_wideCaptions.end(), size_t(0));
    const size_t nKept = std::min(m_wideCaptions.size(), kWideCaptions);
    // Only the first nKept indices need ordering; FitFont then tries each size on at most eight
    // captions instead of the whole list.
    std::partial_sort(m_wideCaptions.begin(), m_wideCaptions.begin() + static_cast<std::ptrdiff_t>(nKept),
        m_wideCaptions.end(), [&](size_t a, size_t b) { return widths[a] > widths[b]; });
    m_wideCaptions.resize(nKept);
    m_nCellWidth += kCellPadding;
    m_nRowHeight = dc.GetTextExtent(kMeasureText).cy + kRowPadding;
    dc.SelectObject(pOld);
}

int CLinkGridWnd::MeasureWideCells()
{
    if (m_hWnd == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(m_font.GetFont(0));
    int nWidest = 0;
    // These indices point into m_captions, so they hold only until the captions change; FitFont
    // measures again first when m_bMeasureStale is set.
    for (size_t i : m_wideCaptions)
        nWidest = std::max(nWidest, static_cast<int>(dc.GetTextExtent(m_captions[i]).cx));
    dc.SelectObject(pOld);
    return nWidest + kCellPadding;
}

int CLinkGridWnd::MarginFor(int nWidth, int nColumns, int nCellWidth)
{
    int nMargin = kEdge;
    int nAll = nColumns * nCellWidth;
    if (nCellWidth > 0 && nWidth > 0 && nAll > 0 && nAll < nWidth) {
        // With width 600 and 4 columns the margin is 600 / 6 = 100, which holds cells of 80. Cells
        // of 120 do not fit in that, so the block of 480 is centred with margins of 60.
        nMargin = nWidth / (nColumns + 2);
        if (nMargin < nCellWidth)
            nMargin = (nWidth - nAll) / 2;
    }
    return std::max(nMargin, kEdge);
}

void CLinkGridWnd::RecalcMargin()
{
    int nWidth = 0;
    if (m_hWnd != NULL) {
        CRect rc;
        GetClientRect(&rc);
        nWidth = rc.Width();
    }
    m_nLeftMargin = MarginFor(nWidth, m_nColumns, m_nCellWidth);
}

void CLinkGridWnd::SetFontSize(int nSize)
{
    m_font.SetFontSize(nSize);
    // An explicit size replaces a fit still waiting, and FitFont itself ends here, which is how
    // its held flag is cleared.
    m_bFitHeld = FALSE;
    MeasureCells();
    RecalcMargin();
    // A new column count reaches drawing and hit testing here; SetColumns alone leaves
    // m_nShownColumns at the old value.
    m_nShownColumns = m_nColumns;
    if (m_hWnd != NULL)
        Invalidate();
}

// Sizes are tried on the widest captions alone; as those are never wider
// than all of them, the size found is measured whole and stepped down while
// it does not fit.
void CLinkGridWnd::FitFont()
{
    // Size 0 is taken as no size chosen yet, so there is nothing to start the search from.
    if (m_font.GetFontSize() == 0 || m_hWnd == NULL)
        return;
    if (!IsSeen(*this)) {
        m_bFitHeld = TRUE;
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    const auto& table = CFontSetting::GetSizeTable();
    int nIndex = SizeIndex(m_font.GetFontSize());
    if (m_bMeasureStale)
        MeasureCells();
    // The comparison is strict: at width 400, 4 columns of 98 pass (396 < 400) while 4 of 99 fail
    // (400 < 400).
    auto fitsWidth = [&](int nCellWidth) { return m_nColumns * nCellWidth + kFitSlack < rc.Width(); };
    auto fits = [&](int nAt) {
        m_font.SetFontSize(table[static_cast<size_t>(nAt)]);
        return fitsWidth(MeasureWideCells());
    };
    // Steps down until a size fits, then up while the next one does too. Index 0 is accepted even
    // if it does not fit, as there is nothing smaller.
    while (nIndex > 0 && !fits(nIndex))
        --nIndex;
    while (nIndex + 1 < static_cast<int>(table.size()) && fits(nIndex + 1))
        ++nIndex;
    // The last trial may have left m_font at a size that failed, so the chosen one is set again,
    // this time with a full measure and new margin.
    SetFontSize(table[static_cast<size_t>(nIndex)]);
    while (nIndex > 0 && !fitsWidth(m_nCellWidth))
        SetFontSize(table[static_cast<size_t>(--nIndex)]);
}

BOOL CLinkGridWnd::IsSeen(CWnd& wnd)
{
    if (!wnd.IsWindowVisible())
        return FALSE;
    CClientDC dc(&wnd);
    CRect rcClip;
    // The clip region of a client DC leaves out what other windows cover, so an empty one means no
    // pixel of the window would show.
    return ::GetClipBox(dc.GetSafeHdc(), &rcClip) != NULLREGION;
}

void CLinkGridWnd::MeasureHeld()
{
    if (m_hWnd == NULL || !IsSeen(*this))
        return;
    // The fit goes first because it ends in SetFontSize, which also does the held measuring and
    // the margin.
    if (m_bFitHeld) {
        FitFont();
    } else if (m_bMeasureHeld) {
        MeasureCells();
        RecalcMargin();
    }
}

int CLinkGridWnd::GetColumnWidth() const
{
    if (m_nShownColumns <= 0)
        return 1;
    CRect rc;
    if (m_hWnd != NULL)
        GetClientRect(&rc);
    return (rc.Width() - 2 * m_nLeftMargin) / m_nShownColumns;
}

int CLinkGridWnd::GetVisibleRows(int nHeight) const
{
    if (m_nRowHeight <= 0)
        return 0;
    int nRows = std::max(0, (nHeight - 2 * kEdge) / m_nRowHeight);
    return std::min(nRows, m_nRows);
}

BOOL CLinkGridWnd::NeedsScrolling(int nHeight) const
{
    return m_nRows > 0 && GetVisibleRows(nHeight) < m_nRows;
}

// With 3 rows in column order, item 7 lies in column 7 / 3 = 2; with 4 columns in row order it
// lies in column 7 % 4 = 3.
int CLinkGridWnd::ColumnOf(int nItem) const
{
    if (m_bColumnOrder)
        return m_nRows > 0 ? nItem / m_nRows : 0;
    return m_nColumns > 0 ? nItem % m_nColumns : 0;
}

int CLinkGridWnd::RowOf(int nItem) const
{
    if (m_bColumnOrder)
        return m_nRows > 0 ? nItem % m_nRows - m_nFirst : 0;
    // m_nFirst is an item index here but a row in column order, hence the subtraction before the
    // division: with 4 columns and first item 4, item 9 is on visible row 1.
    return m_nColumns > 0 ? (nItem - m_nFirst) / m_nColumns : 0;
}

CRect CLinkGridWnd::GetCellRect(int nItem) const
{
    int nWidth = GetColumnWidth();
    int nLeft = m_nLeftMargin + (ColumnOf(nItem) - m_nColumnOffset) * nWidth;
    int nTop = kEdge + RowOf(nItem) * m_nRowHeight;
    return CRect(nLeft, nTop, nLeft + nWidth, nTop + m_nRowHeight);
}

int CLinkGridWnd::HitTest(CPoint point, CRect* pCell) const
{
    int nWidth = GetColumnWidth();
    if (m_bPlaceholder || m_nColumns <= 0 || m_nShownColumns <= 0 || nWidth <= 0 || m_nRowHeight <= 0
        || m_hWnd == NULL)
        return -1;
    CClientDC dc(const_cast<CLinkGridWnd*>(this));
    dc.DPtoLP(&point);
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(m_nLeftMargin, kEdge);
    if (!rc.PtInRect(point))
        return -1;
    int nColumn = (point.x - rc.left) / nWidth;
    int nRow = (point.y - rc.top) / m_nRowHeight;
    // Rounding down the column width can leave a strip at the right: 403 pixels in 4 columns of
    // 100 put x = 401 in column 4, which would otherwise pick an item of the next row.
    if (nColumn >= m_nColumns || nRow >= m_nRows)
        return -1;
    int nItem;
    if (m_bColumnOrder) {
        // A row past the end of the column would run on into the items of the next column.
        if (nRow + m_nFirst >= m_nRows)
            return -1;
        nItem = (m_nColumnOffset + nColumn) * m_nRows + nRow + m_nFirst;
    } else {
        nItem = nColumn + nRow * m_nColumns + m_nFirst + m_nColumnOffset;
    }
    if (nItem >= GetCount())
        return -1;
    if (pCell != NULL)
        *pCell = GetCellRect(nItem);
    return nItem;
}

int CLinkGridWnd::NextSelection(UINT nChar, int nSel) const
{
    const int N = GetCount();
    const int C = m_nColumns;
    const int R = m_nRows;
    if (N <= 0 || C <= 0 || m_nShownColumns <= 0 || m_bPlaceholder)
        return nSel;
    CRect rc;
    if (m_hWnd != NULL)
        GetClientRect(&rc);
    // At least one row, so that the page keys still move when no whole row fits.
    const int V = std::max(GetVisibleRows(rc.Height()), 1);
    int S = nSel;
    // The last item in the same column: with 10 items in 4 columns, UP from item 1 wraps to 9 and
    // from item 3 to 7.
    auto lastOfColumn = [&](int nFrom) {
        int i = N - 1;
        while (i > 0 && i % C != nFrom % C)
            --i;
        return i;
    };
    if (m_bColumnOrder) {
        // The top item of the current column, which bounds the page keys to that column.
        const int T = S - S % std::max(R, 1);
        switch (nChar) {
        case VK_SPACE:
        case VK_DOWN:
            S = S + 1 < N ? S + 1 : 0;
            break;
        case VK_UP:
            S = S > 0 ? S - 1 : N - 1;
            break;
        case VK_RIGHT:
            S = S + R < N ? S + R : S % std::max(R, 1);
            break;
        case VK_LEFT:
            S = S - R >= 0 ? S - R : std::max(S + (C - 1) * R, 0);
            // The last column may be short: with 10 items in 3 rows and 4 columns, LEFT from item
            // 2 gives 11 and steps back to 8.
            while (S >= N && S - R >= 0)
                S -= R;
            break;
        case VK_PRIOR:
            S = std::max(T, S - V);
            break;
        case VK_NEXT:
            S = S + V < T + R - 1 ? S + V : T + R - 1;
            break;
        default:
            return nSel;
        }
    } else {
        switch (nChar) {
        case VK_SPACE:
        case VK_RIGHT:
            if (S < N)
                S = S + 1 < N ? S + 1 : 0;
            break;
        case VK_LEFT:
            if (S >= 0)
                S = S > 0 ? S - 1 : N - 1;
            break;
        case VK_UP:
            if (S >= 0)
                S = S - C >= 0 ? S - C : lastOfColumn(S);
            break;
        case VK_DOWN:
            if (S < N)
                S = S + C <= N - 1 ? S + C : S % C;
            break;
        case VK_PRIOR:
            if (S >= 0)
                S = S - C * V >= 0 ? S - C * V : S % C;
            break;
        case VK_NEXT:
            if (S < N)
                S = S + C * V < N ? S + C * V : lastOfColumn(S);
            break;
        default:
            return nSel;
        }
    }
    // Brings in what the cases leave outside the list, such as a page down past the end of a short
    // last column, or -1 when LEFT or UP is pressed in row order with nothing selected.
    return std::clamp(S, 0, N - 1);
}

void CLinkGridWnd::HandleKey(UINT nChar)
{
    if (m_nShownColumns <= 0 || m_nColumns <= 0 || m_bPlaceholder)
        return;
    if (nChar == VK_RETURN) {
        if (m_nSelection >= 0)
            NotifyParent(m_nSelection);
        return;
    }
    int nNew = NextSelection(nChar, m_nSelection);
    // SPACE goes on even when the selection stays, as in a list of one item, so the item is
    // brought into view and repainted.
    if (nNew == m_nSelection && nChar != VK_SPACE)
        return;
    MoveSelection(nNew);
}

void CLinkGridWnd::MoveSelection(int nItem)
{
    m_nSelection = nItem;
    if (m_hWnd == NULL)
        return;
    // The old cell is invalidated before the host may scroll, and the new rectangle is taken
    // afterwards because GetCellRect depends on m_nFirst.
    InvalidateRect(&m_rcSelected);
    if (m_pHost != NULL)
        m_pHost->EnsureVisible(nItem);
    m_rcSelected = GetCellRect(nItem);
    InvalidateRect(&m_rcSelected);
    UpdateWindow();
}

void CLinkGridWnd::NotifyParent(int nItem)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    LINKGRIDNOTIFY notify{};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = 0;
    notify.nItem = nItem;
    // SendMessage returns after the parent has handled the notification, so the structure can live
    // on the stack.
    pParent->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

void CLinkGridWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_font.GetFontSize() != 0)
        FitFont();
}

BOOL CLinkGridWnd::OnEraseBkgnd(CDC*)
{
    // Draw fills the whole client area itself; erasing as well would make it flicker.
    return TRUE;
}

// A grid wholly covered draws nothing: its text would load the font's glyphs.
void CLinkGridWnd::OnPaint()
{
    // Measuring may invalidate the window; done before CPaintDC begins the paint, that area joins
    // this paint instead of causing another.
    MeasureHeld();
    // Constructed even if nothing is drawn, since it validates the update region; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    CRect rcClip;
    if (::GetClipBox(dc.GetSafeHdc(), &rcClip) != NULLREGION)
        Draw(&dc);
}

void CLinkGridWnd::Draw(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, m_crBack);
    pDC->SetBkColor(m_crBack);
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOld = pDC->SelectObject(m_font.GetFont(0));
    UINT nFormat = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | (m_bCentred ? DT_CENTER : 0);
    auto drawCell = [&](int nItem) {
        CRect rcCell = GetCellRect(nItem);
        // A row that does not fit whole is not drawn, matching the count of GetVisibleRows. FALSE
        // tells the loops below to stop.
        if (rcCell.bottom > rc.bottom - kEdge)
            return FALSE;
        BOOL bSelected = nItem == m_nSelection;
        // Drawing refreshes the remembered rectangle, so it stays right after a scroll or a new
        // layout.
        if (bSelected)
            m_rcSelected = rcCell;
        pDC->SetTextColor(bSelected ? m_crSelText : m_crText);
        CRect rcText = rcCell;
        rcText.DeflateRect(kTextInset, kTextInset);
        pDC->DrawText(m_captions[static_cast<size_t>(nItem)], &rcText, nFormat);
        return TRUE;
    };
    const int N = GetCount();
    if (m_bColumnOrder) {
        for (int j = 0; j < m_nShownColumns && m_nRows > 0; ++j) {
            int nEnd = std::min(N, (j + m_nColumnOffset + 1) * m_nRows);
            // With 3 rows and first row 1, the second column draws items 4 and 5; the break ends
            // this column and the next one still gets drawn.
            for (int i = (j + m_nColumnOffset) * m_nRows + m_nFirst; i < nEnd; ++i) {
                if (!drawCell(i))
                    break;
            }
        }
    } else if (m_nColumns > 0) {
        for (int nRow = m_nFirst; nRow < N; nRow += m_nColumns) {
            BOOL bFits = TRUE;
            for (int j = 0; j < m_nShownColumns && bFits; ++j) {
                int i = nRow + j + m_nColumnOffset;
                // The second test keeps a column offset from drawing items of the next row at the
                // end of this one.
                if (i < N && i < nRow + m_nColumns)
                    bFits = drawCell(i);
            }
            if (!bFits)
                break;
        }
    }
    pDC->SelectObject(pOld);
}

void CLinkGridWnd::OnMouseMove(UINT, CPoint point)
{
    // Windows also sends WM_MOUSEMOVE when the pointer has not moved, for instance after windows
    // change beneath it; without this test that would undo a selection made by key.
    if (point == m_ptLastMouse)
        return;
    m_ptLastMouse = point;
    CRect rcCell;
    int nItem = HitTest(point, &rcCell);
    if (nItem < 0 || nItem == m_nSelection)
        return;
    // The selection changes first, so that the old cell repaints unselected.
    m_nSelection = nItem;
    InvalidateRect(&m_rcSelected);
    m_rcSelected = rcCell;
    InvalidateRect(&m_rcSelected);
    UpdateWindow();
}

void CLinkGridWnd::OnLButtonDown(UINT, CPoint point)
{
    CRect rcCell;
    int nItem = HitTest(point, &rcCell);
    if (nItem < 0)
        return;
    InvalidateRect(&m_rcSelected);
    m_nSelection = nItem;
    m_rcSelected = rcCell;
    InvalidateRect(&m_rcSelected);
    // Sent last, so the parent finds the clicked item already selected.
    NotifyParent(nItem);
}
