/*
 * Runs the option settings sheet and checks its field page, where fields move between an offered
 * and a shown list, and its display page, where exchange, group and product are chosen. Each test
 * fills the copy held by the sheet, opens it, works the controls by id and keeps what they show in
 * locals; OK or Cancel ends the run and the copy is then checked. The login must come before the
 * sheet, because the products on offer depend on the exchanges it lists. The lists are compared by
 * item data, which holds field ids, with one extra entry marking the end.
 */
#include "modesettings/OptionModeSheet.h"

#include "base/TextUtil.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace sheetsteps;

using Data = std::vector<DWORD_PTR>;
// The item data of the end entry. It is no field id, so it appears in the lists read from the page
// but not in the ids that OK stores.
constexpr DWORD_PTR kEnd = static_cast<DWORD_PTR>(-1);

void Fill(CUIntArray* pArray, const std::vector<UINT>& ids)
{
    pArray->RemoveAll();
    for (UINT n : ids)
        pArray->Add(n);
}

// Copies the ids in order, so that a comparison also catches fields that are right but wrongly
// placed.
std::vector<UINT> Of(const CUIntArray& array)
{
    std::vector<UINT> ids;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        ids.push_back(array[i]);
    return ids;
}

int PageIndex(HWND hSheet)
{
    return static_cast<int>(::SendMessage(hSheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(Page(hSheet)), 0));
}

// A login that sees the futures exchange, whose option products the sheet
// offers.
class OptionModeSheetTest : public CModeSettingsDesktop {
protected:
    // The list includes exchange 3, without which the product lists stay empty and OK is refused,
    // as one test below shows by logging in again.
    void SetUp() override
    {
        CModeSettingsDesktop::SetUp();
        Login("1,3");
    }
};

} // namespace

// The shown fields keep the end entry last: an add there appends, the
// arrows never pass it, and OK stores the order and drops the widths.
TEST_F(OptionModeSheetTest, TheFieldPageOrdersTheFieldsBeforeTheEndEntry)
{
    COptionModeSheet sheet(nullptr);
    COptionModeData* pCopy = sheet.GetOptionModeData();
    Fill(pCopy->GetTitleIDs(), {49, 50});
    // Widths are planted for both grids so that their absence after OK means they were dropped and
    // not merely never set.
    Fill(pCopy->GetCallGridColWidths(), {40, 50});
    Fill(pCopy->GetPutGridColWidths(), {40, 50});
    std::vector<int> pages;
    Data shown, added, moved;
    bool bOffered48 = false, bOffered49 = true, bDownAboveEnd = true;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        for (int nID : {1116, 1115, 1116}) {
            Press(hSheet, nID);
            pages.push_back(PageIndex(hSheet));
        }
        HWND hPage = Page(hSheet);
        shown = ListData(hPage, 1203);
        const Data available = ListData(hPage, 1202);
        // Field 48 has to be the first one offered, because the add below picks entry 0 and
        // expects 48. The test for an empty list guards the index.
        bOffered48 = !available.empty() && available[0] == 48;
        bOffered49 = std::find(available.begin(), available.end(), 49) != available.end();
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hSheet, "modesettings/option-fields");
        Select(hPage, 1202, 0);
        // The add puts 48 before the end entry: 49, 50, end becomes 49, 50, 48, end.
        Notify(hPage, 1101, BN_CLICKED);
        added = ListData(hPage, 1203);
        // Entry 2 is now 48, the last field before the end entry at 3, so the down button must be
        // off.
        Select(hPage, 1203, 2);
        bDownAboveEnd = Enabled(hPage, 1104);
        // The click is sent although the button is off, and the final order shows that it moved
        // nothing past the end entry.
        Notify(hPage, 1104, BN_CLICKED);
        Select(hPage, 1203, 0);
        // With entry 0 selected the same button works: 49 changes places with 50, giving 50, 49,
        // 48, end.
        Notify(hPage, 1104, BN_CLICKED);
        moved = ListData(hPage, 1203);
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(pages, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(shown, (Data{49, 50, kEnd}));
    EXPECT_TRUE(bOffered48);
    EXPECT_FALSE(bOffered49);
    EXPECT_EQ(added, (Data{49, 50, 48, kEnd}));
    EXPECT_FALSE(bDownAboveEnd);
    EXPECT_EQ(moved, (Data{50, 49, 48, kEnd}));
    EXPECT_EQ(Of(*pCopy->GetTitleIDs()), (std::vector<UINT>{50, 49, 48}));
    EXPECT_TRUE(pCopy->GetCallGridColWidths()->IsEmpty());
    EXPECT_TRUE(pCopy->GetPutGridColWidths()->IsEmpty());
}

// Without a field OK says 43524 and keeps the sheet; nothing selected for
// a move says 43500; Cancel leaves the fields as they came.
TEST_F(OptionModeSheetTest, RemovingTheOnlyFieldRefusesOK)
{
    COptionModeSheet sheet(nullptr);
    COptionModeData* pCopy = sheet.GetOptionModeData();
    Fill(pCopy->GetTitleIDs(), {49});
    Data shown;
    bool bStayed = false, bRemoveOff = false;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1116);
        HWND hPage = Page(hSheet);
        Select(hPage, 1203, 0);
        // Removing 49 leaves only the end entry. That entry cannot be removed itself, so the
        // remove button goes off.
        Notify(hPage, 1102, BN_CLICKED);
        shown = ListData(hPage, 1203);
        bRemoveOff = !Enabled(hPage, 1102);
        Press(hSheet, IDOK);
        bStayed = ::IsWindow(hSheet) && ::IsWindowVisible(hSheet);
        ::SendMessage(::GetDlgItem(hPage, 1203), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        // The selection was cleared just before this, so the move finds nothing to act on and
        // shows its message instead.
        Notify(hPage, 1103, BN_CLICKED);
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(shown, (Data{kEnd}));
    EXPECT_TRUE(bRemoveOff);
    EXPECT_TRUE(bStayed);
    // The order of the boxes matters: the refused OK comes first, then the move without a
    // selection.
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43524), LoadResString(43500)}));
    // The removal happened only on the page. Cancel discards it, so the copy still holds 49.
    EXPECT_EQ(Of(*pCopy->GetTitleIDs()), (std::vector<UINT>{49}));
}

int ComboCount(HWND hPage, int nID)
{
    return static_cast<int>(::SendMessage(::GetDlgItem(hPage, nID), CB_GETCOUNT, 0, 0));
}

// The product of the copy chosen in the three lists, the display type's
// rule, the choices stored as they are clicked, and OK taking the product,
// the faces and, with cycling off, not the seconds.
TEST_F(OptionModeSheetTest, TheDisplayPageChoosesTheProductAndStoresAsClicked)
{
    COptionModeSheet sheet(nullptr);
    COptionModeData* pCopy = sheet.GetOptionModeData();
    // The product must be accepted by the copy before the sheet opens, as the page takes its
    // initial choice from there.
    ASSERT_TRUE(pCopy->CheckSymbol("CDO00.TF", 1, FALSE));
    pCopy->SetShowType(2);
    pCopy->SetCycleSec(7);
    pCopy->SetCycleMode(1);
    int nProducts = 0;
    CString strChosen;
    bool bArbitrageOffForType2 = false, bSpreadOff = false, bType1On = false, bSpinOff = false;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        nProducts = ComboCount(hPage, 1242);
        char szText[64] = {};
        ::GetWindowText(::GetDlgItem(hPage, 1242), szText, sizeof(szText));
        strChosen = szText;
        // Show type 2 appears as button 1164 being checked, with 1182 off and 1161 still on.
        bArbitrageOffForType2 = Checked(hPage, 1164) && !Enabled(hPage, 1182) && Enabled(hPage, 1161);
        // The old choice is cleared by hand before another is set, here and at the next change, so
        // just one of these buttons is on at a time.
        SetButton(hPage, 1164, false);
        SetButton(hPage, 1170, true);
        bSpreadOff = !Enabled(hPage, 1161) && !Enabled(hPage, 1166) && !Enabled(hPage, 1168) && !Enabled(hPage, 1181)
            && !Enabled(hPage, 1182);
        SetButton(hPage, 1170, false);
        // This choice turns 1182 back on and is the one stored, so the copy's show type ends as 1
        // instead of the planted 2.
        SetButton(hPage, 1163, true);
        bType1On = Enabled(hPage, 1182);
        SetButton(hPage, 1162, true);
        SetButton(hPage, 1185, false);
        // With cycling off the seconds box is disabled. The 99 written into it next must be
        // ignored, so the copy keeps 7.
        bSpinOff = !Enabled(hPage, 1121);
        ::SetWindowText(::GetDlgItem(hPage, 1121), "99");
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hSheet, "modesettings/option-display");
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(nProducts, 2);
    EXPECT_EQ(strChosen, CString("台積電選擇權"));
    EXPECT_TRUE(bArbitrageOffForType2);
    EXPECT_TRUE(bSpreadOff);
    EXPECT_TRUE(bType1On);
    EXPECT_TRUE(bSpinOff);
    EXPECT_EQ(pCopy->GetShowType(), 1);
    EXPECT_EQ(pCopy->GetType(), 2);
    EXPECT_EQ(pCopy->GetCycleMode(), 0);
    EXPECT_EQ(pCopy->GetCycleSec(), 7) << "cycling off keeps the seconds";
    CString strSymbol;
    pCopy->GetSymbolID(&strSymbol);
    EXPECT_EQ(strSymbol, CString("CDO00.TF"));
    // Nine characters are the comma plus the eight of CDO00.TF, so this checks that the group text
    // ends with the chosen product as a separate part.
    EXPECT_TRUE(pCopy->GetSymbolGroupInfo().Right(9) == ",CDO00.TF") << pCopy->GetSymbolGroupInfo();
    EXPECT_FALSE(pCopy->GetTextFontFace().IsEmpty());
}

// A login without the futures exchange sees no exchange, group or product,
// and OK keeps the sheet open.
TEST_F(OptionModeSheetTest, NoAuthorisedExchangeLeavesThreeEmptyListsAndOKOpen)
{
    // Replaces the exchanges given in SetUp and leaves out 3. It has to happen before the sheet is
    // built.
    Login("1");
    COptionModeSheet sheet(nullptr);
    int nLists = -1;
    bool bStayed = false;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        nLists = ComboCount(hPage, 1246) + ComboCount(hPage, 1247) + ComboCount(hPage, 1242);
        Press(hSheet, IDOK);
        bStayed = ::IsWindowVisible(hSheet) != FALSE;
        // OK was refused and the sheet is still modal, so Cancel is needed to end the run.
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(nLists, 0);
    EXPECT_TRUE(bStayed);
}

// Yes restores the default fields into the shown page and saves the copy
// without its widths and scroll place; No changes nothing.
TEST_F(OptionModeSheetTest, TheDefaultButtonsRestoreAndSaveWhenAsked)
{
    auto* pDefaults = DefaultSettings<COptionModeData>();
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        // Defaults and copy differ in fields, 48 against 49 and 50, and the copy also gets a first
        // column of 3 and a width, none of which may reach the defaults.
        Fill(pDefaults->GetTitleIDs(), {48});
        pDefaults->SetInitFlag(0);
        pDefaults->SetFirstCol(0);
        pDefaults->SetActiveItem("201");
        COptionModeSheet sheet(nullptr);
        Fill(sheet.GetOptionModeData()->GetTitleIDs(), {49, 50});
        sheet.GetOptionModeData()->SetFirstCol(3);
        Fill(sheet.GetOptionModeData()->GetCallGridColWidths(), {40});
        Data shown;
        const int nQuestions = RunAnswering(nAnswer, [&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            Press(hSheet, 1116);
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            shown = ListData(Page(hSheet), 1203);
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        // After Yes the page lists 48 and the end entry; after No it still lists the copy's own 49
        // and 50.
        EXPECT_EQ(shown, bYes ? (Data{48, kEnd}) : (Data{49, 50, kEnd})) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
        EXPECT_EQ(pDefaults->GetFirstCol(), 0) << nAnswer;
        EXPECT_TRUE(pDefaults->GetCallGridColWidths()->IsEmpty()) << nAnswer;
        if (bYes) {
            // The text joins the active item and the first column, so 201,0 shows that the item
            // planted in the defaults survived the save and that the column is 0.
            EXPECT_EQ(pDefaults->GetScrollPosInfo(), "201,0");
        }
    }
    // Resets the shared default settings, which still hold the planted field and active item.
    pDefaults->SetDefaults();
}
