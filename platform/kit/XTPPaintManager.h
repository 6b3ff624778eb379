// The command bars' paint manager, shared by the process: its theme and the
// fonts the kit draws text with. Callers may delete and re-create the fonts
// it hands out; the next RefreshMetrics makes them afresh.
#pragma once

#include "platform/core/Rect.h"
#include "platform/kit/XTDefines.h"
#include "platform/mfc/CmdTarget.h"
#include "platform/mfc/Font.h"

class CDC;
class CXTPCommandBar;
class CXTPControl;
class CXTPImageManagerIcon;
class CXTPPopupBar;
class CXTPStatusBar;

class CXTPPaintManager : public CCmdTarget {
    DECLARE_DYNAMIC(CXTPPaintManager)
public:
    CXTPPaintManager();
    ~CXTPPaintManager() override;

    // pTheme becomes the process-wide paint manager, owned from now on.
    static void SetCustomTheme(CXTPPaintManager* pTheme);

    // The fonts from the current system settings. The process's colour table
    // is left as the colour manager and the themes filled it.
    virtual void RefreshMetrics();

    int GetCurrentTheme() const { return m_themeCurrent; }
    CFont* GetRegularFont() { return &m_fontRegular; }
    CFont* GetRegularBoldFont() { return &m_fontRegularBold; }
    CFont* GetIconFont() { return &m_fontIcon; }
    // The kit colour of the index (0 to 30 the system's).
    COLORREF GetXtremeColor(int nIndex) const;

    // The drawing steps of bars and their controls, each a theme's to replace.
    virtual void FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar);
    virtual CSize DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw = TRUE);
    virtual CRect GetCommandBarBorders(CXTPCommandBar* pBar);
    // A control on any bar: measured, and drawn with bDraw.
    virtual CSize DrawControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw = TRUE);
    virtual CSize DrawControlToolBarParent(CDC* pDC, CXTPControl* pControl, BOOL bDraw);
    virtual CSize DrawControlPopupParent(CDC* pDC, CXTPControl* pControl, BOOL bDraw);
    // The control's background in its states.
    virtual void DrawControlEntry(CDC* pDC, CXTPControl* pControl);
    virtual void DrawRectangle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
        BOOL bPopuped, XTPBarType barType, XTPBarPosition barPosition);
    // The caption (with its mnemonic underlined); its size.
    virtual CSize DrawControlText(CDC* pDC, CXTPControl* pControl, CRect rcText, BOOL bDraw, BOOL bVert,
        BOOL bCentered, BOOL bTriangle);
    virtual void DrawImage(CDC* pDC, CPoint pt, CSize sz, CXTPImageManagerIcon* pImage, BOOL bSelected,
        BOOL bPressed, BOOL bEnabled, BOOL bChecked, BOOL bPopuped, BOOL bToolBarImage = TRUE);
    // The strip beside a popup's icons.
    virtual void DrawPopupBarGripper(CDC* pDC, int x, int y, int cx, int cy, BOOL bExpanded = FALSE);
    virtual int GetPopupBarGripperWidth(CXTPCommandBar* pBar);
    virtual void DrawSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl);
    // The expand button of a row that has no room for every control.
    virtual void DrawExpandButton(CDC* pDC, CXTPCommandBar* pBar, CRect rc);
    // The status bar's face when it uses the command bars' theme.
    virtual void FillStatusBar(CDC* pDC, CXTPStatusBar* pBar);
    virtual COLORREF GetRectangleTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
        BOOL bPopuped, XTPBarType barType, XTPBarPosition barPosition);

    // A rectangle in kit colours: nPen its outline, nBrush its inside.
    void Rectangle(CDC* pDC, CRect rc, int nPen, int nBrush);
    // Where a popup touches the control that opened it.
    void FillIntersectRect(CDC* pDC, CXTPPopupBar* pPopupBar, COLORREF clr);

protected:
    int m_themeCurrent;
    CFont m_fontRegular;
    CFont m_fontRegularBold;
    CFont m_fontIcon;
    int m_nPopupGripperWidth;
};

// The process-wide paint manager; a plain one until a theme is set.
CXTPPaintManager* XTPPaintManager();
