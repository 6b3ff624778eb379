// The spread view of the started program's option quote page, chosen from
// the pane's menu command.
#include "panes/option/OptionModeData.h"
#include "panes/option/OptionPaneWnd.h"
#include "panes/option/SpreadQuoteGridWnd.h"
#include "tests/panes/option/OptionPageProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class OptionSpreadViewOnPageTest : public COptionPageProgram {
protected:
    // The market's thread needs real time as well as the clock's to deliver
    // the quotes a step of the clock makes due.
    void Step(DWORD nMillis)
    {
        AdvanceTime(nMillis);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
};

BOOL HasMarks(const std::vector<SPREADROW>& rows)
{
    for (const SPREADROW& row : rows)
        for (const GRIDCELL& cell : row.cells)
            if (cell.bChanged)
                return TRUE;
    return FALSE;
}

} // namespace

TEST_F(OptionSpreadViewOnPageTest, TheSpreadShowTypeShowsOneGridOfSpreadsThatMoveWithTheQuotes)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    COptionPaneWnd* pPane = OpenOptionPage();
    ASSERT_NE(pPane, nullptr);
    pPane->SendMessage(WM_COMMAND, OPTION_SHOW_SPREAD_ID, 0);
    PumpUntilIdle();
    CSpreadQuoteGridWnd* pGrid = pPane->GetSpreadGrid();
    ASSERT_NE(pGrid, nullptr);
    EXPECT_TRUE(pGrid->IsWindowVisible());
    EXPECT_FALSE(pPane->GetTable(TRUE)->IsWindowVisible());
    EXPECT_EQ(pPane->GetOptionModeData()->GetShowType(), 4);
    ASSERT_FALSE(pPane->GetSpreadRows().empty());
    EXPECT_NE(pPane->GetSpreadRows()[0].cells[8].strText, "");
    EXPECT_TRUE(pPane->GetSpreadKindButton(OPTION_SPREAD_KIND_FIRST_ID)->IsWindowVisible());
    EXPECT_TRUE(pPane->GetStrikeGapCombo()->IsWindowVisible());
    // The market opens: the legs' quotes give the spreads their values, and
    // the cells they change are marked.
    for (int i = 0; i < 600 && !HasMarks(pPane->GetSpreadRows()); ++i)
        Step(1000);
    EXPECT_NE(pPane->GetSpreadRows()[0].cells[0].strText, "--");
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "option/spread-view");
    for (int i = 0; i < 10 && HasMarks(pPane->GetSpreadRows()); ++i)
        Step(500);
    for (int i = 0; i < 600 && !HasMarks(pPane->GetSpreadRows()); ++i)
        Step(1000);
    EXPECT_TRUE(HasMarks(pPane->GetSpreadRows()));
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "option/spread-marks");
}
