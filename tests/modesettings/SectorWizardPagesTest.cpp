/*
 * Checks the sector pane's pages in the settings wizard: the group page, the display page and the
 * page after it. The pages share one working copy in the wizard sheet, so a group chosen on the
 * first decides what the next one offers and what Finish saves. A test starts the wizard, edits
 * the copy, reloads the pages so that they show it, and then runs a step in the open wizard. Table
 * rows that replace the simulated ones have to be in place before the start.
 */
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyMoneyFlow.h"
#include "panes/sector/SectorModeData.h"

#include "tests/modesettings/SheetSteps.h"
#include "tests/quotedata/InfoListRows.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

const int kSectorIndex = 8;
// The display page's boxes for fields 5 to 8, the ones a national-index group switches off.
const int kGroupFields[] = {1193, 1194, 1195, 1196};

// The sector pane's wizard pages over the simulated market.
class SectorWizardPagesTest : public CWizardSheetFixture {
protected:
    // Looked up anew on each call, since a new start may bring another sheet and another copy. It
    // has to follow StartOn, which sets up the sheet.
    CSectorModeData* Copy() { return dynamic_cast<CSectorModeData*>(m_pSheet->GetModeData(CSectorModeData::MODE)); }
    void Start()
    {
        StartOn(kSectorIndex, true);
        Reload();
    }
    // The pages do not follow direct changes to the copy, so a test that edits it calls this
    // before Run. It loads the sector mode's pages and leaves the mode choice page alone.
    void Reload()
    {
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kSectorIndex))
            m_pSheet->LoadPage(pPage);
    }
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
    // The eight show flags in field order, so that one comparison covers kept and cleared fields
    // alike.
    std::vector<int> ShownFields()
    {
        std::vector<int> fields;
        for (int i = 0; i < 8; ++i)
            fields.push_back(Copy()->GetShowField(i));
        return fields;
    }

    CInfoListRows m_rows;
};

} // namespace

// Rows of five fields or more are read; a group of flag "0" has one
// subgroup key, its id and a comma, and greys the subgroup combo; a group
// change takes its first subgroup; a national-index group saves fields 5 to
// 8 off.
TEST_F(SectorWizardPagesTest, TheGroupPageReadsTheGroupTable)
{
    // A row holds the group's name, id and flag, then the subgroup's name and id, then its
    // members. Two rows with id 1 make one group with two subgroups. The row 短列 has four fields
    // and is skipped, while a row with exactly five is read.
    m_rows.Replace(MU_INFO_MONEYFLOW, {{"台股", "1", "1", "上市類股", "1", "TSE01.TW", "水泥"}, {"台股", "1", "1", "上櫃類股", "2"},
        {"短列", "9", "1", "子群"}, {"陸股", "2", "1", "滬深指數", "1", "000001.SH"}, {"陸股", "2", "1", "港通", "2"},
        {"國際指數", "4", "0", "", "", "TSE.TW", "加權指數"}});
    Start();
    Copy()->SetGroupIdx("1");
    // The key "1,2" is group 1 with subgroup id 2, which stands second in the combo, so entry 1 is
    // expected.
    Copy()->SetGroupSubIdx("1,2");
    Reload();
    std::vector<CString> groups, subgroups, changedSubgroups, nationalSubgroups;
    int nShownSub = -1, nChangedSub = -1;
    // The flag for the national group starts as true and is expected to turn false, so a step that
    // did not run could not pass.
    bool bSubEnabled = false, bNationalSubEnabled = true;
    int nNationalAtOnce = -1;
    Run([&](HWND) {
        groups = ComboTexts(1243);
        subgroups = ComboTexts(1242);
        nShownSub = ComboSel(1242);
        Choose(1243, 1);
        changedSubgroups = ComboTexts(1242);
        nChangedSub = ComboSel(1242);
        bSubEnabled = sheetsteps::Enabled(Page(), 1242);
        Choose(1243, 2);
        nationalSubgroups = ComboTexts(1242);
        bNationalSubEnabled = sheetsteps::Enabled(Page(), 1242);
        // Read before Finish: the national index is written when the group is chosen.
        nNationalAtOnce = Copy()->GetNationalIndex();
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(groups, (std::vector<CString>{"台股", "陸股", "國際指數"}));
    EXPECT_EQ(subgroups, (std::vector<CString>{"上市類股", "上櫃類股"}));
    EXPECT_EQ(nShownSub, 1);
    EXPECT_EQ(changedSubgroups, (std::vector<CString>{"滬深指數", "港通"}));
    EXPECT_EQ(nChangedSub, 0);
    EXPECT_TRUE(bSubEnabled);
    EXPECT_EQ(nationalSubgroups, std::vector<CString>{""});
    EXPECT_FALSE(bNationalSubEnabled);
    EXPECT_EQ(nNationalAtOnce, 1);
    EXPECT_EQ(Copy()->GetGroupIdx(), "4");
    EXPECT_EQ(Copy()->GetGroupSubIdx(), "4,");
    // Finish is pressed on the group page, without opening the display page, and fields 5 to 8 are
    // still saved as off.
    EXPECT_EQ(ShownFields(), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
}

// After the group page picks a national-index group, the display page
// greys fields 5 to 8, rotation and the index choices and forces chart type
// 1; with the chart off the type is kept.
TEST_F(SectorWizardPagesTest, TheDisplayPageFollowsANationalIndexGroup)
{
    for (bool bChart : {true, false}) {
        SCOPED_TRACE(bChart ? "chart" : "no chart");
        Start();
        Copy()->SetType(3);
        Copy()->SetShowChart(bChart);
        Copy()->SetChartRotate(1);
        Reload();
        std::vector<bool> before, after;
        bool bType1 = false;
        std::vector<CString> groups;
        Run([&](HWND) {
            groups = ComboTexts(1243);
            Press(ID_WIZNEXT);
            // Taken under the first group to prove that these controls can be enabled at all. The
            // type and rotation controls, 1162 and 1186, also need the chart to be on.
            for (int nID : {1193, 1162, 1186, 1184})
                before.push_back(sheetsteps::Enabled(Page(), nID));
            Press(ID_WIZBACK);
            // The national-index group is last in the list, which the check of the group names
            // confirms.
            Choose(1243, static_cast<int>(groups.size()) - 1);
            Press(ID_WIZNEXT);
            for (int nID : kGroupFields)
                after.push_back(sheetsteps::Enabled(Page(), nID));
            for (int nID : {1162, 1163, 1186, 1122, 1184, 1197})
                after.push_back(sheetsteps::Enabled(Page(), nID));
            bType1 = sheetsteps::Checked(Page(), 1161);
            if (bChart)
                Save("wizard-sector-display-national");
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(groups, (std::vector<CString>{"台股", "陸股", "港股", "國際指數"}));
        EXPECT_EQ(before, (std::vector<bool>{true, bChart, bChart, true}));
        // Ten controls are collected, four field boxes and six others, and none of them may be
        // enabled.
        EXPECT_EQ(after, std::vector<bool>(10, false));
        EXPECT_EQ(bType1, bChart);
        // The forced type 1 belongs to the chart part: with the chart on, 3 becomes 1, with it off
        // the stored 3 stays. Rotation is cleared in both cases.
        EXPECT_EQ(Copy()->GetType(), bChart ? 1 : 3);
        EXPECT_EQ(ShownFields(), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0}));
        EXPECT_EQ(Copy()->GetChartRotate(), 0);
        EXPECT_EQ(Copy()->GetNationalIndex(), 1);
    }
}

// The display page refuses Finish with nothing shown, with no field, and
// with seconds outside 3..180 while their cycling is on; seconds whose
// cycling is off keep their stored value.
TEST_F(SectorWizardPagesTest, TheDisplayPageChecksWhatItShowsAndItsCycles)
{
    struct Case {
        const char* pszName;
        bool bTable;
        bool bChart;
        bool bFields;
        bool bCycle;
        bool bRotate;
        const char* pszSeconds;
        bool bFinished;
    } const cases[] = {
        {"nothing shown", false, false, true, false, false, "10", false},
        {"no field", true, true, false, false, false, "10", false},
        {"table cycle out of range", true, true, true, true, false, "200", false},
        {"rotation out of range", true, true, true, false, true, "200", false},
        {"both off", true, true, true, false, false, "200", true},
        {"both on", true, true, true, true, true, "20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Start();
        // The values 7 and 9 differ from each other and from the typed seconds, so a value stored
        // in the wrong place or without its box shows up.
        Copy()->SetCycleSec(7);
        Copy()->SetChartCycleTime(9);
        Reload();
        m_run.m_boxes.clear();
        int nActive = -1;
        const INT_PTR nResult = Run([&](HWND) {
            Press(ID_WIZNEXT);
            SetButton(1182, c.bTable);
            SetButton(1183, c.bChart);
            // On this page the eight field boxes are consecutive.
            for (int nID = 1189; nID <= 1196; ++nID)
                SetButton(nID, c.bFields);
            SetButton(1185, c.bCycle);
            SetButton(1186, c.bRotate);
            SetText(1121, c.pszSeconds);
            SetText(1122, c.pszSeconds);
            Press(ID_WIZFINISH);
            nActive = m_pSheet->GetActiveIndex();
            // Finish was refused and the wizard is still open, so the step has to cancel it.
            if (!c.bFinished)
                Press(IDCANCEL);
        });
        EXPECT_EQ(nResult == ID_WIZFINISH, c.bFinished);
        if (!c.bFinished) {
            // The display page is number 2, after the mode choice (0) and the group page (1).
            EXPECT_EQ(nActive, 2);
            EXPECT_FALSE(m_run.m_boxes.empty());
            continue;
        }
        // 20 is stored where its box is ticked. With both boxes off, the typed 200 is ignored and
        // 7 and 9 remain.
        EXPECT_EQ(Copy()->GetCycleSec(), c.bCycle ? 20 : 7);
        EXPECT_EQ(Copy()->GetChartCycleTime(), c.bRotate ? 20 : 9);
        EXPECT_EQ(Copy()->GetCycleMode(), c.bCycle ? 1 : 0);
    }
}

// Over the simulated market's sector table the group page shows its first
// group; Finish walks all three pages.
TEST_F(SectorWizardPagesTest, ThePagesWalkToFinishOverTheSimulatedTable)
{
    Start();
    std::vector<CString> subgroups;
    int nPages = 0;
    const INT_PTR nResult = Run([&](HWND) {
        subgroups = ComboTexts(1242);
        Save("wizard-sector-group");
        nPages = m_pSheet->GetPageCount();
        Step(3);
        // Control ids are local to a page: on page 3 the box 1184 is the title, while the display
        // page has a control of its own with that id.
        SetButton(1184, false);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    // The mode choice page and the sector mode's three pages.
    EXPECT_EQ(nPages, 4);
    EXPECT_EQ(subgroups, (std::vector<CString>{"上市類股", "上櫃類股"}));
    EXPECT_EQ(Copy()->GetGroupIdx(), "1");
    EXPECT_EQ(Copy()->GetGroupSubIdx(), "1,1");
    EXPECT_EQ(Copy()->GetShowTitle(), 0);
}
