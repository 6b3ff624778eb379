/*
 * Sends the pane its row commands, row menu and grid steps and reads the outcome from the settings
 * in m_data. A command id holds the side and the visible row: 100 and up for calls, 200 and up for
 * puts, counted from the top row of the current chain group. The expected series is therefore
 * looked up at nTopRow plus that row, and lands in the call and put product ids.
 */
#include "panes/option/OptionPaneWnd.h"

#include "panes/option/OptionModeData.h"
#include "tests/panes/option/OptionPaneFixture.h"

#include <gtest/gtest.h>

namespace {

using zultest::CTestOptionPane;
using OptionPaneRowCommandsTest = zultest::COptionPaneFixture;

// Gives an empty text past the end of the list and for a placeholder, so a side without a series
// compares equal to a product id that was left empty.
CString SymbolAt(const std::vector<SERIESREC*>& list, size_t nAt)
{
    return nAt < list.size() && !list[nAt]->IsPlaceholder() ? CString(list[nAt]->szSymbol) : CString();
}

} // namespace

TEST_F(OptionPaneRowCommandsTest, ARowButtonMakesTheShownSidesSeriesTheBandsProducts)
{
    // Shown alone, the calls answer a put button's id too; the puts alone
    // answer only a put id.
    struct {
        int nShowType;
        UINT nID;
        BOOL bCall;
        BOOL bPut;
    } const cases[] = {{1, 202, TRUE, TRUE}, {1, 102, TRUE, TRUE}, {2, 202, TRUE, FALSE}, {3, 202, FALSE, TRUE},
        {3, 102, TRUE, FALSE}};
    // The empty ids expected for the side not set need a pane on which no earlier case chose a
    // product, so each case opens its own.
    for (const auto& c : cases) {
        CTestOptionPane* pPane = Open(1, c.nShowType, 600);
        ASSERT_NE(pPane, nullptr);
        const CHAINGROUP* pGroup = pPane->GetCurGroup();
        ASSERT_NE(pGroup, nullptr);
        // Both ids end in 02, the third visible row: with nTopRow 5 the series is number 7. A
        // negative nTopRow counts as 0.
        const size_t nAt = static_cast<size_t>(std::max(pGroup->nTopRow, 0) + 2);
        pPane->SendMessage(WM_COMMAND, c.nID, 0);
        EXPECT_EQ(pPane->m_data.GetCallProdID(), c.bCall ? SymbolAt(pGroup->calls, nAt) : CString())
            << c.nShowType << "/" << c.nID;
        EXPECT_EQ(pPane->m_data.GetPutProdID(), c.bPut ? SymbolAt(pGroup->puts, nAt) : CString())
            << c.nShowType << "/" << c.nID;
        pPane->DestroyWindow();
    }
}

TEST_F(OptionPaneRowCommandsTest, AClickOnARowButtonSendsItsCommandOnlyWhereItWasPressed)
{
    CTestOptionPane* pPane = Open(1, 1, 600);
    ASSERT_NE(pPane, nullptr);
    // Any pending paint is carried out before the hit records are read.
    pPane->UpdateWindow();
    const std::vector<HITRECT>& puts = pPane->GetHitRecords(FALSE);
    ASSERT_GT(puts.size(), 3u);
    HITRECT hit;
    ASSERT_TRUE(pPane->HitTestHitRecords(puts[3].rect.CenterPoint().x, puts[3].rect.CenterPoint().y, &hit));
    // The fourth put button is row 3, hence 200 + 3.
    EXPECT_EQ(hit.nID, 203);
    EXPECT_FALSE(pPane->HitTestHitRecords(-3, -3, &hit));
    // Pressed on one button and let go on another: nothing.
    const CPoint ptDown = puts[3].rect.CenterPoint();
    pPane->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptDown.x, ptDown.y));
    pPane->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(puts[1].rect.CenterPoint().x, puts[1].rect.CenterPoint().y));
    EXPECT_TRUE(pPane->m_data.GetPutProdID().IsEmpty());
    Click(pPane->GetSafeHwnd(), ptDown.x, ptDown.y);
    PumpUntilIdle();
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    EXPECT_EQ(pPane->m_data.GetPutProdID(), SymbolAt(pGroup->puts, static_cast<size_t>(std::max(pGroup->nTopRow, 0) + 3)));
}

TEST_F(OptionPaneRowCommandsTest, TheRowMenuKeepsItsIdAlsoWhenThereIsNoMenu)
{
    CTestOptionPane* pPane = Open(1, 1, 600);
    ASSERT_NE(pPane, nullptr);
    // No row 99 below the chain, and no main frame to build a menu.
    for (UINT nID : {299u, 101u}) {
        EXPECT_EQ(pPane->SendMessage(WM_OPTION_ROW_MENU, nID, 0), 1) << nID;
        EXPECT_EQ(pPane->GetMenuItemID(), static_cast<int>(nID));
        EXPECT_EQ(pPane->SendMessage(WM_OPTION_ROW_LINK, nID, 0), 1) << nID;
    }
}

TEST_F(OptionPaneRowCommandsTest, SteppingBothGridsKeepsTheDirectionAndTheFirstColumn)
{
    CTestOptionPane* pPane = Open(1, 1, 600);
    ASSERT_NE(pPane, nullptr);
    // At this width some columns are out of view, so a step to the right has somewhere to go.
    pPane->MoveWindow(0, 0, 640, 600);
    PumpUntilIdle();
    // Already at the first column: unchanged, yet the direction is kept.
    pPane->m_data.SetGridAlign(2);
    pPane->ScrollGridsLeft(TRUE);
    EXPECT_EQ(pPane->m_data.GetGridAlign(), 1);
    EXPECT_EQ(pPane->m_data.GetFirstCol(), 0);
    EXPECT_EQ(pPane->m_nPageModified, 2);
    pPane->ScrollGridsRight(TRUE);
    EXPECT_EQ(pPane->m_data.GetGridAlign(), 2);
    // One call steps the call and the put table together, and the first column saved in the
    // settings follows them.
    EXPECT_EQ(pPane->GetTable(TRUE)->GetFirstScrolledColumn(), 1);
    EXPECT_EQ(pPane->GetTable(FALSE)->GetFirstScrolledColumn(), 1);
    EXPECT_EQ(pPane->m_data.GetFirstCol(), 1);
}
