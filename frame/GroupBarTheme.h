// The look of the trade group bar with plain group buttons: a striped blue
// gradient behind buttons drawn in the trade library's button face.
#pragma once

#include "platform/kit.h"

class CGroupBarTheme : public CXTPRibbonTheme {
    DECLARE_DYNAMIC(CGroupBarTheme)
public:
    CGroupBarTheme();

    CSize DrawControlToolBarParent(CDC* pDC, CXTPControl* pControl, BOOL bDraw) override;
    void FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar) override;
    void DrawControlEntry(CDC* pDC, CXTPControl* pControl) override;
    void DrawRectangle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
        BOOL bPopuped, XTPBarType barType, XTPBarPosition barPosition) override;
    CSize DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw = TRUE) override;
    CRect GetCommandBarBorders(CXTPCommandBar* pBar) override;
    COLORREF GetRectangleTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked, BOOL bPopuped,
        XTPBarType barType, XTPBarPosition barPosition) override;

    // The button face, leaving the DC ready for its caption.
    virtual void DrawControlRectangle(CDC* pDC, CRect rc, BOOL bEnabled, BOOL bSelected, BOOL bPressed,
        BOOL bChecked, BOOL bPopuped, int nBarPosition);

    COLORREF m_clrGradientTop;
    COLORREF m_clrGradientBottom;
    COLORREF m_clrLineLight;
    COLORREF m_clrLineDark;
};
