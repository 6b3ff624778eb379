#include "app/GlobalServices.h"
#include "platform/mfc.h"
#include "servers/MgrZK2.h"
#include "tests/frame/FrameMgrDesktop.h"

#include <gtest/gtest.h>

namespace {

class FrameMgrTradeTest : public CFrameMgrDesktop {
protected:
    BOOL Enabled(UINT nID)
    {
        CTestCmdUI state;
        state.m_nID = nID;
        EXPECT_TRUE(m_pMgr->OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr)) << nID;
        return state.m_bEnabled;
    }
};

} // namespace

// A service that is not connected offers its login and not its logout; a
// logout of it, or a login of a service there is none of, changes nothing.
TEST_F(FrameMgrTradeTest, TheTrayItemsFollowEachServicesConnection)
{
    ASSERT_NE(GetMgrZK(), nullptr);
    const int nLast = ID_TRADE_MENU_SERVICES - 1;
    for (int n : {0, nLast}) {
        EXPECT_TRUE(Enabled(ID_TRADE_LOGIN_FIRST + static_cast<UINT>(n))) << n;
        EXPECT_FALSE(Enabled(ID_TRADE_LOGOUT_FIRST + static_cast<UINT>(n))) << n;
    }
    m_pMgr->SendMessage(WM_COMMAND, ID_TRADE_LOGOUT_FIRST);
    m_pMgr->SendMessage(WM_COMMAND, ID_TRADE_LOGIN_FIRST + static_cast<UINT>(nLast));
    EXPECT_EQ(GetMgrZK()->TradeConnState(0), 0);
    EXPECT_EQ(GetMgrZK()->TradeConnState(nLast), 0);
}
