#include "platform/kit/XTPBufferDC.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"

#include <algorithm>

namespace {

// Each thread keeps its last buffer for the next paint: making a buffer of a
// window's size costs more than copying it out.
class CThreadBuffer {
public:
    ~CThreadBuffer()
    {
        if (m_hBitmap != nullptr)
            ::DeleteObject(m_hBitmap);
    }

    // The kept buffer when it is free and big enough, else a new one that
    // is kept from now on; a buffer while the kept one is in use is the caller's.
    HBITMAP Take(HDC hDestDC, int cx, int cy, BOOL& bKept)
    {
        bKept = !m_bInUse;
        if (m_bInUse)
            return ::CreateCompatibleBitmap(hDestDC, cx, cy);
        if (m_hBitmap == nullptr || m_cx < cx || m_cy < cy) {
            if (m_hBitmap != nullptr)
                ::DeleteObject(m_hBitmap);
            m_cx = std::max(cx, m_cx);
            m_cy = std::max(cy, m_cy);
            m_hBitmap = ::CreateCompatibleBitmap(hDestDC, m_cx, m_cy);
        }
        m_bInUse = m_hBitmap != nullptr;
        return m_hBitmap;
    }

    void Give(HBITMAP hBitmap, BOOL bKept)
    {
        if (bKept)
            m_bInUse = FALSE;
        else
            ::DeleteObject(hBitmap);
    }

private:
    HBITMAP m_hBitmap = nullptr;
    int m_cx = 0;
    int m_cy = 0;
    BOOL m_bInUse = FALSE;
};

thread_local CThreadBuffer t_buffer;

} // namespace

CXTPBufferDC::CXTPBufferDC(HDC hDestDC, const CRect& rcPaint)
    : m_hDestDC(hDestDC)
    , m_rect(rcPaint)
{
    m_rect.NormalizeRect();
    HDC hMemDC = ::CreateCompatibleDC(hDestDC);
    HBITMAP hBitmap = hMemDC != nullptr
        ? t_buffer.Take(hDestDC, std::max(1, m_rect.Width()), std::max(1, m_rect.Height()), m_bKeptBitmap)
        : nullptr;
    if (hBitmap == nullptr) {
        if (hMemDC != nullptr)
            ::DeleteDC(hMemDC);
        // Without a buffer the drawing goes straight to the destination.
        Attach(hDestDC);
        m_hDestDC = nullptr;
        return;
    }
    Attach(hMemDC);
    m_hBitmap = hBitmap;
    m_hOldBitmap = ::SelectObject(hMemDC, hBitmap);
    ::SetWindowOrgEx(hMemDC, m_rect.left, m_rect.top, nullptr);
}

CXTPBufferDC::~CXTPBufferDC()
{
    if (m_hDestDC == nullptr) {
        Detach();
        return;
    }
    if (!m_rect.IsRectEmpty()) {
        // The caller may have moved the buffer's origins: copy its pixels as they lie.
        ::SetViewportOrgEx(m_hDC, 0, 0, nullptr);
        ::SetWindowOrgEx(m_hDC, 0, 0, nullptr);
        ::BitBlt(m_hDestDC, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), m_hDC, 0, 0, SRCCOPY);
    }
    ::SelectObject(m_hDC, m_hOldBitmap);
    DeleteDC();
    t_buffer.Give(m_hBitmap, m_bKeptBitmap);
}

void CXTPBufferDC::Discard()
{
    if (m_hDestDC == nullptr)
        return;
    m_rect.SetRectEmpty();
}

void CXTPBufferDC::TakeSnapshot()
{
    if (m_hDestDC == nullptr || m_rect.IsRectEmpty())
        return;
    POINT ptViewport = {};
    POINT ptWindow = {};
    ::SetViewportOrgEx(m_hDC, 0, 0, &ptViewport);
    ::SetWindowOrgEx(m_hDC, 0, 0, &ptWindow);
    ::BitBlt(m_hDC, 0, 0, m_rect.Width(), m_rect.Height(), m_hDestDC, m_rect.left, m_rect.top, SRCCOPY);
    ::SetViewportOrgEx(m_hDC, ptViewport.x, ptViewport.y, nullptr);
    ::SetWindowOrgEx(m_hDC, ptWindow.x, ptWindow.y, nullptr);
}
