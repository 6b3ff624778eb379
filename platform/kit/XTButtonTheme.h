// How the kit's buttons draw: face, image, text and focus, each a step a
// derived theme may draw its own way.
#pragma once

#include "platform/kit/XTThemeManagerStyle.h"
#include "platform/mfc/DC.h"
#include "platform/user/OwnerDraw.h"

class CXTButton;

class CXTButtonTheme : public CXTThemeManagerStyle {
public:
    CXTButtonTheme();

    void RefreshMetrics() override;

    // Icons never animate here; the switch is only kept.
    void EnableIconAnimation(BOOL bEnable = TRUE) { m_bAnimateIcon = bEnable; }
    BOOL IsIconAnimationEnabled() const { return m_bAnimateIcon; }

    // The text colour of the theme's buttons that have none of their own.
    void SetTextColor(COLORREF crText) { m_crText = crText; }
    COLORREF GetTextColor() const { return m_crText; }

    // The whole button: the steps below in order. nState holds ODS_* values.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton);
    virtual void DrawButtonBackground(CDC* pDC, UINT nState, CRect rcItem, CXTButton* pButton);
    // The image's rectangle in rcContent; empty without an image.
    virtual CRect GetImageRect(CDC* pDC, CRect rcContent, CXTButton* pButton);
    virtual void DrawButtonImage(CDC* pDC, UINT nState, CRect rcImage, CXTButton* pButton);
    virtual void DrawButtonText(CDC* pDC, UINT nState, CRect rcText, CXTButton* pButton);
    virtual void DrawFocusRect(CDC* pDC, UINT nState, CRect rcItem, CXTButton* pButton);
    virtual COLORREF GetTextColor(UINT nState, CXTButton* pButton);

protected:
    // Held down: pushed by the mouse or the keys, or a two-state button set.
    static bool IsDown(UINT nState, CXTButton* pButton);

    COLORREF m_crFace = 0;
    COLORREF m_crFaceHot = 0;
    COLORREF m_crFacePushed = 0;
    COLORREF m_crBorder = 0;
    COLORREF m_crBorderHot = 0;
    COLORREF m_crHilite = 0;
    COLORREF m_crShadow = 0;
    COLORREF m_crText = 0;
    BOOL m_bAnimateIcon = FALSE;
};
