// The mini K-line in the lower tabs of the Hong Kong page. It sits deeper
// than in a plain tick pane: its drawing tools belong to the tick pane
// around the page (when the page is nested in one), it takes the inspector
// when shown or clicked, accepts tools while its page view is active, and
// always shows its bars, end-of-day data at a minute frequency too.
#pragma once

#include "panes/tick/TickKWnd.h"

class CPaneWnd;

class CTickKHKModuleWnd : public CTickKWnd {
    DECLARE_DYNCREATE(CTickKHKModuleWnd)
public:
    BOOL SelectTool(int nToolID) override;
    CWnd* GetOwnerPane() override;
    void DrawContent(CDC* pDC) override;
    void EnableDrawTool(BOOL bOn) override;

    // The pane that owns this window's drawing tools: the tick pane around
    // the Hong Kong page, else the page; NULL outside a tick pane.
    CPaneWnd* GetToolOwner();
    // The main window's active page has a live content window.
    virtual BOOL IsInActivePageView();

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnFrequency(UINT nID);
    afx_msg void OnUpdateFrequency(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
