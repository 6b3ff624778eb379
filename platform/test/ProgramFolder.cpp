#include "platform/test/ProgramFolder.h"

#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"

#include <cstdlib>

namespace zultest {

CTempFolder* CProgramFolderTest::s_pRoot = nullptr;
std::optional<std::string> CProgramFolderTest::s_savedHome;

void CProgramFolderTest::SetUpTestSuite()
{
    const char* pszHome = getenv("ZUL_HOME");
    s_savedHome = pszHome != nullptr ? std::optional<std::string>(pszHome) : std::nullopt;
    s_pRoot = new CTempFolder;
    setenv("ZUL_HOME", s_pRoot->Path().c_str(), 1);
    ZulResetAppPaths();
    CProcessClock::SetWall(1704157200LL * 1000000);
}

void CProgramFolderTest::TearDownTestSuite()
{
    delete s_pRoot;
    s_pRoot = nullptr;
    // The next suite finds the folder and the clock as this one did.
    if (s_savedHome)
        setenv("ZUL_HOME", s_savedHome->c_str(), 1);
    else
        unsetenv("ZUL_HOME");
    ZulResetAppPaths();
    CProcessClock::Reset();
}

} // namespace zultest
