/*
 * Paints an owner-drawn button from stored state: the setters record pictures and look, and
 * DrawItem draws the face and then one picture. Icons take precedence over the strip image, and
 * the text appears only in the text look when no icon applies. Printing draws the same face with a
 * strip loaded just for that call.
 */
#include "outside/muUI/MUIconButton.h"

#include "outside/muUI/ButtonFace.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/Bitmap.h"
#include "platform/mfc/DC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMUIconButton, CXTButton)

BEGIN_MESSAGE_MAP(CMUIconButton, CXTButton)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// The light grey the library's image strips are keyed on.
const COLORREF kStripMask = RGB(192, 192, 192);
// Pixels between the picture and the text after it.
const int kTextGap = 4;

BOOL LoadStrip(CImageList& images, UINT nBitmapID, int cx, int cy, COLORREF crMask)
{
    // Any earlier list is dropped first, so the same object can be loaded again. Add cuts the
    // strip by CX: a bitmap 64 wide with CX 16 gives images 0 to 3. It returns -1 on failure,
    // hence the test against 0.
    images.DeleteImageList();
    CBitmap strip;
    if (!strip.LoadBitmap(nBitmapID) || !images.Create(cx, cy, ILC_COLOR24 | ILC_MASK, 0, 1))
        return FALSE;
    return images.Add(&strip, crMask) >= 0;
}

} // namespace

CMUIconButton::CMUIconButton() = default;

CMUIconButton::~CMUIconButton() = default;

void CMUIconButton::SetStyle(int nStyle, BOOL bRedraw)
{
    m_nStyle = nStyle;
    if (bRedraw && m_hWnd != nullptr)
        Invalidate(FALSE);
}

DWORD CMUIconButton::SetXButtonStyle(DWORD dwxStyle, BOOL bRedraw)
{
    // The base is told not to redraw, since SetStyle does that once the new look is set.
    // BS_XT_FLAT is tested first and wins if both bits are given.
    const DWORD dwOld = CXTButton::SetXButtonStyle(dwxStyle, FALSE);
    if ((dwxStyle & BS_XT_FLAT) != 0)
        SetStyle(MUUI_ICONBUTTON_TEXT, bRedraw);
    else if ((dwxStyle & BS_XT_SEMIFLAT) != 0)
        SetStyle(MUUI_ICONBUTTON_FLAT, bRedraw);
    else
        SetStyle(MUUI_ICONBUTTON_FACE, bRedraw);
    return dwOld;
}

BOOL CMUIconButton::SetBitmap(UINT nBitmapID, int cx, int cy, int nIndex, COLORREF crMask)
{
    // Size and index are kept even if loading fails, and the button is repainted either way, so
    // the former picture does not linger.
    m_szImage = CSize(cx, cy);
    m_nImage = nIndex;
    BOOL bLoaded = LoadStrip(m_images, nBitmapID, cx, cy, crMask);
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
    return bLoaded;
}

void CMUIconButton::SetActiveIcon(CSize szActive, HICON hActive, CSize szNormal, HICON hNormal)
{
    // A null handle turns that picture off and DrawItem moves on to its next choice. The active
    // icon also needs SetUseActiveIcon(TRUE).
    m_active = {szActive, hActive};
    m_normal = {szNormal, hNormal};
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CMUIconButton::SetIcon2(CSize size, HICON hIcon)
{
    m_pressed = {size, hIcon};
}

void CMUIconButton::OnSetFocus(CWnd* pOldWnd)
{
    // With no previous window to return to, the button keeps the focus. Returning early keeps the
    // base from handling a focus that has already moved on.
    if (m_bNoFocus && pOldWnd != nullptr && pOldWnd->m_hWnd != nullptr) {
        pOldWnd->SetFocus();
        return;
    }
    CXTButton::OnSetFocus(pOldWnd);
}

void CMUIconButton::DrawFace(CDC* pDC, const CRect& rect, BOOL bDown, BOOL bHot) const
{
    // The last argument is TRUE for every look but the flat one, which gets it only under the
    // mouse.
    MUUIDrawButtonFace(pDC, rect, bDown, m_nStyle != MUUI_ICONBUTTON_FLAT || bHot);
}

void CMUIconButton::DrawIcon(CDC* pDC, const CRect& rect, const Icon& icon)
{
    ::DrawIconEx(pDC->m_hDC, rect.left + (rect.Width() - icon.size.cx) / 2,
        rect.top + (rect.Height() - icon.size.cy) / 2, icon.hIcon, icon.size.cx, icon.size.cy, 0, nullptr, DI_NORMAL);
}

void CMUIconButton::DrawImage(CDC* pDC, const CRect& rect, CImageList& images, int nIndex, CSize size, BOOL bDisabled)
{
    if (images.m_hImageList == nullptr || nIndex < 0)
        return;
    // Centres the image: 16 wide in a rectangle of 24 starts 4 pixels in. A larger image sticks
    // out on both sides.
    CPoint pt(rect.left + (rect.Width() - size.cx) / 2, rect.top + (rect.Height() - size.cy) / 2);
    if (bDisabled)
        ::ImageList_DrawEx(images.m_hImageList, nIndex, pDC->m_hDC, pt.x, pt.y, 0, 0, CLR_NONE,
            ::GetSysColor(COLOR_BTNFACE), ILD_TRANSPARENT | ILD_BLEND50);
    else
        images.Draw(pDC, nIndex, pt, ILD_TRANSPARENT);
}

void CMUIconButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    BOOL bDown = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    DrawFace(pDC, rect, bDown, IsHot());
    // The first match wins: pressed icon, active icon, normal icon, then the strip. A pressed
    // button without a pressed icon thus still shows the active one under the mouse. The disabled
    // look applies to strip images and text, not to icons.
    if (bDown && m_pressed.hIcon != nullptr)
        DrawIcon(pDC, rect, m_pressed);
    else if (IsHot() && m_bUseActiveIcon && m_active.hIcon != nullptr)
        DrawIcon(pDC, rect, m_active);
    else if (m_normal.hIcon != nullptr)
        DrawIcon(pDC, rect, m_normal);
    else if (m_nStyle == MUUI_ICONBUTTON_TEXT)
        DrawImageAndText(pDC, rect, (lpDrawItemStruct->itemState & ODS_DISABLED) != 0);
    else
        DrawImage(pDC, rect, m_images, m_nImage, m_szImage, (lpDrawItemStruct->itemState & ODS_DISABLED) != 0);
}

void CMUIconButton::DrawImageAndText(CDC* pDC, const CRect& rect, BOOL bDisabled)
{
    CString strText;
    GetWindowText(strText);
    // Selected before measuring, because DT_CALCRECT uses the font in the DC.
    CFont* pOldFont = pDC->SelectObject(GetFont());
    // A mnemonic's "&" underlines the letter after it rather than showing.
    CRect textRect(0, 0, 0, 0);
    pDC->DrawText(strText, textRect, DT_SINGLELINE | DT_CALCRECT);
    const CSize szText = textRect.Size();
    const BOOL bImage = m_images.m_hImageList != nullptr && m_nImage >= 0;
    const int nImageWidth = bImage ? m_szImage.cx + kTextGap : 0;
    // For a width of 100, a 16 pixel image and text of 40, the pair takes 60: the picture starts
    // at 20 and the text at 40. Content that is too wide starts at the left edge.
    const int nLeft = rect.left + std::max(0, (rect.Width() - nImageWidth - szText.cx) / 2);
    if (bImage)
        DrawImage(pDC, CRect(nLeft, rect.top, nLeft + m_szImage.cx, rect.bottom), m_images, m_nImage, m_szImage,
            bDisabled);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(::GetSysColor(bDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    // The measured rectangle starts at 0,0, so the offset is its final position.
    textRect.OffsetRect(nLeft + nImageWidth, rect.top + (rect.Height() - szText.cy) / 2);
    pDC->DrawText(strText, textRect, DT_SINGLELINE | DT_NOCLIP);
    // The DC is the caller's, so colour, mode and font are put back.
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void CMUIconButton::Printing(CDC* pDC, UINT nBitmapID, int cx, int cy, int nIndex)
{
    if (pDC == nullptr || m_hWnd == nullptr)
        return;
    CRect rect;
    GetClientRect(&rect);
    DrawFace(pDC, rect, FALSE, FALSE);
    // A local list leaves the button's own strip untouched; if loading fails, only the face is
    // drawn.
    CImageList images;
    if (LoadStrip(images, nBitmapID, cx, cy, kStripMask))
        DrawImage(pDC, rect, images, nIndex, CSize(cx, cy));
}
