#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or clears variables for one test and puts them back after it.
class CEnvironment {
public:
    ~CEnvironment()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
        ZulResetAppPaths();
    }
    void Set(const char* name, const std::optional<std::string>& value)
    {
        const char* old = std::getenv(name);
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
        ZulResetAppPaths();
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

bool IsFolder(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void Touch(const std::string& path, const std::string& text)
{
    std::ofstream(path) << text;
}

} // namespace

TEST(AppPathsTest, WritableRootFollowsTheEnvironment)
{
    zultest::CTempFolder folder;
    struct Case {
        std::optional<std::string> zulHome;
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    const Case cases[] = {
        {folder.File("zul"), folder.File("xdg"), folder.File("zul")},
        {std::nullopt, folder.File("xdg/"), folder.File("xdg/zulKOR")},
        {std::nullopt, std::nullopt, folder.File("home/.local/share/zulKOR")},
        {std::string(), std::string(), folder.File("home/.local/share/zulKOR")},
    };
    for (const Case& c : cases) {
        CEnvironment env;
        env.Set("HOME", folder.File("home"));
        env.Set("ZUL_HOME", c.zulHome);
        env.Set("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(c.expected, ZulWritableRoot());
        EXPECT_TRUE(IsFolder(c.expected)) << c.expected;
        std::string windows = c.expected;
        std::replace(windows.begin(), windows.end(), '/', '\\');
        EXPECT_EQ(windows, std::string(ZulWritableRootWindows().GetString()));
    }
}

TEST(AppPathsTest, ShareFolderIsBesideTheProgramsBin)
{
    CEnvironment env;
    env.Set("ZUL_SHARE", std::nullopt);
    char exe[PATH_MAX] = {};
    ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof(exe) - 1), 0);
    std::string prefix = exe;
    prefix = prefix.substr(0, prefix.rfind('/'));
    prefix = prefix.substr(0, prefix.rfind('/'));
    EXPECT_EQ(prefix + "/share", ZulShareFolder());

    env.Set("ZUL_SHARE", std::string("/opt/zul/share"));
    EXPECT_EQ("/opt/zul/share", ZulShareFolder());
    EXPECT_EQ(std::string("\\opt\\zul\\share"), ZulShareFolderWindows().GetString());
}

TEST(AppPathsTest, InstallFilesComeFromTheRootThenTheShareFolder)
{
    zultest::CTempFolder folder;
    CEnvironment env;
    env.Set("ZUL_HOME", folder.File("root"));
    env.Set("ZUL_SHARE", folder.File("share"));
    std::string folders = "'" + folder.File("root/Config") + "' '" + folder.File("share/Config") + "'";
    ASSERT_EQ(0, std::system(("mkdir -p " + folders).c_str()));
    Touch(folder.File("share/Config/mu.ini"), "shipped");
    Touch(folder.File("share/Config/Pages.xml"), "shipped");
    Touch(folder.File("root/Config/mu.ini"), "user");

    EXPECT_EQ(folder.File("root/Config/mu.ini"), ZulFindInstallFile("CONFIG\\MU.INI"));
    EXPECT_EQ(folder.File("share/Config/Pages.xml"), ZulFindInstallFile("config/pages.XML"));
    EXPECT_EQ("", ZulFindInstallFile("Config\\absent.xml"));
    EXPECT_EQ("", ZulFindInstallFile("Config"));
    std::string windows = folder.File("share/Config/Pages.xml");
    std::replace(windows.begin(), windows.end(), '/', '\\');
    EXPECT_EQ(windows, std::string(ZulFindInstallFileWindows("Config\\Pages.xml").GetString()));
}
