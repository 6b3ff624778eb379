#include "app/CrashHandler.h"
#include "platform/core/PathMap.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

ZUL_TEST_CHILD(crasher)
{
    SetCrashReportFolder((args.at(0) + "/LOG/").c_str());
    SetCrashReportPrefix("mu");
    InstallCrashHandler();
    std::raise(SIGSEGV);
    return 0;
}

namespace {

TEST(CrashHandlerTest, AFatalSignalLeavesAReportAndEndsTheProcess)
{
    zultest::CTempFolder folder;
    pid_t pid = zultest::SpawnChild("crasher", {folder.Path()});
    EXPECT_EQ(zultest::WaitChild(pid), 128 + SIGSEGV);

    SetCrashReportFolder((folder.Path() + "/LOG/").c_str());
    SetCrashReportPrefix("mu");
    std::string path = ZulNativePath(GetCrashReportPath());
    EXPECT_NE(path.find("/LOG/mu"), std::string::npos);
    std::ifstream file(path);
    ASSERT_TRUE(file.good()) << path;
    std::stringstream text;
    text << file.rdbuf();
    std::string report = text.str();
    EXPECT_NE(report.find("Exception from [ExceptionLogger]"), std::string::npos);
    EXPECT_NE(report.find("Exception code: C0000005 ACCESS_VIOLATION"), std::string::npos);
    // The walk starts where the signal came from, not in the handler.
    size_t nStack = report.find("Call stack:");
    ASSERT_NE(nStack, std::string::npos);
    EXPECT_NE(report.find("crasher_ChildMain", nStack), std::string::npos) << report;
    EXPECT_EQ(report.find("CrashSignalHandler", nStack), std::string::npos) << report;
    struct stat info = {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The handler may not allocate, so the names are the linker's until the next start.
    EXPECT_NE(report.find("_ZL17crasher_ChildMain", nStack), std::string::npos) << report;
    EXPECT_EQ(DemangleCrashReports(), 1);
    std::ifstream again(path);
    std::stringstream readable;
    readable << again.rdbuf();
    std::string rewritten = readable.str();
    EXPECT_NE(rewritten.find("crasher_ChildMain(std::vector<"), std::string::npos) << rewritten;
    EXPECT_EQ(rewritten.find("_ZL17crasher_ChildMain"), std::string::npos) << rewritten;
    EXPECT_EQ(rewritten.substr(0, nStack), report.substr(0, nStack));
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(DemangleCrashReports(), 0);
}

} // namespace
