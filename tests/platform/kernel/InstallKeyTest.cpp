#include "platform/kernel/InstallKey.h"

#include "platform/test/TempFolder.h"

#include <sys/stat.h>

#include <fstream>
#include <gtest/gtest.h>
#include <string>

// The first call makes the key, owner-only, in a folder it makes too; every
// later one reads the same; a file others may read, or of another size, is
// no key, and is left as it is.
TEST(InstallKey, TheFirstCallMakesAnOwnersKeyThatEveryLaterOneReads)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("Config/a.key");
    std::string first;
    ASSERT_TRUE(ZulInstallKeyText(path, 32, &first));
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string again;
    ASSERT_TRUE(ZulInstallKeyText(path, 32, &again));
    EXPECT_EQ(again, first);
    std::string other;
    ASSERT_TRUE(ZulInstallKeyText(folder.File("Config/b.key"), 32, &other));
    EXPECT_NE(other, first) << "each file its own key";

    EXPECT_FALSE(ZulInstallKeyText(path, 16, &again)) << "a file of another size";
    EXPECT_TRUE(again.empty());
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    EXPECT_FALSE(ZulInstallKeyText(path, 32, &again)) << "a file others may read";
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 32) << "left as it is";
}
