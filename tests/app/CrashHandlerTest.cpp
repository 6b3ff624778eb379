/*
 * Crashes child processes on purpose and examines what the handler leaves on disk. Each child arms
 * the handler in a temporary folder and then faults; the parent waits for it, checks the exit code
 * and reads the report, dump and log. The parent itself does not install the handler, it only
 * shares the folder and prefix settings.
 */
#include "app/CrashHandler.h"
#include "platform/core/PathMap.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The filter does nothing; it only has to be an address different from NULL that a library could
// pass.
LONG WINAPI LibraryFilter(PEXCEPTION_POINTERS)
{
    return EXCEPTION_CONTINUE_SEARCH;
}

// The working folder is another than the program's: nothing may land there.
void ArmIn(const std::string& folder)
{
    const std::string elsewhere = folder + "/elsewhere";
    ::mkdir(elsewhere.c_str(), 0700);
    ::chdir(elsewhere.c_str());
    // Folder and prefix are set before the handler is installed, so a fault finds them ready.
    SetCrashReportFolder((folder + "/LOG/").c_str());
    SetCrashReportPrefix("mu");
    InstallCrashHandler();
}

// Never reached: the recursion runs out of stack first.
volatile int s_nDepthLimit = -1;

// Deep enough to run out of stack, and not folded into a loop.
__attribute__((noinline)) int Recurse(int n)
{
    if (n == s_nDepthLimit)
        return 0;
    // Each call takes at least 4096 bytes of stack, so even 8 MiB is used up in fewer than 2048
    // calls. Being volatile, the array cannot be dropped.
    volatile char pad[4096];
    pad[0] = static_cast<char>(n);
    // The addition after the call keeps this frame in use until the inner call returns, so it
    // cannot become a jump.
    return Recurse(n + 1) + pad[0];
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The files of a folder whose names end so.
std::vector<std::string> FilesEnding(const std::string& folder, const std::string& ending)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (struct dirent* entry = ::readdir(dir)) {
            std::string name = entry->d_name;
            // A name must be longer than the ending, so a file called just ".rpt" does not count.
            if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
                names.push_back(folder + "/" + name);
        }
        ::closedir(dir);
    }
    return names;
}

}

ZUL_TEST_CHILD(crasher)
{
    // The parent passes its temporary folder as the first argument; at() throws if it is missing.
    ArmIn(args.at(0));
    std::raise(SIGSEGV);
    return 0;
}

ZUL_TEST_CHILD(divider)
{
    ArmIn(args.at(0));
#if defined(__x86_64__)
    // A real integer division by zero, outside the language's rules.
    int nZero = 0;
    int nResult = 1;
    // cltd extends the 1 in eax into edx, and idivl then divides by the zero register. The
    // processor faults on that, which arrives as SIGFPE.
    asm volatile("cltd\n\tidivl %1" : "+a"(nResult) : "r"(nZero) : "edx");
    return nResult;
#else
    // Other processors may not fault on a division by zero, so the signal is raised directly.
    std::raise(SIGFPE);
    return 0;
#endif
}

ZUL_TEST_CHILD(overflow)
{
    ArmIn(args.at(0));
    return Recurse(0);
}

// A library that sets its own filter after start-up gets NULL and changes nothing.
ZUL_TEST_CHILD(filterlocked)
{
    ArmIn(args.at(0));
    // The exit codes 3 and 4 tell which of the two calls went wrong; both lie below the 129 that
    // the parent asks for at least.
    if (::SetUnhandledExceptionFilter(LibraryFilter) != NULL)
        return 3;
    if (::SetUnhandledExceptionFilter(NULL) != NULL)
        return 4;
    // The fault must still reach the crash handler after both attempts to replace the filter.
    std::raise(SIGSEGV);
    return 0;
}

namespace {

TEST(CrashHandlerTest, EachFaultLeavesItsReportDumpAndCallStackLog)
{
    const struct {
        const char* child;
        const char* code;
    } cases[] = {{"divider", "Exception code: C0000094 INT_DIVIDE_BY_ZERO"},
        {"overflow", "Exception code: C00000FD STACK_OVERFLOW"},
        {"filterlocked", "Exception code: C0000005 ACCESS_VIOLATION"}};
    for (const auto& c : cases) {
        // A new folder for each round keeps the counts below at one file per kind.
        zultest::CTempFolder folder;
        pid_t pid = zultest::SpawnChild(c.child, {folder.Path()});
        int nExit = zultest::WaitChild(pid);
        // A child ended by a signal is reported as 128 plus its number, so SIGSEGV, 11, gives 139.
        // A normal return gives 0 and fails here.
        EXPECT_GT(nExit, 128) << c.child;
        std::vector<std::string> reports = FilesEnding(folder.Path() + "/LOG", ".rpt");
        ASSERT_EQ(reports.size(), 1u) << c.child;
        std::string report = ReadText(reports[0]);
        // The code must fit the fault: the stack overflow is told apart from an ordinary access
        // violation.
        EXPECT_NE(report.find(c.code), std::string::npos) << c.child << "\n" << report;
        std::vector<std::string> dumps = FilesEnding(folder.Path() + "/LOG", ".dmp");
        ASSERT_EQ(dumps.size(), 1u) << c.child;
        std::string dump = ReadText(dumps[0]);
        EXPECT_NE(dump.find("Modules:"), std::string::npos) << c.child;
        std::vector<std::string> logs = FilesEnding(folder.Path() + "/LOG/unhanded_exception_logs", ".log");
        ASSERT_EQ(logs.size(), 1u) << c.child;
        struct stat beside = {};
        // stat has to fail: a LOG folder here would mean that the handler wrote relative to the
        // working folder.
        EXPECT_NE(::stat((folder.Path() + "/elsewhere/LOG").c_str(), &beside), 0) << c.child;
        std::string log = ReadText(logs[0]);
        EXPECT_NE(log.find("*** Unhandled Exception!"), std::string::npos) << c.child;
        EXPECT_NE(log.find("SymInit: Symbol-SearchPath:"), std::string::npos) << c.child;
        for (const std::string& path : {reports[0], dumps[0], logs[0]}) {
            struct stat info = {};
            ASSERT_EQ(::stat(path.c_str(), &info), 0);
            // The reports may be read and written by their owner alone, and the folder, checked
            // below, may be entered only by its owner.
            EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
        }
        struct stat info = {};
        ASSERT_EQ(::stat((folder.Path() + "/LOG").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

TEST(CrashHandlerTest, TwoCrashesOfADayShareOneReport)
{
    zultest::CTempFolder folder;
    // Each child is waited for before the next one starts, so the second finds the finished report
    // of the first.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(zultest::WaitChild(zultest::SpawnChild("crasher", {folder.Path()})), 128 + SIGSEGV);
    std::vector<std::string> reports = FilesEnding(folder.Path() + "/LOG", ".rpt");
    ASSERT_EQ(reports.size(), 1u);
    std::string report = ReadText(reports[0]);
    const std::string rule(72, '-');
    // A rule of 72 dashes opens each entry. The first must stand at offset 0, and the search for
    // the second starts behind it, so the same dashes are not counted twice.
    size_t nFirst = report.find(rule);
    ASSERT_EQ(nFirst, 0u);
    EXPECT_NE(report.find(rule, nFirst + rule.size()), std::string::npos);
}

TEST(CrashHandlerTest, AFatalSignalLeavesAReportAndEndsTheProcess)
{
    zultest::CTempFolder folder;
    pid_t pid = zultest::SpawnChild("crasher", {folder.Path()});
    EXPECT_EQ(zultest::WaitChild(pid), 128 + SIGSEGV);

    // DemangleCrashReports takes no arguments, so the parent is given the child's folder and
    // prefix before it is called below.
    SetCrashReportFolder((folder.Path() + "/LOG/").c_str());
    SetCrashReportPrefix("mu");
    // The child's day is the market's, which may already be tomorrow in UTC.
    std::vector<std::string> reports = FilesEnding(folder.Path() + "/LOG", ".rpt");
    ASSERT_EQ(reports.size(), 1u);
    const std::string& path = reports[0];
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
    // The position is kept: the name searches start from it, and the text before it is compared
    // after the rewriting.
    ASSERT_NE(nStack, std::string::npos);
    EXPECT_NE(report.find("crasher_ChildMain", nStack), std::string::npos) << report;
    EXPECT_EQ(report.find("CrashSignalHandler", nStack), std::string::npos) << report;
    struct stat info = {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The handler may not allocate, so the names are the linker's until the next start.
    EXPECT_NE(report.find("_ZL17crasher_ChildMain", nStack), std::string::npos) << report;
    // The count is the number of reports rewritten: one now, and none on the second call below,
    // when no linker names are left.
    EXPECT_EQ(DemangleCrashReports(), 1);
    // The file is opened again because the first stream has already been read to its end.
    std::ifstream again(path);
    std::stringstream readable;
    readable << again.rdbuf();
    std::string rewritten = readable.str();
    EXPECT_NE(rewritten.find("crasher_ChildMain(std::vector<"), std::string::npos) << rewritten;
    EXPECT_EQ(rewritten.find("_ZL17crasher_ChildMain"), std::string::npos) << rewritten;
    // Only the call stack may change; everything before it must be the same byte for byte.
    EXPECT_EQ(rewritten.substr(0, nStack), report.substr(0, nStack));
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The rewritten file must keep the owner-only mode and not fall back to the default one.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(DemangleCrashReports(), 0);
}

} // namespace
