// CMUSplitWnd: a window divided into up to 32 pane windows along the bars of
// its area. Pane i lies in area rectangle i, in client pixels. A press on a
// bar drags it with an inverted tracker until the release (Escape cancels).
// Pane windows are made from the pane class and delete themselves when
// their window goes, as views do.
#pragma once

#include "outside/muUI/Area.h"
#include "platform/mfc/Wnd.h"

// What OnLayoutChanged reports.
#define MUUI_LAYOUT_RESIZED 0
#define MUUI_LAYOUT_EDGE_MOVED 1
#define MUUI_LAYOUT_SPLIT 2
#define MUUI_LAYOUT_MERGED 3

class CMUSplitWnd : public CWnd {
    DECLARE_DYNCREATE(CMUSplitWnd)
public:
    CMUSplitWnd();
    ~CMUSplitWnd() override;

    // One pane per rectangle of AREA scaled to the client, pane i made of
    // PPANECLASS with PPARAMS[i] (32 entries, or NULL) as its creation
    // parameter. The old panes go first. FALSE when a pane cannot be made.
    BOOL CreatePanes(const CArea& area, LPVOID* ppParams, CRuntimeClass* pPaneClass);
    void SetPaneClass(CRuntimeClass* pClass) { m_pPaneClass = pClass; }
    CRuntimeClass* GetPaneClass() const { return m_pPaneClass; }
    UINT GetNextPaneID() const;
    // The window of pane slot NINDEX made of the pane class in RECT; the
    // area is the caller's. NULL on failure.
    CWnd* CreatePaneWindow(int nIndex, const CRect& rect, UINT nID, LPVOID lpParam);

    int GetPaneCount() const { return m_area.GetPaneCount(); }
    CWnd* GetPane(int nIndex) const;
    int GetPaneIndex(const CWnd* pPane) const;
    CArea& GetArea() { return m_area; }
    const CArea& GetArea() const { return m_area; }
    BOOL IsTracking() const { return m_bTracking; }

    // Splits refuse a pane below the minimum or past 32 panes.
    BOOL CanSplit(CWnd* pPane, int nKind) const;
    BOOL CheckCanSplit(int nIndex, int nKind) const;
    // Kinds 0 and 1 add one pane, made with LPPARAM, after the others.
    BOOL Split(CWnd* pPane, int nKind, LPVOID lpParam);
    // Kinds 2 and 3 add two.
    BOOL Split3(CWnd* pPane, int nKind, LPVOID lpParam1, LPVOID lpParam2);
    BOOL CanMergedBy(CWnd* pPane, int nKind) const;
    // The neighbour of NKIND takes the pane's place; the pane is destroyed.
    BOOL MergedBy(CWnd* pPane, int nKind);
    // Panes and rectangles together in reading order (top, then left); the
    // layout as it stands becomes the one later sizes scale from.
    void ResortPanes();
    // Rectangle NINDEX becomes RECT and its pane moves there.
    void SetPaneWindowPos(int nIndex, const CRect& rect);

    // The layout changed (MUUI_LAYOUT_...).
    virtual void OnLayoutChanged(int nKind);
    // After a split or merge: the kind, the pane and the new pane or the one
    // that took it over.
    virtual void OnSplitNotify(int nKind, int nPane, int nOther);
    virtual void OnInvertTracker(const CRect& rect);
    virtual void OnDrawPaneBorder(CDC* pDC, CWnd* pPane, const CRect& rect);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnCancelMode();
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CArea m_area;
    // The layout sizes scale from, so that many sizes do not wear it away.
    CArea m_areaBase;
    CWnd* m_pPanes[MUUI_MAX_PANES] = {};
    CRuntimeClass* m_pPaneClass = nullptr;
    BOOL m_bTracking = FALSE;

private:
    BOOL SplitPane(CWnd* pPane, int nKind, LPVOID lpParam1, LPVOID lpParam2);
    void RemovePaneAt(int nIndex);
    void MovePanes();
    CRect TrackerAt(int nPos) const;
    void StopTracking(BOOL bAccept);
    void DestroyPanes();

    CAreaBar m_bar;
    int m_nTrackPos = 0;
    int m_nTrackOffset = 0;
    int m_nTrackLow = 0;
    int m_nTrackHigh = 0;
    HWND m_hWndFocusBefore = nullptr;
};
