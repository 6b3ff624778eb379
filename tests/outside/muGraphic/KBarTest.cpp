#include "outside/muGraphic/KBar.h"

#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/muStockConstants.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kBack = RGB(255, 255, 255);
const COLORREF kOutline = RGB(0, 0, 0);
const COLORREF kUp = RGB(220, 0, 0);
const COLORREF kDown = RGB(0, 160, 0);
const COLORREF kBadge = RGB(255, 200, 0);

struct Candle {
    const char* name;
    long open, high, low, last;
    COLORREF body;
};

// Scaled between the limits 90 and 110 in cells 13 by 41: y = 40 - (v - 90) * 2.
const Candle kCandles[] = {
    {"up", 95, 105, 92, 102, kUp},
    {"down", 102, 105, 92, 95, kDown},
    {"flat", 100, 104, 96, 100, kUp},
    {"missing", 100, MU_NOVALUE, 96, 100, kUp},
    {"no trade", 0, 0, 0, 0, kUp},
};
const int kCellWidth = 13;
const int kCellHeight = 41;
const int kGap = 7;

class CCandleWnd : public CWnd {
protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, kBack);
        int x = kGap;
        for (const Candle& c : kCandles) {
            CKBar::DrawKBar(&dc, CRect(x, kGap, x + kCellWidth, kGap + kCellHeight), c.open, c.high, c.low, c.last, 110,
                90, c.body, kOutline);
            x += kCellWidth + kGap;
        }
        // The limits do not hold this bar: it fills its cell from its own high to low.
        CKBar::DrawKBar(&dc, CRect(x, kGap, x + kCellWidth, kGap + kCellHeight), 95, 120, 80, 102, 101, 99, kUp,
            kOutline);
        CDrawFunc::DrawTextICON(&dc, CRect(kGap, 55, kGap + 16, 71), "E", kOutline, kBadge);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCandleWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class KBarTest : public CHeadlessDesktop {};

} // namespace

TEST_F(KBarTest, CandlesRiseFallLieFlatOrAreLeftOut)
{
    CCandleWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 140, 80), nullptr,
        0));
    PumpUntilIdle();
    HWND hwnd = wnd.m_hWnd;
    auto at = [&](int nCell, int dx, long lValue) {
        return ZulWindowPixel(hwnd, kGap + nCell * (kCellWidth + kGap) + dx, kGap + 40 - (lValue - 90) * 2);
    };
    const int kMid = kCellWidth / 2;
    for (int n : {0, 1}) {
        const Candle& c = kCandles[n];
        EXPECT_EQ(at(n, 2, 98), c.body) << c.name;
        EXPECT_EQ(at(n, 0, 98), kOutline) << c.name << ": the body's frame";
        EXPECT_EQ(at(n, 2, std::max(c.open, c.last)), kOutline) << c.name;
        EXPECT_EQ(at(n, 2, std::max(c.open, c.last) + 1), kBack) << c.name;
        EXPECT_EQ(at(n, kMid, 104), kOutline) << c.name << ": the wick";
        EXPECT_EQ(at(n, kMid, 105), kOutline) << c.name;
        EXPECT_EQ(at(n, kMid, 106), kBack) << c.name;
        EXPECT_EQ(at(n, kMid, 92), kOutline) << c.name;
        EXPECT_EQ(at(n, kMid, 91), kBack) << c.name;
    }
    // Flat: a line across the cell at the price and the wick, no body.
    EXPECT_EQ(at(2, 0, 100), kOutline);
    EXPECT_EQ(at(2, kCellWidth - 1, 100), kOutline);
    EXPECT_EQ(at(2, 2, 101), kBack);
    EXPECT_EQ(at(2, kMid, 103), kOutline);
    // Missing values draw nothing at all.
    for (int n : {3, 4}) {
        for (long v = 90; v <= 110; ++v)
            ASSERT_EQ(at(n, kMid, v), kBack) << kCandles[n].name << " " << v;
    }
    // Out of the limits: the bar's own range, high at the top, low at the bottom.
    int x = kGap + 5 * (kCellWidth + kGap) + kMid;
    EXPECT_EQ(ZulWindowPixel(hwnd, x, kGap), kOutline);
    EXPECT_EQ(ZulWindowPixel(hwnd, x, kGap + kCellHeight - 1), kOutline);
    EXPECT_EQ(ZulWindowPixel(hwnd, x, kGap - 1), kBack);
    // The badge: filled in the second colour, framed in the first.
    EXPECT_EQ(ZulWindowPixel(hwnd, kGap, 55), kOutline);
    EXPECT_EQ(ZulWindowPixel(hwnd, kGap + 1, 56), kBadge);
    SaveWindowPng(hwnd, "outside/kbars");
    wnd.DestroyWindow();
}
