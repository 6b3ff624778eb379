/*
 * Checks that the database and its -wal log both end up with mode 0600, whether Open makes the
 * database or finds one left there with mode 0644.
 */
#include "brokersim/BrokerSimStore.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace {

mode_t ModeOf(const std::string& path)
{
    // Gives 0 when stat fails, which does not equal 0600, so a missing file fails the test too.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

} // namespace

TEST(BrokerSimStore, TheStoreAndItsLogAreTheirOwnersAlone)
{
    zultest::CTempFolder folder;
    const std::string fresh = folder.File("SimBroker.db");
    const std::string older = folder.File("Older.db");
    std::ofstream(older).close();
    ASSERT_EQ(chmod(older.c_str(), 0644), 0);
    for (const std::string& path : { fresh, older }) {
        CBrokerSimStore store;
        std::string error;
        ASSERT_TRUE(store.Open(path, &error)) << error;
        ASSERT_TRUE(store.WaitKept(store.Queue({ { "state", "<State />" } }), 2000));
        EXPECT_EQ(ModeOf(path), 0600u) << path;
        EXPECT_EQ(ModeOf(path + "-wal"), 0600u) << path;
    }
}
