#include "charts/settings/PostIndicatorListCommand.h"

#include "charts/KChartPaneWnd.h"

#include <gtest/gtest.h>

// Typed code 30 of the first key scheme, as F6, asks the pane for its indicator list.
TEST(PostIndicatorListCommandTest, CodeThirtyPostsTheIndicatorList)
{
    const auto pCommand = std::dynamic_pointer_cast<CPostIndicatorListCommand>(CKChartPaneWnd::MakeCodeCommand(30, 1));
    ASSERT_NE(pCommand, nullptr);
    EXPECT_EQ(pCommand->GetID(), 8995u);
    EXPECT_EQ(std::dynamic_pointer_cast<CPostIndicatorListCommand>(CKChartPaneWnd::MakeCodeCommand(30, 0)), nullptr);
    pCommand->Execute(nullptr);
}
