// The kit's push button: owner-drawn by its theme, hot under the mouse, and
// still owner-drawn when the dialog makes it the default, which it then
// draws itself.
#pragma once

#include "platform/gdi/GdiObjects.h"
#include "platform/kit/XTButtonTheme.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTThemeManagerStyleHost.h"
#include "platform/mfc/Button.h"

class CXTButton : public CButton, public CXTThemeManagerStyleHost {
    DECLARE_DYNCREATE(CXTButton)
public:
    CXTButton();
    ~CXTButton() override;

    // Themes of buttons without their own; the kit owns pTheme from here on,
    // NULL goes back to the kit's own.
    static void PASCAL SetDefaultTheme(CXTButtonTheme* pTheme);
    static CXTButtonTheme* PASCAL GetDefaultButtonTheme();

    // The theme that draws this button.
    CXTButtonTheme* GetButtonTheme() const;

    // BS_XT_* values; the old style.
    DWORD SetXButtonStyle(DWORD dwxStyle, BOOL bRedraw = TRUE);
    DWORD GetXButtonStyle() const { return m_dwxStyle; }

    // The font of the text (not owned); NULL takes the window's.
    void SetFontEx(CFont* pFont);
    HFONT GetTextFont() const;
    // Pixels between the edge and the image and text.
    void SetBorderGap(int nGap);
    int GetBorderGap() const { return m_nBorderGap; }
    // A two-state button drawn held down while its state is TRUE.
    void SetStateX(BOOL bState);
    BOOL GetStateX() const { return m_bStateX; }

    // Images drawn at the size given, not owned; NULL takes the image away.
    using CButton::SetBitmap;
    using CButton::SetIcon;
    BOOL SetIcon(CSize size, HICON hIcon, BOOL bRedraw = TRUE);
    BOOL SetBitmap(CSize size, HBITMAP hBitmap, BOOL bRedraw = TRUE);
    HANDLE GetImage() const { return m_hImage; }
    CSize GetImageSize() const { return m_szImage; }

    // CLR_DEFAULT takes the theme's.
    virtual void SetColorText(COLORREF crText);
    COLORREF GetColorText() const { return m_crText; }
    void SetColorFace(COLORREF crFace);
    COLORREF GetColorFace() const { return m_crFace; }

    BOOL IsHot() const { return m_bHot; }
    BOOL IsDefault() const { return m_bDefault; }

    // The theme's face and content; subclasses draw over it.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    CXTThemeManagerStyle* GetDefaultTheme() const override;
    void OnThemeChanged() override;
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Redraw(BOOL bRedraw);
    void SetImage(CSize size, HANDLE hImage, BOOL bRedraw);

    DWORD m_dwxStyle = 0;
    HFONT m_hFont = nullptr;
    int m_nBorderGap = 4;
    BOOL m_bStateX = FALSE;
    HANDLE m_hImage = nullptr;
    CSize m_szImage;
    COLORREF m_crText = CLR_DEFAULT;
    COLORREF m_crFace = CLR_DEFAULT;
    BOOL m_bHot = FALSE;
    BOOL m_bDefault = FALSE;
};
