// CQTReportItemText: a text cell of the price ladder. It fills its own
// background, shows a frame while hot (when hover is on) or marked, and
// inverts while it flashes (when it may flash). The ladder lights it with
// the mouse-state flags 0x1000 and 0x2000 and draws its hot frame straight
// onto the window, so a mouse move repaints no more than a frame.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

#define QT_MOUSE_HOVER 0x1000
#define QT_MOUSE_UNHOVER 0x2000

class CQTReportItemText : public CMutBaseRecItemText {
    DECLARE_DYNAMIC(CQTReportItemText)
public:
    CQTReportItemText(COLORREF clrBack, COLORREF clrHoverFrame, BOOL bHover, COLORREF clrMarkFrame, BOOL bMark,
        LPCTSTR lpszText, BOOL bFlash);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;

    // On the control's window: the one-pixel frame inside rc (empty: the
    // cell's place in its row), in the hot colour while hot, or in the
    // normal colour when bNormal. Nothing while hover is off.
    void DrawHotFrame(CXTPReportControl* pControl, CRect rc, BOOL bNormal);

    void SetFlash(BOOL bFlash) { m_bFlashing = bFlash; }
    BOOL IsFlashing() const { return m_bFlashing; }
    BOOL CanFlash() const { return m_bFlash; }
    void SetMark(BOOL bMark) { m_bMark = bMark; }
    BOOL IsMarked() const { return m_bMark; }
    void SetBackColor(COLORREF clrBack) { m_clrBack = clrBack; }
    COLORREF GetBackColor() const { return m_clrBack; }
    BOOL IsHot() const { return m_bHot; }
    BOOL IsHoverEnabled() const { return m_bHover; }

private:
    // The frame's colour when not hot: the mark's while marked, else the
    // background's, which erases a hot frame.
    COLORREF NormalFrameColor() const;

    COLORREF m_clrBack;
    COLORREF m_clrHoverFrame;
    BOOL m_bHover;
    COLORREF m_clrMarkFrame;
    BOOL m_bMark;
    BOOL m_bFlash;
    BOOL m_bFlashing = FALSE;
    BOOL m_bHot = FALSE;
};

// The one-pixel frame of rc less its last column and row.
void DrawCellFrame(CDC* pDC, CRect rc, COLORREF clr);
