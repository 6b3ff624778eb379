// Clients through the connector against the service program, killed with -9
// in the middle of their orders and started again on its port and store.
#include "brokersim/BrokerSimLoad.h"
#include "outside/ZKProxy2/include/TSGateway.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Runs PLAN nRuns times over in this process, each in a folder of its own;
// the program folder is put back afterwards. False, with the reason, when one did not run.
bool RunLoads(const CBrokerSimLoadPlan& plan, int nKills, CBrokerSimLoadRun* pRuns, int nRuns, std::string* pError)
{
    const std::string home = std::getenv("ZUL_HOME") != nullptr ? std::getenv("ZUL_HOME") : "";
    ITSGateway* pGateway = nullptr;
    bool bRan = GetTSObject(&pGateway) == 1;
    if (bRan)
        pGateway->SetCapabilities(1);
    for (int i = 0; i < nRuns && bRan; ++i) {
        zultest::CTempFolder folder;
        bRan = RunBrokerSimLoad(pGateway, plan, folder.Path(), nKills, &pRuns[i], pError);
    }
    if (pGateway != nullptr)
        pGateway->Term();
    setenv("ZUL_HOME", home.c_str(), 1);
    ZulResetAppPaths();
    return bRan;
}

} // namespace

// Every order, change and cancellation a client was told was taken is in the
// store with its fills; no order is kept twice nor numbered for a request
// whose reply never came beyond those; the holdings are the sum of the fills.
TEST(BrokerSimLoadKill, WhatClientsWereToldIsKeptAcrossKills)
{
    CBrokerSimLoadPlan plan;
    plan.nClients = 3;
    plan.nRate = 20;
    plan.nSeconds = 6;
    CBrokerSimLoadRun run;
    std::string error;
    ASSERT_TRUE(RunLoads(plan, 3, &run, 1, &error)) << error;
    EXPECT_EQ(run.nKills, 3);
    EXPECT_GT(run.nAccepted, run.nRequests / 2);
    EXPECT_GT(run.nFilledShares, 0);
    std::string faults;
    for (const std::string& fault : run.faults)
        faults += fault + "\n";
    EXPECT_TRUE(run.faults.empty()) << faults;
}

// A process that keeps another zone than the market's, loading the service
// twice over (as a benchmark runs its cases): every run has its orders,
// changes and cancellations taken, and only those are timed.
TEST(BrokerSimLoadKill, EachLoadOfAProcessInAnyZoneIsTaken)
{
    const char* pszZone = std::getenv("TZ");
    const std::string zone = pszZone != nullptr ? pszZone : "";
    const bool bHadZone = pszZone != nullptr;
    setenv("TZ", "UTC0", 1);
    tzset();
    CBrokerSimLoadPlan plan;
    plan.nClients = 2;
    plan.nRate = 20;
    plan.nSeconds = 2;
    CBrokerSimLoadRun runs[2];
    std::string error;
    const bool bRan = RunLoads(plan, 0, runs, 2, &error);
    if (bHadZone)
        setenv("TZ", zone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_TRUE(bRan) << error;
    for (const CBrokerSimLoadRun& run : runs) {
        EXPECT_EQ(run.nRefused, 0);
        EXPECT_GT(run.nAccepted, 0);
        const CBrokerSimLoadFigures* figures = run.figures;
        EXPECT_EQ(figures[CBrokerSimLoad::KindPlace].nCount + figures[CBrokerSimLoad::KindChange].nCount
                + figures[CBrokerSimLoad::KindCancel].nCount,
            run.nAccepted);
        EXPECT_TRUE(run.faults.empty());
    }
}
