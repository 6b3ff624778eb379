// The mini frame a floating control bar sits in: it holds one floating dock
// bar, takes the bar's floating size and its title, moves the bar by its
// caption (where the drag may dock it again), and closing it hides the bar.
#pragma once

#include "platform/mfc/DockBar.h"
#include "platform/mfc/MiniFrameWnd.h"

// Posted to a mini dock frame whose last bar has left: it goes then.
#define WM_FLOATEMPTY 0x0370

class CMiniDockFrameWnd : public CMiniFrameWnd {
    DECLARE_DYNCREATE(CMiniDockFrameWnd)
public:
    CMiniDockFrameWnd();

    // pParent: the frame the bar floats for (the frame's owner and dock
    // site); dwBarStyle: the CBRS_* of the floating dock bar.
    virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    // Sizes the frame round its bar's floating size.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // The bar it carries, NULL when none.
    CControlBar* GetFloatingBar() const;

    CDockBar m_wndDockBar;

protected:
    afx_msg void OnClose();
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg LRESULT OnFloatEmpty(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
