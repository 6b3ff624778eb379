/*
 * Checks the global service functions against a loaded application: the getters, the connection
 * state, the price preparation of an order and the switching off of the connection. The tests
 * share process-wide settings and one connection state, so TearDown sets the state to 0 and closes
 * the registry settings while the application still exists.
 */
#include "base/AppRegConfig.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "outside/muTrade/Order.h"
#include "servers/MgrZK2.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "servers/ServerModules.h"

#include <gtest/gtest.h>

namespace {

class GlobalServicesTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = std::make_unique<CmuApp>();
        m_app->LoadLanguageResources(1);
        m_app->LoadVersionInfo(NULL);
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
    }
    void TearDown() override
    {
        SetServerConnState(0);
        GetUserRegConfig()->Close();
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    std::unique_ptr<CmuApp> m_app;
};

TEST_F(GlobalServicesTest, GettersReachTheManagersOwnModules)
{
    CMucMgr* pMgr = GetMucMgr();
    EXPECT_EQ(GetMgrMus(), pMgr->GetMgrMus());
    EXPECT_EQ(GetMgrZK(), pMgr->GetMgrZK());
    EXPECT_EQ(GetMgrAlert(), pMgr->GetMgrAlert());
    // The alert module answers the same alert manager the module manager hands out.
    EXPECT_EQ(GetMgrAlert()->getAlertMgr(), pMgr->GetAlertMgr());
    EXPECT_EQ(GetAppSettings(), pMgr->GetAppSettings());
    EXPECT_FALSE(IsBrokerEdition());
    // The cast brings both sides to the same base pointer type before the addresses are compared.
    EXPECT_EQ(GetConnectionModule(), static_cast<CMgrBase*>(GetMgrMus()));
}

TEST_F(GlobalServicesTest, TheLoginModuleCarriesTheConnectionOutsideTheBrokerEdition)
{
    EXPECT_FALSE(IsServerConnected());
    EXPECT_TRUE(SetServerConnState(2));
    EXPECT_TRUE(IsServerConnected());
    EXPECT_EQ(GetServerConnState(), 2);
    // State 2 connects the server only; the trading connection is asked about separately and stays
    // down.
    EXPECT_FALSE(IsTradeConnected(0));
}

// A trading connection manager in a given state.
class CStateMgrZK : public CMgrZK2 {
public:
    // Replaces the real state with a plain field, so each case can choose a state without a
    // connection.
    int GetConnState() override { return m_nState; }
    int m_nState = 0;
};

TEST_F(GlobalServicesTest, AnOrdersZeroPriceIsLeftToTheUserOnlyWithQuotesToTakeItFrom)
{
    // A zero price is left to the user for kinds 0 and 1 in states 2 and 3. State 1 turns the
    // question off, and so do kinds 3 and 6 even in a state that otherwise asks. A given price
    // such as 12.5 is kept, while MUT_NO_PRICE becomes 0.0 without a question.
    CStateMgrZK mgr;
    struct Case {
        int nKind;
        double dPrice;
        int nState;
        BOOL bAsk;
        double dAfter;
    } cases[] = {
        {0, 0.0, 2, TRUE, 0.0},
        {1, 0.0, 3, TRUE, 0.0},
        {0, 0.0, 1, FALSE, 0.0},
        {3, 0.0, 2, FALSE, 0.0},
        {6, 0.0, 3, FALSE, 0.0},
        {0, 12.5, 2, FALSE, 12.5},
        {0, MUT_NO_PRICE, 2, FALSE, 0.0},
    };
    for (const Case& c : cases) {
        mgr.m_nState = c.nState;
        COrder order;
        order.SetMarket(c.nKind);
        order.SetPrice(c.dPrice);
        // The start value is neither TRUE nor FALSE, so a call that leaves the flag unset fails
        // the comparison.
        BOOL bAsk = -1;
        ASSERT_TRUE(PrepareOrderPrice(&order, &mgr, &bAsk));
        EXPECT_EQ(bAsk, c.bAsk) << c.nKind << " " << c.dPrice << " " << c.nState;
        EXPECT_DOUBLE_EQ(order.GetPrice(), c.dAfter);
    }
    COrder order;
    BOOL bAsk = FALSE;
    EXPECT_FALSE(PrepareOrderPrice(nullptr, &mgr, &bAsk));
    EXPECT_FALSE(PrepareOrderPrice(&order, nullptr, &bAsk));
}

TEST_F(GlobalServicesTest, ToggleOffClearsAutoProOnlyForReasonZero)
{
    struct Case {
        int reason;
        int autoPro;
    } cases[] = {{1, 1}, {0, 0}};
    // Each case sets the flag, the name and state 2 again, since the call before it has cleared
    // them. Reason 1 keeps the flag at 1 and reason 0 turns it to 0; the name and the state are
    // cleared for both.
    for (const Case& c : cases) {
        GetAppSettings()->SetAutoPro(1);
        GetAppSettings()->GetSetName("user");
        SetServerConnState(2);
        EXPECT_TRUE(ToggleServerConnection(c.reason));
        EXPECT_EQ(GetServerConnState(), 0) << c.reason;
        EXPECT_TRUE(GetAppSettings()->GetSetName().IsEmpty()) << c.reason;
        EXPECT_EQ(GetAppSettings()->GetAutoPro(), c.autoPro) << c.reason;
    }
}

} // namespace
