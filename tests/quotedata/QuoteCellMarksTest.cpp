#include "quotedata/QuoteCellMarks.h"

#include "outside/muUtil/ExchAuthUtil.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBack = RGB(255, 255, 255);

class QuoteCellMarksTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        // A colour bitmap: a memory DC's own is monochrome.
        HDC hScreen = GetDC(nullptr);
        m_hBitmap = CreateCompatibleBitmap(hScreen, 120, 20);
        ReleaseDC(nullptr, hScreen);
        m_hOld = m_dc.SelectObject(m_hBitmap);
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "DejaVu Sans");
    }
    void TearDown() override
    {
        m_dc.SelectObject(m_hOld);
        DeleteObject(m_hBitmap);
        CHeadlessDesktop::TearDown();
    }

    // The mark's args over a blank cell, every colour its own.
    CPriceMarkArgs Args(int nState, int nPrice, int nCompare, int nAuth = EXCHAUTH_REALTIME)
    {
        m_dc.FillSolidRect(CRect(0, 0, 120, 20), kBack);
        CPriceMarkArgs args;
        args.pDC = &m_dc;
        args.pFont = &m_font;
        args.rect.SetRect(0, 0, 120, 20);
        args.nState = nState;
        args.nPrice = nPrice;
        args.nComparePrice = nCompare;
        args.nAuth = nAuth;
        args.crNormal = RGB(0, 0, 1);
        args.crUp = RGB(0, 0, 2);
        args.crDown = RGB(0, 0, 3);
        args.crEndOfDay = RGB(0, 0, 4);
        args.crDelayed = RGB(0, 0, 5);
        args.crStar = RGB(0, 0, 6);
        args.crWarning = RGB(0, 0, 7);
        return args;
    }

    // Pixels of the colour from x on, and pixels not blank.
    int CountRightOf(int x, COLORREF cr, BOOL bOther = FALSE)
    {
        int nCount = 0;
        for (int y = 0; y < 20; ++y) {
            for (int i = x; i < 120; ++i)
                nCount += (m_dc.GetPixel(i, y) == cr) != bOther ? 1 : 0;
        }
        return nCount;
    }

    CDC m_dc;
    CFont m_font;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
};

} // namespace

TEST_F(QuoteCellMarksTest, TheMarkOfTheStateOrTheTickSitsAtTheRightAndNarrowsTheText)
{
    struct Case {
        int nState;
        int nPrice;
        int nCompare;
        int nAuth;
        COLORREF crInk;
    } cases[] = {
        {'1', 0, 0, EXCHAUTH_REALTIME, RGB(0, 0, 1)},
        {'2', 0, 0, EXCHAUTH_REALTIME, RGB(0, 0, 7)},
        {'4', 0, 0, EXCHAUTH_REALTIME, RGB(0, 0, 6)},
        {'9', 0, 0, EXCHAUTH_REALTIME, RGB(0, 0, 6)},
        {0, 105, 100, EXCHAUTH_REALTIME, RGB(0, 0, 2)},
        {0, 95, 100, EXCHAUTH_REALTIME, RGB(0, 0, 3)},
        {0, 100, 100, EXCHAUTH_REALTIME, RGB(0, 0, 1)},
        // Without a price to compare no arrow.
        {0, 100, 0, EXCHAUTH_REALTIME, kBack},
        // The data's kind comes before any state.
        {'2', 0, 0, EXCHAUTH_EOD, RGB(0, 0, 4)},
        {'4', 0, 0, EXCHAUTH_DELAY, RGB(0, 0, 5)},
    };
    for (const Case& c : cases) {
        const CRect rcText = DrawPriceMark(Args(c.nState, c.nPrice, c.nCompare, c.nAuth));
        EXPECT_EQ(rcText.left, 0);
        EXPECT_LT(rcText.right, 119) << c.nState;
        if (c.crInk == kBack) {
            EXPECT_EQ(CountRightOf(0, kBack, TRUE), 0);
            continue;
        }
        EXPECT_GT(CountRightOf(rcText.right, c.crInk), 0) << c.nState << " " << c.nPrice;
        EXPECT_EQ(CountRightOf(0, c.crInk), CountRightOf(rcText.right, c.crInk)) << "only in the mark's room";
    }
    // A mark that does not fit leaves the rectangle and draws nothing.
    CPriceMarkArgs narrow = Args('2', 0, 0);
    narrow.rect.SetRect(0, 0, 3, 20);
    EXPECT_EQ(DrawPriceMark(narrow), CRect(0, 0, 3, 20));
    EXPECT_EQ(CountRightOf(0, kBack, TRUE), 0);
}
