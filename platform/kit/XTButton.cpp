/*
 * Holds a push button's state and leaves its painting to a theme. PreSubclassWindow makes the
 * window owner-drawn, so painting arrives at DrawItem, which passes it on with the button to the
 * theme. The setters store a value and invalidate; the theme reads it back through the getters at
 * the next paint. WindowProc tracks the hot and default states, which the owner-drawn type has no
 * room for.
 */
#include "platform/kit/XTButton.h"

#include "platform/controls/ControlWindow.h"
#include "platform/controls/DialogCodes.h"
#include "platform/kit/XTHotTracking.h"
#include "platform/mfc/Font.h"

#include <memory>

IMPLEMENT_DYNCREATE(CXTButton, CButton)

namespace {

std::unique_ptr<CXTButtonTheme>& DefaultTheme()
{
    static std::unique_ptr<CXTButtonTheme> theme;
    return theme;
}

} // namespace

CXTButton::CXTButton() = default;

CXTButton::~CXTButton() = default;

void PASCAL CXTButton::SetDefaultTheme(CXTButtonTheme* pTheme)
{
    // This deletes the theme held before, so a pointer from GetDefaultButtonTheme must not be kept
    // across the call.
    DefaultTheme().reset(pTheme);
}

CXTButtonTheme* PASCAL CXTButton::GetDefaultButtonTheme()
{
    std::unique_ptr<CXTButtonTheme>& theme = DefaultTheme();
    // Made on first use, and made afresh after SetDefaultTheme(NULL).
    if (theme == nullptr)
        theme = std::make_unique<CXTButtonTheme>();
    return theme.get();
}

CXTButtonTheme* CXTButton::GetButtonTheme() const
{
    // A style that is not a button theme cannot draw a button; the cast gives null for it, and for
    // no style, and the default steps in.
    auto* theme = dynamic_cast<CXTButtonTheme*>(GetTheme());
    return theme != nullptr ? theme : GetDefaultButtonTheme();
}

CXTThemeManagerStyle* CXTButton::GetDefaultTheme() const
{
    return GetDefaultButtonTheme();
}

void CXTButton::OnThemeChanged()
{
    Redraw(TRUE);
}

DWORD CXTButton::SetXButtonStyle(DWORD dwxStyle, BOOL bRedraw)
{
    DWORD old = m_dwxStyle;
    m_dwxStyle = dwxStyle;
    Redraw(bRedraw);
    return old;
}

void CXTButton::SetFontEx(CFont* pFont)
{
    m_hFont = pFont != nullptr ? static_cast<HFONT>(pFont->GetSafeHandle()) : nullptr;
    Redraw(TRUE);
}

HFONT CXTButton::GetTextFont() const
{
    if (m_hFont != nullptr)
        return m_hFont;
    HFONT font = m_hWnd != nullptr ? reinterpret_cast<HFONT>(SendMessage(WM_GETFONT, 0, 0)) : nullptr;
    return ZulControlFont(font);
}

void CXTButton::SetBorderGap(int nGap)
{
    m_nBorderGap = nGap;
    Redraw(TRUE);
}

void CXTButton::SetStateX(BOOL bState)
{
    // Both sides are compared as 0 or 1, so any non-zero value counts as the same TRUE and causes
    // no second redraw.
    if (m_bStateX == (bState != FALSE))
        return;
    m_bStateX = bState != FALSE;
    Redraw(TRUE);
}

BOOL CXTButton::SetIcon(CSize size, HICON hIcon, BOOL bRedraw)
{
    SetImage(size, hIcon, bRedraw);
    return TRUE;
}

BOOL CXTButton::SetBitmap(CSize size, HBITMAP hBitmap, BOOL bRedraw)
{
    SetImage(size, hBitmap, bRedraw);
    return TRUE;
}

void CXTButton::SetImage(CSize size, HANDLE hImage, BOOL bRedraw)
{
    m_hImage = hImage;
    m_szImage = hImage != nullptr ? size : CSize(0, 0);
    Redraw(bRedraw);
}

void CXTButton::SetColorText(COLORREF crText)
{
    m_crText = crText;
    Redraw(TRUE);
}

void CXTButton::SetColorFace(COLORREF crFace)
{
    m_crFace = crFace;
    Redraw(TRUE);
}

void CXTButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    GetButtonTheme()->DrawItem(lpDrawItemStruct, this);
}

void CXTButton::Redraw(BOOL bRedraw)
{
    if (bRedraw && m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // The theme draws every kind of push button; a default one remembers that it is.
    DWORD style = GetStyle();
    // Must be read before the style is written: BS_OWNERDRAW takes the place of BS_DEFPUSHBUTTON
    // in the same type bits.
    m_bDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>((style & ~BS_TYPEMASK) | BS_OWNERDRAW));
}

LRESULT CXTButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Called ahead of the switch because WM_GETDLGCODE returns from it without reaching the base
    // class.
    if (XTTrackHot(m_hWnd, message, m_bHot))
        Redraw(TRUE);
    switch (message) {
    case BM_SETSTYLE: {
        // The dialog moves its default with this; the button stays owner-drawn and draws the state.
        m_bDefault = (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        return CButton::WindowProc(message, (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW, lParam);
    }
    case WM_GETDLGCODE:
        // The dialog manager learns from this answer which button is the default, since the
        // window's style no longer says so.
        return DLGC_BUTTON | (m_bDefault ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    default:
        break;
    }
    return CButton::WindowProc(message, wParam, lParam);
}
