// A memory DC over a top-down 32-bit DIB section whose pixels the tests read directly.
#pragma once

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

class CCanvas {
public:
    CCanvas(int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        m_dc = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<DWORD*>(bits);
        m_old = SelectObject(m_dc, m_bitmap);
        Fill(RGB(255, 255, 255));
    }
    ~CCanvas()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    HDC Dc() const { return m_dc; }
    HBITMAP Bitmap() const { return m_bitmap; }

    void Fill(COLORREF color)
    {
        for (int i = 0; i < m_width * m_height; ++i)
            m_bits[i] = Raw(color);
    }
    // A pattern of distinct colours, so that XOR mistakes show.
    void FillPattern()
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                m_bits[y * m_width + x] = 0xFF000000u | static_cast<DWORD>((x * 37) << 16 | (y * 53) << 8 | ((x + y) * 11 & 0xFF));
    }
    COLORREF At(int x, int y) const
    {
        DWORD raw = m_bits[y * m_width + x];
        return RGB((raw >> 16) & 0xFF, (raw >> 8) & 0xFF, raw & 0xFF);
    }
    int Count(COLORREF color) const
    {
        int count = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                count += At(x, y) == color ? 1 : 0;
        return count;
    }
    int CountNot(COLORREF color) const { return m_width * m_height - Count(color); }
    std::vector<DWORD> Snapshot() const { return std::vector<DWORD>(m_bits, m_bits + m_width * m_height); }
    // The bounding box of pixels that are not COLOR; empty when none.
    RECT InkBox(COLORREF color) const
    {
        RECT box{m_width, m_height, 0, 0};
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (At(x, y) != color) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box.right == 0 ? RECT{0, 0, 0, 0} : box;
    }

private:
    static DWORD Raw(COLORREF color)
    {
        return 0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    }

    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
};
