/*
 * Paints a button in steps that share one device context. DrawItem fills the background, places
 * the image, gives the text what room is left, and draws the focus last so that nothing covers it.
 * The steps take their rectangles by value, so shrinking one for an inner frame does not move the
 * next step. Colours come from the members RefreshMetrics fills, unless the button has its own,
 * and the BS_XT_* bits choose between the themed, flat and classic faces.
 */
#include "platform/kit/XTButtonTheme.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ControlWindow.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/kit/XTButton.h"
#include "platform/mfc/Brush.h"
#include "platform/mfc/Font.h"

#include <algorithm>

namespace {

// A blend of two colours, nPercent of the first.
COLORREF Mix(COLORREF a, COLORREF b, int nPercent)
{
    // Each channel is blended by itself in whole numbers: 20 percent of 0 with 255 gives (0 * 20 +
    // 255 * 80) / 100 = 204.
    auto part = [nPercent](int x, int y) { return (x * nPercent + y * (100 - nPercent)) / 100; };
    return RGB(part(GetRValue(a), GetRValue(b)), part(GetGValue(a), GetGValue(b)), part(GetBValue(a), GetBValue(b)));
}

// The space between image and text.
constexpr int kImageGap = 4;

} // namespace

CXTButtonTheme::CXTButtonTheme()
{
    // A virtual call in a constructor runs this class's version, so a derived theme has to fetch
    // its own metrics in its own constructor.
    RefreshMetrics();
}

// Reads the system colours anew, which also replaces a text colour given by SetTextColor. The
// order matters: the border copies the shadow, and the hot and pushed faces are mixed from the hot
// border.
void CXTButtonTheme::RefreshMetrics()
{
    m_crFace = ::GetSysColor(COLOR_BTNFACE);
    m_crHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    m_crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    m_crBorder = m_crShadow;
    m_crBorderHot = ::GetSysColor(COLOR_HIGHLIGHT);
    m_crFaceHot = Mix(m_crBorderHot, ::GetSysColor(COLOR_WINDOW), 20);
    m_crFacePushed = Mix(m_crBorderHot, ::GetSysColor(COLOR_WINDOW), 45);
    m_crText = ::GetSysColor(COLOR_BTNTEXT);
}

bool CXTButtonTheme::IsDown(UINT nState, CXTButton* pButton)
{
    return (nState & ODS_SELECTED) != 0 || pButton->GetStateX();
}

void CXTButtonTheme::DrawItem(LPDRAWITEMSTRUCT lpDIS, CXTButton* pButton)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const UINT nState = lpDIS->itemState;
    const CRect rcItem(lpDIS->rcItem);
    // The steps change text colour, back colour and background mode; RestoreDC below hands the
    // caller's context back as it came.
    const int nSaved = pDC->SaveDC();
    DrawButtonBackground(pDC, nState, rcItem, pButton);

    CRect rcContent = rcItem;
    rcContent.DeflateRect(pButton->GetBorderGap(), pButton->GetBorderGap());
    // A single line keeps the gap at the sides only: in a low button the gap
    // above and below would cut its characters.
    if ((pButton->GetStyle() & BS_MULTILINE) == 0 && (pButton->GetXButtonStyle() & BS_XT_TWOROWS) == 0) {
        rcContent.top = rcItem.top + 1;
        rcContent.bottom = rcItem.bottom - 1;
    }
    // The classic faces sink their content with the button; the flat ones only change colour.
    if (IsDown(nState, pButton) && (pButton->GetXButtonStyle() & BS_XT_THEMED) == 0)
        rcContent.OffsetRect(1, 1);
    // Uses the content already shifted for a pressed classic button, so image and text sink
    // together.
    CRect rcImage = GetImageRect(pDC, rcContent, pButton);
    if (!rcImage.IsRectEmpty()) {
        DrawButtonImage(pDC, nState, rcImage, pButton);
        // The image takes its part off the top or the left, and the text gets the rest.
        if ((pButton->GetXButtonStyle() & BS_XT_TWOROWS) != 0)
            rcContent.top = rcImage.bottom + kImageGap / 2;
        else
            rcContent.left = rcImage.right + kImageGap;
    }
    DrawButtonText(pDC, nState, rcContent, pButton);
    DrawFocusRect(pDC, nState, rcItem, pButton);
    pDC->RestoreDC(nSaved);
}

void CXTButtonTheme::DrawButtonBackground(CDC* pDC, UINT nState, CRect rcItem, CXTButton* pButton)
{
    const DWORD dwStyle = pButton->GetXButtonStyle();
    const bool enabled = (nState & ODS_DISABLED) == 0;
    const bool down = IsDown(nState, pButton);
    // A disabled button is never hot, even with the mouse over it.
    const bool hot = enabled && pButton->IsHot();
    // The button's own face colour gives way to the pushed and hot colours of the themed look, but
    // stays in the flat and classic ones.
    COLORREF face = pButton->GetColorFace() != CLR_DEFAULT ? pButton->GetColorFace() : m_crFace;

    if ((dwStyle & BS_XT_THEMED) != 0) {
        if (enabled && down)
            face = m_crFacePushed;
        else if (hot)
            face = m_crFaceHot;
        pDC->FillSolidRect(&rcItem, face);
        const bool marked = enabled && (hot || down || pButton->IsDefault());
        CBrush border(marked ? m_crBorderHot : m_crBorder);
        pDC->FrameRect(&rcItem, border);
        if (enabled && pButton->IsDefault()) {
            // The default button gets a second frame just inside the first, which makes its border
            // two pixels thick.
            rcItem.DeflateRect(1, 1);
            pDC->FrameRect(&rcItem, border);
        }
        return;
    }

    pDC->FillSolidRect(&rcItem, face);
    if ((dwStyle & (BS_XT_FLAT | BS_XT_SEMIFLAT)) != 0) {
        // Flat faces show a thin edge only when the mouse is over them; semi-flat ones always.
        if (down && enabled)
            pDC->Draw3dRect(&rcItem, m_crShadow, m_crHilite);
        else if (hot || (dwStyle & BS_XT_SEMIFLAT) != 0)
            pDC->Draw3dRect(&rcItem, m_crHilite, m_crShadow);
        if (pButton->IsDefault() && enabled) {
            rcItem.DeflateRect(1, 1);
            pDC->Draw3dRect(&rcItem, m_crBorderHot, m_crBorderHot);
        }
        return;
    }

    if (pButton->IsDefault() && enabled) {
        CBrush frame(::GetSysColor(COLOR_WINDOWFRAME));
        pDC->FrameRect(&rcItem, frame);
        // The raised or sunken edge is drawn inside the default frame and would otherwise paint
        // over it.
        rcItem.DeflateRect(1, 1);
    }
    ::DrawEdge(pDC->GetSafeHdc(), &rcItem, down && enabled ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

CRect CXTButtonTheme::GetImageRect(CDC* pDC, CRect rcContent, CXTButton* pButton)
{
    CSize size = pButton->GetImageSize();
    if (pButton->GetImage() == nullptr || size.cx <= 0 || size.cy <= 0)
        return CRect(0, 0, 0, 0);
    CString text;
    pButton->GetWindowText(text);
    // The text is measured in the font DrawButtonText uses; with another one the pair would sit
    // off centre.
    CFont* pOld = pDC->SelectObject(CFont::FromHandle(pButton->GetTextFont()));
    CSize extent = text.IsEmpty() ? CSize(0, 0) : pDC->GetTextExtent(text);
    pDC->SelectObject(pOld);
    CPoint origin;
    if ((pButton->GetXButtonStyle() & BS_XT_TWOROWS) != 0) {
        // Image above the text, the two centred together.
        int height = size.cy + (text.IsEmpty() ? 0 : kImageGap / 2 + extent.cy);
        origin = CPoint(rcContent.CenterPoint().x - size.cx / 2, rcContent.CenterPoint().y - height / 2);
    } else {
        // Image and text are centred as one block. With content from 4 to 76, a 16 pixel image and
        // 30 pixels of text, the width is 16 + 4 + 30 = 50, so the image starts at 40 - 25 = 15
        // and the text at 15 + 16 + 4 = 35.
        int width = size.cx + (text.IsEmpty() ? 0 : kImageGap + extent.cx);
        origin = CPoint(rcContent.CenterPoint().x - width / 2, rcContent.CenterPoint().y - size.cy / 2);
    }
    // A block larger than the content starts at its edge and runs over at the far side, not at
    // both.
    origin.x = std::max(origin.x, rcContent.left);
    origin.y = std::max(origin.y, rcContent.top);
    return CRect(origin, size);
}

void CXTButtonTheme::DrawButtonImage(CDC* pDC, UINT, CRect rcImage, CXTButton* pButton)
{
    // An icon takes the size it was given; a bitmap keeps its own.
    HANDLE hImage = pButton->GetImage();
    // The button keeps icons and bitmaps in one untyped handle. An icon is not a GDI object, so
    // GetObjectType tells the two apart.
    if (GetObjectType(hImage) != OBJ_BITMAP) {
        ::DrawIconEx(pDC->GetSafeHdc(), rcImage.left, rcImage.top, static_cast<HICON>(hImage), rcImage.Width(),
            rcImage.Height(), 0, nullptr, DI_NORMAL);
        return;
    }
    ZulDrawControlImage(pDC->GetSafeHdc(), hImage, rcImage, true);
}

void CXTButtonTheme::DrawButtonText(CDC* pDC, UINT nState, CRect rcText, CXTButton* pButton)
{
    CString text;
    pButton->GetWindowText(text);
    if (text.IsEmpty())
        return;
    CFont* pOld = pDC->SelectObject(CFont::FromHandle(pButton->GetTextFont()));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetTextColor(nState, pButton));
    // Text beside an image starts next to it; below one or alone it is centred.
    const bool image = pButton->GetImage() != nullptr;
    const bool below = image && (pButton->GetXButtonStyle() & BS_XT_TWOROWS) != 0;
    // A line wider than the button keeps its start and ends in "...": centred
    // whole, it would lose its first characters as well as its last.
    const UINT line = DT_SINGLELINE | DT_END_ELLIPSIS | (below ? DT_TOP : DT_VCENTER);
    // Only a button without BS_MULTILINE gets the vertical flags, as DrawText honours DT_VCENTER
    // for single lines only.
    UINT format = (pButton->GetStyle() & BS_MULTILINE) != 0 ? DT_WORDBREAK : line;
    format |= image && !below ? DT_LEFT : DT_CENTER;
    pDC->DrawText(text, &rcText, format);
    pDC->SelectObject(pOld);
}

void CXTButtonTheme::DrawFocusRect(CDC* pDC, UINT nState, CRect rcItem, CXTButton* pButton)
{
    if ((nState & ODS_FOCUS) == 0 || (pButton->GetXButtonStyle() & BS_XT_SHOWFOCUS) == 0)
        return;
    rcItem.DeflateRect(3, 3);
    // The focus pattern depends on the context's text and back colours, and DrawButtonText has
    // just set the text colour to its own.
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->SetBkColor(m_crFace);
    pDC->DrawFocusRect(&rcItem);
}

COLORREF CXTButtonTheme::GetTextColor(UINT nState, CXTButton* pButton)
{
    // Disabled comes first, so a button's own text colour does not hide that state.
    if ((nState & ODS_DISABLED) != 0)
        return ::GetSysColor(COLOR_GRAYTEXT);
    return pButton->GetColorText() != CLR_DEFAULT ? pButton->GetColorText() : m_crText;
}
