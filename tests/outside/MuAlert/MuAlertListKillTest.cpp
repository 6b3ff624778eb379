#include "outside/MuAlert/MuAlertConditions.h"
#include "platform/core/PathMap.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// One of two lists, the second far longer, so that a save takes a while.
std::vector<CMuAlertCondition> List(bool bLong)
{
    std::vector<CMuAlertCondition> conditions(bLong ? 4000 : 3);
    for (size_t i = 0; i < conditions.size(); ++i) {
        conditions[i].strSymbol.Format("%04zu.TW", 1000 + i);
        conditions[i].dPrice = bLong ? 2.5 : 1.0;
    }
    return conditions;
}

} // namespace

// Saves the short and the long list, alternately, until killed.
ZUL_TEST_CHILD(SaveAlertListForever)
{
    const CString strFolder = ZulWindowsPath(args.at(0));
    for (int nRound = 0;; ++nRound) {
        SaveAlertConditions(strFolder, List(nRound % 2 != 0));
        if (nRound == 0)
            std::ofstream(args.at(0) + "/started") << "1";
    }
}

// Each kill lands in some save: the list reads as the short or the long one,
// never torn or empty.
TEST(MuAlertListKill, AKilledSaveLeavesTheOldOrTheNewList)
{
    zultest::CTempFolder folder;
    const CString strFolder = ZulWindowsPath(folder.Path());
    ASSERT_TRUE(SaveAlertConditions(strFolder, List(false)));
    std::mt19937 random(std::random_device{}());
    int nTorn = 0;
    for (int nRound = 0; nRound < 25; ++nRound) {
        std::filesystem::remove(folder.File("started"));
        const pid_t child = zultest::SpawnChild("SaveAlertListForever", {folder.Path()});
        ASSERT_GT(child, 0);
        for (int nWait = 0; nWait < 30000 && !std::filesystem::exists(folder.File("started")); ++nWait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(std::filesystem::exists(folder.File("started"))) << "the child never saved";
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
        kill(child, SIGKILL);
        ASSERT_EQ(zultest::WaitChild(child), 128 + SIGKILL);
        std::vector<CMuAlertCondition> conditions;
        const bool bRead = LoadAlertConditions(strFolder, conditions);
        nTorn += !bRead || (conditions.size() != 3 && conditions.size() != 4000);
    }
    EXPECT_EQ(nTorn, 0) << "torn lists";
}
