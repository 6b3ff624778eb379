#include "platform/kernel/Process.h"

#include "platform/core/PathMap.h"
#include "platform/kernel/CommandLine.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/Module.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

bool IsExecutableFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool Exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// The native path of the program PROGRAM names, or "" with the last error set.
std::string FindProgram(const std::string& program)
{
    std::vector<std::string> names{program};
    if (program.size() > 4 && strcasecmp(program.c_str() + program.size() - 4, ".exe") == 0)
        names.insert(names.begin(), program.substr(0, program.size() - 4));

    std::vector<std::string> paths;
    if (program.find_first_of("/\\") != std::string::npos) {
        for (const std::string& name : names)
            paths.push_back(ZulNativePath(name.c_str()));
    } else {
        std::vector<std::string> folders{ZulProgramFolder(), "."};
        const char* path = std::getenv("PATH");
        std::string list = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
        for (size_t start = 0; start <= list.size();) {
            size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            folders.push_back(end == start ? std::string(".") : list.substr(start, end - start));
            start = end + 1;
        }
        for (const std::string& folder : folders)
            for (const std::string& name : names)
                paths.push_back(ZulNativePath((folder + "/" + name).c_str()));
    }

    bool denied = false;
    for (const std::string& path : paths) {
        if (IsExecutableFile(path))
            return path;
        denied = denied || Exists(path);
    }
    SetLastError(denied ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
    return std::string();
}

DWORD SpawnError(int error)
{
    switch (error) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOEXEC:
        return ERROR_BAD_EXE_FORMAT;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_GEN_FAILURE;
    }
}

std::vector<char*> Pointers(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentBlock(const char* block)
{
    std::vector<std::string> entries;
    for (const char* entry = block; *entry != '\0'; entry += std::strlen(entry) + 1)
        entries.emplace_back(entry);
    return entries;
}

// Owns what posix_spawn needs set up, and frees it on every path.
class CSpawnSetup {
public:
    CSpawnSetup()
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attributes);
        // The child starts with nothing blocked or ignored that this process
        // may have set for itself.
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigmask(&m_attributes, &none);
        posix_spawnattr_setsigdefault(&m_attributes, &defaults);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~CSpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    CSpawnSetup(const CSpawnSetup&) = delete;
    CSpawnSetup& operator=(const CSpawnSetup&) = delete;

    // A std handle for descriptor TARGET; NULL and INVALID_HANDLE_VALUE give /dev/null.
    bool SetStdHandle(int target, HANDLE handle)
    {
        if (handle == NULL || handle == INVALID_HANDLE_VALUE)
            return posix_spawn_file_actions_addopen(&m_actions, target, "/dev/null", O_RDWR, 0) == 0;
        std::shared_ptr<CPipeObject> pipe = GetKernelObjectOf<CPipeObject>(handle);
        if (!pipe)
            return false;
        m_keep.push_back(pipe);
        return posix_spawn_file_actions_adddup2(&m_actions, pipe->Descriptor(), target) == 0;
    }
    void SetFolder(const std::string& folder) { posix_spawn_file_actions_addchdir_np(&m_actions, folder.c_str()); }

    int Spawn(pid_t* pid, const std::string& path, char* const* argv, char* const* envp)
    {
        return posix_spawn(pid, path.c_str(), &m_actions, &m_attributes, argv, envp);
    }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
    std::vector<std::shared_ptr<CPipeObject>> m_keep;
};

// SIGPIPE would end this process where Win32 reports a failed write: block it
// for the write and take back a signal that write raised.
class CNoPipeSignal {
public:
    CNoPipeSignal()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~CNoPipeSignal()
    {
        if (m_raised && !m_wasPending) {
            timespec zero{};
            sigtimedwait(&m_pipe, nullptr, &zero);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    CNoPipeSignal(const CNoPipeSignal&) = delete;
    CNoPipeSignal& operator=(const CNoPipeSignal&) = delete;
    void Raised() { m_raised = true; }

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
    bool m_raised = false;
};

} // namespace

void CProcessObject::WatchExit(std::shared_ptr<CProcessObject> process)
{
    std::thread([process] {
        siginfo_t info{};
        // Wait without reaping, so that the pid stays ours while Terminate may still kill it.
        while (waitid(P_PID, static_cast<id_t>(process->m_pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        DWORD exitCode;
        {
            std::lock_guard<std::mutex> lock(process->m_mutex);
            process->m_gone = true;
            if (info.si_code == CLD_EXITED)
                exitCode = static_cast<DWORD>(info.si_status);
            else if (process->m_terminated)
                exitCode = process->m_terminateCode;
            else
                exitCode = 128 + static_cast<DWORD>(info.si_status);
            int status = 0;
            while (waitpid(process->m_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        process->SignalExit(exitCode);
    }).detach();
}

bool CProcessObject::Terminate(DWORD exitCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_gone)
        return false;
    if (!m_terminated) {
        m_terminated = true;
        m_terminateCode = exitCode;
    }
    kill(m_pid, SIGKILL);
    return true;
}

CPipeObject::~CPipeObject()
{
    close(m_fd);
}

BOOL CPipeObject::Read(LPVOID buffer, DWORD size, LPDWORD done)
{
    *done = 0;
    if (size == 0)
        return TRUE;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_peeked.empty()) {
            DWORD count = static_cast<DWORD>(std::min<size_t>(size, m_peeked.size()));
            std::memcpy(buffer, m_peeked.data(), count);
            m_peeked.erase(0, count);
            *done = count;
            return TRUE;
        }
    }
    ssize_t count;
    while ((count = read(m_fd, buffer, size)) < 0 && errno == EINTR) {
    }
    if (count < 0) {
        SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_GEN_FAILURE);
        return FALSE;
    }
    if (count == 0) {
        SetLastError(ERROR_BROKEN_PIPE);
        return FALSE;
    }
    *done = static_cast<DWORD>(count);
    return TRUE;
}

BOOL CPipeObject::Write(LPCVOID buffer, DWORD size, LPDWORD done)
{
    *done = 0;
    CNoPipeSignal noSignal;
    const char* bytes = static_cast<const char*>(buffer);
    while (*done < size) {
        ssize_t count = write(m_fd, bytes + *done, size - *done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE) {
                noSignal.Raised();
                SetLastError(ERROR_NO_DATA);
            } else {
                SetLastError(errno == EBADF ? ERROR_ACCESS_DENIED : ERROR_GEN_FAILURE);
            }
            return FALSE;
        }
        *done += static_cast<DWORD>(count);
    }
    return TRUE;
}

BOOL CPipeObject::Peek(LPVOID buffer, DWORD size, LPDWORD read, LPDWORD available)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int waiting = 0;
    if (ioctl(m_fd, FIONREAD, &waiting) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (waiting == 0 && m_peeked.empty()) {
        pollfd ready{m_fd, POLLIN, 0};
        if (poll(&ready, 1, 0) == 1 && (ready.revents & POLLHUP) != 0) {
            SetLastError(ERROR_BROKEN_PIPE);
            return FALSE;
        }
    }
    if (buffer != NULL && size > m_peeked.size() && waiting > 0) {
        size_t more = std::min<size_t>(size - m_peeked.size(), static_cast<size_t>(waiting));
        size_t before = m_peeked.size();
        m_peeked.resize(before + more);
        ssize_t count = ::read(m_fd, m_peeked.data() + before, more);
        m_peeked.resize(before + static_cast<size_t>(count > 0 ? count : 0));
        waiting -= static_cast<int>(count > 0 ? count : 0);
    }
    DWORD copied = 0;
    if (buffer != NULL) {
        copied = static_cast<DWORD>(std::min<size_t>(size, m_peeked.size()));
        std::memcpy(buffer, m_peeked.data(), copied);
    }
    if (read != NULL)
        *read = copied;
    if (available != NULL)
        *available = static_cast<DWORD>(m_peeked.size()) + static_cast<DWORD>(waiting);
    return TRUE;
}

BOOL CreateProcess(LPCTSTR lpApplicationName, LPTSTR lpCommandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
    BOOL, DWORD dwCreationFlags, LPVOID lpEnvironment, LPCTSTR lpCurrentDirectory, LPSTARTUPINFO lpStartupInfo,
    LPPROCESS_INFORMATION lpProcessInformation)
{
    if (lpStartupInfo == NULL || lpProcessInformation == NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A child cannot start held back and be resumed here.
    if ((dwCreationFlags & (CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT)) != 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    std::vector<std::string> argv = ZulSplitCommandLine(lpCommandLine);
    std::string program;
    if (lpApplicationName != NULL && *lpApplicationName != '\0') {
        program = lpApplicationName;
        if (argv.empty())
            argv.push_back(program);
    } else if (!argv.empty() && !argv[0].empty()) {
        program = argv[0];
    } else {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string path = FindProgram(program);
    if (path.empty())
        return FALSE;

    CSpawnSetup setup;
    if (lpCurrentDirectory != NULL && *lpCurrentDirectory != '\0') {
        std::string folder = ZulNativePath(lpCurrentDirectory);
        struct stat info {};
        if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            SetLastError(ERROR_DIRECTORY);
            return FALSE;
        }
        setup.SetFolder(folder);
    }
    if ((lpStartupInfo->dwFlags & STARTF_USESTDHANDLES) != 0) {
        if (!setup.SetStdHandle(0, lpStartupInfo->hStdInput) || !setup.SetStdHandle(1, lpStartupInfo->hStdOutput) ||
            !setup.SetStdHandle(2, lpStartupInfo->hStdError)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
    }

    std::vector<char*> args = Pointers(argv);
    std::vector<std::string> environment;
    std::vector<char*> envp;
    if (lpEnvironment != NULL) {
        environment = EnvironmentBlock(static_cast<const char*>(lpEnvironment));
        envp = Pointers(environment);
    }
    pid_t pid = 0;
    int error = setup.Spawn(&pid, path, args.data(), lpEnvironment != NULL ? envp.data() : environ);
    if (error != 0) {
        SetLastError(SpawnError(error));
        return FALSE;
    }

    auto process = std::make_shared<CProcessObject>(pid);
    CProcessObject::WatchExit(process);
    // The child's main thread stands for the child: its handle is signalled at exit too.
    lpProcessInformation->hProcess = AddKernelHandle(process);
    lpProcessInformation->hThread = AddKernelHandle(process);
    lpProcessInformation->dwProcessId = static_cast<DWORD>(pid);
    lpProcessInformation->dwThreadId = static_cast<DWORD>(pid);
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE hProcess, LPDWORD lpExitCode)
{
    if (lpExitCode == NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (hProcess == kCurrentProcess) {
        *lpExitCode = STILL_ACTIVE;
        return TRUE;
    }
    std::shared_ptr<CProcessObject> process = GetKernelObjectOf<CProcessObject>(hProcess);
    if (!process)
        return FALSE;
    *lpExitCode = process->GetExitCode();
    return TRUE;
}

BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode)
{
    if (hProcess == kCurrentProcess)
        _exit(static_cast<int>(uExitCode));
    std::shared_ptr<CProcessObject> process = GetKernelObjectOf<CProcessObject>(hProcess);
    if (!process)
        return FALSE;
    if (!process->Terminate(uExitCode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

HANDLE GetCurrentProcess()
{
    return kCurrentProcess;
}

DWORD GetProcessId(HANDLE hProcess)
{
    if (hProcess == kCurrentProcess)
        return static_cast<DWORD>(getpid());
    std::shared_ptr<CProcessObject> process = GetKernelObjectOf<CProcessObject>(hProcess);
    return process ? static_cast<DWORD>(process->Pid()) : 0;
}

BOOL CreatePipe(PHANDLE hReadPipe, PHANDLE hWritePipe, LPSECURITY_ATTRIBUTES, DWORD)
{
    if (hReadPipe == NULL || hWritePipe == NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Close-on-exec, so that no other child holds an end open and keeps EOF away.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        SetLastError(errno == EMFILE || errno == ENFILE ? ERROR_TOO_MANY_OPEN_FILES : ERROR_GEN_FAILURE);
        return FALSE;
    }
    *hReadPipe = AddKernelHandle(std::make_shared<CPipeObject>(fds[0]));
    *hWritePipe = AddKernelHandle(std::make_shared<CPipeObject>(fds[1]));
    return TRUE;
}

BOOL SetHandleInformation(HANDLE hObject, DWORD, DWORD)
{
    return GetKernelObject(hObject) ? TRUE : FALSE;
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead, LPOVERLAPPED)
{
    DWORD done = 0;
    if (lpNumberOfBytesRead != NULL)
        *lpNumberOfBytesRead = 0;
    if (lpBuffer == NULL && nNumberOfBytesToRead != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::shared_ptr<CPipeObject> pipe = GetKernelObjectOf<CPipeObject>(hFile);
    if (!pipe)
        return FALSE;
    BOOL ok = pipe->Read(lpBuffer, nNumberOfBytesToRead, &done);
    if (lpNumberOfBytesRead != NULL)
        *lpNumberOfBytesRead = done;
    return ok;
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
    LPOVERLAPPED)
{
    DWORD done = 0;
    if (lpNumberOfBytesWritten != NULL)
        *lpNumberOfBytesWritten = 0;
    if (lpBuffer == NULL && nNumberOfBytesToWrite != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::shared_ptr<CPipeObject> pipe = GetKernelObjectOf<CPipeObject>(hFile);
    if (!pipe)
        return FALSE;
    BOOL ok = pipe->Write(lpBuffer, nNumberOfBytesToWrite, &done);
    if (lpNumberOfBytesWritten != NULL)
        *lpNumberOfBytesWritten = done;
    return ok;
}

BOOL PeekNamedPipe(HANDLE hNamedPipe, LPVOID lpBuffer, DWORD nBufferSize, LPDWORD lpBytesRead,
    LPDWORD lpTotalBytesAvail, LPDWORD lpBytesLeftThisMessage)
{
    std::shared_ptr<CPipeObject> pipe = GetKernelObjectOf<CPipeObject>(hNamedPipe);
    if (!pipe)
        return FALSE;
    if (lpBytesLeftThisMessage != NULL)
        *lpBytesLeftThisMessage = 0;
    return pipe->Peek(lpBuffer, nBufferSize, lpBytesRead, lpTotalBytesAvail);
}
