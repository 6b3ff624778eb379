// The stores of the user's folder that are saved whole, killed with -9 in the
// middle of their saves: each reads afterwards as its old or its new value.
#include "platform/test/ChildProcess.h"
#include "platform/test/KilledSaves.h"
#include "platform/test/TempFolder.h"
#include "tests/app/UserFolderStores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace userstores;

ZUL_TEST_CHILD(SaveUserStoreForever)
{
    const std::string& folder = args.at(0);
    const CUserStore* store = FindStore(std::filesystem::path(folder).filename().string());
    if (store == nullptr)
        return 1;
    const CSaver save = store->saver(folder);
    for (int nRound = 0;; ++nRound) {
        save(nRound % 2, nRound % 2 != 0);
        if (nRound == 0)
            std::ofstream(folder + "/started") << "1";
    }
}

class UserFolderStoresKill : public testing::TestWithParam<CUserStore> {};

TEST_P(UserFolderStoresKill, AKilledSaveLeavesTheOldOrTheNewValue)
{
    const CUserStore& store = GetParam();
    zultest::CTempFolder folder;
    std::string states[2];
    for (bool bLarge : {false, true}) {
        zultest::CTempFolder scratch;
        const std::string path = StoreFolder(scratch, store);
        ASSERT_TRUE(store.saver(path)(bLarge, bLarge));
        states[bLarge] = store.read(path);
    }
    ASSERT_FALSE(states[0].empty());
    ASSERT_NE(states[0], states[1]);

    const std::string path = StoreFolder(folder, store);
    // The lock file that writers of some stores take turns by stays beside
    // the store between saves: it is the store's own, not a temporary.
    const std::set<std::string> storeFiles = {store.pszFile, std::string(".") + store.pszFile + ".lock"};
    // Killed while the save's temporary lies beside the store's file.
    const auto inSave = [&] {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
            if (storeFiles.count(entry.path().filename().string()) == 0 && entry.path().filename() != "started")
                return true;
        return false;
    };
    const zultest::CKilledSaves killed = zultest::KillDuringSaves("SaveUserStoreForever", path, 20, 3000000, inSave,
        [&] {
            const std::string read = store.read(path);
            return read == states[0] || read == states[1];
        },
        storeFiles);
    EXPECT_EQ(killed.nKills, 20);
    EXPECT_GT(killed.nInSave, 0);
    EXPECT_EQ(killed.nTorn, 0);
    EXPECT_EQ(killed.nStray, 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, UserFolderStoresKill, testing::ValuesIn(kStores),
    [](const testing::TestParamInfo<CUserStore>& info) { return std::string(info.param.pszName); });
