#include "brokersim/BrokerSimProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>

CBrokerSimProcess::~CBrokerSimProcess()
{
    if (m_pid > 0)
        Stop();
}

std::string CBrokerSimProcess::BesideThisProgram()
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string folder(path, length > 0 ? static_cast<size_t>(length) : 0);
    return folder.substr(0, folder.rfind('/') + 1) + "brokersim";
}

bool CBrokerSimProcess::Start(const std::string& program, const std::vector<std::string>& args, int nTimeoutMs)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    std::vector<std::string> words { program };
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    // The signal comes when the forking thread ends: only the main thread's
    // end is the program's.
    const bool bWithParent = gettid() == parent;
    m_pid = fork();
    if (m_pid == 0) {
        // The service goes with the program that started it, however that
        // ends: left over, it would hold the port, the store and the output
        // that whoever waits on that program reads.
        if (bWithParent && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent))
            _exit(127);
        dup2(pipeFds[1], STDOUT_FILENO);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    if (m_pid < 0) {
        close(pipeFds[0]);
        return false;
    }
    // The address is its first line; the rest of its output is not wanted.
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (line.find('\n') == std::string::npos) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd wait { pipeFds[0], POLLIN, 0 };
        char buffer[256];
        ssize_t n = 0;
        if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0
            || (n = read(pipeFds[0], buffer, sizeof(buffer))) <= 0)
            break;
        line.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    if (line.find('\n') == std::string::npos) {
        Kill();
        return false;
    }
    m_strBaseUrl = line.substr(0, line.find('\n'));
    return true;
}

void CBrokerSimProcess::Kill()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGKILL);
    Reap();
}

int CBrokerSimProcess::Stop()
{
    if (m_pid <= 0)
        return -1;
    kill(m_pid, SIGTERM);
    return Reap();
}

int CBrokerSimProcess::Reap()
{
    int status = 0;
    const pid_t pid = m_pid;
    m_pid = -1;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

int CBrokerSimProcess::GetPort() const
{
    const size_t colon = m_strBaseUrl.rfind(':');
    return colon != std::string::npos ? std::atoi(m_strBaseUrl.c_str() + colon + 1) : 0;
}
