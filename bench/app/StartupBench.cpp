// Exec to the first painted main window, headless, against a minimal Qt
// program showing one window in the same run. The terminal is bin/zulKOR as
// installed beside this program; to start it on another date this program
// runs the same application itself in a child, its wall clock moved on.
#include "app/muApp.h"
#include "platform/core/Clock.h"
#include "platform/kernel/CommandLine.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char kPaintSignal[] = "ZUL_PAINT_SIGNAL_FD";
const int kTimeoutMs = 30000;

std::string SelfPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// A home and a runtime folder of the benchmark's own, so that no other
// instance of the terminal takes the start over.
const std::string& Scratch()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/zul-startup-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made)
            std::abort();
        const std::string root = made;
        std::filesystem::create_directories(root + "/home");
        std::filesystem::create_directories(root + "/run");
        ::chmod((root + "/run").c_str(), 0700);
        return root;
    }();
    return folder;
}

class CFloorWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
        painter.end();
        const char* fd = std::getenv(kPaintSignal);
        if (fd && !m_bSignalled) {
            const char byte = 'p';
            [[maybe_unused]] const ssize_t written = ::write(std::atoi(fd), &byte, 1);
            m_bSignalled = true;
        }
    }

private:
    bool m_bSignalled = false;
};

int RunFloorWindow()
{
    static int argc = 1;
    static char name[] = "floor";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    CFloorWindow window;
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

int RunTerminal(int years)
{
    const LONGLONG yearMicros = 365LL * 86400 * 1000000;
    CProcessClock::Advance(years * yearMicros);
    CmuApp app;
    CString line;
    return AfxWinMain(nullptr, nullptr, line.GetBuffer(), SW_SHOWNORMAL);
}

// Milliseconds from the exec to the first paint signal; the child is then
// asked to end and waited for, so that the next start finds no instance.
double TimeToFirstPaint(const std::vector<std::string>& command)
{
    const std::string home = Scratch() + "/home";
    const std::string runtime = Scratch() + "/run";
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int signal = ::dup(fds[1]);
        setenv(kPaintSignal, std::to_string(signal).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("ZUL_UNATTENDED", "1", 1);
        setenv("ZUL_HOME", home.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& part : command)
            argv.push_back(const_cast<char*>(part.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    pollfd wait = {fds[0], POLLIN, 0};
    char byte = 0;
    const bool painted = ::poll(&wait, 1, kTimeoutMs) == 1 && ::read(fds[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    ::close(fds[0]);
    ::kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
        ::usleep(10000);
    if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    if (!painted)
        return -1;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void RunStarts(benchmark::State& state, const std::vector<std::string>& command)
{
    // One start first, so that every timed one finds the stores the first makes.
    if (TimeToFirstPaint(command) < 0) {
        state.SkipWithError("no first paint");
        return;
    }
    for (auto _ : state) {
        const double ms = TimeToFirstPaint(command);
        if (ms < 0) {
            state.SkipWithError("no first paint");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}

void BM_MinimalQtWindow(benchmark::State& state)
{
    RunStarts(state, {SelfPath(), "--floor-window"});
}
BENCHMARK(BM_MinimalQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ZulKORToFirstPaint(benchmark::State& state)
{
    const std::string terminal = (std::filesystem::path(SelfPath()).parent_path() / "zulKOR").string();
    RunStarts(state, {terminal});
}
BENCHMARK(BM_ZulKORToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The same application from this program, today and years later.
void BM_TerminalToFirstPaint(benchmark::State& state)
{
    RunStarts(state, {SelfPath(), "--terminal", std::to_string(state.range(0))});
}
BENCHMARK(BM_TerminalToFirstPaint)->ArgName("years")->Arg(0)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--floor-window") == 0)
        return RunFloorWindow();
    if (argc >= 3 && std::strcmp(argv[1], "--terminal") == 0)
        return RunTerminal(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Scratch());
    return 0;
}
