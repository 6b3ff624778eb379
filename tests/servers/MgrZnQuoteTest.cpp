#include "tests/app/TestApp.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "servers/MgrZnQuote.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class MgrZnQuoteTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeApp();
    }
    void TearDown() override
    {
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    void SetQuoteAPI(int nValue)
    {
        // A copy in the program folder takes the shipped one's place.
        std::ofstream(ZulNativePath(ZulWritableRootWindows() + "\\mu.ini")) << "[RT]\nQuoteAPI=" << nValue << "\n";
    }
    std::unique_ptr<CWinApp> m_app;
};

// The automation library does not exist here: switched on or off, start-up
// goes on and shut-down has nothing to unload.
TEST_F(MgrZnQuoteTest, AMissingAutomationLibraryLeavesStartUpGoing)
{
    for (int nQuoteAPI : {0, 1}) {
        SetQuoteAPI(nQuoteAPI);
        CMgrZnQuote mgr;
        int bContinue = TRUE;
        EXPECT_TRUE(mgr.InitPre(&bContinue)) << nQuoteAPI;
        EXPECT_TRUE(bContinue) << nQuoteAPI;
        EXPECT_FALSE(mgr.IsLibraryLoaded()) << nQuoteAPI;
        EXPECT_TRUE(mgr.InitPos(NULL));
        EXPECT_EQ(mgr.GetSafeHwnd(), nullptr);
        EXPECT_TRUE(mgr.TermPos());
        EXPECT_FALSE(mgr.IsTerminated()) << "the module takes no notifications";
    }
}

} // namespace
