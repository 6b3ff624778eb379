// The quote band of the started program's option quote page, switched on
// from the pane's menu command.
#include "panes/option/CallQuotePaneWnd.h"
#include "panes/option/OptCallPutContractWnd.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/OptionPaneWnd.h"
#include "panes/option/PutQuotePaneWnd.h"
#include "tests/panes/option/OptionPageProgram.h"

#include <gtest/gtest.h>

namespace {

class OptionQuoteBandOnPageTest : public COptionPageProgram {};

} // namespace

TEST_F(OptionQuoteBandOnPageTest, TheMenuCommandShowsTheSeriesUnderTheChainInTheSidesOfTheShowType)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    COptionPaneWnd* pPane = OpenOptionPage();
    ASSERT_NE(pPane, nullptr);
    EXPECT_EQ(pPane->GetCallQuotePane(), nullptr);
    pPane->SendMessage(WM_COMMAND, OPTION_SHOW_QUOTE_ID, 0);
    PumpUntilIdle();
    ASSERT_NE(pPane->GetCallQuotePane(), nullptr);
    ASSERT_NE(pPane->GetPutQuotePane(), nullptr);
    ASSERT_NE(pPane->GetContractStrip(), nullptr);
    EXPECT_TRUE(pPane->GetCallQuotePane()->IsWindowVisible());
    EXPECT_TRUE(pPane->GetContractStrip()->IsWindowVisible());
    EXPECT_FALSE(pPane->GetQuoteBandRects()[2].IsRectEmpty());
    EXPECT_NE(pPane->GetContractStrip()->GetCallKey(), nullptr);
    EXPECT_EQ(pPane->GetOptionModeData()->GetShowQuote(), 1);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "option/quote-band");

    pPane->SendMessage(WM_COMMAND, OPTION_SHOW_BOTH_ID + 1, 0);
    PumpUntilIdle();
    EXPECT_NE(pPane->GetCallQuotePane(), nullptr);
    // The put pane made for both sides stays, out of sight.
    EXPECT_TRUE(pPane->GetPutQuotePane() == nullptr || !pPane->GetPutQuotePane()->IsWindowVisible());
    EXPECT_EQ(pPane->GetContractStrip()->GetShowType(), 2);
    EXPECT_TRUE(pPane->GetQuoteBandRects()[2].IsRectEmpty());
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "option/quote-band-calls-only");
}
