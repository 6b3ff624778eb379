// The window that fills the news bar: the bar's headline list and, when the
// headlines do not all fit, a flat scroll bar at its right.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "panes/news/NewsBarTitleListWnd.h"
#include "platform/mfc/ToolTipCtrl.h"

// Forward declarations are enough for the pointers returned below, and NewsBarWnd.h includes this
// header, so including it here would form a cycle.
class CNewsBarWnd;
class CNewsList;

// CNewsBarWnd holds this window by value, creates it in its own OnCreate and passes size, font and
// colour changes on to it.
class CNewsBarTitleWnd : public CWnd {
    DECLARE_DYNCREATE(CNewsBarTitleWnd)
public:
    CNewsBarTitleWnd() = default;

    // The bar replaces or updates its headline list before this call; bRedraw is FALSE when it
    // found nothing new in view or the view is scrolled.
    virtual void OnNewsChanged(BOOL bRedraw);
    void InitialSetup();
    void ResetList();
    void OnRefresh();
    void OnFontChange();
    void OnColorSetChange();
    void Print(CDC* pDC, int nScale);
    // Index of the first row in view; the bar takes a value above 0 as scrolled.
    int GetTop() const { return m_list.GetTop(); }
    int GetVisibleRowCount() const { return m_list.RowFromY(0); }
    CNewsBarTitleListWnd& GetList() { return m_list; }
    CFlatScrollbar& GetScrollBar() { return m_scroll; }
    void OnBackToNewest();

protected:
    CNewsBarWnd* GetBar();
    CNewsList* GetBarList();
    void SetupColumns();
    BOOL CalcColumnWidths(CUIntArray& arWidth, int cx);
    void ApplyColumnWidths(int cx);
    void Layout(int cx, int cy);
    BOOL NeedsScrollBar(int cy);
    void SizeContents(int cx, int cy);
    void UpdateScrollBar();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

private:
    CMUIconButton m_btnNewest;
    CToolTipCtrl m_tooltip;
    CFlatScrollbar m_scroll;
    CNewsBarTitleListWnd m_list;
};
