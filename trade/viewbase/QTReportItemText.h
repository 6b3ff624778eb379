// CQTReportItemText: a text cell of the price ladder. It fills its own
// background and adds, in layers, a mark box behind the text, a gradient
// while it flashes (when it may flash), a fixed frame and a hover frame.
// The ladder lights it with the mouse-state flags 0x1000 and 0x2000 and
// draws its hover frame straight onto the window, so a mouse move repaints
// no more than a frame.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

#define QT_MOUSE_HOVER 0x1000
#define QT_MOUSE_UNHOVER 0x2000

class CQTReportItemText : public CMutBaseRecItemText {
    DECLARE_DYNAMIC(CQTReportItemText)
public:
    explicit CQTReportItemText(LPCTSTR lpszText);
    CQTReportItemText(COLORREF clrBack, COLORREF clrHoverFrame, BOOL bHover, COLORREF clrFrame, BOOL bFrame,
        LPCTSTR lpszText, BOOL bFlash);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;

    // On the control's window: the one-pixel frame inside rc (empty: the
    // cell's place in its row), in the hover colour while hovering, or when
    // bErase in the fixed frame's colour if framed, else the back colour.
    // Nothing while hover is off, or when the
    // cell has no place on the window.
    void DrawHoverFrame(CXTPReportControl* pControl, CRect rc, BOOL bErase);

    void SetFlash(BOOL bFlash) { m_bFlashing = bFlash; }
    BOOL IsFlashing() const { return m_bFlashing; }
    BOOL CanFlash() const { return m_bFlash; }
    void SetFrame(BOOL bFrame) { m_bFrame = bFrame; }
    BOOL IsFramed() const { return m_bFrame; }
    // 0 none; -1 the mark of colour 26, any other the mark of colour 25.
    void SetMark(int nMark) { m_nMark = nMark; }
    int GetMark() const { return m_nMark; }
    void SetBackColor(COLORREF clrBack) { m_clrBack = clrBack; }
    COLORREF GetBackColor() const { return m_clrBack; }
    BOOL IsHovering() const { return m_bHovering; }
    BOOL IsHoverEnabled() const { return m_bHover; }

private:
    COLORREF m_clrBack = 255;
    COLORREF m_clrHoverFrame = 0xFFFF;
    COLORREF m_clrFrame = 0xFFFF;
    BOOL m_bHovering = FALSE;
    BOOL m_bFrame = FALSE;
    BOOL m_bHover = FALSE;
    BOOL m_bFlashing = FALSE;
    BOOL m_bFlash = FALSE;
    int m_nMark = 0;
};

// The one-pixel frame of rc less its last column and row.
void DrawCellFrame(CDC* pDC, CRect rc, COLORREF clr);
