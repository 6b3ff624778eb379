// The base of the terminal's scrolling one-line bars: a row of items moving
// right to left and repeating end to end, stepped by its own poster thread
// every 20 ms. The bar owns its items, the scroll position, painting, mouse
// dragging, hover, tool tips and menus; the concrete bars supply the items,
// fonts, cursors and background.
#pragma once

#include "base/TimerThread.h"
#include "panes/index/MarqueeData.h"
#include "panes/index/MarqueeItem.h"
#include "platform/mfc.h"

#include <new>

#define WM_MARQUEE_TICK 0x403
#define MARQUEE_ROWS 9

class CMarqueeWnd : public CWnd {
public:
    CMarqueeWnd();
    ~CMarqueeWnd() override;

    // A visible child at (0, 0, 1, 1); the ticks start at once but do
    // nothing until the run state is 1.
    BOOL Create(CWnd* pParent, UINT nID);
    void SetRunState(int nState) { m_nRunState = nState; }
    int GetRunState() const { return m_nRunState; }
    // Suspends or resumes the poster only on a change, so they stay paired.
    void Pause(BOOL bPause);
    BOOL IsPaused() const { return m_bPaused; }
    BOOL SetHold(BOOL bHold);
    BOOL GetHold() const { return m_bHold; }
    void ClearAll();
    void Print(CDC* pDC);
    // row * 10000 + index * 10 + part; 0 for no item.
    int HitTest(CPoint pt);
    // T: the content's period, at least 1.
    int GetTotalWidth() const;
    int GetTopMargin();
    int GetMaxItemHeight() const;
    void ScrollBy(int nOld, int nNew);
    void DrawAll(CDC* pDC);
    int SetSpeed(int nSpeed) { return m_data.SetSpeed(nSpeed); }
    CMarqueeData& GetData() { return m_data; }
    int GetOffset() const { return m_nOffset; }
    int GetHoverCode() const { return m_nHoverCode; }
    BOOL IsReady() const { return m_bReady; }
    const CMarqueeItemArray& GetRow(int nRow) const { return m_arRows[nRow]; }

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    virtual void RefillItems();
    virtual void CopyItems(CMarqueeItemArray& dst, const CMarqueeItemArray& src);
    virtual void DeleteItems(CMarqueeItemArray& arr);
    virtual BOOL CreateItems(CMarqueeItemArray& arr, int nCount);
    virtual BOOL InitItems(CMarqueeItemArray& arr);
    virtual void MeasureRow(int nRow);
    virtual void OnBarContextMenu(CWnd* pWnd, int x, int y);
    virtual CFont* GetFont(int nType);
    virtual CFontRef* GetFontRef(int nType);
    virtual HCURSOR LoadCursor(UINT nID);
    virtual void DrawRows(CDC* pDC, const CRect& rcClip, int xStart);
    virtual void DrawBackground(CDC* pDC);
    virtual void TrimItems(CMarqueeItemArray& arr);
    virtual void AppendItems(CMarqueeItemArray& arr);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The row made anew of nCount items of the bar's own kind.
    template <class TItem> BOOL MakeItems(CMarqueeItemArray& arr, int nCount)
    {
        DeleteItems(arr);
        arr.RemoveAll();
        for (int i = 0; i < nCount; ++i) {
            auto* pItem = new (std::nothrow) TItem;
            if (pItem == NULL) {
                DeleteItems(arr);
                arr.RemoveAll();
                return FALSE;
            }
            arr.Add(pItem);
        }
        return TRUE;
    }

    void TimerStep();
    void StartContent(int nClientWidth);
    // A drag's move to x: bounded while the content enters, else circular.
    void DragTo(int x, BOOL bWrapOnly);
    void EndPress(BOOL bReadHover);
    void DrawContent(CDC* pDC, const CRect& rcArea);
    int GetClientWidth() const;

    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnCancelMode();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnToolTipNotify(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnTick(WPARAM wParam, LPARAM lParam);
    afx_msg void OnMouseLeave();
    DECLARE_MESSAGE_MAP()

    CMarqueeItemArray m_arRows[MARQUEE_ROWS];
    int m_nRowWidth[MARQUEE_ROWS];
    CMarqueeData m_data;
    CTimerThread m_timer;
    int m_nRowCount;
    int m_nOffset;
    int m_nHoverCode;
    int m_nPressCode;
    BOOL m_bDragging;
    BOOL m_bHold;
    HCURSOR m_hItemCursor;
    HCURSOR m_hBarCursor;
    CPoint m_ptDrag;
    BOOL m_bReady;
    int m_nRunState;
    BOOL m_bPaused;
    int m_nTick;
};
