// The shipped page 個股速覽 in the started program: its tick panes show the
// symbol's quick-watch page, its mini K-line and its news list.
#include "tests/app/StartedProgram.h"

#include "charts/TAObj.h"
#include "frame/MainFrame.h"
#include "panes/tick/QuickWatchWnd.h"
#include "panes/tick/TickKWnd.h"
#include "panes/tick/TickNewsWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <gtest/gtest.h>

namespace {

class SymbolWatchPageTest : public CStartedProgram {};

} // namespace

TEST_F(SymbolWatchPageTest, TheQuickWatchTheMiniKLineAndTheNewsShowTheSymbol)
{
    // The wait must end with the home page shown before MainFrame() is used to open another page;
    // on a failure the title of the active window goes into the message.
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    ASSERT_NE(MainFrame()->OpenPage("page://[ZUL.RCFILE]\\SymbolWatch?2330.TW", 0), nullptr);
    PumpUntilIdle();
    CQuickWatchWnd* pWatch = nullptr;
    CTickKWnd* pChart = nullptr;
    CTickNewsWnd* pNews = nullptr;
    // The loop relies on no order of the panes. Each one must be a tick pane on 2330.TW, and its
    // first layout child is kept if it is one of the three windows looked for.
    for (const CPaneShown& pane : PanesShown()) {
        auto* pTick = dynamic_cast<CTickPaneWnd*>(pane.pWnd);
        ASSERT_NE(pTick, nullptr) << pane.nMode;
        EXPECT_EQ(pane.strSymbol, "2330.TW");
        CTickChildWnd* pChild = pTick->GetChild(pTick->GetLayoutChild(0));
        if (auto* p = dynamic_cast<CQuickWatchWnd*>(pChild))
            pWatch = p;
        if (auto* p = dynamic_cast<CTickKWnd*>(pChild))
            pChart = p;
        if (auto* p = dynamic_cast<CTickNewsWnd*>(pChild))
            pNews = p;
    }
    // A window that no pane held leaves its pointer null, so these asserts must come before the
    // calls through them.
    ASSERT_NE(pWatch, nullptr);
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(pNews, nullptr);
    // Find gives -1 when the text is absent, so any other position passes.
    EXPECT_NE(pWatch->GetPage().GetShownBody().Find("2330.TW"), -1);
    EXPECT_GT(pChart->GetChart()->GetBarCount(), 0);
    EXPECT_TRUE(pChart->IsWindowVisible());
    EXPECT_TRUE(pNews->IsWindowVisible());
}
