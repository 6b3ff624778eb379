#include "modesettings/AdvModeSheet.h"

#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>

namespace {

using namespace sheetsteps;

int ComboSel(HWND hPage, int nID)
{
    return static_cast<int>(::SendMessage(::GetDlgItem(hPage, nID), CB_GETCURSEL, 0, 0));
}

class AdvModeSheetTest : public CModeSettingsDesktop {};

} // namespace

// The settings as the page shows them, and what OK stores: indices 11 and
// 12 have type 2 only and no overlap; overlap goes with index 1; a line
// width out of 1..5 shows none and is stored as 0.
TEST_F(AdvModeSheetTest, ThePageShowsAndStoresTheSettings)
{
    const struct {
        int nAdvID, nType, nOverlap, nLineWidth;
        int nIndexShown;
        bool bTypesOn, bType2Checked, bOverlapOn;
        int nOverlapKept, nLineWidthStored;
    } kCases[] = {
        {1, 1, 1, 2, 0, true, false, true, 1, 2},
        {3, 2, 1, 5, 2, true, true, false, 1, 5},
        {11, 1, 1, 6, 0, false, true, true, 0, 0},
        {12, 1, 1, 0, 0, false, true, true, 0, 0},
    };
    for (const auto& c : kCases) {
        CAdvModeSheet sheet(nullptr);
        CAdvModeData* pCopy = sheet.GetAdvModeData();
        pCopy->SetAdvID(c.nAdvID);
        pCopy->SetType(c.nType);
        pCopy->SetOverlap(c.nOverlap);
        pCopy->SetLineWidth(c.nLineWidth);
        int nIndexShown = -1;
        bool bTypesOn = false, bType2Checked = false, bOverlapOn = false, bVisible = false;
        const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            nIndexShown = ComboSel(hPage, 1242);
            bTypesOn = Enabled(hPage, 1161) && Enabled(hPage, 1162);
            bType2Checked = Checked(hPage, 1162) && !Checked(hPage, 1161);
            bOverlapOn = Enabled(hPage, 1183);
            bVisible = ::IsWindowVisible(hSheet) != FALSE;
            if (c.nAdvID == 11) {
                ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                SaveWindowPng(hSheet, "modesettings/adv");
            }
            Press(hSheet, IDOK);
        });
        EXPECT_EQ(nResult, IDOK) << c.nAdvID;
        EXPECT_TRUE(bVisible);
        EXPECT_EQ(nIndexShown, c.nIndexShown) << c.nAdvID;
        EXPECT_EQ(bTypesOn, c.bTypesOn) << c.nAdvID;
        EXPECT_EQ(bType2Checked, c.bType2Checked) << c.nAdvID;
        EXPECT_EQ(bOverlapOn, c.bOverlapOn) << c.nAdvID;
        EXPECT_EQ(pCopy->GetAdvID(), c.nAdvID) << "only a choice changes the index";
        EXPECT_EQ(pCopy->GetOverlap(), c.nOverlapKept) << c.nAdvID;
        EXPECT_EQ(pCopy->GetLineWidth(), c.nLineWidthStored) << c.nAdvID;
        EXPECT_FALSE(pCopy->GetTextFontFace().IsEmpty()) << c.nAdvID;
    }
}

// Choosing an index stores it at once and greys the overlap box for any
// but the first, which keeps its value; the type radios store as clicked.
TEST_F(AdvModeSheetTest, ChoicesAreStoredAsTheyAreMade)
{
    CAdvModeSheet sheet(nullptr);
    CAdvModeData* pCopy = sheet.GetAdvModeData();
    pCopy->SetAdvID(1);
    pCopy->SetOverlap(1);
    pCopy->SetType(1);
    int nChosen = 0, nTypeClicked = 0;
    bool bOverlapOff = false;
    Run(sheet, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        ::SendMessage(::GetDlgItem(hPage, 1242), CB_SETCURSEL, 4, 0);
        Notify(hPage, 1242, CBN_SELCHANGE);
        nChosen = pCopy->GetAdvID();
        bOverlapOff = !Enabled(hPage, 1183);
        SetButton(hPage, 1161, false);
        SetButton(hPage, 1162, true);
        nTypeClicked = pCopy->GetType();
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(nChosen, 5);
    EXPECT_TRUE(bOverlapOff);
    EXPECT_EQ(pCopy->GetOverlap(), 1);
    EXPECT_EQ(nTypeClicked, 2);
}

TEST_F(AdvModeSheetTest, TheDefaultButtonsRestoreAndSaveWhenAsked)
{
    auto* pDefaults = DefaultSettings<CAdvModeData>();
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        pDefaults->SetShowTitle(0);
        pDefaults->SetInitFlag(0);
        CAdvModeSheet sheet(nullptr);
        sheet.GetAdvModeData()->SetShowTitle(1);
        bool bDefaultShown = !bYes;
        const int nQuestions =
            RestoreAndSaveDefaults(sheet, nAnswer, [&](HWND hPage) { bDefaultShown = !Checked(hPage, 1182); });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(bDefaultShown, bYes) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
    }
    pDefaults->SetDefaults();
}
