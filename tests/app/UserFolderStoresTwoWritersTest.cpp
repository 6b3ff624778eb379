// Two terminals of one user save the same store of the user's folder at
// once, each a whole state of its own at every save: the store never reads
// torn, keeps no temporary file, and ends as the last save renamed into
// place, which both terminals read after a reload.
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"
#include "tests/app/UserFolderStores.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

using namespace userstores;

namespace {

const int kSaves = 100;

// The state writer nWriter saves at its round nRound; 0 is the store's
// state before the writers start.
int StateOf(int nWriter, int nRound)
{
    return 1 + 2 * nRound + nWriter;
}

bool AwaitFile(const std::string& path)
{
    for (int nWait = 0; nWait < 60000 && !std::filesystem::exists(path); ++nWait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::filesystem::exists(path);
}

long long Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Args: the store's folder, the folder of the writers' marks, the writer
// (0 or 1) and its number of saves. The two start together, and read the
// store again once both are done.
ZUL_TEST_CHILD(SaveUserStoreAlongside)
{
    const std::string& folder = args.at(0);
    const std::string& marks = args.at(1);
    const std::string writer = args.at(2);
    const std::string other = writer == "0" ? "1" : "0";
    const int nSaves = std::stoi(args.at(3));
    const CUserStore* store = FindStore(std::filesystem::path(folder).filename().string());
    if (store == nullptr)
        return 1;
    const CSaver save = store->saver(folder);
    std::ofstream(marks + "/ready" + writer) << "1";
    if (!AwaitFile(marks + "/ready" + other))
        return 2;
    int nFailed = 0;
    long long nLastStart = 0;
    for (int nRound = 0; nRound < nSaves; ++nRound) {
        nLastStart = Now();
        nFailed += !save(StateOf(std::stoi(writer), nRound), false);
    }
    std::ofstream(marks + "/last" + writer) << nLastStart << " " << Now();
    std::ofstream(marks + "/done" + writer) << "1";
    if (!AwaitFile(marks + "/done" + other))
        return 2;
    std::ofstream(marks + "/read" + writer, std::ios::binary) << store->read(folder);
    return nFailed == 0 ? 0 : 3;
}

class UserFolderStoresTwoWriters : public testing::TestWithParam<CUserStore> {};

TEST_P(UserFolderStoresTwoWriters, TheLastSaveOfEitherWriterStandsWhole)
{
    const CUserStore& store = GetParam();
    zultest::CTempFolder folder;
    std::string lastStates[2];
    for (int nWriter : {0, 1}) {
        zultest::CTempFolder scratch;
        const std::string path = StoreFolder(scratch, store);
        ASSERT_TRUE(store.saver(path)(StateOf(nWriter, kSaves - 1), false));
        lastStates[nWriter] = store.read(path);
    }
    ASSERT_FALSE(lastStates[0].empty());
    ASSERT_NE(lastStates[0], lastStates[1]);

    const std::string path = StoreFolder(folder, store);
    const std::string marks = folder.File("marks");
    std::filesystem::create_directory(marks);
    ASSERT_TRUE(store.saver(path)(0, false));
    const pid_t writers[2] = {
        zultest::SpawnChild("SaveUserStoreAlongside", {path, marks, "0", std::to_string(kSaves)}),
        zultest::SpawnChild("SaveUserStoreAlongside", {path, marks, "1", std::to_string(kSaves)}),
    };
    // A third terminal reads the store while the two save it.
    int nReads = 0;
    int nUnread = 0;
    while (!std::filesystem::exists(marks + "/done0") || !std::filesystem::exists(marks + "/done1")) {
        ++nReads;
        nUnread += store.read(path).empty();
    }
    EXPECT_EQ(zultest::WaitChild(writers[0]), 0);
    EXPECT_EQ(zultest::WaitChild(writers[1]), 0);
    EXPECT_GT(nReads, 0);
    EXPECT_EQ(nUnread, 0) << "reads of a torn or missing store";

    const std::string stored = store.read(path);
    EXPECT_TRUE(stored == lastStates[0] || stored == lastStates[1]) << stored;
    EXPECT_EQ(zultest::ReadAll(marks + "/read0"), stored);
    EXPECT_EQ(zultest::ReadAll(marks + "/read1"), stored);
    // Where one writer's last save ended before the other's began, it is
    // the other's that stands.
    long long nStart[2] = {};
    long long nEnd[2] = {};
    for (int nWriter : {0, 1})
        std::ifstream(marks + "/last" + std::to_string(nWriter)) >> nStart[nWriter] >> nEnd[nWriter];
    for (int nWriter : {0, 1}) {
        if (nEnd[1 - nWriter] < nStart[nWriter]) {
            EXPECT_EQ(stored, lastStates[nWriter]) << "the earlier save stands";
        }
    }

    // A lock file, by which writers take turns, outlives them.
    int nOthers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        nOthers += entry.path().filename() != store.pszFile && entry.path().extension() != ".lock";
    EXPECT_EQ(nOthers, 0) << "files left beside the store";
}

const auto StoreName = [](const testing::TestParamInfo<CUserStore>& info) { return std::string(info.param.pszName); };
INSTANTIATE_TEST_SUITE_P(Stores, UserFolderStoresTwoWriters, testing::ValuesIn(kStores), StoreName);
INSTANTIATE_TEST_SUITE_P(ChosenFiles, UserFolderStoresTwoWriters, testing::ValuesIn(kChosenFileStores), StoreName);
