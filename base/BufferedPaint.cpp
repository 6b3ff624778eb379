#include "base/BufferedPaint.h"

#include <algorithm>

void PaintBuffered(CWnd* pWnd, CDC* pDC, const std::function<void(CDC*)>& draw)
{
    CRect rc;
    pWnd->GetClientRect(&rc);
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(pDC)
        || !bitmap.CreateCompatibleBitmap(pDC, std::max(1, rc.Width()), std::max(1, rc.Height()))) {
        draw(pDC);
        return;
    }
    CBitmap* pOld = mem.SelectObject(&bitmap);
    draw(&mem);
    pDC->BitBlt(0, 0, rc.Width(), rc.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(pOld);
}

void PaintThroughBuffer(CDC* pPaintDC, CDC* pBuffer, const std::function<void(CDC*)>& draw)
{
    if (pBuffer == NULL) {
        draw(pPaintDC);
        return;
    }
    draw(pBuffer);
    CRect rcClip;
    ::GetClipBox(pPaintDC->GetSafeHdc(), &rcClip);
    pPaintDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top,
        SRCCOPY);
}
