/*
 * Plays a user's steps on the signal wizard's pages and checks what the controls show, when Finish
 * is refused and what it leaves in the mode data. Login() comes first, since it decides the
 * markets; Start() then opens the sheet, fills its copy of the settings and loads the pages. The
 * steps run inside the lambda given to Run(), where Page() and Chosen() refer to the page now
 * active, and results are kept in locals for comparison once the sheet has closed. A value put
 * into the copy after Start() may need Reload() before a page takes it up.
 */
#include "base/TextUtil.h"
#include "panes/signal/SignalModeData.h"
#include "platform/mfc/CheckListBox.h"

#include "tests/modesettings/SheetSteps.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

const int kSignalIndex = 7;
// Positions as GetActiveIndex() reports them; the alert page comes before these, at 1.
const int kFilterPage = 2;
const int kConditionPage = 3;
const int kDisplayPage = 4;

// The signal pane's wizard pages over the simulated market.
class SignalWizardPagesTest : public CWizardSheetFixture {
protected:
    // Looked up through m_pSheet on each call rather than held, so a loop that calls Start() again
    // works on the current sheet's data.
    CSignalModeData* Copy() { return dynamic_cast<CSignalModeData*>(m_pSheet->GetModeData(CSignalModeData::MODE)); }
    void Start(std::vector<AlertCondItem> conditions)
    {
        StartOn(kSignalIndex, true);
        Copy()->SetCondition(std::move(conditions));
        // One alert, both listed and ticked, because Finish is refused while none is ticked; tests
        // of the other pages would otherwise stop on the alert page.
        CStringArray alerts;
        alerts.Add("AL000001.TW");
        Copy()->SetAlertSelectIDs(alerts);
        Copy()->SetAlertIDs(alerts);
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kSignalIndex))
            m_pSheet->LoadPage(pPage);
    }
    CCheckListBox* Chosen() const
    {
        // The permanent map gives back the object the page itself attached; a temporary CWnd
        // wrapper would fail the cast. 1202 is a different list on different pages: the alerts,
        // the exchanges or the columns.
        return dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(Page(), 1202)));
    }
    static void Fill(CUIntArray& array, std::initializer_list<UINT> values)
    {
        array.RemoveAll();
        for (UINT n : values)
            array.Add(n);
    }
    static std::vector<UINT> Values(const CUIntArray& array)
    {
        std::vector<UINT> values;
        for (int i = 0; i < array.GetSize(); ++i)
            values.push_back(array[i]);
        return values;
    }
    void Tick(int nID, UINT nText)
    {
        auto* pList = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(Page(), nID)));
        // Found by its whole caption, so the row's position does not matter and a longer caption
        // with the same beginning does not match.
        const int nItem = pList->FindStringExact(-1, LoadResString(nText));
        // A failed ASSERT leaves Tick() but not the test that called it, which carries on with the
        // row unticked.
        ASSERT_GE(nItem, 0);
        pList->SetCheck(nItem, 1);
    }
    // The pages read the copy again, as after its edits.
    void Reload()
    {
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kSignalIndex))
            m_pSheet->LoadPage(pPage);
    }
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
};

} // namespace

// The markets the login is not entitled to are greyed, a stored condition
// shows its number, and "Condition" holds six records in table order; a
// number outside its range while checked keeps Finish on the page.
TEST_F(SignalWizardPagesTest, TheConditionPageFollowsTheEntitlementAndStoresSixRecords)
{
    // 250 is accepted and stored; 50 is refused and its round ends with Cancel.
    for (const char* pszTaiwan : {"250", "50"}) {
        SCOPED_TRACE(pszTaiwan);
        Login("1");
        // The first field is the market, numbered as in Login(), the third whether it is checked,
        // and the braces hold its number. Market 7 is not in this login, so the round also shows
        // that a greyed condition keeps its 20 through Finish.
        Start({{7, 0, 1, {20}, -1}});
        std::vector<bool> enabled;
        CString strHK, strMainland;
        int nActive = -1;
        const INT_PTR nResult = Run([&](HWND) {
            Step(kConditionPage);
            // Three markets for the first condition, then the same three for the second: with
            // market 1 alone entitled, 1181 and 1184 are enabled.
            for (int nID = 1181; nID <= 1186; ++nID)
                enabled.push_back(sheetsteps::Enabled(Page(), nID));
            strHK = Text(1122);
            strMainland = Text(1123);
            SetButton(1181, true);
            SetText(1121, pszTaiwan);
            Press(ID_WIZFINISH);
            nActive = m_pSheet->GetActiveIndex();
            // The refused Finish leaves the sheet open, so this round has to close it.
            if (CString(pszTaiwan) == "50")
                Press(IDCANCEL);
        });
        EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, true, false, false}));
        EXPECT_EQ(strHK, "20");
        EXPECT_EQ(strMainland, "1000");
        if (CString(pszTaiwan) == "50") {
            EXPECT_EQ(nResult, IDCANCEL);
            EXPECT_EQ(nActive, kConditionPage);
            continue;
        }
        EXPECT_EQ(nResult, ID_WIZFINISH);
        // Three markets times two conditions, sorted by market and then condition. An unchecked
        // record carries no number: market 8's edit shows 1000, but its record is stored with
        // empty braces.
        const std::vector<AlertCondItem> expected = {{1, 0, 1, {250}, -1}, {1, 1, 0, {}, -1}, {7, 0, 1, {20}, -1},
            {7, 1, 0, {}, -1}, {8, 0, 0, {}, -1}, {8, 1, 0, {}, -1}};
        EXPECT_EQ(*Copy()->GetCondition(), expected);
    }
}

// Nothing ticked keeps Finish on the alert page with 43509; one ticked
// alert empties the tabs' layouts to one tab, two to three (one each and
// one for both), in the chosen order.
TEST_F(SignalWizardPagesTest, TheAlertPageNeedsATickedAlertAndResetsTheTabs)
{
    // Row 0 is AL000005.HK and row 1 AL000002.TW, so {1} ticks the second alone.
    const struct {
        std::vector<int> ticks;
        size_t nTabs;
    } cases[] = {{{1}, 1}, {{0, 1}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nTabs);
        Login("1,7,8");
        Start({});
        CStringArray chosen;
        chosen.Add("AL000005.HK");
        chosen.Add("AL000002.TW");
        Copy()->SetAlertSelectIDs(chosen);
        Copy()->SetAlertIDs(chosen);
        // Two filled layouts, a count that neither case expects, so an untouched copy cannot pass
        // the check for one or three empty ones.
        Copy()->GetColumnWidths()->assign(2, {40, 50});
        m_run.m_boxes.clear();
        int nRefusedOn = -1;
        const INT_PTR nResult = Run([&](HWND) {
            // Both alerts start ticked, as they were also set as the alert IDs.
            for (int i = 0; i < 2; ++i)
                Chosen()->SetCheck(i, 0);
            Press(ID_WIZFINISH);
            nRefusedOn = m_pSheet->GetActiveIndex();
            for (int i : c.ticks)
                Chosen()->SetCheck(i, 1);
            if (c.nTabs == 3)
                Save("wizard-signal-alerts");
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(nResult, ID_WIZFINISH);
        EXPECT_EQ(m_run.m_boxes, std::vector<CString>{LoadResString(43509)});
        EXPECT_EQ(nRefusedOn, 1);
        EXPECT_EQ(*Copy()->GetColumnWidths(), std::vector<std::vector<UINT>>(c.nTabs));
        ASSERT_EQ(Copy()->GetAlertID()->GetSize(), static_cast<int>(c.ticks.size()));
        // The last ticked alert is AL000002.TW in both cases: at 0 when alone, at 1 behind
        // AL000005.HK.
        EXPECT_EQ(Copy()->GetAlertID()->GetAt(static_cast<int>(c.ticks.size()) - 1), "AL000002.TW");
        // Unticking an alert does not take it off the list, so both stay here even when one is
        // ticked.
        ASSERT_EQ(Copy()->GetAlertSelectID()->GetSize(), 2);
        EXPECT_EQ(Copy()->GetAlertSelectID()->GetAt(0), "AL000005.HK");
    }
}

// The exchange filter without a ticked exchange keeps Finish on the page with 43512;
// TSE and OTC give "ExchID" 1 twice, and no more when saved again; a row
// left unchecked keeps its stored number.
TEST_F(SignalWizardPagesTest, TheFilterPageOffersTheGroupsMarketsAndStoresTheExchangesOnce)
{
    for (bool bAgain : {false, true}) {
        SCOPED_TRACE(bAgain ? "saved again" : "first save");
        Login("1,7,8");
        Start({});
        CUIntArray exchIDs;
        if (bAgain) {
            exchIDs.Add(1);
            exchIDs.Add(1);
        }
        Copy()->SetExchIDs(exchIDs);
        Copy()->SetFilterByExch(bAgain ? 1 : 0);
        Copy()->SetAvgVolThreshold(777, CSignalModeData::SLOT_HK);
        // Start() loaded the pages before these values were set.
        Reload();
        m_run.m_boxes.clear();
        int nRefusedOn = -1;
        const INT_PTR nResult = Run([&](HWND) {
            Step(kFilterPage);
            // The second round presses Finish untouched, so its ticks come from the stored {1, 1};
            // appending instead of rebuilding would give four entries.
            if (!bAgain) {
                SetButton(1193, true);
                Press(ID_WIZFINISH);
                nRefusedOn = m_pSheet->GetActiveIndex();
                Tick(1202, 43200);
                Tick(1202, 43201);
                SetButton(1192, true);
                SetText(1132, "500");
                Save("wizard-signal-filter");
            }
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(nResult, ID_WIZFINISH);
        if (!bAgain) {
            EXPECT_EQ(m_run.m_boxes, std::vector<CString>{LoadResString(43512)});
            EXPECT_EQ(nRefusedOn, kFilterPage);
            EXPECT_EQ(Copy()->GetAvgVolFilter(CSignalModeData::SLOT_TWC), 1);
            EXPECT_EQ(Copy()->GetAvgVolThreshold(CSignalModeData::SLOT_TWC), 500);
        }
        EXPECT_EQ(Values(*Copy()->GetExchID()), (std::vector<UINT>{1, 1}));
        // Both exchanges are stored as 1, so these two flags are what tells them apart.
        EXPECT_EQ(Copy()->GetTSE(), 1);
        EXPECT_EQ(Copy()->GetOTC(), 1);
        EXPECT_EQ(Copy()->GetFilterByExch(), 1);
        EXPECT_EQ(Copy()->GetAvgVolFilter(CSignalModeData::SLOT_HK), 0);
        EXPECT_EQ(Copy()->GetAvgVolThreshold(CSignalModeData::SLOT_HK), 777);
    }
}

// Without a list manager there are no alert groups, so no market's price
// and volume rows are offered.
TEST_F(SignalWizardPagesTest, WithoutTheAlertGroupsNoFilterRowIsOffered)
{
    Login("1,7,8");
    // Cleared before Start(), so the pages are loaded without a manager.
    g_pStockMgr = NULL;
    Start({});
    std::vector<int> enabled;
    int nShown = -1;
    int nRows = 0;
    Run([&](HWND) {
        Step(kFilterPage);
        nShown = m_pSheet->GetActiveIndex();
        for (int nID = 1181; nID <= 1192; ++nID) {
            // Counting the controls shows that all 12 exist, so an empty enabled list means greyed
            // rows and not absent ones.
            nRows += ::GetDlgItem(Page(), nID) != NULL ? 1 : 0;
            if (sheetsteps::Enabled(Page(), nID))
                enabled.push_back(nID);
        }
        Press(IDCANCEL);
    });
    // The pointer is global and outlives this test, so it goes back to the fixture's manager.
    g_pStockMgr = m_pStockMgr.get();
    EXPECT_EQ(nShown, kFilterPage);
    EXPECT_EQ(nRows, 12);
    EXPECT_TRUE(enabled.empty()) << enabled.size();
}

// Type 2 enables only the speed, which stays enabled back on type 1; a
// stored order without column 4 lists four columns and is stored as 0..7;
// a move keeps the checks; the interval is checked as soon as the page's
// rotation box is on; each tab then starts at the first column shown.
TEST_F(SignalWizardPagesTest, TheDisplayPageOrdersTheColumnsAndChecksTheIntervalOfItsOwnRotation)
{
    Login("1,7,8");
    Start({});
    Copy()->SetType(1);
    Copy()->SetRotate(0);
    Fill(*Copy()->GetAllFieldSort(), {0, 1, 2, 3, 5, 6, 7});
    Fill(*Copy()->GetSelectField(), {3, 5});
    Reload();
    std::vector<bool> marqueeEnabled, tableEnabled;
    std::vector<int> checksAfterMove;
    int nRefusedOn = -1;
    const INT_PTR nResult = Run([&](HWND) {
        Step(kDisplayPage);
        // 1161 stands for type 2 and 1162 for type 1; each is set by hand to keep one of them on.
        SetButton(1161, true);
        SetButton(1162, false);
        for (int nID : {1245, 1181, 1202})
            marqueeEnabled.push_back(sheetsteps::Enabled(Page(), nID));
        ::SendMessage(::GetDlgItem(Page(), 1161), BM_SETCHECK, BST_UNCHECKED, 0);
        // 1161 was cleared by a bare BM_SETCHECK, which sends the page no click, so the page
        // reacts to this step.
        SetButton(1162, true);
        for (int nID : {1245, 1181, 1202})
            tableEnabled.push_back(sheetsteps::Enabled(Page(), nID));
        Chosen()->SetCurSel(1);
        Click(1101);
        for (int i = 0; i < Chosen()->GetCount(); ++i)
            checksAfterMove.push_back(Chosen()->GetCheck(i));
        // The copy still has rotation 0, so refusing 200 below proves that the check follows the
        // box on the page, not the stored value.
        SetButton(1182, true);
        SetText(1122, "200");
        Press(ID_WIZFINISH);
        nRefusedOn = m_pSheet->GetActiveIndex();
        SetText(1122, "30");
        Save("wizard-signal-display");
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(nResult, ID_WIZFINISH);
    EXPECT_EQ(marqueeEnabled, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tableEnabled, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(checksAfterMove, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(nRefusedOn, kDisplayPage);
    EXPECT_FALSE(m_run.m_boxes.empty());
    // Seven columns were stored and eight come back, with the absent 4 put in its place.
    EXPECT_EQ(Values(*Copy()->GetAllFieldSort()), (std::vector<UINT>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Values(*Copy()->GetSelectField()), (std::vector<UINT>{3, 5}));
    EXPECT_EQ(Copy()->GetRotate(), 1);
    EXPECT_EQ(Copy()->GetCycleTime(), 30);
    EXPECT_EQ(Values(*Copy()->GetStartColumns()), std::vector<UINT>{3}) << "one tab for the one ticked alert";
}
