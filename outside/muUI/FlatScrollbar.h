// CFlatScrollbar: a scroll bar window drawn flat in the colours of a colour
// style. It keeps its values as a system scroll bar does and tells its
// parent with WM_VSCROLL (SBS_VERT) or WM_HSCROLL and its own handle.
#pragma once

#include "platform/mfc/Wnd.h"
#include "platform/user/ScrollBarLayout.h"

// The colour styles drawn; another number draws as style 0.
#define MUUI_COLOR_STYLES 6

class CFlatScrollbar : public CWnd {
public:
    CFlatScrollbar();
    ~CFlatScrollbar() override;

    using CWnd::Create;
    // NFRAME 1 draws a one-pixel frame round the bar; NCOLORSTYLE picks the colours.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
        UINT nID, int nFrame, int nColorStyle);

    // FALSE, with fMask 0, while nothing was ever set.
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    BOOL GetScrollInfo(SCROLLINFO& info, UINT nMask = SIF_ALL) const { return GetScrollInfo(&info, nMask); }
    // Information with none of range, page and position clears the bar.
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL SetScrollInfo(SCROLLINFO& info, BOOL bRedraw = TRUE) { return SetScrollInfo(&info, bRedraw); }
    // The previous position.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos() const { return m_values.pos; }
    // ESB_* flags: which arrows answer and draw live.
    BOOL EnableScrollBar(UINT nArrowFlags);
    UINT GetArrowFlags() const { return m_values.arrows; }

    void ColorSetChange(int nColorStyle);
    int GetColorStyle() const { return m_nColorStyle; }
    // Draws the bar into PDC with its top left at the viewport origin.
    void Printing(CDC* pDC);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsVertical() const;
    CScrollBarLayout Layout() const;
    void Draw(HDC hdc) const;
    void Notify(UINT nCode, int nPos = 0);
    void EndPress();

    CScrollValues m_values;
    // What SetScrollInfo was ever given; 0 until then.
    UINT m_nSetMask = 0;
    int m_nFrame = 0;
    int m_nColorStyle = 0;
    ZulScrollPart m_pressed = ZulScrollPart::None;
    int m_nGrab = 0;
    BOOL m_bTracking = FALSE;
};
