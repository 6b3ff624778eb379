#include "outside/muTrade/MutButtonTheme.h"

#include <gtest/gtest.h>

namespace {

struct FaceCase {
    BOOL bSelected, bPressed, bEnabled, bChecked;
    COLORREF* pFace;
};

// Pressed wins over checked, checked over selected; a disabled face is plain.
TEST(MutButtonThemeTest, TheStateGivesTheFaceColour)
{
    const FaceCase cases[] = {
        {FALSE, FALSE, TRUE, FALSE, &CMutButtonTheme::clrBack2},
        {TRUE, FALSE, TRUE, FALSE, &CMutButtonTheme::clrBackHilite2},
        {TRUE, FALSE, TRUE, TRUE, &CMutButtonTheme::clrChecked2},
        {TRUE, TRUE, TRUE, TRUE, &CMutButtonTheme::clrBackPushed2},
        {TRUE, TRUE, FALSE, TRUE, &CMutButtonTheme::clrBack2},
    };
    // A bitmap of the screen's colours: one compatible with a memory DC is monochrome.
    HDC screen = ::GetDC(nullptr);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(CDC::FromHandle(screen), 20, 10));
    ::ReleaseDC(nullptr, screen);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    for (const FaceCase& c : cases) {
        CMutButtonTheme::DrawMutButton(&dc, CRect(0, 0, 20, 10), c.bSelected, c.bPressed, c.bEnabled, c.bChecked);
        EXPECT_EQ(dc.GetPixel(10, 5), *c.pFace) << c.bSelected << c.bPressed << c.bEnabled << c.bChecked;
        EXPECT_NE(dc.GetPixel(0, 0), *c.pFace);
    }
    dc.SelectObject(pOld);
}

} // namespace
