/*
 * Drives the second page of the quote mode sheet through window messages and checks what the
 * sheet's working copy holds after OK. The fixture opens the sheet modally and runs a step inside
 * it; the step selects the page, clicks and reads its controls, and closes the sheet. The copy has
 * to be filled before that, because the page takes its lists and ticks from it. What the step saw
 * is kept in locals and compared once the sheet has closed.
 */
#include "modesettings/QuoteModeSheet.h"

#include "base/TextUtil.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sheetsteps;

constexpr int kGroupAlertPage = 1;

// The quote sheet's group and alert page over the simulated market's lists
// and alert catalogue, with the TW pack.
class QuoteGroupAlertPageTest : public CModeSettingsDesktop {
protected:
    static HWND ShowGroupAlertPage(HWND hSheet)
    {
        ::SendMessage(hSheet, PSM_SETCURSEL, kGroupAlertPage, 0);
        return Page(hSheet);
    }
    // Does not return before the sheet has ended, since DoModal runs inside m_run. The step gets
    // the open sheet's handle and has to press OK or Cancel itself.
    INT_PTR Run(CQuoteModeSheet& sheet, const std::function<void(HWND)>& step)
    {
        return m_run.Run([&] { return sheet.DoModal(); }, step);
    }

    zultest::CDialogRun m_run;
};

} // namespace

// Groups and alerts chosen, ordered and ticked; the moves and removes
// without a selection say so; the threshold saved with its box.
TEST_F(QuoteGroupAlertPageTest, TheGroupAlertPageChoosesGroupsAlertsAndTheCondition)
{
    Login("1,7,8");
    CQuoteModeSheet sheet(nullptr);
    CQuoteModeData* pCopy = sheet.GetQuoteModeData();
    pCopy->m_arrGroupID.clear();
    pCopy->m_arrGroupType.clear();
    pCopy->m_arrSelectedGroup.clear();
    pCopy->m_arrSelectAlertID.clear();
    pCopy->m_arrCheckedAlertID.clear();
    pCopy->m_vecAlertCondition.clear();
    // Collected inside the step and compared after it, because the controls are gone once DoModal
    // has returned.
    std::vector<CString> offered, tabs, alerts, offeredAlerts;
    bool bSpinOffFirst = false;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        HWND hPage = ShowGroupAlertPage(hSheet);
        offered = ListTexts(hPage, 1202);
        bSpinOffFirst = !Enabled(hPage, 1121);
        ::SendMessage(::GetDlgItem(hPage, 1203), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        // With the selection cleared by -1, remove (1104), up (1101) and down (1102) report the
        // same message, which gives the three boxes expected below.
        for (int nID : {1104, 1101, 1102})
            ClickItem(hPage, nID);
        // An added group leaves the offer, so taking entry 0 three times adds offered[0],
        // offered[1] and offered[2] in that order.
        for (int i = 0; i < 3; ++i) {
            Select(hPage, 1202, 0);
            ClickItem(hPage, 1103);
        }
        // Entry 2 moves up, giving offered[0], offered[2], offered[1]; then entry 0 is removed,
        // which leaves offered[2], offered[1].
        Select(hPage, 1203, 2);
        ClickItem(hPage, 1101);
        ::SendMessage(::GetDlgItem(hPage, 1203), LB_SETCURSEL, 0, 0);
        ClickItem(hPage, 1104);
        tabs = ListTexts(hPage, 1203);
        for (int i = 0; i < 2; ++i) {
            Select(hPage, 1204, 0);
            ClickItem(hPage, 1107);
        }
        alerts = ListTexts(hPage, 1205);
        offeredAlerts = ListTexts(hPage, 1204);
        SetButton(hPage, 1181, true);
        ::SetWindowText(::GetDlgItem(hPage, 1121), "250");
        SetButton(hPage, 1184, true);
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hSheet, "modesettings/quote-group-alert");
        Press(hSheet, IDOK);
    });
    ASSERT_EQ(nResult, IDOK);
    ASSERT_GE(offered.size(), 3u);
    EXPECT_EQ(offered[0], LoadResString(46001));
    EXPECT_TRUE(bSpinOffFirst) << "no stored condition: the box is unchecked";
    const CString strNoSelection = LoadResString(43500);
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{strNoSelection, strNoSelection, strNoSelection}));
    EXPECT_EQ(tabs, (std::vector<CString>{offered[2], offered[1]})) << "the third moved above the second, the first out";
    const CString strTW = LoadResString(47340);
    EXPECT_EQ(alerts, (std::vector<CString>{"台股創當日新高" + strTW, "台股觸及漲停" + strTW}));
    EXPECT_EQ(offeredAlerts, (std::vector<CString>{"台股創當日新低", "台股觸及跌停"}));
    ASSERT_EQ(pCopy->m_arrGroupID.size(), 2u);
    // These are positions within m_arrGroupID, not ids. Both groups come out ticked although no
    // step ticked them, so adding a group ticks it.
    EXPECT_EQ(pCopy->m_arrSelectedGroup, (std::vector<UINT>{0, 1}));
    EXPECT_EQ(pCopy->m_arrSelectAlertID, (std::vector<CString>{"AL000001.TW", "AL000003.TW"}));
    EXPECT_EQ(pCopy->m_arrCheckedAlertID, pCopy->m_arrSelectAlertID);
    ASSERT_EQ(pCopy->m_vecAlertCondition.size(), 1u);
    EXPECT_EQ(pCopy->m_vecAlertCondition[0].nMarket, 1);
    EXPECT_EQ(pCopy->m_vecAlertCondition[0].GetCondType(), 0);
    EXPECT_EQ(pCopy->m_vecAlertCondition[0].bEnabled, 1);
    EXPECT_EQ(pCopy->m_vecAlertCondition[0].values, (std::vector<int>{250}));
    EXPECT_EQ(pCopy->GetShowMessageField(), 1);
}

// A stored group no longer offered is left out and the other groups keep
// their own ticks; without TWSE the condition is greyed and comes back as
// stored; an alert no category offers is dropped.
TEST_F(QuoteGroupAlertPageTest, StoredGroupsKeepTheirTicksAndAnUnentitledConditionIsKept)
{
    Login("7");
    CQuoteModeSheet first(nullptr);
    std::vector<CString> ids;
    std::vector<UINT> types;
    // The first sheet serves to get two real group ids with their types from the simulated market,
    // for the second sheet to store beside one that does not exist.
    Run(first, [&](HWND hSheet) {
        HWND hPage = ShowGroupAlertPage(hSheet);
        for (int i = 0; i < 2; ++i) {
            Select(hPage, 1202, 0);
            ClickItem(hPage, 1103);
        }
        Press(hSheet, IDOK);
    });
    ids = first.GetQuoteModeData()->m_arrGroupID;
    types = first.GetQuoteModeData()->m_arrGroupType;
    ASSERT_EQ(ids.size(), 2u);

    CQuoteModeSheet sheet(nullptr);
    CQuoteModeData* pCopy = sheet.GetQuoteModeData();
    pCopy->m_arrGroupID = {"GONE", ids[0], ids[1]};
    pCopy->m_arrGroupType = {3, types[0], types[1]};
    // Position 2 of the stored order means ids[1]. With GONE left out the page lists ids[0] and
    // ids[1] with ticks 0 and 1, and the same tick is saved as position 1.
    pCopy->m_arrSelectedGroup = {2};
    pCopy->m_arrSelectAlertID = {"AL000001.TW", "NOSUCH"};
    pCopy->m_arrCheckedAlertID = {"AL000001.TW"};
    pCopy->m_vecAlertCondition = {{1, 0, 1, {300}, -1}};
    std::vector<int> ticks;
    bool bBoxOff = false, bSpinOff = false;
    Run(sheet, [&](HWND hSheet) {
        HWND hPage = ShowGroupAlertPage(hSheet);
        // FromHandlePermanent finds the page's own wrapper object; a temporary CWnd made for the
        // handle would fail the cast.
        auto* pTabs = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hPage, 1203)));
        for (int i = 0; pTabs != nullptr && i < pTabs->GetCount(); ++i)
            ticks.push_back(pTabs->GetCheck(i));
        bBoxOff = !Enabled(hPage, 1181);
        bSpinOff = !Enabled(hPage, 1121);
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(ticks, (std::vector<int>{0, 1})) << "the tick stays with the stored group it belongs to";
    EXPECT_TRUE(bBoxOff);
    EXPECT_TRUE(bSpinOff);
    EXPECT_EQ(pCopy->m_arrGroupID, ids);
    EXPECT_EQ(pCopy->m_arrSelectedGroup, (std::vector<UINT>{1}));
    EXPECT_EQ(pCopy->m_arrSelectAlertID, (std::vector<CString>{"AL000001.TW"}));
    ASSERT_EQ(pCopy->m_vecAlertCondition.size(), 1u);
    // A disabled box must not be saved as an unticked one: the condition stays enabled with 300
    // though this login cannot edit it.
    EXPECT_EQ(pCopy->m_vecAlertCondition[0].bEnabled, 1);
    EXPECT_EQ(pCopy->m_vecAlertCondition[0].values, (std::vector<int>{300}));
}
