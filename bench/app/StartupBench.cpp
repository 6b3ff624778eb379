// Exec to the first frame complete on the screen (with the main thread's run
// time until then), and the resident memory five seconds after the exec and
// at its peak until then, against two floors in the same run: a minimal Qt program showing one window
// (bin/minimal_qt_window), and a Qt Widgets program showing what the first
// frame shows (bin/same_first_frame_floor). Each is taken offscreen, on one
// 1920x1080 screen, and, when DISPLAY names one, on that display (Xvfb with a
// window manager): every program gets the platform from here, whatever the
// environment says. The terminal is bin/zulKOR as installed beside this
// program; to start it on another date this program runs the same application
// itself in a child, its wall clock moved on.
//
// On the display each program is timed by its pixels too, as a person sees the
// start: the screen is read every few milliseconds from the exec on, and the
// start ends at the first reading equal to the frame that stays, the screen
// 150 ms after the program's first-frame byte, the terminal's status bar clock
// left out (where the reading may show the second before).
#include "app/muApp.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainStatusBar.h"
#include "platform/core/Clock.h"
#include "platform/kernel/CommandLine.h"
#include "platform/user/FirstFrameSignal.h"
// Last of the system's headers: X11's macros would rename their words.
#include "bench/app/ScreenReader.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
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

// Headless, the terminal's desktop is one 1920x1080 screen, and Qt's
// offscreen screen 800x600 unless told: a floor told so is maximised at the
// terminal's size, its window image as large as the terminal's.
const std::string& OffscreenPlatform()
{
    static const std::string platform = [] {
        const std::string file = Scratch() + "/screen.json";
        FILE* out = std::fopen(file.c_str(), "w");
        if (!out)
            std::abort();
        std::fputs("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1080,"
                   " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n",
            out);
        std::fclose(out);
        return "offscreen:configfile=" + file;
    }();
    return platform;
}

// Readings of the screen this far apart at most, and the frame that stays
// read this long after the first-frame byte.
constexpr auto kReadEvery = std::chrono::milliseconds(3);
constexpr auto kStaysAfter = std::chrono::milliseconds(150);

int RunTerminal(int years)
{
    const LONGLONG yearMicros = 365LL * 86400 * 1000000;
    CProcessClock::Advance(years * yearMicros);
    CmuApp app;
    CString line;
    return AfxWinMain(nullptr, nullptr, line.GetBuffer(), SW_SHOWNORMAL);
}

struct CStart {
    // Milliseconds from the exec to the first paint signal, -1 without one.
    double paintMs = -1;
    // The child's resident kilobytes when asked, and the most it held until
    // then; -1 when not asked.
    long rssKb = -1;
    long peakKb = -1;
    // Milliseconds the child's main thread ran until the paint, which the
    // machine's load moves far less than the wall clock; -1 when unknown.
    double mainCpuMs = -1;
    // Milliseconds from the exec to the first reading of the screen equal to
    // the frame that stays, -1 when not read.
    double pixelsMs = -1;
    // That reading showed the clock a second before the frame that stays.
    bool clockTurned = false;
};

// A size in kilobytes from /proc/<pid>/status: "VmRSS: %ld kB" now, "VmHWM: %ld kB" at the peak.
long StatusKb(pid_t pid, const char* format)
{
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status)
        return -1;
    long kb = -1;
    char line[256];
    while (kb < 0 && std::fgets(line, sizeof(line), status))
        if (std::sscanf(line, format, &kb) != 1)
            kb = -1;
    std::fclose(status);
    return kb;
}

// The run time the kernel counts for the process's main thread.
double MainThreadCpuMs(pid_t pid)
{
    const std::string id = std::to_string(pid);
    FILE* stat = std::fopen(("/proc/" + id + "/task/" + id + "/schedstat").c_str(), "r");
    if (!stat)
        return -1;
    unsigned long long ns = 0;
    const bool read = std::fscanf(stat, "%llu", &ns) == 1;
    std::fclose(stat);
    return read ? ns / 1e6 : -1;
}

// Waits for the first-frame byte on FD; with SCREEN, reads the screen
// meanwhile and on until the frame that stays, and answers when it came: at
// the first reading equal to it, but that the rectangle the screen reader
// leaves out may show one second before it.
bool AwaitFrame(pid_t pid, int fd, std::chrono::steady_clock::time_point start, CScreenReader* screen,
    CStart& result)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = start + std::chrono::milliseconds(kTimeoutMs);
    std::vector<std::pair<Clock::time_point, CScreenReading>> readings;
    Clock::time_point signalled{};
    bool painted = false;
    for (;;) {
        const auto now = Clock::now();
        if (painted && (screen == nullptr || now >= signalled + kStaysAfter))
            break;
        if (now >= deadline) {
            result.paintMs = -1;
            return false;
        }
        if (!painted) {
            pollfd wait = {fd, POLLIN, 0};
            const int timeout = screen != nullptr ? static_cast<int>(kReadEvery.count()) : kTimeoutMs;
            char byte = 0;
            if (::poll(&wait, 1, timeout) == 1) {
                if (::read(fd, &byte, 1) != 1)
                    return false;
                painted = true;
                signalled = Clock::now();
                result.paintMs = std::chrono::duration<double, std::milli>(signalled - start).count();
                result.mainCpuMs = MainThreadCpuMs(pid);
            }
        } else {
            std::this_thread::sleep_for(kReadEvery);
        }
        if (screen != nullptr) {
            // Timed once read: the screen showed it by then.
            CScreenReading reading = screen->Read();
            readings.emplace_back(Clock::now(), std::move(reading));
        }
    }
    if (screen != nullptr) {
        const CScreenReading& stays = readings.back().second;
        for (const auto& [at, reading] : readings)
            if (reading.digest == stays.digest && CScreenReader::AtMostTurned(reading.apart, stays.apart)) {
                result.pixelsMs = std::chrono::duration<double, std::milli>(at - start).count();
                result.clockTurned = reading.apart != stays.apart;
                break;
            }
    }
    return true;
}

struct CStartPlan {
    // The resident memory is read this long after the exec when positive.
    int rssAfterMs = 0;
    // Times the start by its pixels too when given.
    CScreenReader* screen = nullptr;
    // Runs once the first frame came, while the program still shows it.
    std::function<void()> whileShown;
};

// One start to the first paint signal, as PLAN says; the child is then asked
// to end and waited for, so that the next start finds no instance.
CStart StartOnce(const std::string& platform, const std::vector<std::string>& command, const CStartPlan& plan = {})
{
    const std::string home = Scratch() + "/home";
    const std::string runtime = Scratch() + "/run";
    int fds[2];
    CStart result;
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return result;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int signal = ::dup(fds[1]);
        setenv(kPaintSignal, std::to_string(signal).c_str(), 1);
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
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
    const bool painted = AwaitFrame(pid, fds[0], start, plan.screen, result);
    ::close(fds[0]);
    if (painted) {
        if (plan.rssAfterMs > 0) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(plan.rssAfterMs));
            result.rssKb = StatusKb(pid, "VmRSS: %ld kB");
            result.peakKb = StatusKb(pid, "VmHWM: %ld kB");
        }
        if (plan.whileShown)
            plan.whileShown();
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
        ::usleep(10000);
    if (::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    return result;
}

void RunStarts(benchmark::State& state, const std::string& platform, const std::vector<std::string>& command)
{
    // One start first, so that every timed one finds the stores the first makes.
    if (StartOnce(platform, command).paintMs < 0) {
        state.SkipWithError("no first frame");
        return;
    }
    double cpuMs = 0;
    int cpuCounted = 0;
    for (auto _ : state) {
        const CStart start = StartOnce(platform, command);
        if (start.paintMs < 0) {
            state.SkipWithError("no first frame");
            return;
        }
        if (start.mainCpuMs >= 0) {
            cpuMs += start.mainCpuMs;
            ++cpuCounted;
        }
        state.SetIterationTime(start.paintMs / 1000);
    }
    if (cpuCounted > 0)
        state.counters["main_cpu_ms"] = cpuMs / cpuCounted;
}

// The clock pane's rectangle on the screen, as the terminal itself lays it
// out: the same application run from this program, on the display, reports
// it to the file the command line names once its frame stays.
std::string g_clockPaneFile;
DWORD g_clockFrameAt = 0;

void CALLBACK ReportClockPane(HWND, UINT, UINT_PTR id, DWORD)
{
    if (ZulFirstFrameDue())
        return;
    const DWORD now = ::GetTickCount();
    if (g_clockFrameAt == 0)
        g_clockFrameAt = now;
    if (now - g_clockFrameAt < static_cast<DWORD>(kStaysAfter.count()))
        return;
    ::KillTimer(nullptr, id);
    CFrameMgr* frames = GetFrameMgr();
    CMainFrame* frame = frames != nullptr ? frames->GetMainFrameAt(0) : nullptr;
    CMainStatusBar* bar = frame != nullptr ? frame->GetStatusBar() : nullptr;
    const int pane = bar != nullptr ? bar->CommandToIndex(ID_STATUS_CLOCK) : -1;
    if (pane < 0)
        return;
    CRect rect;
    bar->GetItemRect(pane, &rect);
    bar->ClientToScreen(&rect);
    const std::string written = g_clockPaneFile + ".part";
    FILE* out = std::fopen(written.c_str(), "w");
    if (out == nullptr)
        return;
    std::fprintf(out, "%ld %ld %ld %ld\n", static_cast<long>(rect.left), static_cast<long>(rect.top),
        static_cast<long>(rect.right), static_cast<long>(rect.bottom));
    std::fclose(out);
    std::filesystem::rename(written, g_clockPaneFile);
}

int RunClockPaneProbe(const char* file)
{
    g_clockPaneFile = file;
    ::SetTimer(nullptr, 0, 5, ReportClockPane);
    return RunTerminal(0);
}

// Empty when the probe reports none within its time.
CScreenRect ProbeClockPane()
{
    const std::string file = Scratch() + "/clock-pane";
    std::filesystem::remove(file);
    CScreenRect rect;
    CStartPlan probe;
    probe.whileShown = [&file, &rect] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(kReadEvery);
        FILE* in = std::fopen(file.c_str(), "r");
        if (in == nullptr)
            return;
        if (std::fscanf(in, "%d %d %d %d", &rect.left, &rect.top, &rect.right, &rect.bottom) != 4)
            rect = {};
        std::fclose(in);
    };
    StartOnce("xcb", {SelfPath(), "--clock-pane", file}, probe);
    return rect;
}

// Within the next seconds the clock turns, and the screen changes inside the
// rectangle left out and nowhere else: the rectangle holds the whole clock.
bool SeesClockTurnInside(CScreenReader& screen)
{
    const CScreenReading shown = screen.Read();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3500);
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kReadEvery);
        const CScreenReading now = screen.Read();
        if (now.apart != shown.apart && now.digest == shown.digest)
            return true;
    }
    return false;
}

// The starts timed by the screen's pixels, with their median and the
// first-frame byte's time in the counters. Each program's screen is compared
// with the terminal's clock pane left out, where a second may turn between
// the frame and the reading that stays; the first start of a program whose
// CLOCK turns shows that the pane holds that clock.
void RunPixels(benchmark::State& state, const std::string& platform, const std::vector<std::string>& command,
    bool clock)
{
    CScreenReader screen;
    if (!screen.Works()) {
        state.SkipWithError("the display's pixels cannot be read");
        return;
    }
    static const CScreenRect clockPane = ProbeClockPane();
    if (clockPane.IsEmpty()) {
        state.SkipWithError("the terminal reports no clock pane");
        return;
    }
    screen.LeaveOut(clockPane);
    state.SetLabel("clock pane " + std::to_string(clockPane.left) + "," + std::to_string(clockPane.top) + "-"
        + std::to_string(clockPane.right) + "," + std::to_string(clockPane.bottom));
    bool turnsInside = !clock;
    CStartPlan timed;
    timed.screen = &screen;
    CStartPlan first = timed;
    if (clock)
        first.whileShown = [&screen, &turnsInside] { turnsInside = SeesClockTurnInside(screen); };
    if (StartOnce(platform, command, first).pixelsMs < 0) {
        state.SkipWithError("no first frame");
        return;
    }
    if (!turnsInside) {
        state.SkipWithError("the clock turns outside the pane the terminal reports");
        return;
    }
    double byteMs = 0;
    int turned = 0;
    std::vector<double> pixelsMs;
    for (auto _ : state) {
        const CStart start = StartOnce(platform, command, timed);
        if (start.pixelsMs < 0) {
            state.SkipWithError("no first frame");
            return;
        }
        byteMs += start.paintMs;
        turned += start.clockTurned ? 1 : 0;
        pixelsMs.push_back(start.pixelsMs);
        state.SetIterationTime(start.pixelsMs / 1000);
    }
    state.counters["byte_ms"] = benchmark::Counter(byteMs, benchmark::Counter::kAvgIterations);
    // Starts the clock's turn would have timed, had its pane been compared.
    state.counters["clock_turned"] = turned;
    std::nth_element(pixelsMs.begin(), pixelsMs.begin() + pixelsMs.size() / 2, pixelsMs.end());
    state.counters["median_ms"] = pixelsMs[pixelsMs.size() / 2];
}

void RunTerminalPixels(benchmark::State& state, const std::string& platform, const std::vector<std::string>& command)
{
    RunPixels(state, platform, command, true);
}

void RunFloorPixels(benchmark::State& state, const std::string& platform, const std::vector<std::string>& command)
{
    RunPixels(state, platform, command, false);
}

// Resident megabytes five seconds after the exec and at the peak until then,
// the means over the iterations in the counters; the time is the first frame's.
void RunResident(benchmark::State& state, const std::string& platform, const std::vector<std::string>& command)
{
    if (StartOnce(platform, command).paintMs < 0) {
        state.SkipWithError("no first frame");
        return;
    }
    CStartPlan resident;
    resident.rssAfterMs = 5000;
    double megabytes = 0;
    double peakMegabytes = 0;
    for (auto _ : state) {
        const CStart start = StartOnce(platform, command, resident);
        if (start.rssKb < 0 || start.peakKb < 0) {
            state.SkipWithError("no resident size");
            return;
        }
        megabytes += start.rssKb / 1024.0;
        peakMegabytes += start.peakKb / 1024.0;
        state.SetIterationTime(start.paintMs / 1000);
    }
    state.counters["rss_MB"] = benchmark::Counter(megabytes, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = benchmark::Counter(peakMegabytes, benchmark::Counter::kAvgIterations);
}

// The floors are programs of their own, linked with Qt alone: this one
// carries the whole system, whose loading a floor must not pay.
std::vector<std::string> BesideSelf(const char* name)
{
    return {(std::filesystem::path(SelfPath()).parent_path() / name).string()};
}

struct CPlatform {
    const char* name;
    std::string value;
};

// Offscreen always; the display too when there is one.
std::vector<CPlatform> Platforms()
{
    std::vector<CPlatform> platforms = {{"offscreen", OffscreenPlatform()}};
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        platforms.push_back({"display", "xcb"});
    return platforms;
}

using CRun = void (*)(benchmark::State&, const std::string&, const std::vector<std::string>&);

void Register(const std::string& name, CRun run, const CPlatform& platform, std::vector<std::string> command,
    int iterations)
{
    benchmark::RegisterBenchmark(name.c_str(),
        [run, platform, command](benchmark::State& state) { run(state, platform.value, command); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

void RegisterStarts()
{
    // The terminal's own start, each beside its floors on the same platform:
    // a minimal Qt window, and Qt Widgets drawing what the first frame shows.
    const std::vector<std::pair<std::string, const char*>> programs = {
        {"BM_MinimalQtWindow", "minimal_qt_window"},
        {"BM_SameFirstFrameFloor", "same_first_frame_floor"},
        {"BM_ZulKOR", "zulKOR"},
    };
    for (const CPlatform& platform : Platforms()) {
        const std::string suffix = std::string("/") + platform.name;
        for (const auto& [name, program] : programs)
            Register(name + (name == "BM_ZulKOR" ? "ToFirstPaint" : "") + suffix, RunStarts, platform,
                BesideSelf(program), 20);
        // The same application from this program, today and years later.
        for (int years : {0, 10})
            Register("BM_TerminalToFirstPaint" + suffix + "/years:" + std::to_string(years), RunStarts, platform,
                {SelfPath(), "--terminal", std::to_string(years)}, 20);
        for (const auto& [name, program] : programs)
            Register(name + "Resident" + suffix, RunResident, platform, BesideSelf(program), 3);
        if (platform.value == "xcb")
            for (const auto& [name, program] : programs)
                Register(name + "ToSettledPixels" + suffix, name == "BM_ZulKOR" ? RunTerminalPixels : RunFloorPixels,
                    platform, BesideSelf(program), 10);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--terminal") == 0)
        return RunTerminal(std::atoi(argv[2]));
    if (argc >= 3 && std::strcmp(argv[1], "--clock-pane") == 0)
        return RunClockPaneProbe(argv[2]);
    RegisterStarts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Scratch());
    return 0;
}
