/*
 * Checks two drawing helpers against real windows and bitmaps on a headless desktop. One test
 * copies a patterned bitmap in both modes of PrintBitmapTiled and compares every pixel with the
 * source. The other measures a combo box's dropped width before and after long items are added.
 * Both take their device context or parent from the popup that SetUp creates and TearDown destroys
 * before the desktop goes.
 */
#include "app/DialogDrawUtil.h"

#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class DialogDrawUtilTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    CWnd m_parent;
};

}

// Tiles of 50 pixels, the last row and column smaller, give the direct copy.
TEST_F(DialogDrawUtilTest, TiledCopyEqualsTheDirectOne)
{
    CClientDC screen(&m_parent);
    CDC src, tiled, direct;
    CBitmap srcBits, tiledBits, directBits;
    ASSERT_TRUE(src.CreateCompatibleDC(&screen));
    ASSERT_TRUE(tiled.CreateCompatibleDC(&screen));
    ASSERT_TRUE(direct.CreateCompatibleDC(&screen));
    ASSERT_TRUE(srcBits.CreateCompatibleBitmap(&screen, 130, 80));
    ASSERT_TRUE(tiledBits.CreateCompatibleBitmap(&screen, 130, 80));
    ASSERT_TRUE(directBits.CreateCompatibleBitmap(&screen, 130, 80));
    CBitmap* pOldSrc = src.SelectObject(&srcBits);
    CBitmap* pOldTiled = tiled.SelectObject(&tiledBits);
    CBitmap* pOldDirect = direct.SelectObject(&directBits);
    // Red follows x and green follows y, so each pixel in the copied area has a colour of its own.
    // The area ends at x = 126 and y = 78, which gives at most 252 and 234, both within a byte.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 130; ++x)
            src.SetPixel(x, y, RGB(x * 2, y * 3, (x + y) % 256));
    // Red is even everywhere in the source, so this fill matches no source pixel and shows which
    // pixels a copy left alone.
    tiled.FillSolidRect(0, 0, 130, 80, RGB(1, 1, 1));
    direct.FillSolidRect(0, 0, 130, 80, RGB(1, 1, 1));

    // The area is 122 by 76, which makes columns of 50, 50 and 22 and rows of 50 and 26.
    CRect rect(5, 3, 127, 79);
    PrintBitmapTiled(&src, &tiled, rect, FALSE);
    PrintBitmapTiled(&src, &direct, rect, TRUE);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 130; ++x) {
            COLORREF expected = rect.PtInRect(CPoint(x, y)) ? src.GetPixel(x, y) : RGB(1, 1, 1);
            ASSERT_EQ(tiled.GetPixel(x, y), expected) << x << "," << y;
            ASSERT_EQ(direct.GetPixel(x, y), expected) << x << "," << y;
        }
    // A bitmap cannot be deleted while a DC holds it, and the bitmaps are destroyed before the DCs
    // here, so the old ones go back first.
    src.SelectObject(pOldSrc);
    tiled.SelectObject(pOldTiled);
    direct.SelectObject(pOldDirect);
}

TEST_F(DialogDrawUtilTest, ComboDropsAsWideAsItsWidestItem)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 60, 150), &m_parent, 6));
    int nBefore = combo.GetDroppedWidth();
    // An empty list counts as success and leaves the width as it was.
    EXPECT_TRUE(FitComboDropWidth(&combo));
    EXPECT_EQ(combo.GetDroppedWidth(), nBefore);

    combo.AddString("short");
    combo.AddString("a much longer item than the box is wide");
    EXPECT_TRUE(FitComboDropWidth(&combo));
    // A new DC starts with the system font, so the combo's own font is selected to measure the
    // text as the list draws it.
    CClientDC dc(&combo);
    CFont* pOld = dc.SelectObject(combo.GetFont());
    int nText = dc.GetTextExtent("a much longer item than the box is wide").cx;
    dc.SelectObject(pOld);
    EXPECT_GT(combo.GetDroppedWidth(), nText + ::GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_FALSE(FitComboDropWidth(nullptr));
    combo.DestroyWindow();
}
