#include "platform/test/ProgramFolder.h"

#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"

#include <cstdlib>

namespace zultest {

CTempFolder* CProgramFolderTest::s_pRoot = nullptr;
std::optional<std::string> CProgramFolderTest::s_previousHome;

void CProgramFolderTest::SetUpTestSuite()
{
    const char* pszHome = getenv("ZUL_HOME");
    s_previousHome = pszHome != nullptr ? std::optional<std::string>(pszHome) : std::nullopt;
    s_pRoot = new CTempFolder;
    setenv("ZUL_HOME", s_pRoot->Path().c_str(), 1);
    ZulResetAppPaths();
    CProcessClock::SetWall(1704157200LL * 1000000);
}

void CProgramFolderTest::TearDownTestSuite()
{
    delete s_pRoot;
    s_pRoot = nullptr;
    if (s_previousHome)
        setenv("ZUL_HOME", s_previousHome->c_str(), 1);
    else
        unsetenv("ZUL_HOME");
    ZulResetAppPaths();
    CProcessClock::Reset();
}

} // namespace zultest
