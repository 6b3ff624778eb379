#include "brokersim/BrokerSimStore.h"

#include "platform/test/ChildProcess.h"
#include "platform/test/KilledSaves.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// The service's parts in one of two states; the second is large, so that
// its save takes a while.
std::map<std::string, std::string> State(bool bLarge)
{
    std::map<std::string, std::string> parts;
    for (const char* pszPart : {"accounts", "orders", "fills", "holdings"})
        parts[pszPart] = bLarge ? std::string(1 << 20, 'B') + pszPart : std::string("A") + pszPart;
    return parts;
}

} // namespace

ZUL_TEST_CHILD(SaveBrokerSimStoreForever)
{
    CBrokerSimStore store;
    std::string error;
    if (!store.Open(args.at(0) + "/brokersim.db", &error))
        return 1;
    for (int nRound = 0;; ++nRound) {
        store.Save(State(nRound % 2 != 0));
        if (nRound == 0)
            std::ofstream(args.at(0) + "/started") << "1";
    }
}

// Accounts, orders, fills and holdings are kept together: after a kill in a
// save they all read as the old state or all as the new one.
TEST(BrokerSimStoreKill, AKilledSaveLeavesTheOldOrTheNewStateOfEveryPart)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("brokersim.db");
    // Killed while a save writes its log: the log changed between two looks
    // in a row (the first look of a round only takes its time).
    const std::string log = path + "-wal";
    std::filesystem::file_time_type lastWrite;
    std::chrono::steady_clock::time_point lastLook;
    const zultest::CKilledSaves killed = zultest::KillDuringSaves("SaveBrokerSimStoreForever", folder.Path(), 20, 500000,
        [&] {
            std::error_code error;
            const std::filesystem::file_time_type written = std::filesystem::last_write_time(log, error);
            const auto now = std::chrono::steady_clock::now();
            const bool bWriting = !error && written != lastWrite && now - lastLook < std::chrono::milliseconds(5);
            lastWrite = written;
            lastLook = now;
            return bWriting;
        },
        [&] {
            CBrokerSimStore store;
            std::string error;
            if (!store.Open(path, &error))
                return false;
            std::map<std::string, std::string> parts;
            for (const auto& part : State(false))
                parts[part.first] = store.Load(part.first);
            return parts == State(false) || parts == State(true);
        },
        {"brokersim.db", "brokersim.db-wal", "brokersim.db-shm"});
    EXPECT_EQ(killed.nKills, 20);
    EXPECT_GT(killed.nInSave, 0);
    EXPECT_EQ(killed.nTorn, 0);
    EXPECT_EQ(killed.nStray, 0);
}
