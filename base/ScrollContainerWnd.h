// CScrollContainerWnd: a window made by class name that holds one horizontal
// flat scroll bar over its whole client. A scrolling view derives from it and
// paints its content from the position, repainted at each scroll.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "platform/mfc.h"

#define SCROLLCONTAINER_BAR_ID 9683

class CScrollContainerWnd : public CWnd {
    DECLARE_DYNCREATE(CScrollContainerWnd)
public:
    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID);

    // -1 leaves min and max, pos, or (with 0) the page as they are.
    void SetScrollParams(int nMin, int nMax, int nPos, int nPage);
    int GetScrollPos() const { return m_scrollBar.GetScrollPos(); }
    void HideScrollBar();
    void PrintScrollBar(CDC* pDC);
    // The position the last scroll gave.
    int GetPosition() const { return m_nPos; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

    CFlatScrollbar m_scrollBar;
    int m_nPos = 0;
    int m_nPage = 0;
    int m_nMax = 0;
};
