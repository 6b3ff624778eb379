#include "outside/ZKProxy2/TSResultLogin.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKTradeUserStore.h"
#include "platform/test/desktop/PostedMessages.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/SimTradeDesktop.h"
#include "trade/RUVUidList.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class ConnUIDRefusalTest : public CSimTradeDesktop {
};

} // namespace

// A trading server that answers an additional identity's login with a
// result code of its own (here its identities file cannot be read): the
// code and the server's text reach the last error, and the identity stays
// logged out.
TEST_F(ConnUIDRefusalTest, AServersResultCodeIsTheLastErrorAndLogsNothingIn)
{
    CMgrZK2* pTrade = GetMgrZK();
    pTrade->GetSetTradeUID(0, "MU02");
    CTSPtr<ITSResultLogin> login = SimServerLogin(m_pObject.Get(), "MU02", "cert12");
    ASSERT_TRUE(login);
    ASSERT_TRUE(pTrade->HandleConnResult(0, login.Get(), TRUE, pTrade, TRUE)) << pTrade->GetLastError().GetString();
    zultest::TakePosted(pTrade->GetSafeHwnd(), WM_ZK2_CADIALOG);

    const std::string store = CZKTradeUserStore().GetPath();
    std::ofstream(store, std::ios::trunc) << "not the identities file\n";
    EXPECT_FALSE(pTrade->ConnectUID("SIM1", "MU02A", "cert12", TRUE, NULL));
    const std::string error = pTrade->GetLastError().GetString();
    EXPECT_NE(error.find("102"), std::string::npos) << error;
    EXPECT_NE(error.find("The trade identities file cannot be read."), std::string::npos) << error;
    RUVUidInfo* pIdentity = GetRUVUidList()->Find("SIM1");
    ASSERT_NE(pIdentity, nullptr);
    EXPECT_NE(pIdentity->GetAssocLoginState("MU02A"), 1);
}
