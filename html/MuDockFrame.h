// The floating frame of the news message bar and the notice bar: sized from
// any border with a drag frame of its own, never smaller than 160 by 40
// around the bar, and its close button hides the bar instead of destroying
// anything.
#pragma once

#include "platform/mfc.h"

class CDockDialogBar;

#define MUDOCKFRAME_MIN_CX 160
#define MUDOCKFRAME_MIN_CY 40

class CMuDockFrame : public CMiniDockFrameWnd {
    DECLARE_DYNCREATE(CMuDockFrame)
public:
    CMuDockFrame();
    ~CMuDockFrame() override;

    // Floats pBar for pFrame, allowed no docking side, in a frame of this
    // class, hands the frame the bar and puts it, hidden, a tenth in and a
    // quarter down the main window; NULL when the frame cannot be made.
    static CMuDockFrame* FloatBar(CFrameWnd* pFrame, CControlBar* pBar);

    // The bar floated in this frame, or NULL from the bar's WM_DESTROY.
    void SetBar(CControlBar* pBar);
    CControlBar* GetBar() const { return m_pBar; }
    BOOL IsTracking() const { return m_bTracking; }

protected:
    void BeginResize(UINT nHitTest, CPoint point);
    void TrackResize(CPoint point);
    void EndResize();
    void DrawResizeRect(const CRect& rect, BOOL bErase);
    CDockDialogBar* GetDockBar() const;

    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

    BOOL m_bTracking;
    UINT m_nHitTest;
    // The bar's part, which the limits apply to, and the whole window.
    CRect m_rcContent;
    CRect m_rcFrame;
    CPoint m_ptLast;
    CRect m_rcLastDrawn;
    CSize m_sizeLastDrawn;
    CControlBar* m_pBar;
};
