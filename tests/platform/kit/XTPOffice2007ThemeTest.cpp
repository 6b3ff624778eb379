/*
 * Loads a colour theme from an INI text in a temporary resource pack and checks which of its lines
 * reach the shared colour manager. The fixture writes and loads the pack, and refreshes the
 * colours afterwards because the colour table outlives a test. A second test covers the paint
 * manager that a popup bar draws with.
 */
#include "platform/kit.h"
#include "platform/res/ResourceModule.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
OFFICE2007AQUA.INI TEXTFILE "aqua.ini"
)rc";

// A system index, a line without '=', a value too wide and a bad index are all passed over.
const char kAqua[] = "[Colors]\n31=0xF5E9DD\n45=0x102030\n5=0x0000FF\nnot a colour\n44=0x1FFFFFF\nx=0x10\n";

class XTPOffice2007ThemeTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        std::filesystem::create_directories(m_folder.File("TW"));
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        std::ofstream(m_folder.File("TW/aqua.ini"), std::ios::binary) << kAqua;
        // Set before LoadLibrary, which finds the pack through this folder. The resource handle is
        // left alone, as SetImageHandle is given the module directly.
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
    }
    void TearDown() override
    {
        ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        // Takes the theme's colours out of the shared table, so that the next test starts from the
        // system's.
        XTPColorManager()->RefreshColors();
        CHeadlessDesktop::TearDown();
    }

    zultest::CTempFolder m_folder;
    HINSTANCE m_hPack = nullptr;
};

TEST_F(XTPOffice2007ThemeTest, TheThemeTextFillsTheKitColoursAndAMissingOneKeepsThem)
{
    // Both are read before any theme is loaded, to show later that the lines for 5 and 44 changed
    // nothing.
    COLORREF clrWindow = XTPColorManager()->GetColor(5);
    COLORREF clrMenuText = XTPColorManager()->GetColor(XPCOLOR_MENUBAR_TEXT);
    // The pack holds no such resource: the call fails and the toolbar face has not taken the Aqua
    // colour.
    EXPECT_FALSE(CXTPOffice2007Theme::SetImageHandle(m_hPack, "OFFICE2007BLACK.INI"));
    EXPECT_NE(XTPColorManager()->GetColor(XPCOLOR_TOOLBAR_FACE), RGB(0xDD, 0xE9, 0xF5));

    ASSERT_TRUE(CXTPOffice2007Theme::SetImageHandle(m_hPack, "OFFICE2007AQUA.INI"));
    // A COLORREF keeps red in its lowest byte, so 0xF5E9DD reads as red DD, green E9, blue F5. In
    // the same way 0x102030 becomes RGB(0x30, 0x20, 0x10).
    EXPECT_EQ(XTPColorManager()->GetColor(XPCOLOR_TOOLBAR_FACE), RGB(0xDD, 0xE9, 0xF5));
    EXPECT_EQ(XTPColorManager()->GetColor(XPCOLOR_HIGHLIGHT_TEXT), RGB(0x30, 0x20, 0x10));
    EXPECT_EQ(XTPColorManager()->GetColor(5), clrWindow);
    EXPECT_EQ(XTPColorManager()->GetColor(XPCOLOR_MENUBAR_TEXT), clrMenuText);

    // A theme made later refreshes to the same colours; its base theme is its own.
    EXPECT_EQ(CXTPOffice2007Theme().GetCurrentTheme(), xtpThemeOffice2007);
    CXTPRibbonTheme ribbon;
    ribbon.RefreshMetrics();
    EXPECT_EQ(ribbon.GetCurrentTheme(), xtpThemeRibbon);
    EXPECT_EQ(ribbon.GetXtremeColor(XPCOLOR_TOOLBAR_FACE), RGB(0xDD, 0xE9, 0xF5));
}

TEST_F(XTPOffice2007ThemeTest, ABarDrawsWithAPaintManagerOfItsOwn)
{
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(nullptr);
    // A bar without a paint manager of its own answers with the shared one, and passing null below
    // returns it to that state.
    EXPECT_EQ(pPopup->GetPaintManager(), XTPPaintManager());
    auto* pTheme = new CXTPRibbonTheme;
    pPopup->SetPaintManager(pTheme);
    EXPECT_EQ(pPopup->GetPaintManager(), pTheme);
    pPopup->SetPaintManager(nullptr);
    EXPECT_EQ(pPopup->GetPaintManager(), XTPPaintManager());
    pPopup->InternalRelease();
}

} // namespace
