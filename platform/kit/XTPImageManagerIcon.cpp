/*
 * Holds one icon handle per state and finds a substitute for states not given. SetIcon stores
 * copies; GetIcon returns the state's own icon or the normal one, and for the disabled state makes
 * a grey icon on first need and keeps it. Handles it returns stay owned by the object and last
 * until that icon is replaced or the object goes. Both Draw functions get their icon the same way.
 */
#include "platform/kit/XTPImageManagerIcon.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/ModuleState.h"
#include "platform/res/Resources.h"

#include <vector>

namespace {

// Pale grey of the icon's brightness, its transparency kept.
HICON MakeGreyIcon(HICON hIcon)
{
    ICONINFO info = {};
    if (!::GetIconInfo(hIcon, &info))
        return nullptr;
    BITMAP bm = {};
    ::GetObject(info.hbmColor, sizeof(bm), &bm);
    HICON hGrey = nullptr;
    if (bm.bmWidth > 0 && bm.bmHeight > 0) {
        BITMAPINFO bmi = {};
        bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
        bmi.bmiHeader.biWidth = bm.bmWidth;
        // A negative height asks for rows from the top down, the order CreateBitmap takes them in.
        bmi.bmiHeader.biHeight = -bm.bmHeight;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        std::vector<BYTE> pixels(static_cast<size_t>(bm.bmWidth) * static_cast<size_t>(bm.bmHeight) * 4);
        if (::GetDIBits(nullptr, info.hbmColor, 0, static_cast<UINT>(bm.bmHeight), pixels.data(), &bmi,
                DIB_RGB_COLORS) != 0) {
            for (size_t i = 0; i < pixels.size(); i += 4) {
                // The bytes are blue, green, red, alpha. The weights add up to 256, so the shift
                // brings the sum back to 0 to 255.
                int nLuma = (pixels[i] * 29 + pixels[i + 1] * 150 + pixels[i + 2] * 77) >> 8;
                // Squeezes brightness into the pale half: black gives 128, white 128 + 127 = 255.
                // The alpha byte is left alone.
                auto grey = static_cast<BYTE>(128 + nLuma / 2);
                pixels[i] = pixels[i + 1] = pixels[i + 2] = grey;
            }
            HBITMAP hColor = ::CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 32, pixels.data());
            // The copy carries over the source's mask. CreateIconIndirect copies the bitmaps it is
            // given, so they can all be deleted afterwards.
            ICONINFO grey = info;
            grey.hbmColor = hColor;
            hGrey = ::CreateIconIndirect(&grey);
            ::DeleteObject(hColor);
        }
    }
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return hGrey;
}

} // namespace

CXTPImageManagerIcon::CXTPImageManagerIcon(UINT nID, int nWidth, int nHeight)
    : m_nID(nID)
    , m_nWidth(nWidth)
    , m_nHeight(nHeight)
{
}

CXTPImageManagerIcon::~CXTPImageManagerIcon()
{
    Clear();
}

void CXTPImageManagerIcon::Clear()
{
    for (HICON& hIcon : m_hIcons) {
        if (hIcon != nullptr)
            ::DestroyIcon(hIcon);
        hIcon = nullptr;
    }
    if (m_hGreyIcon != nullptr)
        ::DestroyIcon(m_hGreyIcon);
    m_hGreyIcon = nullptr;
}

void CXTPImageManagerIcon::SetIcon(HICON hIcon, XTPImageState imageState)
{
    // The state is used as an array index, so values outside the range are ignored.
    if (imageState < xtpImageNormal || imageState > xtpImageChecked)
        return;
    HICON& hSlot = m_hIcons[imageState];
    if (hSlot != nullptr)
        ::DestroyIcon(hSlot);
    hSlot = hIcon != nullptr ? ::CopyIcon(hIcon) : nullptr;
    // The grey icon was made from the old normal one; dropping it makes GetIcon build a new one.
    if (imageState == xtpImageNormal && m_hGreyIcon != nullptr) {
        ::DestroyIcon(m_hGreyIcon);
        m_hGreyIcon = nullptr;
    }
}

BOOL CXTPImageManagerIcon::HasIcon(XTPImageState imageState) const
{
    return imageState >= xtpImageNormal && imageState <= xtpImageChecked && m_hIcons[imageState] != nullptr;
}

HICON CXTPImageManagerIcon::GetIcon(XTPImageState imageState)
{
    if (HasIcon(imageState))
        return m_hIcons[imageState];
    HICON hNormal = m_hIcons[xtpImageNormal];
    // Only the disabled state is derived; the others get the normal icon, which may be NULL.
    if (imageState != xtpImageDisabled || hNormal == nullptr)
        return hNormal;
    // A failed attempt leaves NULL here, so the next call tries again.
    if (m_hGreyIcon == nullptr)
        m_hGreyIcon = MakeGreyIcon(hNormal);
    return m_hGreyIcon;
}

void CXTPImageManagerIcon::Draw(CDC* pDC, CPoint pt, XTPImageState imageState)
{
    Draw(pDC, pt, GetExtent(), imageState);
}

void CXTPImageManagerIcon::Draw(CDC* pDC, CPoint pt, CSize szIcon, XTPImageState imageState)
{
    HICON hIcon = GetIcon(imageState);
    if (pDC != nullptr && hIcon != nullptr)
        ::DrawIconEx(pDC->GetSafeHdc(), pt.x, pt.y, hIcon, szIcon.cx, szIcon.cy, 0, nullptr, DI_NORMAL);
}

HBITMAP CXTPImageManagerIcon::LoadAlphaBitmap(UINT nIDResource)
{
    for (HINSTANCE hInst : {AfxGetResourceHandle(), AfxGetInstanceHandle()}) {
        HRSRC hRsrc = hInst != nullptr ? ::FindResource(hInst, MAKEINTRESOURCE(nIDResource), RT_BITMAP) : nullptr;
        if (hRsrc == nullptr)
            continue;
        const void* pData = ::LockResource(::LoadResource(hInst, hRsrc));
        DWORD cbData = ::SizeofResource(hInst, hRsrc);
        HBITMAP hBitmap = pData != nullptr ? ::ZulCreateBitmapFromPng(pData, cbData) : nullptr;
        // Data that does not decode as PNG is loaded as an ordinary bitmap. The first module
        // holding the resource settles the result, even when both ways fail there.
        return hBitmap != nullptr ? hBitmap : ::LoadBitmap(hInst, MAKEINTRESOURCE(nIDResource));
    }
    return nullptr;
}
