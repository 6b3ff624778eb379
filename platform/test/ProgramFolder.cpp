#include "platform/test/ProgramFolder.h"

#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"

#include <cstdlib>

namespace zultest {

CTempFolder* CProgramFolderTest::s_pRoot = nullptr;

void CProgramFolderTest::SetUpTestSuite()
{
    s_pRoot = new CTempFolder;
    setenv("ZUL_HOME", s_pRoot->Path().c_str(), 1);
    ZulResetAppPaths();
    CProcessClock::SetWall(1704157200LL * 1000000);
}

void CProgramFolderTest::TearDownTestSuite()
{
    delete s_pRoot;
    s_pRoot = nullptr;
    unsetenv("ZUL_HOME");
    ZulResetAppPaths();
}

} // namespace zultest
