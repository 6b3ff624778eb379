// The quote pane of the started program's home page, whose page the main
// window shows and hides.
#include "tests/app/StartedProgram.h"
#include "base/AppContext.h"

#include <gtest/gtest.h>

namespace {

class QuotePaneOnPageTest : public CStartedProgram {};

} // namespace

// The frame manager holds a sink once: adding a tile it holds fails.
TEST_F(QuotePaneOnPageTest, TheTilesTakeTheFrameManagersTicksOnlyWhileThePageShows)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    auto* pPane = PaneOfMode<CQuotePaneWnd>(4);
    CFrameMgr* pMgr = GetAppContext()->GetFrameMgr();
    CPageViewWnd* pPage = ActivePage();
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pMgr, nullptr);
    ASSERT_NE(pPage, nullptr);
    ASSERT_GT(pPane->GetGridCount(), 0);
    const auto held = [&](int nGrid) {
        CQuoteGridWnd* pGrid = pPane->GetGrid(nGrid);
        if (!pMgr->AddTimerSink(pGrid))
            return true;
        pMgr->RemoveTimerSink(pGrid);
        return false;
    };
    for (int i = 0; i < pPane->GetGridCount(); ++i)
        EXPECT_TRUE(held(i)) << i;
    pPage->OnShowView(FALSE);
    for (int i = 0; i < pPane->GetGridCount(); ++i)
        EXPECT_FALSE(held(i)) << i;
    pPage->OnShowView(TRUE);
    pPage->OnShowView(TRUE);
    for (int i = 0; i < pPane->GetGridCount(); ++i) {
        EXPECT_TRUE(held(i)) << i;
        // Shown twice, it is held once: one removal frees it.
        pMgr->RemoveTimerSink(pPane->GetGrid(i));
        EXPECT_FALSE(held(i)) << i;
    }
}
