#include "platform/test/ChildProcess.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace zultest {

namespace {
std::map<std::string, ChildMain>& Children()
{
    static std::map<std::string, ChildMain> children;
    return children;
}
} // namespace

bool RegisterChild(const char* name, ChildMain entry)
{
    Children()[name] = entry;
    return true;
}

bool RunChildIfAsked(int argc, char** argv, int* exitCode)
{
    if (argc < 3 || std::strcmp(argv[1], "--zul-child") != 0)
        return false;
    auto it = Children().find(argv[2]);
    if (it == Children().end()) {
        *exitCode = 127;
        return true;
    }
    *exitCode = it->second(std::vector<std::string>(argv + 3, argv + argc));
    return true;
}

pid_t SpawnChild(const std::string& name, const std::vector<std::string>& args)
{
    std::vector<std::string> words{"/proc/self/exe", "--zul-child", name};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    return pid;
}

int WaitChild(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) < 0)
        return -1;
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace zultest
