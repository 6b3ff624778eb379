// One command's icon at one size, in the image manager's states. The
// disabled state is made grey from the normal one when not given; hot and
// checked fall back to normal.
#pragma once

#include "platform/core/Point.h"
#include "platform/core/Size.h"
#include "platform/kit/XTDefines.h"

class CDC;

class CXTPImageManagerIcon {
public:
    CXTPImageManagerIcon(UINT nID, int nWidth, int nHeight);
    ~CXTPImageManagerIcon();
    CXTPImageManagerIcon(const CXTPImageManagerIcon&) = delete;
    CXTPImageManagerIcon& operator=(const CXTPImageManagerIcon&) = delete;

    UINT GetID() const { return m_nID; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    CSize GetExtent() const { return CSize(m_nWidth, m_nHeight); }

    // Keeps its own copy of the icon.
    void SetIcon(HICON hIcon, XTPImageState imageState = xtpImageNormal);
    // The icon for that state, owned here; NULL without a normal icon.
    HICON GetIcon(XTPImageState imageState = xtpImageNormal);
    // Whether that state was given rather than derived.
    BOOL HasIcon(XTPImageState imageState) const;
    void Draw(CDC* pDC, CPoint pt, XTPImageState imageState = xtpImageNormal);
    void Draw(CDC* pDC, CPoint pt, CSize szIcon, XTPImageState imageState = xtpImageNormal);

    // A bitmap resource as it is stored, its alpha kept (PNG); NULL when missing.
    static HBITMAP LoadAlphaBitmap(UINT nIDResource);

private:
    void Clear();

    UINT m_nID;
    int m_nWidth;
    int m_nHeight;
    HICON m_hIcons[4] = {};
    // Made from the normal icon when no disabled one was given.
    HICON m_hGreyIcon = nullptr;
};
