// The bar between two neighbouring pieces of a splitter container: a child
// of the site that shows the sizing cursor and hands a press to its
// container, which tracks the drag.
#pragma once

#include "platform/mfc/Wnd.h"

class CXTPDockingPaneSplitterContainer;

class CXTPDockingPaneSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CXTPDockingPaneSplitterWnd)
public:
    CXTPDockingPaneSplitterWnd(CXTPDockingPaneSplitterContainer* pContainer, int nIndex);
    ~CXTPDockingPaneSplitterWnd() override;

    // The bar after the container's shown piece nIndex, at rect of pParent.
    BOOL Place(CWnd* pParent, const CRect& rect, BOOL bHoriz);
    int GetIndex() const { return m_nIndex; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    CXTPDockingPaneSplitterContainer* m_pContainer;
    int m_nIndex;
};
