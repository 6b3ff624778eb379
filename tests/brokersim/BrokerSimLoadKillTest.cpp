// Clients through the connector against the service program, killed with -9
// in the middle of their orders and started again on its port and store.
#include "brokersim/BrokerSimLoad.h"
#include "outside/ZKProxy2/include/TSGateway.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Every order, change and cancellation a client was told was taken is in the
// store with its fills; no order is kept twice nor numbered for a request
// whose reply never came beyond those; the holdings are the sum of the fills.
TEST(BrokerSimLoadKill, WhatClientsWereToldIsKeptAcrossKills)
{
    zultest::CTempFolder folder;
    const std::string home = std::getenv("ZUL_HOME") != nullptr ? std::getenv("ZUL_HOME") : "";
    ITSGateway* pGateway = nullptr;
    ASSERT_EQ(GetTSObject(&pGateway), 1);
    pGateway->SetCapabilities(1);
    CBrokerSimLoadPlan plan;
    plan.nClients = 3;
    plan.nRate = 20;
    plan.nSeconds = 6;
    CBrokerSimLoadRun run;
    std::string error;
    const bool bRan = RunBrokerSimLoad(pGateway, plan, folder.Path(), 3, &run, &error);
    pGateway->Term();
    setenv("ZUL_HOME", home.c_str(), 1);
    ZulResetAppPaths();
    ASSERT_TRUE(bRan) << error;
    EXPECT_EQ(run.nKills, 3);
    EXPECT_GT(run.nAccepted, run.nRequests / 2);
    EXPECT_GT(run.nFilledShares, 0);
    std::string faults;
    for (const std::string& fault : run.faults)
        faults += fault + "\n";
    EXPECT_TRUE(run.faults.empty()) << faults;
}
