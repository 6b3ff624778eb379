// A memory DC over a rectangle of another DC, drawn to in that DC's
// coordinates and copied to it in one BitBlt when it goes, unless discarded.
// The buffer starts with what the thread's last buffer left there: callers
// paint it whole, or take a snapshot of the destination first.
#pragma once

#include "platform/core/Rect.h"
#include "platform/mfc/DC.h"

class CXTPBufferDC : public CDC {
public:
    CXTPBufferDC(HDC hDestDC, const CRect& rcPaint);
    ~CXTPBufferDC() override;
    CXTPBufferDC(const CXTPBufferDC&) = delete;
    CXTPBufferDC& operator=(const CXTPBufferDC&) = delete;

    // Nothing is copied out.
    void Discard();
    // The destination's pixels under the rectangle become the buffer's.
    void TakeSnapshot();
    HDC GetDestDC() const { return m_hDestDC; }
    const CRect& GetPaintRect() const { return m_rect; }

private:
    HDC m_hDestDC;
    CRect m_rect;
    HBITMAP m_hBitmap = nullptr;
    BOOL m_bKeptBitmap = FALSE;
    HGDIOBJ m_hOldBitmap = nullptr;
};
