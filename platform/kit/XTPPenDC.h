// A pen of one colour selected into a DC for the object's life; the pen
// selected before comes back when it goes. Subclasses replace m_pen between
// selecting m_hOldPen back and selecting the new one.
#pragma once

#include "platform/mfc/DC.h"
#include "platform/mfc/Pen.h"

class CXTPPenDC {
public:
    CXTPPenDC(HDC hDC, COLORREF crColor);
    CXTPPenDC(CDC* pDC, COLORREF crColor);
    virtual ~CXTPPenDC();
    CXTPPenDC(const CXTPPenDC&) = delete;
    CXTPPenDC& operator=(const CXTPPenDC&) = delete;

    // A new solid one-pixel pen of that colour.
    void Color(COLORREF crColor);
    COLORREF GetColor() const;

protected:
    HDC m_hDC;
    CPen m_pen;
    HGDIOBJ m_hOldPen = nullptr;
};
