// One page of an HTML view's print, drawn into a white bitmap and read back
// a pixel in four (every other row and column).
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/HtmlView.h"

#include <gtest/gtest.h>

#include <vector>

inline bool IsDarkPixel(COLORREF c)
{
    return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128;
}

class CHtmlPrintedPage {
public:
    CHtmlPrintedPage(CHtmlView& view, const CSize& sizePage, int nPage, int nPages) : m_nWidth(sizePage.cx / 2)
    {
        CDC dc;
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(sizePage.cx, sizePage.cy, 1, 32, nullptr));
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, sizePage.cx, sizePage.cy, RGB(255, 255, 255));
        view.PrintPage(&dc, sizePage, nPage, nPages);
        for (int y = 0; y < sizePage.cy; y += 2)
            for (int x = 0; x < m_nWidth * 2; x += 2)
                m_pixels.push_back(dc.GetPixel(x, y));
        dc.SelectObject(pOld);
    }

    // The rows from NTOP up to NBOTTOM, both even.
    std::vector<COLORREF> Rows(int nTop, int nBottom) const
    {
        return std::vector<COLORREF>(m_pixels.begin() + nTop / 2 * m_nWidth, m_pixels.begin() + nBottom / 2 * m_nWidth);
    }
    static int Count(const std::vector<COLORREF>& pixels, bool (*pTest)(COLORREF))
    {
        int n = 0;
        for (COLORREF c : pixels)
            n += pTest(c) ? 1 : 0;
        return n;
    }

private:
    int m_nWidth;
    std::vector<COLORREF> m_pixels;
};
