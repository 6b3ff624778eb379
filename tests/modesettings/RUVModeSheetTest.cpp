/*
 * Checks the time-and-sales sheet and the table that maps its field codes to list item data. Codes
 * are signed strings in the settings and unsigned numbers in the list boxes, so the field page
 * converts them both ways. The UI type selects which pair of field lists is edited, the regular or
 * the alert one. Several display edits reach the sheet's copy at once, before OK, which is why
 * values can be checked after Cancel. The last test also changes the default settings and resets
 * them at the end.
 */
#include "modesettings/RUVModeSheet.h"

#include "base/TextUtil.h"
#include "panes/PaneItem.h"
#include "panes/tick/RUVFieldTable.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/modesettings/AnsweredRun.h"
#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sheetsteps;

using Fields = std::vector<CString>;
using Data = std::vector<DWORD_PTR>;

// The time-and-sales sheet over the simulated market, with the TW pack.
class RUVModeSheetTest : public CModeSettingsDesktop {
protected:
    // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand; without it the
    // page would not react to the new entry.
    static void Choose(HWND hPage, int nID, int nItem)
    {
        ::SendMessage(::GetDlgItem(hPage, nID), CB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
        Notify(hPage, nID, CBN_SELCHANGE);
    }
    // Gives CB_ERR, which is -1, when no entry is selected; the column check below relies on that.
    static int ComboSel(HWND hPage, int nID)
    {
        return static_cast<int>(::SendMessage(::GetDlgItem(hPage, nID), CB_GETCURSEL, 0, 0));
    }
    INT_PTR Run(RUVModeSheet& sheet, const std::function<void(HWND)>& step)
    {
        return m_run.Run([&] { return sheet.DoModal(); }, step);
    }

    zultest::CDialogRun m_run;
};

} // namespace

// A regular code is its own item data, and an alert code -n becomes 11 + n: -1 gives 12 and -9
// gives 20. The regular code 11 and the alert code -1 are therefore neighbours that must not
// collide. The last check compares addresses, since CheckFields has to hand out the data's own
// list and not a copy.
TEST(RUVFieldTableTest, LabelsAndItemDataOfRegularAndAlertFields)
{
    EXPECT_EQ(RUVFieldTable::ItemDataOf(5), 5u);
    EXPECT_EQ(RUVFieldTable::ItemDataOf(-1), 12u);
    EXPECT_EQ(RUVFieldTable::ItemDataOf(-9), 20u);
    for (int nCode : {2, 11, -1, -9})
        EXPECT_EQ(RUVFieldTable::CodeOf(RUVFieldTable::ItemDataOf(nCode)), nCode);
    RUVModeData data;
    data.SetSelectFields({"2"});
    data.SetAlertSelectFields({"-1"});
    EXPECT_EQ(RUVFieldTable::SelectFields(data, 0), Fields{"2"});
    EXPECT_EQ(RUVFieldTable::SelectFields(data, 1), Fields{"-1"});
    EXPECT_EQ(&RUVFieldTable::CheckFields(data, 1), &data.GetAlertCheckFields());
}

// Alt+G and Alt+Q switch the pages; Cancel keeps the pane's settings.
TEST_F(RUVModeSheetTest, TheMnemonicsSelectThePagesAndTheDisplayPageFollowsTypeAndUIType)
{
    RUVModeSheet sheet(nullptr);
    RUVModeData* pCopy = sheet.GetRUVModeData();
    // Type 2 is the marquee type, so the marquee combo is on and the column controls are off.
    // Column 6 has no entry in the combo, which shows no selection.
    pCopy->SetUIType(0).SetType(2).SetColumn(6);
    pCopy->SetMarqueeData(4);
    std::vector<int> pages;
    bool bMarqueeOn = false, bColumnOff = false, bNoColumn = false, bClassic = false, bAlertShown = false;
    bool bTypeOneSwaps = false;
    int nMarqueeEntry = -1;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        // Page 1 is pressed first because the sheet opens on page 0; the other order would not
        // prove that 1115 switches anything.
        for (int nID : {1116, 1115}) {
            Press(hSheet, nID);
            pages.push_back(static_cast<int>(
                ::SendMessage(hSheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(Page(hSheet)), 0)));
        }
        HWND hPage = Page(hSheet);
        bMarqueeOn = Enabled(hPage, 1243) && Checked(hPage, 1161) && !Checked(hPage, 1162);
        bColumnOff = !Enabled(hPage, 1245) && !Enabled(hPage, 1183) && !Enabled(hPage, 1184);
        bNoColumn = ComboSel(hPage, 1245) < 0;
        nMarqueeEntry = ComboSel(hPage, 1243);
        bClassic = Visible(hPage, 1121) && !Visible(hPage, 1122) && !Visible(hPage, 1185);
        SaveWindowPng(hSheet, "modesettings/ruv-display-type0");
        // Stored data 4 was shown as entry 1 by whole division by 3. Choosing entry 1 writes 1 *
        // 3, so the copy ends with 3 and no longer with 4.
        Choose(hPage, 1243, 1);
        Choose(hPage, 1247, 1);
        bAlertShown = Visible(hPage, 1122) && Visible(hPage, 1185) && !Visible(hPage, 1121) && !Visible(hPage, 1245);
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        // The forced repaint comes first so that the picture has the controls of the new UI type.
        SaveWindowPng(hSheet, "modesettings/ruv-display-type1");
        ClickItem(hPage, 1162);
        // Looks at the enabled state alone: 1245 was just seen hidden under UI type 1, yet it
        // still follows the type.
        bTypeOneSwaps = !Enabled(hPage, 1243) && Enabled(hPage, 1245);
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
    EXPECT_TRUE(bMarqueeOn);
    EXPECT_TRUE(bColumnOff);
    EXPECT_TRUE(bNoColumn) << "column 6 selects nothing";
    EXPECT_EQ(nMarqueeEntry, 1) << "4 / 3";
    EXPECT_TRUE(bClassic);
    EXPECT_TRUE(bAlertShown);
    EXPECT_TRUE(bTypeOneSwaps);
    EXPECT_EQ(pCopy->GetMarqueeData(), 3);
    EXPECT_EQ(pCopy->GetUIType(), 1);
    EXPECT_EQ(pCopy->GetType(), 1);
}

// Page 2 for UI type 1 offers the alert fields; add, move and remove keep
// the order; the arrays of the current UI type are written; with neither
// the id nor the name shown OK is refused.
TEST_F(RUVModeSheetTest, TheFieldPageEditsTheListsOfTheCurrentUIType)
{
    RUVModeSheet sheet(nullptr);
    RUVModeData* pCopy = sheet.GetRUVModeData();
    pCopy->SetUIType(1);
    pCopy->SetAlertSelectFields({"4", "-2"});
    pCopy->SetAlertCheckFields({"-2"});
    pCopy->SetSelectFields({"2"});
    pCopy->SetCheckFields({"2"});
    Data available, selected, afterEdits;
    std::vector<int> ticks;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1116);
        HWND hPage = Page(hSheet);
        available = ListData(hPage, 1202);
        selected = ListData(hPage, 1203);
        auto* pSelected = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hPage, 1203)));
        for (int i = 0; i < pSelected->GetCount(); ++i)
            ticks.push_back(pSelected->GetCheck(i));
        SaveWindowPng(hSheet, "modesettings/ruv-fields");
        // The list goes from 4, 13 to 4, 13, 2 by adding (1101), to 4, 2, 13 by moving entry 2 up
        // (1103), and to 2, 13 by removing entry 0 (1102). These button ids do other work on the
        // quote sheet's page.
        Select(hPage, 1202, 0);
        ClickItem(hPage, 1101);
        Select(hPage, 1203, 2);
        ClickItem(hPage, 1103);
        Select(hPage, 1203, 0);
        ClickItem(hPage, 1102);
        afterEdits = ListData(hPage, 1203);
        ::SendMessage(::GetDlgItem(hPage, 1181), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessage(::GetDlgItem(hPage, 1182), BM_SETCHECK, BST_UNCHECKED, 0);
        // BM_SETCHECK sends no click, so the page learns of the two empty boxes by reading them on
        // OK. The refusal leaves the sheet open, and the second OK, with the id box ticked, ends
        // it.
        Press(hSheet, IDOK);
        ::SendMessage(::GetDlgItem(hPage, 1181), BM_SETCHECK, BST_CHECKED, 0);
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    // The chosen 4 and 13 are missing from the offer; 13 is the alert field -2.
    EXPECT_EQ(available, (Data{2, 3, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(selected, (Data{4, 13}));
    EXPECT_EQ(ticks, (std::vector<int>{0, 1}));
    EXPECT_EQ(afterEdits, (Data{2, 13})) << "2 added after -2, moved above it, then 4 removed";
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43521)}));
    EXPECT_EQ(pCopy->GetAlertSelectFields(), (Fields{"2", "-2"}));
    EXPECT_EQ(pCopy->GetAlertCheckFields(), (Fields{"2", "-2"}));
    EXPECT_EQ(pCopy->GetSelectFields(), Fields{"2"}) << "UI type 0's lists untouched";
    EXPECT_EQ(pCopy->GetShowSymbolIDField(), 1);
    EXPECT_EQ(pCopy->GetShowSymbolNameField(), 0);
}

TEST_F(RUVModeSheetTest, TheDefaultButtonsRestoreAndSaveWhenAsked)
{
    CPaneItem* pDefaultItem = GetDefaultPaneItem();
    if (pDefaultItem->GetModeData(RUVModeData::MODE) == nullptr)
        pDefaultItem->AddModeData(new RUVModeData, RUVModeData::MODE);
    auto* pDefaults = dynamic_cast<RUVModeData*>(pDefaultItem->GetModeData(RUVModeData::MODE));
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        // Set again for both answers, because the Yes turn leaves the defaults at column 3 with
        // the flag at 1.
        pDefaults->SetColumn(4).SetShowTitle(0);
        pDefaults->SetInitFlag(0);
        RUVModeSheet sheet(nullptr);
        sheet.GetRUVModeData()->SetColumn(2).SetShowTitle(1);
        int nShown = -1;
        const int nQuestions = RunAnswering(nAnswer, [&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            nShown = ComboSel(Page(hSheet), 1245);
            // Entry n stands for column n + 1. After Yes the page shows entry 3 for the default
            // column 4, after No entry 1 for its own column 2. Entry 2 is then column 3, which
            // reaches the defaults on Yes although the sheet is cancelled.
            Choose(Page(hSheet), 1245, 2);
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(nShown, bYes ? 3 : 1) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
        EXPECT_EQ(pDefaults->GetColumn(), bYes ? 3 : 4) << nAnswer;
    }
    // The default item does not belong to the sheet, so its changed settings would outlast this
    // test.
    pDefaults->SetDefaults();
}
