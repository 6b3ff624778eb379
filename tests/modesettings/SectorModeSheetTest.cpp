/*
 * Checks the single page of the sector sheet against the simulated sector table. The group chosen
 * decides which parts of the page are enabled and which settings are forced when OK saves them,
 * while the chart box enables or greys the chart part on its own. The tests fill the sheet's copy,
 * run a step in the open modal sheet, and compare the copy and the message boxes afterwards. Chart
 * box edits reach the copy at once; the checks of what is shown happen on OK.
 */
#include "modesettings/SectorModeSheet.h"

#include "base/TextUtil.h"
#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace sheetsteps;

// Reads the entry's position, or -1 (CB_ERR) when nothing is selected.
int ComboSel(HWND hPage, int nID)
{
    return static_cast<int>(::SendMessage(::GetDlgItem(hPage, nID), CB_GETCURSEL, 0, 0));
}

int ComboCount(HWND hPage, int nID)
{
    return static_cast<int>(::SendMessage(::GetDlgItem(hPage, nID), CB_GETCOUNT, 0, 0));
}

// The sector sheet over the simulated market's sector table: group 1 (台股)
// with sub-groups, group 4 (國際指數) without.
class SectorModeSheetTest : public CModeSettingsDesktop {};

} // namespace

// What the group and sub-group chosen make of the page: a group without
// sub-groups keeps type 1, no rotation and fields 1 to 4; a stale group
// shows the first, a foreign sub-group the group's first, written back.
TEST_F(SectorModeSheetTest, TheGroupDecidesWhatThePageOffers)
{
    // A sub-group key is the group id, a comma and the sub-group id. "9" is not in the table and
    // falls back to entry 0 with "1,1"; "2,1" belongs to another group and is replaced in the same
    // way. Group 4 has no sub-group id, so its key ends at the comma.
    const struct {
        const char* pszGroup;
        const char* pszSubgroup;
        int nGroupShown;
        const char* pszSubgroupKept;
        bool bNoSubgroups;
    } kCases[] = {
        {"1", "1,1", 0, "1,1", false},
        {"9", "", 0, "1,1", false},
        {"1", "2,1", 0, "1,1", false},
        {"4", "4,", 3, "4,", true},
    };
    for (const auto& c : kCases) {
        CSectorModeSheet sheet(nullptr);
        CSectorModeData* pCopy = sheet.GetSectorModeData();
        pCopy->SetGroupIdx(c.pszGroup);
        pCopy->SetGroupSubIdx(c.pszSubgroup);
        // Everything starts switched on, with type 3, so that whatever the page forces off for a
        // group without sub-groups shows up as a change.
        pCopy->SetType(3)->SetChartRotate(1)->SetShowChart(1)->SetLayout(1)->SetShowTable(1);
        pCopy->SetShowIdxInfo(1)->SetShowScatter(1);
        for (int i = 0; i < CSectorModeData::FIELD_COUNT; ++i)
            pCopy->SetShowField(i, 1);
        int nGroupShown = -1, nSubgroups = -1;
        bool bSubgroupOn = false, bTypesOn = false, bRotateOn = false, bLateFieldsOn = false;
        const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            nGroupShown = ComboSel(hPage, 1244);
            nSubgroups = ComboCount(hPage, 1242);
            bSubgroupOn = Enabled(hPage, 1242);
            bTypesOn = Enabled(hPage, 1162) && Enabled(hPage, 1163);
            bRotateOn = Enabled(hPage, 1186) && Enabled(hPage, 1122);
            bLateFieldsOn = Enabled(hPage, 1194) && Enabled(hPage, 1197);
            if (c.bNoSubgroups) {
                ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                SaveWindowPng(hSheet, "modesettings/sector");
            }
            Press(hSheet, IDOK);
        });
        const bool bNo = c.bNoSubgroups;
        EXPECT_EQ(nResult, IDOK) << c.pszGroup;
        EXPECT_EQ(nGroupShown, c.nGroupShown) << c.pszGroup;
        // The disabled combo still holds one entry. For the other groups the number depends on the
        // table and is not checked.
        if (bNo) {
            EXPECT_EQ(nSubgroups, 1);
        }
        EXPECT_EQ(bSubgroupOn, !bNo) << c.pszGroup;
        EXPECT_EQ(bTypesOn, !bNo) << c.pszGroup;
        EXPECT_EQ(bRotateOn, !bNo) << c.pszGroup;
        EXPECT_EQ(bLateFieldsOn, !bNo) << c.pszGroup;
        EXPECT_EQ(pCopy->GetGroupSubIdx(), CString(c.pszSubgroupKept)) << c.pszGroup;
        EXPECT_EQ(pCopy->GetNationalIndex(), bNo ? 1 : 0) << c.pszGroup;
        EXPECT_EQ(pCopy->GetType(), bNo ? 1 : 3) << c.pszGroup;
        EXPECT_EQ(pCopy->GetChartRotate(), bNo ? 0 : 1) << c.pszGroup;
        // Field positions count from 0, so 4 and 7 are the fifth and the last field, which such a
        // group loses, and 3 is the fourth, which it keeps.
        EXPECT_EQ(pCopy->GetShowField(4), bNo ? 0 : 1) << c.pszGroup;
        EXPECT_EQ(pCopy->GetShowField(7), bNo ? 0 : 1) << c.pszGroup;
        EXPECT_EQ(pCopy->GetShowField(3), 1) << c.pszGroup;
    }
}

// OK's refusals, each keeping the sheet open: nothing shown (43504), no
// field (43522); a cycle out of range while cycling stores nothing.
TEST_F(SectorModeSheetTest, OKRefusesNothingShownAndNoField)
{
    const struct {
        const char* pszCase;
        std::function<void(HWND)> edit;
        std::vector<UINT> boxes;
        // The seconds expected in the copy, compared for the cases that expect no box. The copy
        // starts at 5, so 5 means that nothing was stored.
        int nCycleSec;
    } kCases[] = {
        {"no table and no chart",
            [](HWND hPage) {
                SetButton(hPage, 1182, false);
                SetButton(hPage, 1183, false);
            },
            {43504}, 5},
        {"no field",
            [](HWND hPage) {
                // The eight field boxes do not have consecutive ids on this page, hence the list.
                for (int nID : {1187, 1191, 1192, 1193, 1194, 1195, 1196, 1197})
                    SetButton(hPage, nID, false);
            },
            {43522}, 5},
        {"cycle of 200 s", [](HWND hPage) { ::SetWindowText(::GetDlgItem(hPage, 1121), "200"); }, {}, 5},
        {"cycle of 60 s", [](HWND hPage) { ::SetWindowText(::GetDlgItem(hPage, 1121), "60"); }, {}, 60},
    };
    for (const auto& c : kCases) {
        // The recorder lives as long as the fixture. A box left from the case before would make
        // the step cancel a sheet that OK had accepted.
        m_run.m_boxes.clear();
        CSectorModeSheet sheet(nullptr);
        CSectorModeData* pCopy = sheet.GetSectorModeData();
        pCopy->SetGroupIdx("1");
        // Cycling has to be on for the two cycle cases, as the seconds are range-checked and
        // stored under that condition.
        pCopy->SetCycleMode(1)->SetCycleSec(5);
        Run(sheet, [&](HWND hSheet) {
            c.edit(Page(hSheet));
            Press(hSheet, IDOK);
            // A refused OK leaves the sheet open, and Cancel is then what lets DoModal return.
            if (!m_run.m_boxes.empty())
                Press(hSheet, IDCANCEL);
        });
        std::vector<CString> expected;
        for (UINT nID : c.boxes)
            expected.push_back(LoadResString(nID));
        // With cycling on, 200 leaves the stored 5 and 60 replaces it.
        if (c.boxes.empty()) {
            EXPECT_EQ(pCopy->GetCycleSec(), c.nCycleSec) << c.pszCase;
        } else {
            EXPECT_EQ(m_run.m_boxes, expected) << c.pszCase;
        }
    }
}

// The chart box greys the chart part and keeps its layout and type; ticked
// again it writes the layout from the radios.
TEST_F(SectorModeSheetTest, TheChartBoxSwitchesTheChartPart)
{
    CSectorModeSheet sheet(nullptr);
    CSectorModeData* pCopy = sheet.GetSectorModeData();
    pCopy->SetGroupIdx("1");
    pCopy->SetLayout(2)->SetType(2)->SetShowChart(1);
    bool bOff = false, bOn = false;
    int nLayoutOff = 0, nTypeOff = 0;
    Run(sheet, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        SetButton(hPage, 1183, false);
        bOff = !Enabled(hPage, 1161) && !Enabled(hPage, 1166) && !Enabled(hPage, 1181) && !Enabled(hPage, 1186);
        // Read while the sheet is open, to show that switching the chart off has not already
        // overwritten layout 2 and type 2.
        nLayoutOff = pCopy->GetLayout();
        nTypeOff = pCopy->GetType();
        ::SendMessage(::GetDlgItem(hPage, 1167), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessage(::GetDlgItem(hPage, 1166), BM_SETCHECK, BST_CHECKED, 0);
        // BM_SETCHECK moves the mark from 1167 to 1166 without a click, so the copy still has
        // layout 2 here. Ticking the chart box reads the radios and stores layout 1, and Cancel
        // does not take that back from the copy.
        SetButton(hPage, 1183, true);
        bOn = Enabled(hPage, 1161) && Enabled(hPage, 1162) && Enabled(hPage, 1166);
        Press(hSheet, IDCANCEL);
    });
    EXPECT_TRUE(bOff);
    EXPECT_EQ(nLayoutOff, 2);
    EXPECT_EQ(nTypeOff, 2);
    EXPECT_TRUE(bOn);
    EXPECT_EQ(pCopy->GetLayout(), 1);
    EXPECT_EQ(pCopy->GetShowChart(), 1);
}

TEST_F(SectorModeSheetTest, TheDefaultButtonsRestoreAndSaveWhenAsked)
{
    auto* pDefaults = DefaultSettings<CSectorModeData>();
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        pDefaults->SetShowTitle(0);
        pDefaults->SetInitFlag(0);
        CSectorModeSheet sheet(nullptr);
        sheet.GetSectorModeData()->SetShowTitle(1);
        // Starts as the opposite of what is expected, so the check fails if the callback is not
        // run. On Yes the default's hidden title leaves 1184 unticked; on No the sheet's own title
        // setting keeps it ticked.
        bool bDefaultShown = !bYes;
        const int nQuestions =
            RestoreAndSaveDefaults(sheet, nAnswer, [&](HWND hPage) { bDefaultShown = !Checked(hPage, 1184); });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(bDefaultShown, bYes) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
    }
    // Resets the default settings, which are shared beyond this sheet and still carry the title
    // setting from the loop.
    pDefaults->SetDefaults();
}
