// CPageSplitWnd: one page of a page view, its panes laid out by the split
// window below it. Adds the undo history of splitter drags, zooming one pane
// over the window and the page's lock on mouse work. Made by class, it goes
// with its window.
#pragma once

#include "outside/muUI/MUSplitWnd.h"

#include <memory>
#include <vector>

#define PAGESPLIT_MAX_UNDO 10

class CPageSet;
class CPageSplitWndHost;

class CPageSplitWnd : public CMUSplitWnd {
    DECLARE_DYNCREATE(CPageSplitWnd)
public:
    // A layout to go back to. Handles, not objects: a pane destroyed since
    // then is seen as gone instead of being reached through a stale pointer.
    struct CLayoutSnapshot {
        HWND hPanes[MUUI_MAX_PANES] = {};
        CRect rcPanes[MUUI_MAX_PANES];
        int nFlag = 1;
    };

    CPageSplitWnd();

    void OnLayoutChanged(int nKind) override;
    void OnSplitNotify(int nKind, int nPane, int nOther) override;

    void Zoom(CWnd* pPane, BOOL bZoom);
    BOOL IsZoomed() const { return m_pZoomPane != NULL; }

    void PushHistory();
    void Undo();
    BOOL CanUndo() const { return m_nHistory > 0; }
    void ClearHistory();
    int GetHistoryCount() const { return m_nHistory; }

    void SetPanesCreated(BOOL bCreated) { m_bPanesCreated = bCreated; }
    BOOL ArePanesCreated() const { return m_bPanesCreated; }

    BOOL MovePaneEdge(const CRect* pTo, const CRect* pFrom, BOOL bFlag, int nArg);

protected:
    void PostNcDestroy() override { delete this; }

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CPageSplitWndHost* GetHost() const;
    // A page set that lets the mouse change the layout.
    BOOL IsUnlockedPage() const;
    CRect GetZoomRect() const;

    CWnd* m_pZoomPane = NULL;
    CRect m_rcZoomPane;
    std::vector<std::unique_ptr<CLayoutSnapshot>> m_History;
    int m_nHistory = 0;
    BOOL m_bPanesCreated = FALSE;
};
