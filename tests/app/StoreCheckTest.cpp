/*
 * Checks SetAsideDamagedStore on real files: a file that is no database is moved away together
 * with its journal, while a missing or sound one is left alone.
 */
#include "app/StoreCheck.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(StoreCheckTest, ADamagedStoreIsSetAsideWhole)
{
    zultest::CTempFolder folder;
    std::string file = folder.Path() + "/HKCU.db";
    std::ofstream(file) << "not a database at all, but the user's bytes";
    // The journal must follow the store under the matching new name, which is why it is read back
    // below from the new path plus "-wal".
    std::ofstream(file + "-wal") << "journal";

    std::string aside;
    EXPECT_TRUE(SetAsideDamagedStore(file, &aside));
    EXPECT_NE(::access(file.c_str(), F_OK), 0);
    EXPECT_EQ(Contents(aside), "not a database at all, but the user's bytes");
    EXPECT_EQ(Contents(aside + "-wal"), "journal");
    EXPECT_EQ(aside.rfind(".bad"), aside.size() - 4);
}

TEST(StoreCheckTest, SoundAndMissingStoresStay)
{
    zultest::CTempFolder folder;
    std::string file = folder.Path() + "/HKCU.db";
    // No file exists yet, so nothing is set aside and no output string is needed.
    EXPECT_FALSE(SetAsideDamagedStore(file, nullptr));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_FALSE(SetAsideDamagedStore(file, nullptr));
    EXPECT_EQ(::access(file.c_str(), F_OK), 0);
}

} // namespace
