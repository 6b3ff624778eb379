// The split window: a grid of panes (views or any windows) divided by
// splitter bars the user drags. A static one has a fixed grid made by its
// owner; a dynamic one starts with one view and splits into up to its maximum
// of rows and columns from the split boxes, making new views of the first
// view's class on the same document.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Size.h"
#include "platform/mfc/Wnd.h"

#include <vector>

class CCreateContext;
class CFrameWnd;
class CScrollBar;

#define SPLS_DYNAMIC_SPLIT 0x0100L
#define SPLS_INVERT_TRACKER 0x0200L

// Shared scroll bars of a dynamic splitter: one per column and one per row.
#define AFX_IDW_HSCROLL_FIRST 0xEA00
#define AFX_IDW_VSCROLL_FIRST 0xEA10

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // A dynamic splitter whose first pane is the context's view; later panes
    // are views of that class, at least sizeMin large.
    virtual BOOL Create(CWnd* pParentWnd, int nMaxRows, int nMaxCols, SIZE sizeMin, CCreateContext* pContext,
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | SPLS_DYNAMIC_SPLIT,
        UINT nID = AFX_IDW_PANE_FIRST);
    // A fixed grid of nRows x nCols panes (at most 16 each), each to be made with CreateView.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
        UINT nID = AFX_IDW_PANE_FIRST);
    // Makes pane (row, col) of the class, asking sizeInit as its column's and
    // row's ideal size. Without a context the new view shares the active
    // view's document and hears its initial update at once.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    // The current size and the minimum; an ideal below the minimum hides the row or column.
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    // WS_HSCROLL and WS_VSCROLL: the shared scroll bars shown.
    DWORD GetScrollStyle() const;
    void SetScrollStyle(DWORD dwStyle);

    CWnd* GetPane(int row, int col) const;
    // Whether pWnd is one of this splitter's own panes, and where.
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    int IdFromRowCol(int row, int col) const;
    // Sizes the rows and columns to the window and moves the panes and bars there.
    virtual void RecalcLayout();

    // The frame's active view when it is a pane of this splitter (else the focus, if one).
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);
    virtual BOOL CanActivateNext(BOOL bPrev = FALSE);
    virtual void ActivateNext(BOOL bPrev = FALSE);

    // Dynamic splitters only. cyBefore and cxBefore are where the new bar
    // goes, in client coordinates; FALSE when the panes would be too small.
    virtual BOOL SplitRow(int cyBefore);
    virtual BOOL SplitColumn(int cxBefore);
    virtual void DeleteRow(int rowDelete);
    virtual void DeleteColumn(int colDelete);
    virtual void DeleteView(int row, int col);
    // Starts tracking from the keyboard: the arrows move, Enter sizes, Escape cancels.
    virtual BOOL DoKeyboardSplit();

    // TRUE from a press on a bar or split box until the tracking ends.
    BOOL IsTracking() const { return m_bTracking; }

    enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };
    // Draws one part; with no DC, invalidates it instead.
    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);
    // Inverts the rectangle on the client DC: drawn twice, the pixels are as they were.
    virtual void OnInvertTracker(const CRect& rect);

    struct CRowColInfo {
        int nMinSize;
        int nIdealSize;
        int nCurSize;
    };

protected:
    enum HitTestValue {
        noHit = 0,
        vSplitterBox = 1,
        hSplitterBox = 2,
        bothSplitterBox = 3,
        vSplitterBar1 = 101,
        vSplitterBar15 = 115,
        hSplitterBar1 = 201,
        hSplitterBar15 = 215,
        splitterIntersection1 = 301,
        splitterIntersection225 = 525
    };

    virtual BOOL CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID);
    virtual BOOL CreateScrollBarCtrl(DWORD dwStyle, UINT nID);
    virtual int HitTest(CPoint pt) const;
    // The client area less the shared scroll bars and the outer border: where panes go.
    virtual void GetInsideRect(CRect& rect) const;
    // The tracker of a hit, its start; sets the limit tracking keeps it in.
    virtual void GetHitRect(int ht, CRect& rect);
    // A bar released at y (x): the row (column) above (left of) it takes the size up to there.
    virtual void TrackRowSize(int y, int row);
    virtual void TrackColumnSize(int x, int col);
    virtual void StartTracking(int ht);
    virtual void StopTracking(BOOL bAccept);
    virtual void SetSplitCursor(int ht);
    void DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside);
    CFrameWnd* GetParentFrame() const;
    CWnd* GetScrollBar(UINT nID) const;
    // The tracker follows pt (client coordinates), kept inside the limit.
    void MoveTracker(CPoint pt);

    CRuntimeClass* m_pDynamicViewClass;
    int m_nMaxRows;
    int m_nMaxCols;
    int m_nRows;
    int m_nCols;
    BOOL m_bHasHScroll;
    BOOL m_bHasVScroll;
    std::vector<CRowColInfo> m_pColInfo;
    std::vector<CRowColInfo> m_pRowInfo;

    // Sizes: a bar, the gap between two panes (a bar and the panes' borders), a pane's border.
    int m_cxSplitter;
    int m_cySplitter;
    int m_cxSplitterGap;
    int m_cySplitterGap;
    int m_cxBorder;
    int m_cyBorder;

    BOOL m_bTracking;
    BOOL m_bTracking2;
    // From the mouse to the tracker's top left, kept while dragging.
    CPoint m_ptTrackOffset;
    CRect m_rectLimit;
    CRect m_rectTracker;
    CRect m_rectTracker2;
    int m_htTrack;
    // Tracking from the keyboard: the mouse does not move the tracker.
    BOOL m_bKeyboardTracking;
    // The focus before tracking took it, given back after.
    HWND m_hWndFocusBefore;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    DECLARE_MESSAGE_MAP()

private:
    // The top of row and the left of col in client coordinates.
    int RowTop(int row) const;
    int ColumnLeft(int col) const;
    void LayoutScrollBars(const CRect& rectInside);
};
