#include "platform/kernel/Process.h"

#include "platform/core/PathMap.h"
#include "platform/kernel/CommandLine.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Sync.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        ssize_t count = write(fd, text.data() + done, text.size() - done);
        if (count <= 0)
            return;
        done += static_cast<size_t>(count);
    }
}

ZUL_TEST_CHILD(PrintArgs)
{
    for (const std::string& arg : args)
        WriteAll(1, arg + '\0');
    return 0;
}

ZUL_TEST_CHILD(Bulk)
{
    std::string data(std::stoul(args.at(0)), '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i % 251);
    WriteAll(1, data);
    return 0;
}

ZUL_TEST_CHILD(Exit)
{
    return std::stoi(args.at(0));
}

ZUL_TEST_CHILD(Cat)
{
    char buffer[256];
    ssize_t count;
    while ((count = read(0, buffer, sizeof(buffer))) > 0)
        WriteAll(1, std::string(buffer, static_cast<size_t>(count)));
    WriteAll(2, "done");
    return 0;
}

ZUL_TEST_CHILD(Sleep)
{
    sleep(60);
    return 0;
}

ZUL_TEST_CHILD(Where)
{
    const char* probe = std::getenv("ZUL_PROBE");
    char cwd[4096] = {};
    WriteAll(1, std::string(probe != nullptr ? probe : "(unset)") + '\0' + (getcwd(cwd, sizeof(cwd)) ? cwd : ""));
    return 0;
}

std::string Program()
{
    char path[4096] = {};
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return std::string(path, length > 0 ? static_cast<size_t>(length) : 0);
}

// Reads until the writers are gone, as Win32 reports it.
std::string ReadAll(HANDLE pipe)
{
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(pipe, buffer, sizeof(buffer), &count, NULL))
        text.append(buffer, count);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));
    EXPECT_EQ(count, 0u);
    return text;
}

// A child of this test program with its stdout on a pipe; the parent keeps the read end.
struct CChild {
    PROCESS_INFORMATION info{};
    HANDLE output = NULL;

    bool Start(const std::vector<std::string>& words, LPCTSTR folder = NULL)
    {
        HANDLE write = NULL;
        if (!CreatePipe(&output, &write, NULL, 0))
            return false;
        STARTUPINFO startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = write;
        std::vector<std::string> argv{Program(), "--zul-child"};
        argv.insert(argv.end(), words.begin(), words.end());
        CString line = ZulJoinCommandLine(argv);
        BOOL ok = CreateProcess(NULL, line.GetBuffer(), NULL, NULL, TRUE, CREATE_NO_WINDOW, NULL, folder, &startup,
            &info);
        CloseHandle(write);
        return ok != FALSE;
    }
    DWORD Finish()
    {
        EXPECT_EQ(WaitForSingleObject(info.hProcess, 30000), WAIT_OBJECT_0);
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
        return code;
    }
    ~CChild()
    {
        CloseHandle(output);
        CloseHandle(info.hProcess);
        CloseHandle(info.hThread);
    }
};

TEST(Process, ArgumentsReachTheChildLiterallyWithoutAShell)
{
    zultest::CTempFolder folder;
    const std::vector<std::string> words{"$(touch x)", "; touch y", "`touch z`", "a b", "", "\"quoted\"",
        "back\\", "\\\\\"", "*", "臺灣 加權指數", "%PATH%"};
    std::vector<std::string> childArgs{"PrintArgs"};
    childArgs.insert(childArgs.end(), words.begin(), words.end());

    CChild child;
    ASSERT_TRUE(child.Start(childArgs, folder.Path().c_str()));
    std::string expected;
    for (const std::string& word : words)
        expected += word + '\0';
    EXPECT_EQ(ReadAll(child.output), expected);
    EXPECT_EQ(child.Finish(), 0u);

    DIR* dir = opendir(folder.Path().c_str());
    ASSERT_NE(dir, nullptr);
    int entries = 0;
    while (dirent* entry = readdir(dir))
        entries += entry->d_name[0] != '.';
    closedir(dir);
    EXPECT_EQ(entries, 0);
}

TEST(Process, OutputLargerThanThePipeBuffer)
{
    const size_t size = 1 << 20;
    CChild child;
    ASSERT_TRUE(child.Start({"Bulk", std::to_string(size)}));
    std::string data = ReadAll(child.output);
    ASSERT_EQ(data.size(), size);
    for (size_t i = 0; i < size; ++i)
        ASSERT_EQ(static_cast<unsigned char>(data[i]), i % 251) << i;
    EXPECT_EQ(child.Finish(), 0u);
}

TEST(Process, ExitCodesAndNoZombie)
{
    for (int code : {0, 3, 255}) {
        CChild child;
        ASSERT_TRUE(child.Start({"Exit", std::to_string(code)}));
        EXPECT_EQ(child.Finish(), static_cast<DWORD>(code));
        EXPECT_EQ(GetProcessId(child.info.hProcess), child.info.dwProcessId);
        errno = 0;
        EXPECT_EQ(waitpid(static_cast<pid_t>(child.info.dwProcessId), nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }
}

TEST(Process, StillActiveUntilTerminated)
{
    CChild child;
    ASSERT_TRUE(child.Start({"Sleep"}));
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(child.info.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(child.info.hProcess, 50), WAIT_TIMEOUT);

    EXPECT_TRUE(TerminateProcess(child.info.hProcess, 42));
    EXPECT_EQ(child.Finish(), 42u);
    EXPECT_EQ(WaitForSingleObject(child.info.hThread, 0), WAIT_OBJECT_0);
    SetLastError(0);
    EXPECT_FALSE(TerminateProcess(child.info.hProcess, 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

    EXPECT_TRUE(GetExitCodeProcess(GetCurrentProcess(), &code));
    EXPECT_EQ(code, STILL_ACTIVE);
}

TEST(Process, StdInputAndErrorPipesAndPeek)
{
    HANDLE inRead, inWrite, outRead, outWrite, errRead, errWrite;
    ASSERT_TRUE(CreatePipe(&inRead, &inWrite, NULL, 0));
    ASSERT_TRUE(CreatePipe(&outRead, &outWrite, NULL, 0));
    ASSERT_TRUE(CreatePipe(&errRead, &errWrite, NULL, 0));
    EXPECT_TRUE(SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0));
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION info{};
    CString line = ZulJoinCommandLine({Program(), "--zul-child", "Cat"});
    ASSERT_TRUE(CreateProcess(NULL, line.GetBuffer(), NULL, NULL, TRUE, 0, NULL, NULL, &startup, &info));
    CloseHandle(inRead);
    CloseHandle(outWrite);
    CloseHandle(errWrite);

    const std::string text = "line one\nline two\n";
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(inWrite, text.data(), static_cast<DWORD>(text.size()), &written, NULL));
    EXPECT_EQ(written, text.size());
    CloseHandle(inWrite);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 30000), WAIT_OBJECT_0);

    // The child is gone; what it wrote waits in the pipe.
    char peeked[5] = {};
    DWORD got = 0, available = 0, left = 1;
    EXPECT_TRUE(PeekNamedPipe(outRead, peeked, 4, &got, &available, &left));
    EXPECT_EQ(got, 4u);
    EXPECT_STREQ(peeked, "line");
    EXPECT_EQ(available, text.size());
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(ReadAll(outRead), text);
    SetLastError(0);
    EXPECT_FALSE(PeekNamedPipe(outRead, NULL, 0, NULL, &available, NULL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BROKEN_PIPE));
    EXPECT_EQ(ReadAll(errRead), "done");

    for (HANDLE handle : {outRead, errRead, info.hProcess, info.hThread})
        EXPECT_TRUE(CloseHandle(handle));
}

TEST(Process, WindowsStylePathsEnvironmentAndFolder)
{
    zultest::CTempFolder folder;
    CString program = ZulWindowsPath(Program()) + ".exe";
    CString line = ZulJoinCommandLine({"child", "--zul-child", "Where"});
    static const char environment[] = "ZUL_PROBE=42\0OTHER=1\0";
    HANDLE read, write;
    ASSERT_TRUE(CreatePipe(&read, &write, NULL, 0));
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    PROCESS_INFORMATION info{};
    CString windowsFolder = ZulWindowsPath(folder.Path());
    ASSERT_TRUE(CreateProcess(program, line.GetBuffer(), NULL, NULL, TRUE, 0, const_cast<char*>(environment),
        windowsFolder, &startup, &info))
        << program.GetString();
    CloseHandle(write);
    EXPECT_EQ(ReadAll(read), std::string("42") + '\0' + folder.Path());
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 30000), WAIT_OBJECT_0);
    for (HANDLE handle : {read, info.hProcess, info.hThread})
        CloseHandle(handle);
}

TEST(Process, MissingProgramsFail)
{
    const char* lines[] = {"noSuchProgram_zul arg", "C:\\nowhere\\x.exe", "/nowhere/x", "\"no such\\prog.exe\""};
    for (const char* text : lines) {
        STARTUPINFO startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION info{};
        std::string line = text;
        SetLastError(0);
        EXPECT_FALSE(CreateProcess(NULL, line.data(), NULL, NULL, FALSE, 0, NULL, NULL, &startup, &info)) << text;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) << text;
        EXPECT_EQ(info.hProcess, nullptr);
    }
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(CreateProcess("/nowhere/x", NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(Process, PipeEndsReportTheOtherEndGone)
{
    HANDLE read, write;
    ASSERT_TRUE(CreatePipe(&read, &write, NULL, 0));
    DWORD count = 0;
    EXPECT_TRUE(WriteFile(write, "abc", 3, &count, NULL));
    EXPECT_EQ(count, 3u);
    EXPECT_TRUE(CloseHandle(write));
    SetLastError(0);
    EXPECT_FALSE(CloseHandle(write));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ReadAll(read), "abc");
    EXPECT_TRUE(CloseHandle(read));

    // Writing with no reader fails instead of raising SIGPIPE.
    ASSERT_TRUE(CreatePipe(&read, &write, NULL, 0));
    CloseHandle(read);
    SetLastError(0);
    EXPECT_FALSE(WriteFile(write, "abc", 3, &count, NULL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_DATA));
    EXPECT_EQ(count, 0u);
    CloseHandle(write);

    HANDLE event = CreateEvent(NULL, TRUE, FALSE, NULL);
    char buffer[4];
    SetLastError(0);
    EXPECT_FALSE(ReadFile(event, buffer, sizeof(buffer), &count, NULL));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    CloseHandle(event);
}

} // namespace
