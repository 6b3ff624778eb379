#include "outside/muUtil/SingleInstance.h"

#include "platform/kernel/AppPaths.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override
    {
        mkdir(m_folder.File("run").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", m_folder.File("run").c_str(), 1);
        UseProgramFolder("home");
    }
    void TearDown() override
    {
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("ZUL_HOME");
        ZulResetAppPaths();
    }

    void UseProgramFolder(const char* name)
    {
        setenv("ZUL_HOME", m_folder.File(name).c_str(), 1);
        ZulResetAppPaths();
    }

    zultest::CTempFolder m_folder;
};

} // namespace

ZUL_TEST_CHILD(HoldsTheName)
{
    CSingleInstance instance("{2F1B}ZULKOR");
    return instance.IsAnotherInstanceRunning() ? 1 : 0;
}

TEST_F(SingleInstanceTest, TheNameLivesWhileAnyHolderDoes)
{
    auto first = std::make_unique<CSingleInstance>("sheet/mode 7");
    EXPECT_FALSE(first->IsAnotherInstanceRunning());
    CSingleInstance second("sheet/mode 7");
    EXPECT_TRUE(second.IsAnotherInstanceRunning());
    CSingleInstance other("sheet/mode 8");
    EXPECT_FALSE(other.IsAnotherInstanceRunning());
    first.reset();
    CSingleInstance third("sheet/mode 7");
    EXPECT_TRUE(third.IsAnotherInstanceRunning());
}

// Another program folder is another program; the same folder is the same one.
TEST_F(SingleInstanceTest, EachProgramFolderHasItsOwnName)
{
    CSingleInstance first("{2F1B}ZULKOR");
    UseProgramFolder("other");
    CSingleInstance other("{2F1B}ZULKOR");
    EXPECT_FALSE(other.IsAnotherInstanceRunning());
    UseProgramFolder("home");
    CSingleInstance second("{2F1B}ZULKOR");
    EXPECT_TRUE(second.IsAnotherInstanceRunning());
}

TEST_F(SingleInstanceTest, AnotherProcessSeesTheHolder)
{
    {
        CSingleInstance instance;
        ASSERT_TRUE(instance.SetInstanceName("{2F1B}ZULKOR"));
        EXPECT_EQ(zultest::WaitChild(zultest::SpawnChild("HoldsTheName")), 1);
    }
    EXPECT_EQ(zultest::WaitChild(zultest::SpawnChild("HoldsTheName")), 0);
}

TEST_F(SingleInstanceTest, RefusesALockFolderOthersCanReach)
{
    chmod(m_folder.File("run").c_str(), 0755);
    CSingleInstance instance;
    EXPECT_FALSE(instance.SetInstanceName("x"));
    symlink("/tmp", m_folder.File("link").c_str());
    setenv("XDG_RUNTIME_DIR", m_folder.File("link").c_str(), 1);
    EXPECT_FALSE(instance.SetInstanceName("x"));
}
