/*
 * Divides a window into a grid of panes with draggable bars between them and optional scroll bars
 * shared by whole rows and columns. Create makes a dynamic splitter that gains and loses panes as
 * the user drags, CreateStatic one with a fixed grid. Sizes live in one record per row and column:
 * the dragging code writes ideal sizes, and RecalcLayout turns them into current sizes and places
 * the windows. Panes and scroll bars are found by child ID, so the IDs must follow the grid. A
 * drag runs from StartTracking through MoveTracker to StopTracking, by mouse or by keyboard.
 */
#include "platform/mfc/SplitterWnd.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/HalftoneBrush.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/CreateContext.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/ScrollBar.h"
#include "platform/mfc/View.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

// This is also the step between the IDs of two rows in IdFromRowCol, so IsChildPane must divide by
// the same number. Sixteen panes have at most 15 bars between them, which gives the ranges of the
// hit values below.
constexpr int kMaxPanes = 16;

// Sizes the rows (or columns) to nSize: each takes its ideal size while room
// is left, the last one takes the rest, and one left less than its minimum is
// not shown, its room going to the one before.
void LayoutRowCol(std::vector<CSplitterWnd::CRowColInfo>& info, int nCount, int nSize, int nGap)
{
    // The gaps are taken off first, also those next to a row that ends up hidden. For a size of
    // 300, three columns and gaps of 7, 286 is left; ideal sizes of 100 and 100 leave 86 for the
    // last.
    int nRoom = std::max(0, nSize - (nCount - 1) * nGap);
    for (int i = 0; i < nCount - 1; ++i) {
        // This overwrites the stored ideal size, so the row stays hidden in later layouts until a
        // new ideal size is set.
        if (info[i].nIdealSize < info[i].nMinSize)
            info[i].nIdealSize = 0;
        info[i].nCurSize = std::min(std::max(info[i].nIdealSize, 0), nRoom);
        nRoom -= info[i].nCurSize;
    }
    info[nCount - 1].nCurSize = nRoom;
    for (int i = 1; i < nCount; ++i) {
        // If the last column got 86 and needs 90, its 86 goes to the nearest shown one before it,
        // which grows from 100 to 186. The first one has no neighbour before it and may stay below
        // its minimum.
        if (info[i].nCurSize > 0 && info[i].nCurSize < info[i].nMinSize) {
            int nPrev = i - 1;
            while (nPrev > 0 && info[nPrev].nCurSize == 0)
                --nPrev;
            info[nPrev].nCurSize += info[i].nCurSize;
            info[i].nCurSize = 0;
        }
    }
}

// The hit values of the class's HitTestValue: bars 101 to 115 (rows) and 201
// to 215 (columns), their crossings from 301, and the split boxes 1 to 3.
bool IsRowBar(int ht)
{
    return ht >= 101 && ht <= 115;
}

bool IsColumnBar(int ht)
{
    return ht >= 201 && ht <= 215;
}

bool IsIntersection(int ht)
{
    // Fifteen row bars times fifteen column bars give 225 crossings, 301 to 525.
    return ht >= 301 && ht <= 525;
}

// Hits that move a tracker up and down, and left and right.
bool TracksRows(int ht)
{
    return ht == 1 || ht == 3 || IsRowBar(ht) || IsIntersection(ht);
}

bool TracksColumns(int ht)
{
    return ht == 2 || ht == 3 || IsColumnBar(ht) || IsIntersection(ht);
}

} // namespace

// No grid exists until one of the create methods sets the counts. The gap of 7 holds a bar
// together with the 2-pixel borders of the panes on both sides, so 3 pixels of the bar remain
// visible.
CSplitterWnd::CSplitterWnd()
    : m_pDynamicViewClass(nullptr), m_nMaxRows(0), m_nMaxCols(0), m_nRows(0), m_nCols(0), m_bHasHScroll(FALSE),
      m_bHasVScroll(FALSE), m_cxSplitter(7), m_cySplitter(7), m_cxSplitterGap(7), m_cySplitterGap(7), m_cxBorder(2),
      m_cyBorder(2), m_bTracking(FALSE), m_bTracking2(FALSE), m_ptTrackOffset(0, 0), m_rectLimit(0, 0, 0, 0),
      m_rectTracker(0, 0, 0, 0), m_rectTracker2(0, 0, 0, 0), m_htTrack(noHit),
      m_bKeyboardTracking(FALSE), m_hWndFocusBefore(nullptr)
{
}

CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
    DWORD dwStyle, UINT nID)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) {
        std::fprintf(stderr, "CSplitterWnd::Create: a dynamic splitter needs a view class in its context\n");
        return FALSE;
    }
    // Two by two at most: the split boxes make only the second row and column.
    if (nMaxRows < 1 || nMaxRows > 2 || nMaxCols < 1 || nMaxCols > 2) {
        std::fprintf(stderr, "CSplitterWnd::Create: %d x %d panes, a dynamic splitter has at most 2 x 2\n", nMaxRows,
            nMaxCols);
        return FALSE;
    }
    // The maximum counts must be set before CreateCommon, which sizes the row and column records
    // by them, and the current counts too, since they decide how many scroll bars it makes.
    m_nMaxRows = nMaxRows;
    m_nMaxCols = nMaxCols;
    m_nRows = 1;
    m_nCols = 1;
    m_pDynamicViewClass = pContext->m_pNewViewClass;
    // The dynamic flag is kept in the window style, where the split, drag and double-click code
    // reads it back through GetStyle.
    if (!CreateCommon(pParentWnd, sizeMin, dwStyle | SPLS_DYNAMIC_SPLIT, nID))
        return FALSE;
    if (!CreateView(0, 0, m_pDynamicViewClass, sizeMin, pContext)) {
        DestroyWindow();
        return FALSE;
    }
    RecalcLayout();
    return TRUE;
}

// Makes the grid without any panes; CreateView has to be called for each cell. RecalcLayout passes
// over cells that are still empty.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (nRows < 1 || nRows > kMaxPanes || nCols < 1 || nCols > kMaxPanes) {
        std::fprintf(stderr, "CSplitterWnd::CreateStatic: %d x %d panes, at most 16 x 16\n", nRows, nCols);
        return FALSE;
    }
    m_nRows = m_nMaxRows = nRows;
    m_nCols = m_nMaxCols = nCols;
    return CreateCommon(pParentWnd, CSize(0, 0), dwStyle & ~static_cast<DWORD>(SPLS_DYNAMIC_SPLIT), nID);
}

BOOL CSplitterWnd::CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CSplitterWnd::CreateCommon: no parent window\n");
        return FALSE;
    }
    if (m_hWnd != nullptr) {
        std::fprintf(stderr, "CSplitterWnd::CreateCommon: the splitter is already created\n");
        return FALSE;
    }
    // The records cover the maximum grid, not just the current one, so a later split finds its
    // record ready. The minimum is set, while ideal and current size start at 0.
    m_pColInfo.assign(static_cast<size_t>(m_nMaxCols), CRowColInfo{sizeMin.cx, 0, 0});
    m_pRowInfo.assign(static_cast<size_t>(m_nMaxRows), CRowColInfo{sizeMin.cy, 0, 0});
    m_bHasHScroll = (dwStyle & WS_HSCROLL) != 0;
    m_bHasVScroll = (dwStyle & WS_VSCROLL) != 0;
    // The scroll bars are shared children, not the splitter's own; nothing is
    // erased because the panes cover all but the bars.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    // Without removing these bits Windows would give the splitter bars of its own beside the
    // shared ones. The window starts at zero size, and the panes are placed when it gets a real
    // one.
    DWORD dwCreateStyle = (dwStyle & ~static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL)) | WS_CHILD;
    if (!CreateEx(0, lpszClass, nullptr, dwCreateStyle, 0, 0, 0, 0, pParentWnd->m_hWnd,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr)) {
        std::fprintf(stderr, "CSplitterWnd::CreateCommon: the window could not be created\n");
        return FALSE;
    }
    for (int col = 0; m_bHasHScroll && col < m_nCols; ++col) {
        if (!CreateScrollBarCtrl(SBS_HORZ, AFX_IDW_HSCROLL_FIRST + col))
            return FALSE;
    }
    for (int row = 0; m_bHasVScroll && row < m_nRows; ++row) {
        if (!CreateScrollBarCtrl(SBS_VERT, AFX_IDW_VSCROLL_FIRST + row))
            return FALSE;
    }
    return TRUE;
}

// The bar is made as a plain child window of 1 x 1 and found again by its ID; LayoutScrollBars
// gives it its place.
BOOL CSplitterWnd::CreateScrollBarCtrl(DWORD dwStyle, UINT nID)
{
    HWND hWnd = ::CreateWindowEx(0, "ScrollBar", nullptr, dwStyle | WS_VISIBLE | WS_CHILD, 0, 0, 1, 1, m_hWnd,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), AfxGetInstanceHandle(), nullptr);
    if (hWnd == nullptr) {
        std::fprintf(stderr, "CSplitterWnd::CreateScrollBarCtrl: scroll bar %u could not be created\n", nID);
        return FALSE;
    }
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext)
{
    // The check uses the maximum counts because SplitRow and SplitColumn create panes in a row or
    // column that is not counted yet.
    if (m_hWnd == nullptr || row < 0 || row >= m_nMaxRows || col < 0 || col >= m_nMaxCols) {
        std::fprintf(stderr, "CSplitterWnd::CreateView: no pane (%d, %d)\n", row, col);
        return FALSE;
    }
    if (GetPane(row, col) != nullptr) {
        std::fprintf(stderr, "CSplitterWnd::CreateView: pane (%d, %d) already exists\n", row, col);
        return FALSE;
    }
    if (pViewClass == nullptr || !pViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd))) {
        std::fprintf(stderr, "CSplitterWnd::CreateView: no window class to create\n");
        return FALSE;
    }
    // A pane made by a split shares the document of the view it came from.
    CCreateContext contextT;
    BOOL bSendInitialUpdate = FALSE;
    // Without a context the new pane takes its document from the active view, or from the one in
    // the first cell if no view is active. Such a pane joins a running window, so the initial
    // update is sent from here; with a caller's context it is not.
    if (pContext == nullptr) {
        auto* pOldView = DYNAMIC_DOWNCAST(CView, GetActivePane());
        if (pOldView == nullptr)
            pOldView = DYNAMIC_DOWNCAST(CView, GetPane(0, 0));
        if (pOldView != nullptr) {
            contextT.m_pLastView = pOldView;
            contextT.m_pCurrentDoc = pOldView->GetDocument();
            if (contextT.m_pCurrentDoc != nullptr)
                contextT.m_pNewDocTemplate = contextT.m_pCurrentDoc->GetDocTemplate();
        }
        contextT.m_pCurrentFrame = GetParentFrame();
        pContext = &contextT;
        bSendInitialUpdate = TRUE;
    }
    CObject* pObject = pViewClass->CreateObject();
    if (pObject == nullptr) {
        std::fprintf(stderr, "CSplitterWnd::CreateView: %s cannot be created by class\n", pViewClass->m_lpszClassName);
        return FALSE;
    }
    // The cast is valid because the class was checked above to derive from CWnd.
    auto* pWnd = static_cast<CWnd*>(pObject);
    // The splitter draws the panes' borders itself.
    DWORD dwStyle = AFX_WS_DEFAULT_VIEW & ~static_cast<DWORD>(WS_BORDER);
    // A window that was made and failed its creation has deleted itself through PostNcDestroy.
    if (!pWnd->Create(nullptr, nullptr, dwStyle, CRect(CPoint(0, 0), sizeInit), this,
            static_cast<UINT>(IdFromRowCol(row, col)), pContext)) {
        std::fprintf(stderr, "CSplitterWnd::CreateView: the %s pane could not be created\n",
            pViewClass->m_lpszClassName);
        return FALSE;
    }
    // A client edge would add a second frame inside the border that OnDrawSplitter paints.
    if ((pWnd->GetExStyle() & WS_EX_CLIENTEDGE) != 0)
        pWnd->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    // The initial size becomes the ideal size of the whole column and row, so the last pane
    // created in a column decides its width.
    m_pColInfo[static_cast<size_t>(col)].nIdealSize = sizeInit.cx;
    m_pRowInfo[static_cast<size_t>(row)].nIdealSize = sizeInit.cy;
    if (bSendInitialUpdate)
        pWnd->SendMessage(WM_INITIALUPDATE);
    return TRUE;
}

// An invalid row gives 0 for both sizes instead of leaving the caller's variables unset.
void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    if (row < 0 || row >= m_nMaxRows) {
        cyCur = cyMin = 0;
        return;
    }
    cyCur = m_pRowInfo[static_cast<size_t>(row)].nCurSize;
    cyMin = m_pRowInfo[static_cast<size_t>(row)].nMinSize;
}

// Only records the sizes; the panes move at the next RecalcLayout. An ideal size below the minimum
// hides the row there, unless it is the last one, which takes the rest.
void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row < 0 || row >= m_nMaxRows || cyIdeal < 0 || cyMin < 0) {
        std::fprintf(stderr, "CSplitterWnd::SetRowInfo: no row %d or a negative size\n", row);
        return;
    }
    m_pRowInfo[static_cast<size_t>(row)].nIdealSize = cyIdeal;
    m_pRowInfo[static_cast<size_t>(row)].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    if (col < 0 || col >= m_nMaxCols) {
        cxCur = cxMin = 0;
        return;
    }
    cxCur = m_pColInfo[static_cast<size_t>(col)].nCurSize;
    cxMin = m_pColInfo[static_cast<size_t>(col)].nMinSize;
}

// Takes effect at the next RecalcLayout, as SetRowInfo does.
void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= m_nMaxCols || cxIdeal < 0 || cxMin < 0) {
        std::fprintf(stderr, "CSplitterWnd::SetColumnInfo: no column %d or a negative size\n", col);
        return;
    }
    m_pColInfo[static_cast<size_t>(col)].nIdealSize = cxIdeal;
    m_pColInfo[static_cast<size_t>(col)].nMinSize = cxMin;
}

DWORD CSplitterWnd::GetScrollStyle() const
{
    return (m_bHasHScroll ? WS_HSCROLL : 0) | (m_bHasVScroll ? WS_VSCROLL : 0);
}

// Creates or destroys bars so that each current row and column matches the flags. GetInsideRect
// reads those flags, so the pane area changes at once, while the windows stay put until
// RecalcLayout is called.
void CSplitterWnd::SetScrollStyle(DWORD dwStyle)
{
    m_bHasHScroll = (dwStyle & WS_HSCROLL) != 0;
    m_bHasVScroll = (dwStyle & WS_VSCROLL) != 0;
    if (m_hWnd == nullptr)
        return;
    for (int col = 0; col < m_nCols; ++col) {
        HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_HSCROLL_FIRST + col);
        if (m_bHasHScroll && hBar == nullptr)
            CreateScrollBarCtrl(SBS_HORZ, AFX_IDW_HSCROLL_FIRST + col);
        else if (!m_bHasHScroll && hBar != nullptr)
            ::DestroyWindow(hBar);
    }
    for (int row = 0; row < m_nRows; ++row) {
        HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_VSCROLL_FIRST + row);
        if (m_bHasVScroll && hBar == nullptr)
            CreateScrollBarCtrl(SBS_VERT, AFX_IDW_VSCROLL_FIRST + row);
        else if (!m_bHasVScroll && hBar != nullptr)
            ::DestroyWindow(hBar);
    }
}

// Looks the pane up by its ID and accepts cells up to the maximum grid. That lets a split reach
// panes it has just made before the row or column is counted.
CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (m_hWnd == nullptr || row < 0 || row >= m_nMaxRows || col < 0 || col >= m_nMaxCols)
        return nullptr;
    HWND hPane = ::GetDlgItem(m_hWnd, IdFromRowCol(row, col));
    return hPane != nullptr ? CWnd::FromHandle(hPane) : nullptr;
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    if (pWnd != nullptr && pWnd->m_hWnd != nullptr && m_hWnd != nullptr && ::GetParent(pWnd->m_hWnd) == m_hWnd) {
        // Reverses IdFromRowCol: an offset of 17 is row 17 / 16 = 1 and column 17 % 16 = 1.
        int nID = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
        int row = nID / kMaxPanes;
        int col = nID % kMaxPanes;
        // The test for a negative offset is needed because integer division rounds towards zero:
        // -1 / 16 is 0, which would pass as a row. The current counts are used here, so a pane in
        // an uncounted row is not reported.
        if (nID >= 0 && row < m_nRows && col < m_nCols) {
            if (pRow != nullptr)
                *pRow = row;
            if (pCol != nullptr)
                *pCol = col;
            return TRUE;
        }
    }
    if (pRow != nullptr)
        *pRow = -1;
    if (pCol != nullptr)
        *pCol = -1;
    return FALSE;
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    return AFX_IDW_PANE_FIRST + row * kMaxPanes + col;
}

CFrameWnd* CSplitterWnd::GetParentFrame() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    // Climbs past windows that are not frames, such as an enclosing splitter. FromHandlePermanent
    // finds only windows that already have a lasting C++ object, so no temporary wrappers are made
    // on the way.
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(hWnd)))
            return pFrame;
    }
    return nullptr;
}

CWnd* CSplitterWnd::GetScrollBar(UINT nID) const
{
    HWND hBar = m_hWnd != nullptr ? ::GetDlgItem(m_hWnd, static_cast<int>(nID)) : nullptr;
    return hBar != nullptr ? CWnd::FromHandle(hBar) : nullptr;
}

// The area for panes and bars: the client area less the strips of the shared scroll bars and less
// the outer border. A client of 400 x 300 without scroll bars gives 2, 2 to 398, 298.
void CSplitterWnd::GetInsideRect(CRect& rect) const
{
    GetClientRect(&rect);
    if (m_bHasVScroll)
        rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    if (m_bHasHScroll)
        rect.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
    rect.DeflateRect(m_cxBorder, m_cyBorder);
}

// Adds up current sizes, so it is right only after LayoutRowCol has run. With a first row of 100,
// the second starts at 2 + 100 + 7 = 109 and the bar between them covers 102 to 108.
int CSplitterWnd::RowTop(int row) const
{
    CRect rectInside;
    GetInsideRect(rectInside);
    int y = rectInside.top;
    for (int i = 0; i < row && i < m_nRows; ++i)
        y += m_pRowInfo[static_cast<size_t>(i)].nCurSize + m_cySplitterGap;
    return y;
}

int CSplitterWnd::ColumnLeft(int col) const
{
    CRect rectInside;
    GetInsideRect(rectInside);
    int x = rectInside.left;
    for (int i = 0; i < col && i < m_nCols; ++i)
        x += m_pColInfo[static_cast<size_t>(i)].nCurSize + m_cxSplitterGap;
    return x;
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr || m_nRows < 1 || m_nCols < 1)
        return;
    CRect rectInside;
    GetInsideRect(rectInside);
    // Both directions are sized before any pane is placed, because ColumnLeft and RowTop below add
    // up the new current sizes.
    LayoutRowCol(m_pColInfo, m_nCols, rectInside.Width(), m_cxSplitterGap);
    LayoutRowCol(m_pRowInfo, m_nRows, rectInside.Height(), m_cySplitterGap);
    for (int row = 0; row < m_nRows; ++row) {
        for (int col = 0; col < m_nCols; ++col) {
            CWnd* pPane = GetPane(row, col);
            if (pPane == nullptr)
                continue;
            int cx = m_pColInfo[static_cast<size_t>(col)].nCurSize;
            int cy = m_pRowInfo[static_cast<size_t>(row)].nCurSize;
            // A pane with no room is hidden rather than left at zero size over a bar.
            UINT nShow = cx > 0 && cy > 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
            pPane->SetWindowPos(nullptr, ColumnLeft(col), RowTop(row), cx, cy,
                SWP_NOZORDER | SWP_NOACTIVATE | nShow);
        }
    }
    LayoutScrollBars(rectInside);
    // The panes repaint themselves when they are moved; only the splitter's own bars and borders
    // are invalidated here.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}

void CSplitterWnd::LayoutScrollBars(const CRect& rectInside)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    // GetInsideRect took the border off the pane area; adding it back gives the edge where the
    // scroll bar strip begins.
    int xBars = rectInside.right + m_cxBorder;
    int yBars = rectInside.bottom + m_cyBorder;
    for (int row = 0; m_bHasVScroll && row < m_nRows; ++row) {
        CWnd* pBar = GetScrollBar(AFX_IDW_VSCROLL_FIRST + row);
        if (pBar == nullptr)
            continue;
        int cy = m_pRowInfo[static_cast<size_t>(row)].nCurSize;
        // Each bar spans its row with the borders above and below it, so it ends level with the
        // frame drawn round the pane.
        int top = RowTop(row) - m_cyBorder;
        int bottom = top + cy + 2 * m_cyBorder;
        // While another row can still be split off, the top of the strip belongs to the split box,
        // which HitTest and OnPaint put there. The first bar therefore starts below it, at 7
        // instead of 0.
        if (row == 0 && m_nRows < m_nMaxRows)
            top = std::max(top, rectClient.top + m_cySplitter);
        UINT nShow = cy > 0 && bottom > top ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
        pBar->SetWindowPos(nullptr, xBars, top, rectClient.right - xBars, std::max(0, bottom - top),
            SWP_NOZORDER | SWP_NOACTIVATE | nShow);
    }
    for (int col = 0; m_bHasHScroll && col < m_nCols; ++col) {
        CWnd* pBar = GetScrollBar(AFX_IDW_HSCROLL_FIRST + col);
        if (pBar == nullptr)
            continue;
        int cx = m_pColInfo[static_cast<size_t>(col)].nCurSize;
        int left = ColumnLeft(col) - m_cxBorder;
        int right = left + cx + 2 * m_cxBorder;
        // The left end of the strip is kept for the column split box in the same way.
        if (col == 0 && m_nCols < m_nMaxCols)
            left = std::max(left, rectClient.left + m_cxSplitter);
        UINT nShow = cx > 0 && right > left ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
        pBar->SetWindowPos(nullptr, left, yBars, std::max(0, right - left), rectClient.bottom - yBars,
            SWP_NOZORDER | SWP_NOACTIVATE | nShow);
    }
}

// Asks the frame for its active view, and takes the focus window only if there is none. If the
// result is not a pane of this splitter, null is returned and the row and column are set to -1.
CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CWnd* pView = nullptr;
    if (CFrameWnd* pFrame = GetParentFrame())
        pView = pFrame->GetActiveView();
    if (pView == nullptr)
        pView = CWnd::GetFocus();
    return IsChildPane(pView, pRow, pCol) ? pView : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    // A window that is passed in wins over the row and column, which then serve only the error
    // message.
    CWnd* pPane = pWnd != nullptr ? pWnd : GetPane(row, col);
    if (pPane == nullptr) {
        std::fprintf(stderr, "CSplitterWnd::SetActivePane: no pane (%d, %d)\n", row, col);
        return;
    }
    auto* pView = DYNAMIC_DOWNCAST(CView, pPane);
    CFrameWnd* pFrame = GetParentFrame();
    // A view is activated through the frame, so that the frame's active view, which GetActivePane
    // asks for first, follows along. Other windows just get the focus.
    if (pView != nullptr && pFrame != nullptr)
        pFrame->SetActiveView(pView);
    else
        pPane->SetFocus();
}

BOOL CSplitterWnd::CanActivateNext(BOOL)
{
    return m_nRows * m_nCols > 1 && GetActivePane() != nullptr;
}

void CSplitterWnd::ActivateNext(BOOL bPrev)
{
    int row = 0;
    int col = 0;
    if (GetActivePane(&row, &col) == nullptr)
        return;
    int nCount = m_nRows * m_nCols;
    int nIndex = row * m_nCols + col;
    for (int nStep = 1; nStep < nCount; ++nStep) {
        // Cells are counted row by row, and adding nCount - nStep walks backwards without going
        // negative. In a 2 x 2 grid with cell 1 active, the next is 2, at row 1 and column 0, and
        // the previous is (1 + 3) % 4 = 0. Missing and hidden panes are skipped.
        int nNext = (nIndex + (bPrev ? nCount - nStep : nStep)) % nCount;
        CWnd* pPane = GetPane(nNext / m_nCols, nNext % m_nCols);
        if (pPane != nullptr && pPane->IsWindowVisible()) {
            SetActivePane(nNext / m_nCols, nNext % m_nCols, pPane);
            return;
        }
    }
}

// Splits the last row at a client coordinate, not at a height. The new row is counted only after
// all its panes exist, so a failure can be undone without touching the old layout.
BOOL CSplitterWnd::SplitRow(int cyBefore)
{
    if ((GetStyle() & SPLS_DYNAMIC_SPLIT) == 0 || m_nRows >= m_nMaxRows) {
        std::fprintf(stderr, "CSplitterWnd::SplitRow: the splitter cannot take another row\n");
        return FALSE;
    }
    int rowNew = m_nRows;
    CRowColInfo& before = m_pRowInfo[static_cast<size_t>(rowNew - 1)];
    // With the row starting at 2 and 296 high, a split at 102 keeps 100 for the old row and leaves
    // 296 - 100 - 7 = 189 for the new one. Either part below its minimum refuses the split.
    int cyOld = cyBefore - RowTop(rowNew - 1);
    int cyNew = before.nCurSize - cyOld - m_cySplitterGap;
    if (cyOld < before.nMinSize || cyNew < m_pRowInfo[static_cast<size_t>(rowNew)].nMinSize) {
        std::fprintf(stderr, "CSplitterWnd::SplitRow: no room for two rows at %d\n", cyBefore);
        return FALSE;
    }
    if (m_bHasVScroll && !CreateScrollBarCtrl(SBS_VERT, AFX_IDW_VSCROLL_FIRST + rowNew))
        return FALSE;
    for (int col = 0; col < m_nCols; ++col) {
        CSize size(m_pColInfo[static_cast<size_t>(col)].nCurSize, cyNew);
        // The null context makes CreateView share the document of an existing view and send the
        // initial update itself.
        if (!CreateView(rowNew, col, m_pDynamicViewClass, size, nullptr)) {
            // Panes already made for this row are destroyed again, and then its scroll bar, so
            // that none of its IDs stays in use for a later attempt.
            for (int made = 0; made < col; ++made)
                GetPane(rowNew, made)->DestroyWindow();
            if (HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_VSCROLL_FIRST + rowNew))
                ::DestroyWindow(hBar);
            return FALSE;
        }
    }
    // RecalcLayout places rows by their ideal sizes, so both halves have to be recorded before it
    // runs.
    before.nIdealSize = cyOld;
    m_pRowInfo[static_cast<size_t>(rowNew)].nIdealSize = cyNew;
    ++m_nRows;
    RecalcLayout();
    return TRUE;
}

// Mirrors SplitRow for columns: cxBefore is a client coordinate, and the column is counted only
// once every row has its new pane.
BOOL CSplitterWnd::SplitColumn(int cxBefore)
{
    if ((GetStyle() & SPLS_DYNAMIC_SPLIT) == 0 || m_nCols >= m_nMaxCols) {
        std::fprintf(stderr, "CSplitterWnd::SplitColumn: the splitter cannot take another column\n");
        return FALSE;
    }
    int colNew = m_nCols;
    CRowColInfo& before = m_pColInfo[static_cast<size_t>(colNew - 1)];
    int cxOld = cxBefore - ColumnLeft(colNew - 1);
    int cxNew = before.nCurSize - cxOld - m_cxSplitterGap;
    if (cxOld < before.nMinSize || cxNew < m_pColInfo[static_cast<size_t>(colNew)].nMinSize) {
        std::fprintf(stderr, "CSplitterWnd::SplitColumn: no room for two columns at %d\n", cxBefore);
        return FALSE;
    }
    if (m_bHasHScroll && !CreateScrollBarCtrl(SBS_HORZ, AFX_IDW_HSCROLL_FIRST + colNew))
        return FALSE;
    for (int row = 0; row < m_nRows; ++row) {
        CSize size(cxNew, m_pRowInfo[static_cast<size_t>(row)].nCurSize);
        if (!CreateView(row, colNew, m_pDynamicViewClass, size, nullptr)) {
            // The panes made in the rows above the failed one are removed before the scroll bar.
            for (int made = 0; made < row; ++made)
                GetPane(made, colNew)->DestroyWindow();
            if (HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_HSCROLL_FIRST + colNew))
                ::DestroyWindow(hBar);
            return FALSE;
        }
    }
    before.nIdealSize = cxOld;
    m_pColInfo[static_cast<size_t>(colNew)].nIdealSize = cxNew;
    ++m_nCols;
    RecalcLayout();
    return TRUE;
}

// Removes a row in an order that matters: activation moves away first, then the panes and the
// scroll bar go, and only then do the later rows take over the freed IDs. At least one row has to
// remain.
void CSplitterWnd::DeleteRow(int rowDelete)
{
    if (m_nRows <= 1 || rowDelete < 0 || rowDelete >= m_nRows) {
        std::fprintf(stderr, "CSplitterWnd::DeleteRow: row %d cannot go\n", rowDelete);
        return;
    }
    int rowActive = 0;
    int colActive = 0;
    // The neighbour below takes over, or the first row if the last one goes, in the same column.
    // This happens while the old pane still exists, so the frame is not left with a destroyed
    // active view.
    if (GetActivePane(&rowActive, &colActive) != nullptr && rowActive == rowDelete)
        SetActivePane(rowDelete + 1 < m_nRows ? rowDelete + 1 : 0, colActive);
    for (int col = 0; col < m_nCols; ++col)
        DeleteView(rowDelete, col);
    if (HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_VSCROLL_FIRST + rowDelete))
        ::DestroyWindow(hBar);
    // Rows are renumbered upwards from the gap, so each new ID is already free. Deleting row 0 of
    // two changes the offset of the pane at row 1, column 0 from 16 to 0.
    for (int row = rowDelete + 1; row < m_nRows; ++row) {
        for (int col = 0; col < m_nCols; ++col) {
            if (CWnd* pPane = GetPane(row, col))
                pPane->SetDlgCtrlID(IdFromRowCol(row - 1, col));
        }
        if (CWnd* pBar = GetScrollBar(AFX_IDW_VSCROLL_FIRST + row))
            pBar->SetDlgCtrlID(AFX_IDW_VSCROLL_FIRST + row - 1);
    }
    // The record is moved to the end rather than dropped, which keeps the vector at the maximum
    // count. It keeps its minimum for the next split and loses its sizes.
    CRowColInfo freed = m_pRowInfo[static_cast<size_t>(rowDelete)];
    m_pRowInfo.erase(m_pRowInfo.begin() + rowDelete);
    m_pRowInfo.push_back(CRowColInfo{freed.nMinSize, 0, 0});
    --m_nRows;
    RecalcLayout();
}

// Follows the same order as DeleteRow, with panes and bars to the right moving one column left.
void CSplitterWnd::DeleteColumn(int colDelete)
{
    if (m_nCols <= 1 || colDelete < 0 || colDelete >= m_nCols) {
        std::fprintf(stderr, "CSplitterWnd::DeleteColumn: column %d cannot go\n", colDelete);
        return;
    }
    int rowActive = 0;
    int colActive = 0;
    if (GetActivePane(&rowActive, &colActive) != nullptr && colActive == colDelete)
        SetActivePane(rowActive, colDelete + 1 < m_nCols ? colDelete + 1 : 0);
    for (int row = 0; row < m_nRows; ++row)
        DeleteView(row, colDelete);
    if (HWND hBar = ::GetDlgItem(m_hWnd, AFX_IDW_HSCROLL_FIRST + colDelete))
        ::DestroyWindow(hBar);
    for (int col = colDelete + 1; col < m_nCols; ++col) {
        for (int row = 0; row < m_nRows; ++row) {
            if (CWnd* pPane = GetPane(row, col))
                pPane->SetDlgCtrlID(IdFromRowCol(row, col - 1));
        }
        if (CWnd* pBar = GetScrollBar(AFX_IDW_HSCROLL_FIRST + col))
            pBar->SetDlgCtrlID(AFX_IDW_HSCROLL_FIRST + col - 1);
    }
    // The vector keeps its full length here too, since SplitColumn reads the record after the last
    // current column.
    CRowColInfo freed = m_pColInfo[static_cast<size_t>(colDelete)];
    m_pColInfo.erase(m_pColInfo.begin() + colDelete);
    m_pColInfo.push_back(CRowColInfo{freed.nMinSize, 0, 0});
    --m_nCols;
    RecalcLayout();
}

void CSplitterWnd::DeleteView(int row, int col)
{
    CWnd* pPane = GetPane(row, col);
    if (pPane == nullptr)
        return;
    // This catches a pane that is still active here, for example when DeleteView is called
    // directly and not through DeleteRow or DeleteColumn.
    if (GetActivePane() == pPane)
        ActivateNext(FALSE);
    // Views delete themselves with their window.
    pPane->DestroyWindow();
}

// Picks what the arrow keys will move: existing bars first, at their crossing if there are both
// kinds, otherwise the split boxes that the maximum grid allows. FALSE means that there is nothing
// to move or that tracking did not start.
BOOL CSplitterWnd::DoKeyboardSplit()
{
    int ht = noHit;
    if (m_nRows > 1 && m_nCols > 1)
        ht = splitterIntersection1;
    else if (m_nRows > 1)
        ht = vSplitterBar1;
    else if (m_nCols > 1)
        ht = hSplitterBar1;
    else if (m_nMaxRows > 1 && m_nMaxCols > 1)
        ht = bothSplitterBox;
    else if (m_nMaxRows > 1)
        ht = vSplitterBox;
    else if (m_nMaxCols > 1)
        ht = hSplitterBox;
    else
        return FALSE;
    StartTracking(ht);
    if (!m_bTracking)
        return FALSE;
    // OnMouseMove ignores the mouse while this is set, so a stray movement does not pull the
    // tracker away from where the keys put it.
    m_bKeyboardTracking = TRUE;
    return TRUE;
}

int CSplitterWnd::HitTest(CPoint pt) const
{
    CRect rectClient;
    GetClientRect(&rectClient);
    if (!rectClient.PtInRect(pt))
        return noHit;
    CRect rectInside;
    GetInsideRect(rectInside);
    CRect rectPanes = rectInside;
    rectPanes.InflateRect(m_cxBorder, m_cyBorder);
    // The split boxes lie in the scroll bar strips, outside the pane area, so they are tested
    // before points outside that area are turned away.
    if (m_bHasVScroll && m_nRows < m_nMaxRows
        && CRect(rectPanes.right, rectClient.top, rectClient.right, rectClient.top + m_cySplitter).PtInRect(pt))
        return vSplitterBox;
    if (m_bHasHScroll && m_nCols < m_nMaxCols
        && CRect(rectClient.left, rectPanes.bottom, rectClient.left + m_cxSplitter, rectClient.bottom).PtInRect(pt))
        return hSplitterBox;
    if (!rectPanes.PtInRect(pt))
        return noHit;
    int rowBar = -1;
    for (int row = 0; row < m_nRows - 1 && rowBar < 0; ++row) {
        int y = RowTop(row) + m_pRowInfo[static_cast<size_t>(row)].nCurSize;
        // The whole gap counts as the bar, including the parts where pane borders are painted.
        if (pt.y >= y && pt.y < y + m_cySplitterGap)
            rowBar = row;
    }
    int colBar = -1;
    for (int col = 0; col < m_nCols - 1 && colBar < 0; ++col) {
        int x = ColumnLeft(col) + m_pColInfo[static_cast<size_t>(col)].nCurSize;
        if (pt.x >= x && pt.x < x + m_cxSplitterGap)
            colBar = col;
    }
    // Both indexes are packed into one value with a step of 15: row bar 1 and column bar 2 give
    // 301 + 15 + 2 = 318. StartTracking and StopTracking unpack it with the same 15.
    if (rowBar >= 0 && colBar >= 0)
        return splitterIntersection1 + rowBar * 15 + colBar;
    if (rowBar >= 0)
        return vSplitterBar1 + rowBar;
    if (colBar >= 0)
        return hSplitterBar1 + colBar;
    return noHit;
}

// Gives the rectangle where a tracker starts and, as a side effect, sets m_rectLimit, which
// MoveTracker needs. A value that stands for two trackers gives an empty rectangle, so callers ask
// for each part separately.
void CSplitterWnd::GetHitRect(int ht, CRect& rect)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectInside;
    GetInsideRect(rectInside);
    m_rectLimit = rectInside;
    if (ht == vSplitterBox) {
        rect.SetRect(rectInside.left, rectClient.top, rectInside.right, rectClient.top + m_cySplitterGap);
    } else if (ht == hSplitterBox) {
        rect.SetRect(rectClient.left, rectInside.top, rectClient.left + m_cxSplitterGap, rectInside.bottom);
    } else if (IsRowBar(ht)) {
        int row = ht - vSplitterBar1;
        int y = RowTop(row) + m_pRowInfo[static_cast<size_t>(row)].nCurSize;
        rect.SetRect(rectInside.left, y, rectInside.right, y + m_cySplitterGap);
    } else if (IsColumnBar(ht)) {
        int col = ht - hSplitterBar1;
        int x = ColumnLeft(col) + m_pColInfo[static_cast<size_t>(col)].nCurSize;
        rect.SetRect(x, rectInside.top, x + m_cxSplitterGap, rectInside.bottom);
    } else {
        rect.SetRectEmpty();
    }
}

void CSplitterWnd::StartTracking(int ht)
{
    if (ht == noHit || m_bTracking)
        return;
    m_bTracking2 = FALSE;
    m_ptTrackOffset = CPoint(0, 0);
    if (IsIntersection(ht)) {
        // For 318 the index is 17, so the row bar is 17 / 15 = 1 and the column bar 17 % 15 = 2.
        int nIndex = ht - splitterIntersection1;
        GetHitRect(vSplitterBar1 + nIndex / 15, m_rectTracker);
        GetHitRect(hSplitterBar1 + nIndex % 15, m_rectTracker2);
        m_bTracking2 = TRUE;
    } else if (ht == bothSplitterBox) {
        GetHitRect(vSplitterBox, m_rectTracker);
        GetHitRect(hSplitterBox, m_rectTracker2);
        // The rectangles of the boxes start at the client edge; for a split in both directions
        // they are moved to the middle, where the two trackers cross.
        m_rectTracker.OffsetRect(0, m_rectLimit.top + m_rectLimit.Height() / 2 - m_rectTracker.top);
        m_rectTracker2.OffsetRect(m_rectLimit.left + m_rectLimit.Width() / 2 - m_rectTracker2.left, 0);
        m_bTracking2 = TRUE;
    } else {
        GetHitRect(ht, m_rectTracker);
    }
    // The active view hears the frame go inactive before the splitter takes its focus.
    CFrameWnd* pFrame = GetParentFrame();
    if (auto* pView = DYNAMIC_DOWNCAST(CView, GetActivePane()); pView != nullptr && pFrame != nullptr)
        pView->OnActivateFrame(WA_INACTIVE, pFrame);
    // Must be read before SetFocus; StopTracking returns the focus here if no pane is active.
    m_hWndFocusBefore = ::GetFocus();
    SetCapture();
    SetFocus();
    // Paints still pending would draw over the tracker and spoil its erasing.
    RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Set only now, so a capture message raised by the calls above does not find a drag to cancel.
    m_bTracking = TRUE;
    m_htTrack = ht;
    OnInvertTracker(m_rectTracker);
    if (m_bTracking2)
        OnInvertTracker(m_rectTracker2);
    SetSplitCursor(ht);
}

void CSplitterWnd::MoveTracker(CPoint pt)
{
    pt.Offset(m_ptTrackOffset);
    CRect& rectRows = m_rectTracker;
    // With a single tracker both names refer to the same rectangle; with two, the first moves only
    // up and down and the second only sideways.
    CRect& rectCols = m_bTracking2 ? m_rectTracker2 : m_rectTracker;
    if (TracksRows(m_htTrack)) {
        // The tracker's whole thickness stays inside the limit. The upper bound is raised to the
        // lower one when the area is thinner than the tracker, as std::clamp requires.
        int top = std::clamp(static_cast<int>(pt.y), static_cast<int>(m_rectLimit.top),
            std::max(static_cast<int>(m_rectLimit.top), static_cast<int>(m_rectLimit.bottom - rectRows.Height())));
        if (top != rectRows.top) {
            // Inverting the old place erases the tracker and inverting the new one draws it, so
            // the rectangle may change only between the two calls.
            OnInvertTracker(rectRows);
            rectRows.OffsetRect(0, top - rectRows.top);
            OnInvertTracker(rectRows);
        }
    }
    if (TracksColumns(m_htTrack)) {
        int left = std::clamp(static_cast<int>(pt.x), static_cast<int>(m_rectLimit.left),
            std::max(static_cast<int>(m_rectLimit.left), static_cast<int>(m_rectLimit.right - rectCols.Width())));
        if (left != rectCols.left) {
            OnInvertTracker(rectCols);
            rectCols.OffsetRect(left - rectCols.left, 0);
            OnInvertTracker(rectCols);
        }
    }
}

void CSplitterWnd::StopTracking(BOOL bAccept)
{
    if (!m_bTracking)
        return;
    // Cleared first: giving up the capture below comes back here as a lost capture.
    m_bTracking = FALSE;
    m_bKeyboardTracking = FALSE;
    // The second inversion restores the screen, and it has to come before any layout change moves
    // the pixels underneath.
    OnInvertTracker(m_rectTracker);
    if (m_bTracking2)
        OnInvertTracker(m_rectTracker2);
    m_bTracking2 = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    HWND hWndFocus = m_hWndFocusBefore;
    m_hWndFocusBefore = nullptr;
    // The active pane gets the focus back even if another window had it before the drag.
    CWnd* pActive = GetActivePane();
    if (pActive != nullptr)
        pActive->SetFocus();
    else if (hWndFocus != nullptr && hWndFocus != m_hWnd && ::IsWindow(hWndFocus))
        ::SetFocus(hWndFocus);
    if (!bAccept)
        return;
    int ht = m_htTrack;
    // A box released without having been moved still has its tracker at the client edge. That is
    // above the first row, 0 - 2 = -2, so SplitRow finds it below the minimum and refuses.
    if (ht == vSplitterBox) {
        SplitRow(m_rectTracker.top);
    } else if (ht == hSplitterBox) {
        SplitColumn(m_rectTracker.left);
    } else if (ht == bothSplitterBox) {
        SplitRow(m_rectTracker.top);
        SplitColumn(m_rectTracker2.left);
    } else if (IsRowBar(ht)) {
        TrackRowSize(m_rectTracker.top, ht - vSplitterBar1);
    } else if (IsColumnBar(ht)) {
        TrackColumnSize(m_rectTracker.left, ht - hSplitterBar1);
    } else if (IsIntersection(ht)) {
        int nIndex = ht - splitterIntersection1;
        TrackColumnSize(m_rectTracker2.left, nIndex % 15);
        TrackRowSize(m_rectTracker.top, nIndex / 15);
    }
    // Resizing only records an ideal size when no row or column is deleted, so the layout is run
    // here to apply it.
    RecalcLayout();
}

void CSplitterWnd::TrackRowSize(int y, int row)
{
    if (row < 0 || row + 1 >= m_nRows)
        return;
    // DeleteRow shifts the records in the vector, so neither reference may be used after it has
    // been called.
    CRowColInfo& info = m_pRowInfo[static_cast<size_t>(row)];
    const CRowColInfo& next = m_pRowInfo[static_cast<size_t>(row + 1)];
    // The tracker's top edge is where the row ends, so the distance from the row's top is its new
    // height.
    int cyIdeal = y - RowTop(row);
    info.nIdealSize = cyIdeal;
    if (cyIdeal < info.nMinSize) {
        // Dragged below its minimum the row goes: away in a dynamic splitter, hidden in a static one.
        info.nIdealSize = 0;
        if ((GetStyle() & SPLS_DYNAMIC_SPLIT) != 0)
            DeleteRow(row);
    } else if (info.nCurSize + next.nCurSize < cyIdeal + next.nMinSize) {
        if ((GetStyle() & SPLS_DYNAMIC_SPLIT) != 0)
            DeleteRow(row + 1);
    }
}

// Works like TrackRowSize: x is the tracker's left edge, and DeleteColumn makes both references
// below unusable.
void CSplitterWnd::TrackColumnSize(int x, int col)
{
    if (col < 0 || col + 1 >= m_nCols)
        return;
    CRowColInfo& info = m_pColInfo[static_cast<size_t>(col)];
    const CRowColInfo& next = m_pColInfo[static_cast<size_t>(col + 1)];
    int cxIdeal = x - ColumnLeft(col);
    info.nIdealSize = cxIdeal;
    if (cxIdeal < info.nMinSize) {
        info.nIdealSize = 0;
        if ((GetStyle() & SPLS_DYNAMIC_SPLIT) != 0)
            DeleteColumn(col);
    } else if (info.nCurSize + next.nCurSize < cxIdeal + next.nMinSize) {
        if ((GetStyle() & SPLS_DYNAMIC_SPLIT) != 0)
            DeleteColumn(col + 1);
    }
}

void CSplitterWnd::SetSplitCursor(int ht)
{
    LPCTSTR lpszCursor = IDC_ARROW;
    // Tested first because TracksRows is also true for crossings and for the double box, which
    // would otherwise get the up-and-down cursor.
    if (ht == bothSplitterBox || IsIntersection(ht))
        lpszCursor = IDC_SIZEALL;
    else if (TracksRows(ht))
        lpszCursor = IDC_SIZENS;
    else if (TracksColumns(ht))
        lpszCursor = IDC_SIZEWE;
    ::SetCursor(::LoadCursor(nullptr, lpszCursor));
}

// Both raster operations undo themselves when repeated on the same pixels, so one method draws and
// erases the tracker. Overlapping trackers work as well, since the order of the inversions does
// not matter.
void CSplitterWnd::OnInvertTracker(const CRect& rect)
{
    if (rect.IsRectEmpty() || m_hWnd == nullptr)
        return;
    CDC* pDC = GetDC();
    if (pDC == nullptr)
        return;
    HBRUSH hBrush = CreateHalftoneBrush();
    HGDIOBJ hOldBrush = hBrush != nullptr ? ::SelectObject(pDC->m_hDC, hBrush) : nullptr;
    ::PatBlt(pDC->m_hDC, rect.left, rect.top, rect.Width(), rect.Height(), hBrush != nullptr ? PATINVERT : DSTINVERT);
    // The brush is taken out of the DC before it is deleted, because GDI objects must not be
    // deleted while selected.
    if (hOldBrush != nullptr)
        ::SelectObject(pDC->m_hDC, hOldBrush);
    if (hBrush != nullptr)
        ::DeleteObject(hBrush);
    ReleaseDC(pDC);
}

// Paints one part of the splitter. Without a DC it only invalidates the rectangle, and the drawing
// follows from OnPaint. A border is just two nested frames, one pixel each, and returns before the
// fill; the other kinds end with a solid face.
void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rectArg)
{
    if (pDC == nullptr) {
        RedrawWindow(&rectArg, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
        return;
    }
    CRect rect = rectArg;
    switch (nType) {
    case splitBorder:
        // The sunken edge a view would draw round itself.
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_WINDOWFRAME), ::GetSysColor(COLOR_BTNFACE));
        return;
    case splitBox:
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_WINDOWFRAME));
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        rect.DeflateRect(1, 1);
        break;
    case splitBar:
    case splitIntersection:
        break;
    }
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
}

// Despite their names, cxInside and cyInside are the right and bottom coordinates of the inside
// area, as OnPaint passes them. Bars come first, then their crossings, and the pane borders last,
// because each border covers the outer 2 pixels of the neighbouring bars.
void CSplitterWnd::DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    int right = cxInside + m_cxBorder;
    int bottom = cyInside + m_cyBorder;
    for (int row = 0; row < m_nRows - 1; ++row) {
        int y = RowTop(row) + m_pRowInfo[static_cast<size_t>(row)].nCurSize;
        OnDrawSplitter(pDC, splitBar, CRect(rectClient.left, y, right, y + m_cySplitterGap));
    }
    for (int col = 0; col < m_nCols - 1; ++col) {
        int x = ColumnLeft(col) + m_pColInfo[static_cast<size_t>(col)].nCurSize;
        OnDrawSplitter(pDC, splitBar, CRect(x, rectClient.top, x + m_cxSplitterGap, bottom));
    }
    for (int row = 0; row < m_nRows - 1; ++row) {
        int y = RowTop(row) + m_pRowInfo[static_cast<size_t>(row)].nCurSize;
        for (int col = 0; col < m_nCols - 1; ++col) {
            int x = ColumnLeft(col) + m_pColInfo[static_cast<size_t>(col)].nCurSize;
            OnDrawSplitter(pDC, splitIntersection, CRect(x, y, x + m_cxSplitterGap, y + m_cySplitterGap));
        }
    }
    for (int row = 0; row < m_nRows; ++row) {
        for (int col = 0; col < m_nCols; ++col) {
            int cx = m_pColInfo[static_cast<size_t>(col)].nCurSize;
            int cy = m_pRowInfo[static_cast<size_t>(row)].nCurSize;
            CRect rect(ColumnLeft(col), RowTop(row), ColumnLeft(col) + cx, RowTop(row) + cy);
            rect.InflateRect(m_cxBorder, m_cyBorder);
            // A hidden pane leaves only its border's room, filled like a bar.
            OnDrawSplitter(pDC, cx > 0 && cy > 0 ? splitBorder : splitBar, rect);
        }
    }
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    CRect rectInside;
    GetInsideRect(rectInside);
    int right = rectInside.right + m_cxBorder;
    int bottom = rectInside.bottom + m_cyBorder;
    // A box is drawn only while another row can be added, the same condition under which HitTest
    // reports it and LayoutScrollBars leaves room for it.
    if (m_bHasVScroll && m_nRows < m_nMaxRows)
        OnDrawSplitter(&dc, splitBox, CRect(right, rectClient.top, rectClient.right, rectClient.top + m_cySplitter));
    if (m_bHasHScroll && m_nCols < m_nMaxCols)
        OnDrawSplitter(&dc, splitBox, CRect(rectClient.left, bottom, rectClient.left + m_cxSplitter, rectClient.bottom));
    // With both strips present, no scroll bar covers the corner where they meet, so it is filled
    // here.
    if (m_bHasVScroll && m_bHasHScroll)
        dc.FillSolidRect(CRect(right, bottom, rectClient.right, rectClient.bottom), ::GetSysColor(COLOR_BTNFACE));
    DrawAllSplitBars(&dc, rectInside.right, rectInside.bottom);
}

// TRUE reports the background as done, so nothing is cleared before OnPaint fills the bars, which
// avoids flicker.
BOOL CSplitterWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last layout instead of having its panes hidden.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout();
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == this && nHitTest == HTCLIENT) {
        // During a drag the cursor set by StartTracking stays, even when the mouse is not over a
        // bar. TRUE keeps the class's arrow from replacing it.
        if (!m_bTracking) {
            CPoint pt;
            ::GetCursorPos(&pt);
            ScreenToClient(&pt);
            SetSplitCursor(HitTest(pt));
        }
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    // If the capture has gone elsewhere, the drag is given up; the same movement then falls
    // through to the normal cursor update.
    if (m_bTracking && ::GetCapture() != m_hWnd)
        StopTracking(FALSE);
    if (m_bTracking) {
        if (!m_bKeyboardTracking)
            MoveTracker(point);
    } else {
        SetSplitCursor(HitTest(point));
    }
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    if (m_bTracking)
        return;
    int ht = HitTest(point);
    // Sets the tracker rectangles and resets the offset, so the offset below can be worked out
    // only after it. A miss starts nothing.
    StartTracking(ht);
    if (!m_bTracking)
        return;
    // The tracker keeps where it was grabbed under the mouse.
    const CRect& rectCols = m_bTracking2 ? m_rectTracker2 : m_rectTracker;
    // A bar with its top at 102 that is grabbed at 105 gets an offset of -3, so moving the mouse
    // to 150 puts the top at 147. An axis that is not tracked keeps 0.
    m_ptTrackOffset = CPoint(TracksColumns(ht) ? rectCols.left - point.x : 0,
        TracksRows(ht) ? m_rectTracker.top - point.y : 0);
}

// StopTracking does nothing without a drag, so a release that follows a miss has no effect.
void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    StopTracking(TRUE);
}

// Arrives only because CreateCommon registers the window class with CS_DBLCLKS. A drag still in
// progress is cancelled before the split.
void CSplitterWnd::OnLButtonDblClk(UINT, CPoint point)
{
    int ht = HitTest(point);
    StopTracking(FALSE);
    if ((GetStyle() & SPLS_DYNAMIC_SPLIT) == 0)
        return;
    // A double click on a split box splits in the middle.
    CRect rectInside;
    GetInsideRect(rectInside);
    // For an inside area from 2 with a height of 296, this is 2 + (296 - 7) / 2 = 146, which
    // leaves rows of 144 and 145.
    if (ht == vSplitterBox)
        SplitRow(rectInside.top + (rectInside.Height() - m_cySplitterGap) / 2);
    else if (ht == hSplitterBox)
        SplitColumn(rectInside.left + (rectInside.Width() - m_cxSplitterGap) / 2);
}

void CSplitterWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bTracking) {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // The arrows move the tracker from where it stands, by one pixel with Ctrl.
    int nStep = ::GetKeyState(VK_CONTROL) < 0 ? 1 : 16;
    // With two trackers the column position comes from the second one and the row position always
    // from the first. A direction that is not being tracked is ignored by MoveTracker.
    CPoint pt((m_bTracking2 ? m_rectTracker2 : m_rectTracker).left, m_rectTracker.top);
    switch (nChar) {
    case VK_ESCAPE:
        StopTracking(FALSE);
        return;
    case VK_RETURN:
        StopTracking(TRUE);
        return;
    case VK_LEFT:
        pt.x -= nStep;
        break;
    case VK_RIGHT:
        pt.x += nStep;
        break;
    case VK_UP:
        pt.y -= nStep;
        break;
    case VK_DOWN:
        pt.y += nStep;
        break;
    default:
        return;
    }
    // MoveTracker adds the grab offset, so it is taken off here; otherwise keys pressed during a
    // mouse drag would shift the tracker by that offset as well.
    MoveTracker(CPoint(pt.x - m_ptTrackOffset.x, pt.y - m_ptTrackOffset.y));
}

// The system asks for modes such as a drag to end, so the tracker is erased without applying it
// and the message then gets its default handling.
void CSplitterWnd::OnCancelMode()
{
    StopTracking(FALSE);
    Default();
}

void CSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    // Another window taking the capture cancels the drag. When StopTracking itself releases the
    // capture, the flag is already clear and this does nothing.
    if (m_bTracking && pWnd != this)
        StopTracking(FALSE);
}

void CSplitterWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    HWND hBar = pScrollBar != nullptr ? pScrollBar->m_hWnd : nullptr;
    // The column comes from the bar's ID, so the IDs must stay in step with the columns, as
    // DeleteColumn keeps them. Messages without a bar, or from a bar that is not one of this
    // splitter's, go to the base class.
    int col = hBar != nullptr ? ::GetDlgCtrlID(hBar) - AFX_IDW_HSCROLL_FIRST : -1;
    if (hBar == nullptr || ::GetParent(hBar) != m_hWnd || col < 0 || col >= m_nCols) {
        CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    // A shared bar scrolls every pane of its column.
    for (int row = 0; row < m_nRows; ++row) {
        if (CWnd* pPane = GetPane(row, col))
            pPane->SendMessage(WM_HSCROLL, MAKELONG(nSBCode, nPos), reinterpret_cast<LPARAM>(hBar));
    }
}

// The row counterpart of OnHScroll: a shared vertical bar drives the panes side by side in its
// row, and each pane receives the bar's handle with the message.
void CSplitterWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    HWND hBar = pScrollBar != nullptr ? pScrollBar->m_hWnd : nullptr;
    int row = hBar != nullptr ? ::GetDlgCtrlID(hBar) - AFX_IDW_VSCROLL_FIRST : -1;
    if (hBar == nullptr || ::GetParent(hBar) != m_hWnd || row < 0 || row >= m_nRows) {
        CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    for (int col = 0; col < m_nCols; ++col) {
        if (CWnd* pPane = GetPane(row, col))
            pPane->SendMessage(WM_VSCROLL, MAKELONG(nSBCode, nPos), reinterpret_cast<LPARAM>(hBar));
    }
}

// The base class gets the first chance. What it leaves is passed to the parent and reported as
// handled, whatever the parent answers.
BOOL CSplitterWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // What the panes tell their parent is meant for the window that holds the splitter.
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return FALSE;
    pParent->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

// Forwards like OnCommand, but also hands the parent's answer back through pResult, since the
// sender of a notification may act on the returned value.
BOOL CSplitterWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return FALSE;
    *pResult = pParent->SendMessage(WM_NOTIFY, wParam, lParam);
    return TRUE;
}
