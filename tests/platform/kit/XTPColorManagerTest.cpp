/*
 * Checks that the shared colour manager answers system indexes from the system and its own indexes
 * from a table a theme can change, and that a refresh undoes the change.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class XTPColorManagerTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        // The manager is one object for the whole process, so colours set here would otherwise
        // reach later tests.
        XTPColorManager()->RefreshColors();
        CHeadlessDesktop::TearDown();
    }
};

TEST_F(XTPColorManagerTest, SystemIndexesAreTheSystemsAndTheKitsTableTakesAThemesColours)
{
    CXTPColorManager* pColors = XTPColorManager();
    EXPECT_EQ(XTPColorManager(), pColors);
    for (int i = 0; i <= 30; ++i)
        EXPECT_EQ(pColors->GetColor(i), ::GetSysColor(i)) << i;
    // Kept to compare with after the refresh.
    const COLORREF border = pColors->GetColor(XPCOLOR_MENUBAR_BORDER);
    EXPECT_EQ(pColors->GetColor(XPCOLOR_MENUBAR_TEXT), ::GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(pColors->GetColor(-1), 0u);
    EXPECT_EQ(pColors->GetColor(XPCOLOR_LAST + 1), 0u);

    // A theme's colours land in the kit's table only.
    const int elements[] = {XPCOLOR_MENUBAR_BORDER, COLOR_WINDOW, XPCOLOR_LAST + 1};
    const COLORREF values[] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
    pColors->SetColors(3, elements, values);
    EXPECT_EQ(pColors->GetColor(XPCOLOR_MENUBAR_BORDER), RGB(1, 2, 3));
    EXPECT_EQ(pColors->GetColor(COLOR_WINDOW), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(pColors->GetColor(XPCOLOR_LAST + 1), 0u);

    pColors->RefreshColors();
    EXPECT_EQ(pColors->GetColor(XPCOLOR_MENUBAR_BORDER), border);
}

} // namespace
