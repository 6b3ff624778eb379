#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ImageListTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        CImageList::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        CHeadlessDesktop::TearDown();
    }

    // A strip of 16x16 cells, one solid colour each.
    static void MakeStrip(CBitmap& bitmap, const std::vector<COLORREF>& colours)
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        int width = 16 * static_cast<int>(colours.size());
        ASSERT_TRUE(bitmap.CreateBitmap(width, 16, 1, 32, nullptr));
        CBitmap* pOld = dc.SelectObject(&bitmap);
        for (size_t i = 0; i < colours.size(); ++i) {
            CRect cell(static_cast<int>(i) * 16, 0, static_cast<int>(i + 1) * 16, 16);
            dc.FillSolidRect(&cell, colours[i]);
        }
        dc.SelectObject(pOld);
    }

    static COLORREF DrawnPixel(CImageList& list, int nImage)
    {
        CDC dc;
        EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
        CBitmap target;
        EXPECT_TRUE(target.CreateBitmap(16, 16, 1, 32, nullptr));
        CBitmap* pOld = dc.SelectObject(&target);
        CRect all(0, 0, 16, 16);
        dc.FillSolidRect(&all, RGB(255, 255, 255));
        EXPECT_TRUE(list.Draw(&dc, nImage, CPoint(0, 0), ILD_NORMAL));
        COLORREF pixel = dc.GetPixel(8, 8);
        dc.SelectObject(pOld);
        return pixel;
    }
};

TEST_F(ImageListTest, AddCutsAStripAndReplaceAndRemoveKeepTheOrder)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24, 0, 4));
    EXPECT_FALSE(list.Create(16, 16, ILC_COLOR24, 0, 4));
    CBitmap strip;
    MakeStrip(strip, {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)});
    EXPECT_EQ(list.Add(&strip, static_cast<CBitmap*>(nullptr)), 0);
    EXPECT_EQ(list.GetImageCount(), 3);
    EXPECT_EQ(DrawnPixel(list, 1), RGB(0, 255, 0));

    CBitmap yellow;
    MakeStrip(yellow, {RGB(255, 255, 0)});
    EXPECT_TRUE(list.Replace(1, &yellow, nullptr));
    EXPECT_EQ(DrawnPixel(list, 1), RGB(255, 255, 0));
    EXPECT_FALSE(list.Replace(7, &yellow, nullptr));

    EXPECT_TRUE(list.Remove(0));
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(DrawnPixel(list, 0), RGB(255, 255, 0));
    EXPECT_EQ(DrawnPixel(list, 1), RGB(0, 0, 255));
    EXPECT_TRUE(list.Remove(-1));
    EXPECT_EQ(list.GetImageCount(), 0);
    EXPECT_FALSE(list.Draw(nullptr, 0, CPoint(0, 0), ILD_NORMAL));

    int cx = 0, cy = 0;
    EXPECT_TRUE(list.GetIconSize(&cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    list.SetBkColor(RGB(1, 2, 3));
    EXPECT_EQ(list.GetBkColor(), RGB(1, 2, 3));
}

TEST_F(ImageListTest, ColourMaskLeavesTheBackgroundAndIconsRoundTrip)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    CBitmap strip;
    MakeStrip(strip, {RGB(255, 0, 255), RGB(0, 0, 255)});
    EXPECT_EQ(list.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(DrawnPixel(list, 0), RGB(255, 255, 255));
    EXPECT_EQ(DrawnPixel(list, 1), RGB(0, 0, 255));

    HICON icon = list.ExtractIcon(1);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(list.Add(icon), 2);
    EXPECT_EQ(list.Replace(0, icon), 0);
    EXPECT_EQ(DrawnPixel(list, 0), RGB(0, 0, 255));
    EXPECT_EQ(DrawnPixel(list, 2), RGB(0, 0, 255));
    ::DestroyIcon(icon);
}

TEST_F(ImageListTest, ImageInfoGivesTheListsBitmapsAndTheImagesPlace)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 4));
    CBitmap strip;
    MakeStrip(strip, {RGB(255, 0, 255), RGB(0, 0, 255), RGB(0, 255, 0)});
    ASSERT_EQ(list.Add(&strip, RGB(255, 0, 255)), 0);

    IMAGEINFO info = {};
    ASSERT_TRUE(list.GetImageInfo(2, &info));
    EXPECT_EQ(CRect(info.rcImage), CRect(32, 0, 48, 16));
    ASSERT_NE(info.hbmImage, nullptr);
    ASSERT_NE(info.hbmMask, nullptr);
    CBitmap* image = CBitmap::FromHandle(info.hbmImage);
    CBitmap* mask = CBitmap::FromHandle(info.hbmMask);
    BITMAP bm = {};
    ASSERT_NE(image->GetBitmap(&bm), 0);
    EXPECT_GE(bm.bmWidth, 48);
    EXPECT_EQ(bm.bmHeight, 16);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap* pOld = dc.SelectObject(image);
    EXPECT_EQ(dc.GetPixel(40, 8), RGB(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(20, 8), RGB(0, 0, 255));
    dc.SelectObject(mask);
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(40, 8), RGB(0, 0, 0));
    dc.SelectObject(pOld);

    // The bitmaps follow the list's changes.
    CBitmap yellow;
    MakeStrip(yellow, {RGB(255, 255, 0)});
    ASSERT_TRUE(list.Replace(2, &yellow, nullptr));
    ASSERT_TRUE(list.GetImageInfo(2, &info));
    pOld = dc.SelectObject(CBitmap::FromHandle(info.hbmImage));
    EXPECT_EQ(dc.GetPixel(40, 8), RGB(255, 255, 0));
    dc.SelectObject(pOld);

    EXPECT_FALSE(list.GetImageInfo(3, &info));
    EXPECT_FALSE(list.GetImageInfo(-1, &info));
    CImageList unmasked;
    ASSERT_TRUE(unmasked.Create(16, 16, ILC_COLOR24, 0, 4));
    ASSERT_EQ(unmasked.Add(&strip, static_cast<CBitmap*>(nullptr)), 0);
    ASSERT_TRUE(unmasked.GetImageInfo(0, &info));
    EXPECT_EQ(info.hbmMask, nullptr);
}

TEST_F(ImageListTest, HandlesMapToTheirOwnerOrToATemporaryDroppedAtIdle)
{
    HIMAGELIST handle = ImageList_Create(8, 8, ILC_COLOR24, 0, 1);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(CImageList::FromHandle(nullptr), nullptr);
    CImageList* temp = CImageList::FromHandle(handle);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(CImageList::FromHandle(handle), temp);
    EXPECT_EQ(CImageList::FromHandlePermanent(handle), nullptr);
    // Dropping the temporary must not destroy a list it never owned.
    CImageList::DeleteTempMap();
    EXPECT_EQ(ImageList_GetImageCount(handle), 0);
    EXPECT_TRUE(ImageList_SetImageCount(handle, 2));

    {
        CImageList owner;
        ASSERT_TRUE(owner.Attach(handle));
        EXPECT_EQ(CImageList::FromHandle(handle), &owner);
        EXPECT_EQ(CImageList::FromHandlePermanent(handle), &owner);
        EXPECT_EQ(owner.GetImageCount(), 2);
        EXPECT_EQ(owner.Detach(), handle);
        EXPECT_EQ(CImageList::FromHandlePermanent(handle), nullptr);
    }
    EXPECT_EQ(ImageList_GetImageCount(handle), 2);

    CImageList owner;
    ASSERT_TRUE(owner.Attach(handle));
    EXPECT_TRUE(owner.DeleteImageList());
    EXPECT_FALSE(owner.DeleteImageList());
    EXPECT_EQ(owner.m_hImageList, nullptr);
}

TEST_F(ImageListTest, CreatingFromAMissingBitmapResourceFails)
{
    CImageList list;
    EXPECT_FALSE(list.Create(0x7FF1u, 16, 1, CLR_NONE));
    EXPECT_FALSE(list.Create("NoSuchBitmap", 16, 1, RGB(255, 0, 255)));
    EXPECT_EQ(list.m_hImageList, nullptr);
}

} // namespace
