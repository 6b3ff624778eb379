/*
 * Builds a small resource pack in a temporary folder, loads it as a module and checks how the
 * image manager cuts a toolbar bitmap into icons and finds them again. The fixture writes the
 * files and makes the pack the resource source, so that LoadBitmap in the tests finds the strip.
 * The tests then store icons by toolbar, by command list or by bare index, and judge the result by
 * drawing an icon on white and reading one pixel.
 */
#include "platform/kit.h"
#include "platform/test/BmpImage.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr UINT IDR_MAINBAR = 1001;
constexpr UINT ID_QUOTE = 6101;
constexpr UINT ID_CHART = 6102;
constexpr UINT ID_NEWS = 6103;

// The toolbar and its bitmap share the id 1001. The separator has no image of its own, so the
// three buttons match the three images in the strip.
const char kPack[] = R"rc(1001 TOOLBAR 16, 15
BEGIN
    BUTTON 6101
    SEPARATOR
    BUTTON 6102
    BUTTON 6103
END
1001 BITMAP "mainbar.bmp"
)rc";

const COLORREF kFace = RGB(192, 192, 192);
const COLORREF kColours[] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)};

// Three 16 x 15 images on the mask colour, each a square (3..12, 3..11) of its colour.
std::string BarBitmap()
{
    return zultest::Bmp24(48, 15, [](int x, int y) {
        // The column within one image; x / 16 picks the image. For x = 20 that gives ix = 4 in
        // image 1, so rows 3 to 11 are green there.
        int ix = x % 16;
        bool inside = ix >= 3 && ix <= 12 && y >= 3 && y <= 11;
        return inside ? kColours[x / 16] : kFace;
    });
}

class XTPImageManagerTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        // The order matters: the files must exist and ZUL_RESOURCES must point at their folder
        // before LoadLibrary looks for the pack, and the resource handle can be set only once the
        // module is loaded.
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("TW"));
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        std::ofstream(m_folder.File("TW/mainbar.bmp"), std::ios::binary) << BarBitmap();
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
    }
    void TearDown() override
    {
        // The resource handle goes back to the program's own module before the pack is freed, so
        // that it does not point at an unloaded module.
        AfxSetResourceHandle(AfxGetInstanceHandle());
        ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }

    // The icon drawn on white: its pixel at (x, y).
    static COLORREF DrawnPixel(CXTPImageManagerIcon* pIcon, XTPImageState state, int x, int y)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateBitmap(16, 15, 1, 32, nullptr);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 16, 15, RGB(255, 255, 255));
        pIcon->Draw(&dc, CPoint(0, 0), state);
        COLORREF clr = dc.GetPixel(x, y);
        // The bitmap is deselected before it goes out of scope, because GDI does not properly
        // delete a bitmap that is still selected into a DC.
        dc.SelectObject(pOld);
        return clr;
    }

    zultest::CTempFolder m_folder;
    HINSTANCE m_hPack = nullptr;
};

} // namespace

TEST_F(XTPImageManagerTest, ToolBarImagesLandUnderTheirCommandIds)
{
    CXTPImageManager* pImages = new CXTPImageManager;
    pImages->SetMaskColor(kFace);
    CBitmap bmp;
    ASSERT_TRUE(bmp.LoadBitmap(IDR_MAINBAR));
    ASSERT_TRUE(pImages->SetIcons(IDR_MAINBAR, bmp));

    // In toolbar order, so that index i is also the index of the image's colour. Pixel (7, 7) lies
    // inside the coloured square and (0, 0) outside it.
    const UINT kCommands[] = {ID_QUOTE, ID_CHART, ID_NEWS};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kCommands[i]);
        CXTPImageManagerIcon* pIcon = pImages->GetImage(kCommands[i], 16);
        ASSERT_NE(pIcon, nullptr);
        EXPECT_EQ(pIcon->GetExtent(), CSize(16, 15));
        EXPECT_EQ(DrawnPixel(pIcon, xtpImageNormal, 7, 7), kColours[i]);
        // The mask colour is transparent.
        EXPECT_EQ(DrawnPixel(pIcon, xtpImageNormal, 0, 0), RGB(255, 255, 255));
        // Disabled is made grey; hot falls back to normal.
        COLORREF clrGrey = DrawnPixel(pIcon, xtpImageDisabled, 7, 7);
        // Equal red, green and blue mean grey; the exact shade is left open.
        EXPECT_EQ(GetRValue(clrGrey), GetGValue(clrGrey));
        EXPECT_EQ(GetGValue(clrGrey), GetBValue(clrGrey));
        EXPECT_EQ(DrawnPixel(pIcon, xtpImageHot, 7, 7), kColours[i]);
    }
    // The toolbar's id names the strip and does not become an icon's id. The pack has no toolbar
    // 4242, so that call fails.
    EXPECT_EQ(pImages->GetImage(IDR_MAINBAR), nullptr);
    EXPECT_FALSE(pImages->SetIcons(4242));
    pImages->InternalRelease();
}

TEST_F(XTPImageManagerTest, IconsKeepTheirStatesAndTheNearestWidthAnswers)
{
    CBitmap bmp;
    ASSERT_TRUE(bmp.LoadBitmap(IDR_MAINBAR));
    // The whole 48 x 15 strip becomes one icon, which gives the manager an image of an unusual
    // width for the lookups below.
    HICON hRed = CXTPTransparentBitmap(bmp).ConvertToIcon();
    ASSERT_NE(hRed, nullptr);

    CXTPImageManager* pShared = XTPImageManager();
    // The shared manager is one object: a second call returns the same pointer.
    EXPECT_EQ(pShared, XTPImageManager());
    CXTPImageManager images;
    ASSERT_TRUE(images.SetIcon(hRed, ID_QUOTE));
    // The 0 still uses up the second image, so ID_NEWS gets the third one, which is checked as
    // blue below.
    const UINT kIds[] = {ID_CHART, 0, ID_NEWS};
    ASSERT_TRUE(images.SetIcons(bmp, kIds, 3, CSize(16, 15), xtpImageChecked));
    ::DestroyIcon(hRed);

    CXTPImageManagerIcon* pWide = images.GetImage(ID_QUOTE, 16);
    ASSERT_NE(pWide, nullptr);
    EXPECT_EQ(pWide->GetExtent(), CSize(48, 15));
    // No icon is 100 wide, so the request is answered with the 48-wide one, the same object that
    // the request for 16 found.
    EXPECT_EQ(images.GetImage(ID_QUOTE, 100), pWide);
    // Only the checked state was given: normal has nothing to draw.
    CXTPImageManagerIcon* pNews = images.GetImage(ID_NEWS);
    ASSERT_NE(pNews, nullptr);
    EXPECT_TRUE(pNews->HasIcon(xtpImageChecked));
    EXPECT_EQ(pNews->GetIcon(xtpImageNormal), nullptr);
    EXPECT_EQ(DrawnPixel(pNews, xtpImageChecked, 7, 7), kColours[2]);
    EXPECT_FALSE(CXTPImageManager::IsAlphaBitmapResource(IDR_MAINBAR));
}

TEST_F(XTPImageManagerTest, AStripWithoutCommandsKeepsEachImageUnderItsIndexFromZero)
{
    CBitmap bmp;
    ASSERT_TRUE(bmp.LoadBitmap(IDR_MAINBAR));
    CXTPImageManager images;
    images.SetMaskColor(kFace);
    // With null for the commands, the index of each image serves as its id: 0, 1 and 2.
    ASSERT_TRUE(images.SetIcons(bmp, nullptr, 3, CSize(16, 15)));
    for (UINT i = 0; i < 3; ++i) {
        CXTPImageManagerIcon* pIcon = images.GetImage(i, 16);
        ASSERT_NE(pIcon, nullptr) << i;
        EXPECT_EQ(DrawnPixel(pIcon, xtpImageNormal, 7, 7), kColours[i]);
    }
    // The strip has three images, so index 3 is the first one with no entry.
    EXPECT_FALSE(images.Lookup(3));
}
