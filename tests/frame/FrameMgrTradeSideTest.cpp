#include "frame/FrameMgr.h"

#include "tests/app/TestApp.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/kernel/AppPaths.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class FrameMgrTradeSideTest : public CLanguagePackDesktop {};

// The installation's "TradeBarType" gives the trade panes' kind from start-up.
TEST_F(FrameMgrTradeSideTest, StartUpTakesTheTradeBarTypeOfTheInstallation)
{
    struct Case {
        const char* pszIni;
        int nType;
    } const cases[] = {{"[App]\n", MUT_TRADEBAR_ORDER}, {"[App]\nTradeBarType=1\n", MUT_TRADEBAR_WEB},
        {"[App]\nTradeBarType=7\n", MUT_TRADEBAR_ORDER}, {"[App]\nTradeBarType=0\n", MUT_TRADEBAR_ORDER}};
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszIni);
        ZulResetAppPaths();
        std::ofstream(ZulWritableRoot() + "/mu.ini") << c.pszIni;
        DealMgr()->SetTradeBarType(MUT_TRADEBAR_WEB + MUT_TRADEBAR_ORDER + 1);
        auto* pMgr = new CFrameMgr;
        ASSERT_TRUE(pMgr->Init(0));
        EXPECT_EQ(DealMgr()->GetTradeBarType(), c.nType);
        // The manager deletes itself with its window.
        pMgr->DestroyWindow();
    }
}

} // namespace
