/*
 * Walks the bid/ask pane's three wizard pages (symbol, layout, charts) in a running sheet and
 * checks what reaches the settings copy the sheet holds. A test writes its starting values into
 * that copy, loads the pages from it, then gives Run a lambda that presses buttons and sets
 * controls while the wizard is open. Values seen on the way go into locals, and most expectations
 * follow once Run has returned. Tests that want the controls to show later writes to the copy call
 * Reload again.
 */
#include "modesettings/pages/BidAskSymbolPage.h"
#include "panes/level2/BidAskModeData.h"

#include "base/TextUtil.h"
#include "tests/modesettings/SheetSteps.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const int kBidAskIndex = 6;
// The position in this array is the item number: 1198 is item 0, 1285 item 4 and 1286 item 5. The
// IDs are not consecutive, so loops go through the array instead of counting up from 1198.
const int kItemBoxes[] = {1198, 1199, 1200, 1201, 1285, 1286};

// The bid/ask pane's wizard pages over the simulated market.
class BidAskWizardPagesTest : public CWizardSheetFixture {
protected:
    // The sheet finds this pane's data under 7, while the page list is indexed by kBidAskIndex,
    // which is 6; the two are not interchangeable. The cast gives null for data of another type.
    CBidAskModeData* Copy() { return dynamic_cast<CBidAskModeData*>(m_pSheet->GetModeData(7)); }
    void Start(const char* pszID = "TSE.TW")
    {
        // Order matters: the sheet starts on the pane, its copy gets the symbol, and the pages are
        // then loaded from that copy. With Reload before SetID they would load the earlier symbol.
        StartOn(kBidAskIndex, true);
        Copy()->SetID(pszID);
        Reload();
    }
    void Reload()
    {
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kBidAskIndex))
            m_pSheet->LoadPage(pPage);
    }
    // The symbol page comes first among the pane's pages. It is needed as its own type so that a
    // test can hand FillGroupCombo groups of its own.
    wizpages::CBidAskSymbolPage* SymbolPage() const
    {
        return dynamic_cast<wizpages::CBidAskSymbolPage*>(m_pPage->GetModePages(kBidAskIndex)[0]);
    }
    // Looks on the page showing at the moment, so it belongs inside a Run lambda. Control IDs
    // recur: 1242 is the group combo on the symbol page and another control on the layout page.
    int Count(int nID) const { return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), CB_GETCOUNT, 0, 0)); }
    // Gives -1 when no entry is selected.
    int Selected(int nID) const { return static_cast<int>(::SendMessage(::GetDlgItem(Page(), nID), CB_GETCURSEL, 0, 0)); }
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
    std::vector<bool> Checks(int nID) const { return sheetsteps::ListChecks(Page(), nID); }
};

} // namespace

// The combo offers the simulated market's bid/ask groups and shows the
// stored symbol's; a choice reaches the working copy at once.
TEST_F(BidAskWizardPagesTest, TheSymbolPageOffersTheMarketsBidAskGroups)
{
    // OTC.TW is the second of the two groups, so the combo must open at index 1; choosing index 0
    // then has to change the copy to TSE.TW.
    Start("OTC.TW");
    int nCount = 0, nShown = -1;
    CString strChosen;
    const INT_PTR nResult = Run([&](HWND) {
        nCount = Count(1242);
        nShown = Selected(1242);
        Choose(1242, 0);
        // Read before Finish is pressed, to show that the copy already holds the choice.
        strChosen = Copy()->GetID();
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(nCount, 2);
    EXPECT_EQ(nShown, 1);
    EXPECT_EQ(strChosen, "TSE.TW");
    EXPECT_EQ(Copy()->GetID(), "TSE.TW");
}

// An entry stands for its own group's symbols, the value the page shows
// again; without groups the combo is empty and the symbol stays.
TEST_F(BidAskWizardPagesTest, AGroupEntryIsItsOwnGroupsSymbols)
{
    Start("C");
    const std::vector<wizpages::CBidAskSymbolPage::Group> groups = {{"AB", "A,B"}, {"C", "C"}};
    int nShown = -1, nEmptyCount = -1;
    CString strFirst, strSecond, strWithoutGroups;
    Run([&](HWND) {
        // Replaces the market's groups on the live page. The stored C matches the second entry, so
        // index 1 must be selected; choosing entry 0 writes its symbols "A,B" and not its name
        // "AB".
        SymbolPage()->FillGroupCombo(groups);
        nShown = Selected(1242);
        Choose(1242, 0);
        strFirst = Copy()->GetID();
        Choose(1242, 1);
        strSecond = Copy()->GetID();
        // Emptying the combo must not write anything back: the copy keeps the C chosen just
        // before.
        SymbolPage()->FillGroupCombo({});
        nEmptyCount = Count(1242);
        strWithoutGroups = Copy()->GetID();
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nShown, 1);
    EXPECT_EQ(strFirst, "A,B");
    EXPECT_EQ(strSecond, "C");
    EXPECT_EQ(nEmptyCount, 0);
    EXPECT_EQ(strWithoutGroups, "C");
    EXPECT_EQ(Copy()->GetID(), "C");
}

// "DataType" is the checked items' digits, item 0 first; TSE.TW offers item
// 4 only, OTC.TW item 5 only, another symbol neither, though they count.
TEST_F(BidAskWizardPagesTest, TheCheckedItemsMakeTheDataTypeCode)
{
    // The items are the boxes to tick, the flags whether 1285 and 1286 are to be visible. Item 5
    // for TSE.TW and items 4 and 5 for 2330.TW are ticked while hidden, and still belong in the
    // expected code.
    struct Case {
        const char* pszID;
        std::vector<int> items;
        bool bTSEShown;
        bool bOTCShown;
    } const cases[] = {
        {"OTC.TW", {0, 2, 5}, false, true},
        {"TSE.TW", {1, 4, 5}, true, false},
        {"2330.TW", {3, 4, 5}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszID);
        Start(c.pszID);
        // For OTC.TW this presets item 4, which is not among its items, so the last loop would
        // catch a value left behind. The CString makes the test compare text and not pointers.
        Copy()->SetBidAskSet(c.pszID == CString("TSE.TW") ? 5 : 4, 1);
        Copy()->SetDataType(1);
        bool bTSEShown = false, bOTCShown = false;
        const INT_PTR nResult = Run([&](HWND) {
            Press(ID_WIZNEXT);
            bTSEShown = sheetsteps::Visible(Page(), 1285);
            bOTCShown = sheetsteps::Visible(Page(), 1286);
            // Clears the six boxes first, so that the ticks come from the case alone and not from
            // what the page loaded.
            for (int nBox : kItemBoxes)
                SetButton(nBox, false);
            for (int nItem : c.items)
                SetButton(kItemBoxes[nItem], true);
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(nResult, ID_WIZFINISH);
        EXPECT_EQ(bTSEShown, c.bTSEShown);
        EXPECT_EQ(bOTCShown, c.bOTCShown);
        int nCode = 0;
        for (int nItem : c.items) {
            // Item n is worth 10 to the power 5 - n, so item 0 gives 100000 and item 5 gives 1.
            // OTC.TW's items 0, 2 and 5 make 100000 + 1000 + 1 = 101001.
            int nDigit = 1;
            for (int k = nItem; k < 5; ++k)
                nDigit *= 10;
            nCode += nDigit;
        }
        EXPECT_EQ(Copy()->GetDataType(), nCode);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Copy()->GetBidAskSet(i), std::count(c.items.begin(), c.items.end(), i) > 0 ? 1 : 0) << i;
    }
}

// Showing the page for TSE.TW clears OTC.TW's item and counts it no more;
// all items asked for make code 0 whatever the boxes hold.
TEST_F(BidAskWizardPagesTest, TheMarketsItemIsClearedAndAllItemsMakeZero)
{
    Start("TSE.TW");
    // Items 0 and 5 are set singly and also in the code, 100001. Reload then brings both to the
    // pages before the run.
    Copy()->SetBidAskSet(0, 1);
    Copy()->SetBidAskSet(5, 1);
    Copy()->SetDataType(100001);
    Reload();
    Run([&](HWND) {
        Press(ID_WIZNEXT);
        // Leaves the layout page so that the next press shows it again, this time to switch from
        // chosen items to all items.
        Step(1);
        Press(ID_WIZNEXT);
        SetButton(1169, false);
        SetButton(1168, true);
        Step(1);
        Press(ID_WIZNEXT);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(Copy()->GetDataType(), 0);
    // Asking for all items changes the code but not the single settings: item 0 keeps its 1.
    EXPECT_EQ(Copy()->GetBidAskSet(0), 1);
    EXPECT_EQ(Copy()->GetBidAskSet(5), 0);
}

// Neither part, chosen items with none ticked, a table without a column and
// a rotation time out of range each refuse Finish on the layout page.
TEST_F(BidAskWizardPagesTest, TheLayoutPageRefusesWhatThePaneCannotShow)
{
    // nMessage is the string expected in the first box; with 0 the text is not compared and the
    // presence of a box is enough.
    struct Case {
        const char* pszName;
        std::function<void(CWizardSheetFixture&, HWND)> edit;
        UINT nMessage;
    };
    const std::vector<Case> cases = {
        {"neither part",
            [](CWizardSheetFixture&, HWND hPage) {
                sheetsteps::SetButton(hPage, 1182, false);
                sheetsteps::SetButton(hPage, 1183, false);
            },
            43504},
        {"no item",
            [](CWizardSheetFixture&, HWND hPage) {
                sheetsteps::SetButton(hPage, 1168, false);
                sheetsteps::SetButton(hPage, 1169, true);
                for (int nBox : kItemBoxes)
                    sheetsteps::SetButton(hPage, nBox, false);
            },
            43533},
        {"no column",
            [](CWizardSheetFixture&, HWND hPage) {
                // Column n has box 1185 + n, so these are columns 0 to 11.
                for (int nID = 1185; nID <= 1196; ++nID)
                    sheetsteps::SetButton(hPage, nID, false);
            },
            43524},
        {"rotation time",
            [](CWizardSheetFixture&, HWND hPage) {
                // The rotation has to be on, because the time is not checked otherwise.
                sheetsteps::SetButton(hPage, 1184, true);
                ::SetWindowText(::GetDlgItem(hPage, 1121), "200");
            },
            0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Start();
        int nPage = -1;
        const INT_PTR nResult = Run([&](HWND) {
            Press(ID_WIZNEXT);
            c.edit(*this, Page());
            // Next twice and then Finish must all be refused. A Next that went through would
            // change the index, a Finish that did would change the result; Cancel then ends the
            // run.
            Press(ID_WIZNEXT);
            Press(ID_WIZNEXT);
            Press(ID_WIZFINISH);
            nPage = m_pSheet->GetActiveIndex();
            Press(IDCANCEL);
        });
        EXPECT_EQ(nResult, IDCANCEL);
        EXPECT_EQ(nPage, 2);
        // Stops the test when no box came, since front() on an empty list is undefined. Only the
        // first box is compared, as the later presses may add more.
        ASSERT_FALSE(m_run.m_boxes.empty());
        if (c.nMessage != 0) {
            EXPECT_EQ(m_run.m_boxes.front(), LoadResString(c.nMessage));
        }
        // Without this a later case could pass on the message of the one before.
        m_run.m_boxes.clear();
    }
}

// The chart part's switch rules its controls, the spin box only with the
// rotation; a time out of range while not rotating stays unsaved, and the
// thirteenth column is not the page's.
TEST_F(BidAskWizardPagesTest, TheChartPartRulesItsControlsAndTheRotationTime)
{
    Start();
    // Column 12 has no box on the page; it is turned off here to see that Finish leaves it alone.
    // The 7 is the time that has to survive the 200 typed later.
    Copy()->SetShowCol(12, 0);
    Copy()->SetCycleTime(7);
    Reload();
    std::vector<bool> off, on, rotating;
    // The IDs stand in the order of the expected vectors. The last, 1121, is the rotation time,
    // the one entry that differs between "on" and "rotating".
    auto chartControls = [&] {
        std::vector<bool> enabled;
        for (int nID : {1243, 1181, 1184, 1242, 1121})
            enabled.push_back(sheetsteps::Enabled(Page(), nID));
        return enabled;
    };
    const INT_PTR nResult = Run([&](HWND) {
        Press(ID_WIZNEXT);
        SetButton(1182, false);
        off = chartControls();
        SetButton(1182, true);
        on = chartControls();
        SetButton(1184, true);
        rotating = chartControls();
        Save("wizard-bidask-layout");
        // The rotation goes off before 200 is typed, so Finish neither refuses the time nor stores
        // it. The same text with the rotation on is refused in the test above.
        SetButton(1184, false);
        SetText(1121, "200");
        SetButton(1185, false);
        ::SendMessage(::GetDlgItem(Page(), 1170), BM_CLICK, 0, 0);
        Choose(1243, 2);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(off, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(on, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(rotating, (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(Copy()->GetCycleTime(), 7);
    EXPECT_EQ(Copy()->GetRotate(), 0);
    EXPECT_EQ(Copy()->GetShowCol(0), 0);
    EXPECT_EQ(Copy()->GetShowCol(1), 1);
    EXPECT_EQ(Copy()->GetShowCol(12), 0);
    EXPECT_EQ(Copy()->GetChartFreq(), 115);
    EXPECT_EQ(Copy()->GetChartType(), 3);
    EXPECT_TRUE(m_run.m_boxes.empty());
}

// The chosen charts open from "ChartID" less a number of no chart, ticked
// by "SelectChartID"; added charts come ticked, moves keep the ticks, and
// the ticks are saved in list order.
TEST_F(BidAskWizardPagesTest, TheChartListPageOrdersAndTicksTheCharts)
{
    Start();
    CUIntArray charts;
    for (UINT n : {4u, 12u, 1u})
        charts.Add(n);
    CUIntArray ticked;
    // Chart 6 is ticked but not chosen, so its tick has no row to appear on. With 12 dropped the
    // list loads as 4, 1 with only 1 ticked.
    for (UINT n : {1u, 6u})
        ticked.Add(n);
    Copy()->SetChartIDs(charts);
    Copy()->SetSelectChartIDs(ticked);
    Reload();
    std::vector<DWORD_PTR> loaded, available, chosen;
    std::vector<bool> loadedChecks;
    // These start as the opposite of what is expected, so the checks fail if the run never reads
    // the buttons.
    bool bRemoveOn = true, bUpOn = true, bDownOn = true;
    Run([&](HWND) {
        Press(ID_WIZNEXT);
        Press(ID_WIZNEXT);
        loaded = sheetsteps::ListData(Page(), 1203);
        loadedChecks = Checks(1203);
        available = sheetsteps::ListData(Page(), 1202);
        sheetsteps::Select(Page(), 1203, 0);
        sheetsteps::Select(Page(), 1202, 0);
        Click(1101);
        Click(1104);
        chosen = sheetsteps::ListData(Page(), 1203);
        Save("wizard-bidask-charts");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(loaded, (std::vector<DWORD_PTR>{4, 1}));
    EXPECT_EQ(loadedChecks, (std::vector<bool>{false, true}));
    // The page knows charts 0 to 9; the chosen 4 and 1 are left out here.
    EXPECT_EQ(available, (std::vector<DWORD_PTR>{0, 2, 3, 5, 6, 7, 8, 9}));
    EXPECT_EQ(chosen, (std::vector<DWORD_PTR>{4, 1, 0}));
    EXPECT_EQ(sheetsteps::Ids(Copy()->GetChartIDs()), (std::vector<UINT>{4, 1, 0}));
    // Chart 1 kept its tick, chart 0 came ticked when added and 4 never had one. The order 1, 0 is
    // that of the list, and 6 is gone.
    EXPECT_EQ(sheetsteps::Ids(Copy()->GetSelectChartIDs()), (std::vector<UINT>{1, 0}));

    Start();
    Reload();
    Run([&](HWND) {
        Press(ID_WIZNEXT);
        Press(ID_WIZNEXT);
        available = sheetsteps::ListData(Page(), 1202);
        // Adding and removing again leaves the chosen list empty, and with no row left the remove,
        // up and down buttons must be off.
        Click(1101);
        Click(1102);
        bRemoveOn = sheetsteps::Enabled(Page(), 1102);
        bUpOn = sheetsteps::Enabled(Page(), 1103);
        bDownOn = sheetsteps::Enabled(Page(), 1104);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(available.size(), 10u) << "no chart chosen";
    EXPECT_FALSE(bRemoveOn);
    EXPECT_FALSE(bUpOn);
    EXPECT_FALSE(bDownOn);
    EXPECT_TRUE(sheetsteps::Ids(Copy()->GetChartIDs()).empty());
    EXPECT_TRUE(sheetsteps::Ids(Copy()->GetSelectChartIDs()).empty());
}
