// The base of the tick sub-windows that never take drawing tools: a click
// ends the enclosing pane's tool instead of starting one, the tool data
// broadcast is ignored, and the Hong Kong page's cycle and tick timers have
// their hooks.
#pragma once

#include "panes/tick/TickChildWnd.h"

#include <functional>

class CTickNoToolChildWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickNoToolChildWnd)
public:
    CTickNoToolChildWnd() = default;
    ~CTickNoToolChildWnd() override = default;

    // Every 5 s from the Hong Kong page, on the windows of its slow cycle.
    virtual void OnCycleTimer();
    // Every 500 ms from the Hong Kong page, on the windows of its fast tick.
    virtual void OnTickTimer();
    virtual CTickPaneWnd* GetParentTickPane();

    // A frame open at the bottom around pRect, in the colour set's slot 70.
    void DrawTabFrame(CDC* pDC, const CRect* pRect);
    static void DrawTabFrame(CDC* pDC, const CRect* pRect, CColorSet* pColors);
    // What a click in a window without tools does: the drawing tool of the
    // enclosing tick pane (of the outer one around a Hong Kong page) ends.
    static void ReleasePaneTool(CTickChildWnd* pWnd);
    // The tick pane a Hong Kong page is nested in, past its module view and
    // its host; NULL for a page of its own.
    static CTickPaneWnd* GetOuterPane(CWnd* pPage);

    int GetFullRedraw() const { return m_bFullRedraw; }
    void SetFullRedraw(int bFull) { m_bFullRedraw = bFull; }

protected:
    // A strip's paint: for a paint DC only, the clip box filled with the
    // background in the pane's buffer (else on pDC); once the pane is ready,
    // fDraw draws and the clip box goes to the window. FALSE when nothing
    // but the background was painted.
    BOOL PaintStrip(CDC* pDC, const std::function<void(CDC*)>& fDraw);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg LRESULT OnToolDataChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Set when the whole content must be drawn again; a full draw clears it.
    int m_bFullRedraw = 0;
};
