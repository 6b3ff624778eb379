/*
 * Runs the stand-alone quick report sheet on the simulated desktop and compares the checked layout
 * radio with the layout in the sheet's copy. One test covers OK and Cancel, the other restoring
 * and saving defaults.
 */
#include "modesettings/QuickReportModeSheet.h"

#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>


namespace {

using namespace sheetsteps;

// Turns the first checked radio into its layout, so 1164 gives 3; -1 means none is checked.
int CheckedLayout(HWND hPage)
{
    for (int nID = 1161; nID <= 1169; ++nID)
        if (Checked(hPage, nID))
            return nID - 1161;
    return -1;
}

class QuickReportModeSheetTest : public CModeSettingsDesktop {};

} // namespace

// The stored layout checks its radio; a click changes only the page until
// OK, which stores it; Cancel leaves the copy as it came.
TEST_F(QuickReportModeSheetTest, TheLayoutIsShownAndStoredOnOK)
{
    const struct {
        int nLayout;
        int nClick;
        INT_PTR nButton;
        int nStored;
    } kCases[] = {
        {8, 1169, IDOK, 8},
        {0, 1164, IDOK, 3},
        {2, 1166, IDCANCEL, 2},
    };
    for (const auto& c : kCases) {
        CQuickReportModeSheet sheet(nullptr);
        // The copy belongs to the sheet, which outlives Run, so it can still be read after the
        // window closes.
        CQuickReportModeData* pCopy = sheet.GetQuickReportModeData();
        pCopy->SetLayout(c.nLayout);
        int nShown = -1, nBeforeOK = -1;
        bool bButtons = false;
        Run(sheet, [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            nShown = CheckedLayout(hPage);
            bButtons = ::GetDlgItem(hSheet, MODESHEET_RESTORE_DEFAULTS) != nullptr;
            // BM_SETCHECK acts on one button only, so all nine are cleared before the new one is
            // checked.
            for (int nID = 1161; nID <= 1169; ++nID)
                ::SendMessage(::GetDlgItem(hPage, nID), BM_SETCHECK, BST_UNCHECKED, 0);
            SetButton(hPage, c.nClick, true);
            nBeforeOK = pCopy->GetLayout();
            Press(hSheet, static_cast<int>(c.nButton));
        });
        EXPECT_EQ(nShown, c.nLayout) << c.nLayout;
        EXPECT_TRUE(bButtons);
        EXPECT_EQ(nBeforeOK, c.nLayout) << "a click changes the page only";
        EXPECT_EQ(pCopy->GetLayout(), c.nStored) << c.nLayout;
    }
}

// Restored defaults of layout 6 show layout 0, as validation makes them,
// and the copy saved as the default is marked Init.
TEST_F(QuickReportModeSheetTest, RestoredDefaultsAreValidatedAndSavedWhenAsked)
{
    auto* pDefaults = DefaultSettings<CQuickReportModeData>();
    ASSERT_NE(pDefaults, nullptr);
    pDefaults->SetLayout(6);
    // Cleared so that the 1 expected below can only come from the save.
    pDefaults->SetInitFlag(0);
    CQuickReportModeSheet sheet(nullptr);
    // Differs from both 6 and 0, so a shown 0 proves the restore.
    sheet.GetQuickReportModeData()->SetLayout(4);
    int nShown = -1;
    RestoreAndSaveDefaults(sheet, IDYES, [&](HWND hPage) { nShown = CheckedLayout(hPage); });
    EXPECT_EQ(nShown, 0);
    EXPECT_EQ(pDefaults->GetInitFlag(), 1);
    EXPECT_EQ(pDefaults->GetLayout(), 0);
    // The defaults object is shared beyond this sheet, so it is reset for later tests.
    pDefaults->SetDefaults();
}
