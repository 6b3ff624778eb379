#include "outside/PostProxy/PostProxy.h"
#include "outside/VEXProxy/VEXProxy.h"
#include "outside/muDDE/muDDE.h"
#include "outside/muExcelAp/muExcelAp.h"
#include "platform/kernel/Error.h"

#include <gtest/gtest.h>

namespace {

// The servers that do not exist beside the simulated market start and stop
// cleanly and answer every request "not available", never a false success.
TEST(NotAvailableTest, ServersStartAndRefuseRequests)
{
    int bContinue = FALSE;
    ASSERT_TRUE(VEXInit(NULL, "", "zulKOR", "VEXProxy"));
    EXPECT_TRUE(VEXProcessCmdLine("", &bContinue, NULL));
    EXPECT_TRUE(bContinue);
    ASSERT_TRUE(VEXInitData());
    ASSERT_TRUE(VEXRegisterClassFactory());

    SetLastError(0);
    EXPECT_FALSE(VEXConnect("host", "TDS"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    EXPECT_FALSE(VEXIsConnected());
    BYTE param[VEX_SALESAUTH_PARAM_SIZE] = {};
    CVEXSalesAuth* pAuth = reinterpret_cast<CVEXSalesAuth*>(param);
    EXPECT_FALSE(VEXGetSalesAuth(param, &pAuth));
    EXPECT_EQ(pAuth, nullptr);
    EXPECT_TRUE(VEXDisConnect());
    EXPECT_TRUE(VEXFiniData());
    EXPECT_TRUE(VEXFini());
    EXPECT_FALSE(VEXInitData());

    // The quote server runs without clients, so start-up has nothing to report.
    EXPECT_TRUE(InitExcelServer("zulKOR"));
    EXPECT_FALSE(IsExcelServerAvailable());
    FiniExcelServer();
    SetLastError(0);
    EXPECT_FALSE(InitDDEServer("zulKOR", "ZUL", 9));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(OnDDEDSNotify(30, 0), 0);
    FiniDDEServer();
}

TEST(NotAvailableTest, MessageChannelsAreKeptButNeverConnect)
{
    ASSERT_TRUE(ZNMsgAddConnectInfo("MSG1", "10.0.0.1", "10.0.0.1", 7000, ""));
    EXPECT_TRUE(ZNMsgHasConnectInfo("MSG1"));
    EXPECT_FALSE(ZNMsgConnect("MSG1", 3));
    EXPECT_TRUE(ZNMsgDisconnect("MSG1"));
    EXPECT_TRUE(ZNMsgRemoveConnectInfo("MSG1"));
    EXPECT_FALSE(ZNMsgHasConnectInfo("MSG1"));
    EXPECT_FALSE(ZNMsgRemoveConnectInfo("MSG1"));
}

}
