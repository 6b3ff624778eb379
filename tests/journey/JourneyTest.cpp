// The program as a newcomer meets it: bin/zulKOR on a virtual X server with
// openbox, driven by xdotool's keys and clicks, the screen kept as PNGs under
// test-artifacts/journey/; the trade beside the brokerage test service run
// as its own process on a free port. Skipped only where Xvfb, openbox,
// xdotool or wmctrl is missing. Places are given in the main window's pixels at the screen's size.
#include "outside/simmarket/SimBook.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/core/Clock.h"

#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const char kProgram[] = ZUL_JOURNEY_PROGRAM;
const char kArtifacts[] = ZUL_JOURNEY_ARTIFACTS;
const char kShare[] = ZUL_JOURNEY_SHARE;
const char kBrokerSim[] = ZUL_JOURNEY_BROKERSIM;
const char kScreenSize[] = "1280x900x24";
const int kScreenWidth = 1280;
const int kScreenHeight = 900;
// What the program's own environment may not take from the test's.
const char* const kDropped[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ZUL_HOME", "XDG_RUNTIME_DIR",
    "ZUL_UNATTENDED", "DBUS_SESSION_BUS_ADDRESS"};

bool OnPath(const std::string& tool)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + tool).c_str(), X_OK) == 0)
            return true;
    return false;
}

std::string NameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

// The test's environment without the names dropped, with EXTRA added in
// place of what the test's holds of their names.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = NameOf(text);
        bool dropped = false;
        for (const char* drop : kDropped)
            dropped = dropped || name == drop;
        for (const std::string& added : extra)
            dropped = dropped || name == NameOf(added);
        if (!dropped)
            env.push_back(text);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Starts ARGV with ENV, its output into LOG; -1 when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> vars;
    for (const std::string& var : env)
        vars.push_back(const_cast<char*>(var.c_str()));
    vars.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), vars.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The exit status (128 + the signal for a killed process), or -1 when it
// still runs after TIMEOUT.
int WaitForExit(pid_t pid, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
        if (done < 0 || std::chrono::steady_clock::now() > end)
            return -1;
        std::this_thread::sleep_for(50ms);
    }
}

void Stop(pid_t& pid)
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    if (WaitForExit(pid, 5s) < 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

std::string Quoted(const std::string& arg)
{
    std::string out = "'";
    for (char ch : arg)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A loopback port no one listens on now; 0 when none was found.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

bool Listens(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool bListens = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bListens;
}

// The hour ZUL_CLOCK moved the clock to, as a folder's name; empty when it
// is not moved.
std::string MovedHour()
{
    const char* pszClock = std::getenv("ZUL_CLOCK");
    std::string hour = pszClock != nullptr ? pszClock : "";
    hour = hour.substr(0, hour.find('@'));
    std::replace(hour.begin(), hour.end(), ':', '-');
    return hour.empty() ? hour : "at-" + hour;
}

// Where the journey's market stands still: a Monday at 09:30, Taipei time.
const LONG kStandingDate = 20241216;
const int kStandingMinute = 9 * 60 + 30;

// What the program's market, seed 1 as the shipped address gives, has traded
// of CODE by the standing time: the texts its quote cells should read.
struct CTradedSoFar {
    std::string price;
    std::string lastVolume;
    std::string totalVolume;
    std::string time;
};

// The program's market, seed 1 as the shipped address gives, on the standing
// date, and CODE's day in it; Day() is nullptr (and the test fails) when the
// code does not trade then.
class CStandingMarket {
public:
    explicit CStandingMarket(const char* code)
    {
        std::string error;
        if (!m_universe.LoadDefault(&error)) {
            ADD_FAILURE() << error;
            return;
        }
        m_market = std::make_unique<CSimMarket>(m_universe, 1, kStandingDate);
        m_nSymbol = m_market->Find(code);
        if (m_nSymbol >= 0)
            m_day = m_market->GetDay(m_nSymbol, kStandingDate);
        if (m_day == nullptr)
            ADD_FAILURE() << code << " does not trade on " << kStandingDate;
    }

    const CSimDay* Day() const { return m_day.get(); }
    const CSimInstrument& Instrument() const { return m_market->GetInstrument(m_nSymbol); }
    CSimMarket& Market() { return *m_market; }
    int Symbol() const { return m_nSymbol; }

    // A price as a quote cell writes it.
    std::string Price(LONGLONG nPrice) const
    {
        const int nDecimals = Instrument().m_nDecimals;
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", nDecimals, static_cast<double>(nPrice) / std::pow(10.0, nDecimals));
        return text;
    }

private:
    CSimUniverse m_universe;
    std::unique_ptr<CSimMarket> m_market;
    int m_nSymbol = -1;
    std::shared_ptr<const CSimDay> m_day;
};

const LONGLONG kStandingUtcMillis = SimUtcMillis(kStandingDate, kStandingMinute * 60000LL);

CTradedSoFar TradedSoFar(const char* code)
{
    CTradedSoFar traded;
    const CStandingMarket market(code);
    if (market.Day() == nullptr)
        return traded;
    LONGLONG nTotal = 0;
    const CSimTick* pLast = nullptr;
    for (const CSimTick& tick : market.Day()->m_ticks) {
        if (tick.m_nTime > kStandingUtcMillis)
            break;
        nTotal += tick.m_nVolume;
        pLast = &tick;
    }
    if (pLast == nullptr) {
        ADD_FAILURE() << code << " has not traded by the standing time";
        return traded;
    }
    traded.price = market.Price(pLast->m_nPrice);
    traded.lastVolume = std::to_string(pLast->m_nVolume);
    traded.totalVolume = std::to_string(nTotal);
    const LONGLONG nSecond = SimLocalMillisOfDay(pLast->m_nTime) / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(nSecond / 3600),
        static_cast<int>(nSecond / 60 % 60), static_cast<int>(nSecond % 60));
    traded.time = text;
    return traded;
}

// The reference price of CODE on the standing date, as a quote cell writes
// it, and the listed code it stands for (a continuous name finds its month).
std::pair<std::string, std::string> ReferenceOf(const char* code)
{
    const CStandingMarket market(code);
    if (market.Day() == nullptr)
        return {};
    return {market.Price(market.Day()->m_daily.m_nRef), market.Instrument().m_strCode.GetString()};
}

// The pixels TEXT covers in FONT, drawn without antialiasing as the program
// draws, cut to its ink.
struct CTextInk {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
};

CTextInk InkOf(const QString& text, QFont font)
{
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    QImage canvas(font.pixelSize() * (text.size() + 2), font.pixelSize() * 3, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(font.pixelSize(), font.pixelSize() * 2), text);
    }
    int left = canvas.width();
    int top = canvas.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != qRgb(0, 0, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    CTextInk mask;
    if (right < 0)
        return mask;
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            mask.ink.push_back(canvas.pixel(x, y) != qRgb(0, 0, 0));
    return mask;
}

// Whether IMAGE holds MASK in one solid colour with none of that colour
// around it inside the mask's box.
bool Holds(const QImage& image, const CTextInk& mask)
{
    if (mask.width == 0 || mask.width > image.width() || mask.height > image.height())
        return false;
    std::size_t first = 0;
    while (!mask.ink[first])
        ++first;
    const int firstX = static_cast<int>(first) % mask.width;
    const int firstY = static_cast<int>(first) / mask.width;
    for (int y = 0; y + mask.height <= image.height(); ++y) {
        for (int x = 0; x + mask.width <= image.width(); ++x) {
            const QRgb colour = image.pixel(x + firstX, y + firstY);
            bool bSame = true;
            for (int my = 0; bSame && my < mask.height; ++my)
                for (int mx = 0; bSame && mx < mask.width; ++mx)
                    bSame = (image.pixel(x + mx, y + my) == colour) == mask.ink[my * mask.width + mx];
            if (bSame)
                return true;
        }
    }
    return false;
}

// Whether IMAGE shows TEXT in the figures' face (Arial, as the font manager
// gives) at one of the sizes and weights a quote cell takes.
bool ShowsFigure(const QImage& image, const std::string& text)
{
    for (int nPixels = 8; nPixels <= 24; ++nPixels) {
        for (QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(nPixels);
            font.setWeight(weight);
            if (Holds(image, InkOf(QString::fromStdString(text), font)))
                return true;
        }
    }
    return false;
}

struct CArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A virtual X server on a display of its own and openbox on it.
class CVirtualScreen {
public:
    ~CVirtualScreen()
    {
        Stop(m_wm);
        Stop(m_server);
    }

    // Empty on success, else what failed.
    std::string Start(const std::string& logFolder)
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return "no pipe";
        // The server picks a free display and names it on the pipe once it takes clients.
        m_server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", kScreenSize, "-nolisten",
                             "tcp"},
            ChildEnvironment({}), logFolder + "/xvfb.log");
        ::close(fds[1]);
        std::string number;
        char ch = 0;
        while (m_server > 0 && ::read(fds[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        ::close(fds[0]);
        if (number.empty())
            return "Xvfb did not start: " + ReadFile(logFolder + "/xvfb.log");
        m_display = ":" + number;
        m_wm = Spawn({"openbox"}, ChildEnvironment({"DISPLAY=" + m_display}), logFolder + "/openbox.log");
        return m_wm > 0 ? std::string() : "openbox did not start";
    }

    const std::string& Display() const { return m_display; }

private:
    pid_t m_server = -1;
    pid_t m_wm = -1;
    std::string m_display;
};

class Journey : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "wmctrl"})
            if (!OnPath(tool))
                GTEST_SKIP() << tool << " is not installed: the journey under a virtual X server is not run";
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run of the whole program keeps its pictures and logs apart from
        // a test run alone beside it, and a run at a moved hour from the others.
        const bool bWhole = ::testing::UnitTest::GetInstance()->test_to_run_count() > 1;
        m_artifacts = fs::path(kArtifacts) / (bWhole ? "whole" : "") / MovedHour() / name;
        fs::remove_all(m_artifacts);
        fs::create_directories(m_artifacts);
        char pattern[] = "/tmp/zul-journey-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_scratch = pattern;
        m_startFolder = fs::current_path();
        fs::create_directories(m_scratch / "home");
        fs::create_directories(m_scratch / "run");
        ::chmod((m_scratch / "run").c_str(), 0700);
        const std::string failure = m_screen.Start(m_artifacts.string());
        ASSERT_EQ(failure, "");
        ::setenv("DISPLAY", m_screen.Display().c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char appName[] = "journey";
        static char* argv[] = {appName, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
        ASSERT_TRUE(WaitUntil([&] { return Run("wmctrl", {"-m"}).find("Openbox") != std::string::npos; }, 20s))
            << "openbox did not take the screen";
    }

    void TearDown() override
    {
        if (m_program > 0) {
            Save("unfinished");
            Stop(m_program);
        }
        Stop(m_brokerage);
        m_app.reset();
        ::unsetenv("DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        if (!m_scratch.empty()) {
            fs::current_path(m_startFolder);
            fs::remove_all(m_scratch);
        }
    }

    template <typename Done>
    static bool WaitUntil(Done done, std::chrono::milliseconds timeout)
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(200ms);
        }
        return true;
    }

    std::string Xdotool(const std::vector<std::string>& args) const { return Run("xdotool", args); }

    // What TOOL writes, trimmed.
    static std::string Run(const std::string& tool, const std::vector<std::string>& args)
    {
        std::string command = tool;
        for (const std::string& arg : args)
            command += " " + Quoted(arg);
        command += " 2>/dev/null";
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
                out += buffer;
            ::pclose(pipe);
        }
        while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
            out.pop_back();
        return out;
    }

    // The first shown window whose title matches TITLE; empty after TIMEOUT.
    std::string WaitForWindow(const std::string& title, std::chrono::milliseconds timeout) const
    {
        std::string window;
        WaitUntil(
            [&] {
                window = Xdotool({"search", "--onlyvisible", "--name", title});
                window = window.substr(0, window.find('\n'));
                return !window.empty();
            },
            timeout);
        return window;
    }

    CArea Geometry(const std::string& window) const
    {
        const std::string shell = Xdotool({"getwindowgeometry", "--shell", window});
        CArea rect;
        // Lines of NAME=value.
        std::istringstream lines(shell);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            const std::string name = line.substr(0, equals);
            int* field = name == "X" ? &rect.x : name == "Y" ? &rect.y : name == "WIDTH" ? &rect.width
                : name == "HEIGHT"                                         ? &rect.height
                                                                           : nullptr;
            if (field != nullptr)
                *field = std::stoi(line.substr(equals + 1));
        }
        return rect;
    }

    // A click at a place of the main window.
    void Click(int x, int y, int button = 1) const
    {
        Xdotool({"mousemove", std::to_string(m_main.x + x), std::to_string(m_main.y + y), "click",
            std::to_string(button)});
        std::this_thread::sleep_for(800ms);
    }
    // A click that opens a menu, and the wait until it shows. On a loaded
    // machine the page that opens after the login may still hold the bars
    // disabled when the click comes, and a person clicks again.
    void OpenMenu(int x, int y, int button = 1) const
    {
        const auto shown = [&] {
            const std::string windows = Xdotool({"search", "--onlyvisible", "--pid", std::to_string(m_program)});
            return std::count(windows.begin(), windows.end(), '\n') + (windows.empty() ? 0 : 1);
        };
        const long nBefore = shown();
        bool bShown = false;
        for (int nTry = 0; nTry < 3 && !bShown; ++nTry) {
            Click(x, y, button);
            bShown = WaitUntil([&] { return shown() > nBefore; }, 10s);
        }
        EXPECT_TRUE(bShown) << "no menu opened at " << x << "," << y;
    }
    void Key(const std::string& key) const { Xdotool({"key", key}); }
    void Type(const std::string& text) const { Xdotool({"type", "--delay", "40", text}); }
    void Activate(const std::string& window) const { Xdotool({"windowactivate", "--sync", window}); }

    QImage Screen() const { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }
    // A part of the main window as it is now.
    QImage Part(int x, int y, int width, int height) const
    {
        return Screen().copy(m_main.x + x, m_main.y + y, width, height);
    }
    void Save(const std::string& name) const
    {
        Screen().save(QString::fromStdString((m_artifacts / (name + ".png")).string()), "PNG");
    }

    std::string Home() const { return (m_scratch / "home").string(); }

    // The home's mu.ini (the shipped one until there is one) with VALUES set
    // in SECTION.
    void SetInTheHomeIni(const std::string& section, const std::vector<std::pair<std::string, std::string>>& values) const
    {
        const fs::path home = fs::path(Home()) / "mu.ini";
        std::istringstream before(ReadFile(fs::exists(home) ? home : fs::path(kShare) / "mu.ini"));
        std::string text;
        bool bInSection = false;
        for (std::string line; std::getline(before, line);) {
            if (!line.empty() && line[0] == '[')
                bInSection = line.rfind("[" + section + "]", 0) == 0;
            for (const auto& [name, value] : values)
                if (bInSection && line.rfind(name + "=", 0) == 0)
                    line = name + "=" + value;
            text += line + "\n";
        }
        std::ofstream(home, std::ios::binary) << text;
    }

    // The market started at the standing time and kept there.
    void StandTheMarketStill() const
    {
        char start[32];
        std::snprintf(start, sizeof start, "%ld%02d%02d", static_cast<long>(kStandingDate), kStandingMinute / 60,
            kStandingMinute % 60);
        SetInTheHomeIni("SimMarket", {{"Start", start}, {"Speed", "0"}});
    }

    // The programs the test starts from now on keep Taipei time TAIPEI
    // (yyyy-mm-ddThh:mm[:ss]) as the test began, running on from there across
    // their restarts; without, the clock the test was given.
    void SetTheClock(const std::string& taipei)
    {
        m_clock = {"ZUL_CLOCK=" + taipei + "@" + std::to_string(m_nStarted)};
    }

    void StartProgram() { StartProgramOn(m_screen.Display()); }

    void StartProgramOn(const std::string& display)
    {
        // A session bus that is not there: without one, the bus library
        // forks its launcher from a thread, and under the address
        // sanitizer that child can hang on a lock another thread held,
        // with the program waiting on it before its first window.
        std::vector<std::string> env = {"DISPLAY=" + display, "ZUL_HOME=" + Home(),
            "XDG_RUNTIME_DIR=" + (m_scratch / "run").string(),
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (m_scratch / "no-session-bus").string()};
        env.insert(env.end(), m_clock.begin(), m_clock.end());
        m_program = Spawn({kProgram}, ChildEnvironment(env), (m_artifacts / "program.log").string());
        ASSERT_GT(m_program, 0) << "cannot start " << kProgram;
    }

    // Any new name and password make an account at the first quote login.
    // A later start keeps the name, and the focus waits in the password box.
    void LogIn(bool bAgain = false)
    {
        const std::string login = WaitForWindow("^登入$", 90s);
        ASSERT_FALSE(login.empty()) << "no login window";
        std::this_thread::sleep_for(1s);
        Save(bAgain ? "01-login-again" : "01-login");
        Activate(login);
        if (!bAgain) {
            Type("journey" + std::to_string(::getpid()));
            Key("Tab");
        }
        Type("pw-journey");
        Key("Return");
        const std::string main = WaitForWindow("已登入", 90s);
        ASSERT_FALSE(main.empty()) << "no main window after the login";
        std::this_thread::sleep_for(3s);
        m_main = Geometry(main);
        Save(bAgain ? "02-logged-in-again" : "02-logged-in");
    }

    // 報價功能 ▸ 個股看盤 on the simple tool bar.
    void OpenQuotePage()
    {
        OpenMenu(151, 46);
        Save("03-quote-menu");
        Click(158, 72);
        ASSERT_FALSE(WaitForWindow("個股看盤", 60s).empty()) << "the quote page did not open";
        LookAtTheQuotePage();
    }

    // The quote page as it first opens, before any setting changes it: where
    // its figures are held against the market's.
    void LookAtTheQuotePage() const
    {
        std::this_thread::sleep_for(6s);
        Save("04-quote-page");
    }

    // The K-line chart's settings sheet from its context menu, closed with KEY.
    void OpenAndCloseTheKLineSettings(const std::string& key)
    {
        OpenMenu(950, 300, 3);
        Save("05-chart-menu");
        // The settings entry follows the menu's four lists, four sub-chart
        // items, the symbol steps and the high-low switch.
        Click(1020, 567);
        const std::string sheet = WaitForWindow("^技術分析設定$", 30s);
        ASSERT_FALSE(sheet.empty()) << "the K-line settings sheet did not open";
        Save("06-settings-sheet");
        Activate(sheet);
        Key(key);
        ASSERT_TRUE(WaitUntil([&] { return WaitForWindow("^技術分析設定$", 0ms).empty(); }, 20s))
            << "the sheet did not close with " << key;
        std::this_thread::sleep_for(1s);
        Save("07-after-the-sheet");
    }

    // An item of a sub-menu of the K-line chart's context menu: the menu's
    // item at nY, then the sub-menu's item at (nX, nItemY).
    void ChooseFromTheKLineMenu(int nY, int nX, int nItemY)
    {
        OpenMenu(950, 300, 3);
        Xdotool({"mousemove", std::to_string(m_main.x + 1000), std::to_string(m_main.y + nY)});
        std::this_thread::sleep_for(1200ms);
        Xdotool({"mousemove", std::to_string(m_main.x + 1140), std::to_string(m_main.y + nY)});
        std::this_thread::sleep_for(500ms);
        Click(nX, nItemY);
        std::this_thread::sleep_for(3s);
    }
    // 週期 ▸ 週線 and 1分線; 疊圖 ▸ 布林通道.
    void ChooseWeekly() { ChooseFromTheKLineMenu(313, 1160, 490); }
    void ChooseOneMinute() { ChooseFromTheKLineMenu(313, 1167, 318); }
    void ChooseBollinger() { ChooseFromTheKLineMenu(357, 1180, 534); }
    // The K-line chart's title strip and the volume sub-chart's labels.
    QImage KLineStrip() const { return Part(655, 68, 620, 28); }
    QImage KLineVolumeLabels() const { return Part(655, 252, 550, 20); }

    // The brokerage test service as its own process on a free port (or on
    // PORT again), which the home's service settings name; its market
    // follows the terminal's.
    void StartTheBrokerage(int nPort = 0)
    {
        const int port = nPort > 0 ? nPort : FreePort();
        ASSERT_GT(port, 0);
        fs::create_directories(fs::path(Home()) / "Config");
        std::string settings = ReadFile(fs::path(kShare) / "Config" / "SimBroker.xml");
        for (std::size_t at = settings.find("47380"); at != std::string::npos; at = settings.find("47380", at))
            settings.replace(at, 5, std::to_string(port));
        std::ofstream(fs::path(Home()) / "Config" / "SimBroker.xml", std::ios::binary) << settings;
        const fs::path ini = fs::exists(fs::path(Home()) / "mu.ini") ? fs::path(Home()) / "mu.ini" : fs::path(kShare) / "mu.ini";
        m_brokerage = Spawn({kBrokerSim, "--settings", (fs::path(Home()) / "Config" / "SimBroker.xml").string(),
                                "--tskor-keys", (fs::path(Home()) / "Config" / "tsKOR.keys").string(), "--market-ini",
                                ini.string(), "--store", (fs::path(Home()) / "Config" / "SimBroker.db").string()},
            ChildEnvironment(m_clock), (m_artifacts / "brokersim.log").string());
        ASSERT_GT(m_brokerage, 0) << "cannot start " << kBrokerSim;
        m_nBrokeragePort = port;
        ASSERT_TRUE(WaitUntil([&] { return Listens(port); }, 30s)) << "the brokerage did not listen on " << port;
    }

    // The menu bar's 交易登入 ▸ 模擬券商 ▸ 登入, and the demo identity; with
    // bGeneral the version row's 一般版, which offers new pages.
    void LogInToTrade(bool bGeneral = false)
    {
        Click(900, 300);
        Key("ctrl+F10");
        std::this_thread::sleep_for(1500ms);
        OpenMenu(m_main.width - 42, 44);
        Click(m_main.width - 60, 67);
        Click(m_main.width - 204, 71);
        const std::string dialog = WaitForWindow("交易登入$", 30s);
        ASSERT_FALSE(dialog.empty()) << "no trade login window";
        const CArea area = Geometry(dialog);
        Activate(dialog);
        // Each box is clicked: after an earlier login the identity is kept
        // and the focus starts in the password box; what a box holds is typed over.
        for (const auto& [nY, text] : {std::pair<int, std::string>{130, "A123456789"}, {190, "pw1234"}}) {
            Xdotool({"mousemove", std::to_string(area.x + 296), std::to_string(area.y + nY), "click", "1"});
            Key("ctrl+a");
            Type(text);
        }
        if (bGeneral)
            Xdotool({"mousemove", std::to_string(area.x + 30), std::to_string(area.y + 210), "click", "1"});
        Save("1-login");
        Key("Return");
        ASSERT_FALSE(WaitForWindow("已連線", 60s).empty()) << "the trade login did not connect";
        // The login's notice of the day opens over the workspace's right
        // third; a person reads it and closes it by its caption's box.
        const std::string notice = WaitForWindow("^公告$", 20s);
        if (!notice.empty()) {
            const CArea box = Geometry(notice);
            Xdotool({"mousemove", std::to_string(box.x + box.width - 7), std::to_string(box.y + 6), "click", "1"});
            EXPECT_TRUE(WaitUntil([&] { return WaitForWindow("^公告$", 0ms).empty(); }, 10s)) << "the notice stayed";
        }
        std::this_thread::sleep_for(2s);
    }

    // In the order pane: 2330.TW, 買, 1 張, 市價, 送出.
    void SendABuyAtTheMarket() const
    {
        Click(316, 826);
        Type("2330.TW");
        Key("Tab");
        Click(655, 826);
        Click(632, 859);
        Click(655, 852);
    }

    // The buy at the market, and its report window shows.
    void BuyAtTheMarket()
    {
        SendABuyAtTheMarket();
        ASSERT_FALSE(WaitForWindow("^委託與成交回報$", 30s).empty()) << "no report of the order";
        std::this_thread::sleep_for(3s);
        Save("2-order");
    }

    // The brokerage and the program started, the two logins, and the buy,
    // which fills at once: unless the test chose another, the clock is at a
    // morning in session, after 2330 has traded.
    void StartAndBuyAtTheMarket()
    {
        if (m_clock.empty())
            SetTheClock("2024-12-16T09:40");
        StartTheBrokerage();
        StartProgram();
        LogIn();
        ASSERT_FALSE(WaitForWindow("看盤", 60s).empty()) << "the home page did not open";
        LogInToTrade();
        BuyAtTheMarket();
    }

    // Whether the grid's first row is drawn in a row's colour, not the
    // empty grid's.
    bool ShowsAFirstRow() const
    {
        return Part(600, 241, 1, 1).pixelColor(0, 0) != Part(600, 403, 1, 1).pixelColor(0, 0);
    }

    // The trade workspace's 證券 group and its 委託查詢.
    void OpenTheOrderQuery()
    {
        Click(108, 880);
        std::this_thread::sleep_for(4s);
        Click(44, 155);
        EXPECT_TRUE(WaitUntil([&] { return ShowsAFirstRow(); }, 20s)) << "委託查詢 lists no order";
        Save("3-order-query");
    }

    // After the brokerage's WHAT: 委託查詢 lists the day's buy, 成交回報 its
    // fill and 即時庫存 the lot it bought.
    void ExpectTheDaysOrderFillAndHolding(const std::string& what)
    {
        OpenTheOrderQuery();
        Click(103, 155);
        EXPECT_TRUE(WaitUntil([&] { return ShowsAFirstRow(); }, 20s)) << "成交回報 lost the fill";
        Save("7-deals-after-" + what);
        Click(260, 155);
        // 2330's row, the second: three lots from yesterday and the one bought make four today,
        // in the cash 今餘 cell as wide as the emerging share's 2,000 shares leave it.
        EXPECT_TRUE(WaitUntil([&] { return ShowsFigure(Part(356, 291, 48, 20), "4"); }, 20s))
            << "即時庫存 lost the lot bought before the " << what;
        Save("8-holdings-after-" + what);
    }

    // 委託查詢 with its 明細, then 成交回報 and 即時庫存.
    void LookAtTheTradeViews()
    {
        OpenTheOrderQuery();
        // 明細 is the row's last cell.
        Click(1247, 241);
        const std::string detail = WaitForWindow("^委託明細$", 30s);
        ASSERT_FALSE(detail.empty()) << "明細 opened no order detail";
        std::this_thread::sleep_for(3s);
        Save("4-order-detail");
        Activate(detail);
        Key("alt+c");
        ASSERT_TRUE(WaitUntil([&] { return WaitForWindow("^委託明細$", 0ms).empty(); }, 20s)) << "Alt+C left the detail open";
        Click(103, 155);
        EXPECT_TRUE(WaitUntil([&] { return ShowsAFirstRow(); }, 20s)) << "成交回報 lists no fill";
        Save("5-deals");
        Click(260, 155);
        std::this_thread::sleep_for(4s);
        Save("6-holdings");
    }

    // 交易功能 ▸ 交易畫面 and its entry at nY, which opens TITLE.
    void OpenTradeScreen(int nY, const std::string& title)
    {
        OpenMenu(164, 44);
        Xdotool({"mousemove", std::to_string(m_main.x + 184), std::to_string(m_main.y + 159)});
        std::this_thread::sleep_for(1500ms);
        Xdotool({"mousemove", std::to_string(m_main.x + 300), std::to_string(m_main.y + 159)});
        std::this_thread::sleep_for(500ms);
        Click(300, nY);
        EXPECT_FALSE(WaitForWindow("\\[" + title, 60s).empty()) << title << " did not open";
        std::this_thread::sleep_for(3s);
    }

    // The window's close box, then Yes to the question whether to end.
    void CloseTheWindow()
    {
        Click(m_main.width - 27, 19);
        const std::string question = WaitForWindow("^祖爾行情交易系統$", 20s);
        ASSERT_FALSE(question.empty()) << "no question on closing";
        Save("09-closing");
        Activate(question);
        Key("Return");
    }

    void ExpectACleanEnd()
    {
        const int status = WaitForExit(m_program, 120s);
        EXPECT_EQ(status, 0) << "see " << (m_artifacts / "program.log").string();
        if (status >= 0)
            m_program = -1;
        ExpectNoCrashReport();
        ExpectAWholeRegistry();
    }

    void ExpectNoCrashReport() const
    {
        for (const auto& entry : fs::recursive_directory_iterator(Home()))
            if (entry.path().extension() == ".rpt")
                ADD_FAILURE() << "crash report " << entry.path() << ":\n" << ReadFile(entry.path());
    }

    void ExpectAWholeRegistry() const
    {
        const std::string file = Home() + "/Registry/HKCU.db";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << file;
        std::string check;
        sqlite3_int64 keys = 0;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            check = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM keys", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            keys = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        EXPECT_EQ(check, "ok") << file;
        EXPECT_GT(keys, 0) << file;
    }

    // Whether a part of the screen holds both a rising (red) and a falling
    // (green) colour, as candles and board figures are drawn.
    static bool HasUpAndDown(const QImage& image)
    {
        int nUp = 0;
        int nDown = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                nUp += c.red() > 180 && c.green() < 90 && c.blue() < 90;
                nDown += c.green() > 150 && c.red() < 90 && c.blue() < 120;
            }
        }
        return nUp > 20 && nDown > 20;
    }

    // Rows of a grid striped in two backgrounds: the colour left of the
    // names changes at least eight times down the column.
    static bool HasStripedRows(const QImage& column)
    {
        int nChanges = 0;
        for (int y = 1; y < column.height(); ++y)
            nChanges += column.pixelColor(0, y) != column.pixelColor(0, y - 1);
        return nChanges >= 8;
    }

    void SaveE2E(const std::string& name) const
    {
        const fs::path folder = fs::path(kArtifacts).parent_path() / "e2e" / MovedHour();
        fs::create_directories(folder);
        Screen().save(QString::fromStdString((folder / (name + ".png")).string()), "PNG");
    }

    fs::path m_artifacts;
    fs::path m_scratch;
    fs::path m_startFolder;
    CVirtualScreen m_screen;
    std::unique_ptr<QGuiApplication> m_app;
    pid_t m_program = -1;
    pid_t m_brokerage = -1;
    int m_nBrokeragePort = 0;
    CArea m_main;
    // Real Unix seconds at the test's start.
    const time_t m_nStarted = ::time(nullptr);
    std::vector<std::string> m_clock;
};

TEST_F(Journey, ClosingAfterTheKLineSettingsEndsCleanly)
{
    StartProgram();
    LogIn();
    OpenQuotePage();
    OpenAndCloseTheKLineSettings("Return");
    CloseTheWindow();
    ExpectACleanEnd();
}

// Alt+F4 asks whether to end; Enter on the question presses its default 是(Y).
TEST_F(Journey, AltF4AndEnterEndTheProgram)
{
    StartProgram();
    LogIn();
    ASSERT_FALSE(WaitForWindow("看盤", 60s).empty()) << "the home page did not open";
    Key("alt+F4");
    const std::string question = WaitForWindow("^祖爾行情交易系統$", 20s);
    ASSERT_FALSE(question.empty()) << "no question on Alt+F4";
    Save("alt-f4-question");
    Key("Return");
    ExpectACleanEnd();
}

// The display going away ends the program without a crash: nothing it ends
// with may reach for the window system that is gone.
TEST_F(Journey, ALostDisplayEndsTheProgramWithoutACrash)
{
    {
        const fs::path logs = m_artifacts / "own-display";
        fs::create_directories(logs);
        CVirtualScreen own;
        ASSERT_EQ(own.Start(logs.string()), "");
        StartProgramOn(own.Display());
        ASSERT_TRUE(WaitUntil(
            [&] {
                return !Run("env", {"DISPLAY=" + own.Display(), "xdotool", "search", "--onlyvisible", "--name", "^登入$"})
                            .empty();
            },
            90s))
            << "no login window";
    }
    const int status = WaitForExit(m_program, 60s);
    ASSERT_GE(status, 0) << "the program outlived its display";
    m_program = -1;
    EXPECT_LT(status, 128) << "ended by signal " << status - 128;
    ExpectNoCrashReport();
    EXPECT_EQ(ReadFile(m_artifacts / "program.log").find("AddressSanitizer"), std::string::npos)
        << "see " << (m_artifacts / "program.log").string();
}

// Made maximised, the main window restored by its caption's button keeps
// to the screen instead of the place the window manager remembers.
TEST_F(Journey, ARestoredMainWindowFitsTheScreen)
{
    StartProgram();
    LogIn();
    const std::string main = WaitForWindow("看盤", 60s);
    ASSERT_FALSE(main.empty()) << "the home page did not open";
    Click(m_main.width - 55, 10);
    CArea restored;
    const bool bFits = WaitUntil(
        [&] {
            restored = Geometry(main);
            return restored.x >= 0 && restored.y >= 0 && restored.x + restored.width <= kScreenWidth
                && restored.y + restored.height <= kScreenHeight && restored.width > 0;
        },
        10s);
    Save("restored");
    EXPECT_TRUE(bFits) << restored.x << "," << restored.y << " " << restored.width << "x" << restored.height;
    Key("alt+F4");
    ASSERT_FALSE(WaitForWindow("^祖爾行情交易系統$", 20s).empty()) << "no question on Alt+F4";
    Key("Return");
    ExpectACleanEnd();
}

// After the login the home page shows the TW50 table; a code typed on the
// table opens that symbol's quote page, with its board and candles.
TEST_F(Journey, TheHomePageAndATypedSymbol)
{
    StartProgram();
    LogIn();
    ASSERT_FALSE(WaitForWindow("看盤", 60s).empty()) << "the home page did not open";
    // The table's left edge, below its header.
    const bool bHome = WaitUntil([&] { return HasStripedRows(Part(44, 120, 1, 600)); }, 60s);
    std::this_thread::sleep_for(3s);
    SaveE2E("home-page");
    ASSERT_TRUE(bHome) << "no striped table on the home page";
    Click(100, 150);
    Type("2330");
    Key("Return");
    ASSERT_FALSE(WaitForWindow("個股報價", 30s).empty()) << "the typed symbol opened no quote page";
    const auto symbolDrawn = [&] {
        return HasUpAndDown(Part(40, 70, 740, 400)) && HasUpAndDown(Part(790, 500, 470, 230));
    };
    const bool bSymbol = WaitUntil(symbolDrawn, 60s);
    SaveE2E("typed-symbol");
    EXPECT_TRUE(bSymbol) << "no board or candles on the symbol's page";
    CloseTheWindow();
    ExpectACleanEnd();
}

// With the market standing still, the home page's table and the quote page's
// board read what the market has traded of 2330 by then.
TEST_F(Journey, TheFiguresAreTheMarkets)
{
    StandTheMarketStill();
    const CTradedSoFar traded = TradedSoFar("2330.TW");
    ASSERT_FALSE(traded.price.empty());
    StartProgram();
    LogIn();
    ASSERT_FALSE(WaitForWindow("看盤", 60s).empty()) << "the home page did not open";
    // The table's first row is 2330's.
    const auto row = [&] { return Part(40, 114, 610, 27); };
    const bool bRow
        = WaitUntil([&] { return ShowsFigure(row(), traded.price) && ShowsFigure(row(), traded.totalVolume); }, 30s);
    Save("13-home-figures");
    EXPECT_TRUE(bRow) << "the table's row of 2330 does not read " << traded.price << " and " << traded.totalVolume;
    OpenQuotePage();
    // The board's rows from 成交 to 總量.
    const QImage board = Part(340, 68, 312, 68);
    for (const std::string& figure : {traded.price, traded.lastVolume, traded.totalVolume, traded.time})
        EXPECT_TRUE(ShowsFigure(board, figure)) << "the board does not read " << figure;
    CloseTheWindow();
    ExpectACleanEnd();
}

TEST_F(Journey, TheFirstHour)
{
    StartProgram();
    LogIn();
    OpenQuotePage();
    OpenAndCloseTheKLineSettings("Escape");
    // The board's and the chart's titles name the page's symbol.
    const QImage boardTitle = Part(40, 68, 300, 26);
    const QImage chartTitle = Part(656, 70, 140, 26);
    // Typed into the 商品 box, the code opens on the active pane.
    Click(535, 46);
    Type("2317");
    Key("Return");
    const auto moved = [&] { return Part(40, 68, 300, 26) != boardTitle && Part(656, 70, 140, 26) != chartTitle; };
    ASSERT_TRUE(WaitUntil(moved, 30s)) << "the page did not move to 2317";
    std::this_thread::sleep_for(3s);
    Save("08-on-2317");
    CloseTheWindow();
    ExpectACleanEnd();
}

// 指數報價, 港股報價 and 期貨報價 from the 報價功能 menu, opened after the home
// page's 2330, each show a symbol of their own kind: the board reads that
// symbol's reference price.
TEST_F(Journey, TheQuotePagesOpenOnTheirOwnKindOfSymbol)
{
    StandTheMarketStill();
    const struct {
        const char* title;
        const char* code;
        int y;
        bool bFutures;
    } pages[] = {
        {"指數報價", "TSE.TW", 94, false},
        {"港股報價", "0700.HK", 138, false},
        {"期貨報價", "FITX*1.TF", 0, true},
    };
    StartProgram();
    LogIn();
    ASSERT_FALSE(WaitForWindow("看盤", 60s).empty()) << "the home page did not open";
    for (const auto& page : pages) {
        const auto [reference, listed] = ReferenceOf(page.code);
        ASSERT_FALSE(reference.empty()) << page.code;
        OpenMenu(151, 46);
        if (page.bFutures) {
            // 期貨選擇權 ▸ 期貨報價.
            Xdotool({"mousemove", std::to_string(m_main.x + 140), std::to_string(m_main.y + 231)});
            std::this_thread::sleep_for(1500ms);
            Click(288, 235);
        } else {
            Click(158, page.y);
        }
        ASSERT_FALSE(WaitForWindow(page.title, 60s).empty()) << page.title << " did not open";
        const bool bShown = WaitUntil([&] { return ShowsFigure(Part(0, 60, 800, 380), reference); }, 30s);
        Save(std::string("14-") + listed);
        EXPECT_TRUE(bShown) << page.title << " does not read " << listed << "'s reference " << reference;
    }
    CloseTheWindow();
    ExpectACleanEnd();
}

// With the market standing still on a Monday at 09:30, the weekly chart's
// strip shows the week's bar by its last trading day so far and the one-minute
// chart's the minute before the standing time; the Bollinger overlay adds its
// bands to the chart.
TEST_F(Journey, TheKLinesStripsByPeriodAndTheBollingerBands)
{
    StandTheMarketStill();
    StartProgram();
    LogIn();
    OpenQuotePage();
    ChooseWeekly();
    const bool bWeek = WaitUntil([&] { return ShowsFigure(KLineStrip(), "2024/12/16"); }, 20s);
    Save("15-weekly");
    EXPECT_TRUE(bWeek) << "the weekly strip does not name 2024/12/16";
    ChooseOneMinute();
    const bool bMinute = WaitUntil([&] { return ShowsFigure(KLineStrip(), "09:29"); }, 20s);
    Save("16-one-minute");
    EXPECT_TRUE(bMinute) << "the one-minute strip does not name 09:29";
    const QImage plain = Part(660, 90, 550, 120);
    ChooseBollinger();
    Save("17-bollinger");
    EXPECT_NE(Part(660, 90, 550, 120), plain) << "布林通道 left the chart as it was";
    CloseTheWindow();
    ExpectACleanEnd();
}

// As the market trades at half past nine the one-minute chart follows the
// trades: its strip and its volume labels change while the page stays open.
TEST_F(Journey, TheOneMinuteChartFollowsTheTrades)
{
    SetTheClock("2024-12-16T09:29:30");
    StartProgram();
    LogIn();
    OpenQuotePage();
    ChooseOneMinute();
    const QImage strip = KLineStrip();
    const QImage labels = KLineVolumeLabels();
    const bool bMoved
        = WaitUntil([&] { return KLineStrip() != strip && KLineVolumeLabels() != labels; }, 120s);
    Save("18-one-minute-later");
    EXPECT_TRUE(bMoved) << "the one-minute chart's strip and labels stay as they were";
    CloseTheWindow();
    ExpectACleanEnd();
}

// The tick pane's 設定 on its context menu opens its sheet over the page.
TEST_F(Journey, TheTickPanesSettingsSheet)
{
    StartProgram();
    LogIn();
    OpenQuotePage();
    OpenMenu(200, 250, 3);
    Save("10-tick-menu");
    // 設定… stands below the pane's own items (title, symbol input, sub-windows, scale, compare and
    // indicator settings, symbol steps, fonts) and 加入自選股….
    Click(250, 551);
    const std::string sheet = WaitForWindow("^走勢設定$", 30s);
    ASSERT_FALSE(sheet.empty()) << "the tick settings sheet did not open";
    Save("11-tick-sheet");
    Activate(sheet);
    Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return WaitForWindow("^走勢設定$", 0ms).empty(); }, 20s)) << "OK left the sheet open";
    std::this_thread::sleep_for(1s);
    Save("12-after-the-tick-sheet");
    CloseTheWindow();
    ExpectACleanEnd();
}

// 報價功能 ▸ 期貨選擇權 ▸ 選擇權報價 by the keys, the chain's own menu on a right
// click on a strike, its 只顯示賣權, and 設定... with its sheet closed by OK.
TEST_F(Journey, TheOptionChainsMenu)
{
    StartProgram();
    LogIn();
    OpenMenu(151, 46);
    for (const char* key : {"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return"})
        Key(key);
    ASSERT_FALSE(WaitForWindow("選擇權報價", 60s).empty()) << "the option page did not open";
    std::this_thread::sleep_for(6s);
    Save("20-option-page");
    OpenMenu(645, 330, 3);
    Save("21-option-menu");
    // 顯示 ▸ 只顯示賣權.
    for (const char* key : {"Down", "Down", "Right", "Down", "Down", "Return"})
        Key(key);
    std::this_thread::sleep_for(3s);
    Save("22-option-puts-only");
    OpenMenu(645, 330, 3);
    // 設定... stands above 窗格選項..., the last item.
    for (const char* key : {"Up", "Up", "Return"})
        Key(key);
    const std::string sheet = WaitForWindow("^選擇權設定$", 30s);
    std::this_thread::sleep_for(2s);
    Save("23-option-sheet");
    ASSERT_FALSE(sheet.empty()) << "the option settings sheet did not open";
    Activate(sheet);
    Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return WaitForWindow("^選擇權設定$", 0ms).empty(); }, 20s)) << "OK left the sheet open";
    std::this_thread::sleep_for(2s);
    Save("24-after-the-option-sheet");
    CloseTheWindow();
    ExpectACleanEnd();
}

// A new user's trade: the trade login, a market buy of 2330 from the order
// pane, and the order, its history, its fill and the holding in the trade
// workspace, all through the connector from the brokerage's own process.
TEST_F(Journey, ABuyFromTheOrderPaneToTheHolding)
{
    StartAndBuyAtTheMarket();
    LookAtTheTradeViews();
    CloseTheWindow();
    ExpectACleanEnd();
}

// A trader's long mixed day, as the menus run it: the trade login and a buy,
// the trade workspace's views, 證券交易畫面 with its 帳務 tab of tabs, a
// preview, a second window opened and closed, mini mode and back; at its end
// every page still opens, the two trade screens and the quote pages alike.
TEST_F(Journey, EveryPageStillOpensAfterALongMixedDay)
{
    StartAndBuyAtTheMarket();
    LookAtTheTradeViews();
    // The status bar's first tab: the page workspace, with the menu bar.
    Click(19, 880);
    Click(900, 300);
    Key("ctrl+F10");
    std::this_thread::sleep_for(1500ms);
    OpenTradeScreen(169, "證券交易畫面");
    // 帳務 shows its own tabs of account views.
    Click(549, 128);
    std::this_thread::sleep_for(3s);
    Save("a-account-tabs");
    // 系統 ▸ 預覽列印 is greyed on a trade page, which prints nothing: its
    // key leaves the menu open, and Escape closes it.
    OpenMenu(221, 44);
    Key("v");
    std::this_thread::sleep_for(1s);
    Save("b-preview");
    Key("Escape");
    Key("Escape");
    std::this_thread::sleep_for(1s);
    // 檢視 ▸ 開新視窗, closed by its close box: 只關閉此視窗 ▸ 確定.
    const auto mainWindows = [&] {
        const std::string windows = Xdotool({"search", "--onlyvisible", "--name", "已登入"});
        return windows.empty() ? 0L : std::count(windows.begin(), windows.end(), '\n') + 1;
    };
    OpenMenu(275, 44);
    Key("w");
    Key("Return");
    ASSERT_TRUE(WaitUntil([&] { return mainWindows() == 2; }, 60s)) << "檢視 ▸ 開新視窗 opened no window";
    std::this_thread::sleep_for(3s);
    Save("c-second-window");
    Click(m_main.width - 27, 19);
    const std::string choice = WaitForWindow("^關閉視窗$", 20s);
    ASSERT_FALSE(choice.empty()) << "no choice on closing the second window";
    const CArea box = Geometry(choice);
    Xdotool({"mousemove", std::to_string(box.x + 36), std::to_string(box.y + 67), "click", "1"});
    Xdotool({"mousemove", std::to_string(box.x + 210), std::to_string(box.y + 142), "click", "1"});
    ASSERT_TRUE(WaitUntil([&] { return mainWindows() == 1; }, 30s)) << "the second window stayed";
    // 系統 ▸ 切換到迷你模式, and the mini window's close box.
    OpenMenu(221, 44);
    Key("m");
    const std::string mini = WaitForWindow("^祖爾行情交易系統$", 20s);
    ASSERT_FALSE(mini.empty()) << "no mini window";
    std::this_thread::sleep_for(3s);
    Save("d-mini");
    const CArea miniArea = Geometry(mini);
    Xdotool({"mousemove", std::to_string(miniArea.x + miniArea.width - 16), std::to_string(miniArea.y + 13), "click",
        "1"});
    ASSERT_TRUE(WaitUntil([&] { return mainWindows() == 1; }, 30s)) << "the main window did not come back";
    // Maximised as it was: within the screen, not at the place Win32 keeps.
    const std::string main = WaitForWindow("已登入", 10s);
    CArea back;
    EXPECT_TRUE(WaitUntil(
        [&] {
            back = Geometry(main);
            return back.x >= 0 && back.y >= 0 && back.x + back.width <= kScreenWidth
                && back.y + back.height <= kScreenHeight && back.width > kScreenWidth / 2;
        },
        10s))
        << back.x << "," << back.y << " " << back.width << "x" << back.height;
    std::this_thread::sleep_for(2s);
    OpenTradeScreen(193, "期權交易畫面");
    // 報價功能 ▸ 個股看盤 and 指數報價.
    for (const auto& [nY, title] : {std::pair<int, std::string> {69, "個股看盤"}, {88, "指數報價"}}) {
        OpenMenu(103, 44);
        Click(132, nY);
        EXPECT_FALSE(WaitForWindow("\\[" + title, 60s).empty()) << title << " did not open at the day's end";
    }
    OpenTradeScreen(169, "證券交易畫面");
    Save("e-last-page");
    CloseTheWindow();
    ExpectACleanEnd();
}

// The settings wizard as a user reaches it from the shipped pages: 一般版 at
// the trade login, 系統 ▸ 開新頁面 with its pane-mode choice, the wizard's
// first page of that mode, and 完成 making the new page.
TEST_F(Journey, TheGeneralVersionOpensANewPageThroughTheSettingsWizard)
{
    StartTheBrokerage();
    StartProgram();
    LogIn();
    ASSERT_FALSE(WaitForWindow("看盤", 60s).empty()) << "the home page did not open";
    LogInToTrade(true);
    Click(900, 300);
    Key("ctrl+F10");
    std::this_thread::sleep_for(1500ms);
    OpenMenu(220, 44);
    Click(265, 68);
    ASSERT_FALSE(WaitForWindow("^開新頁面$", 20s).empty()) << "系統 ▸ 開新頁面 opened nothing";
    Save("2-new-page");
    Key("Return");
    const std::string wizard = WaitForWindow("^商品$", 20s);
    ASSERT_FALSE(wizard.empty()) << "the settings wizard did not open on its mode's first page";
    Save("3-wizard");
    Key("alt+k");
    EXPECT_FALSE(WaitForWindow("未命名頁面1", 20s).empty()) << "完成 made no new page";
    Save("4-wizard-page");
    CloseTheWindow();
    // The new page was never saved: the program asks, and 否 leaves it.
    const std::string save = WaitForWindow("^祖爾行情交易系統$", 20s);
    ASSERT_FALSE(save.empty()) << "no question about the unsaved page";
    Save("5-unsaved-page");
    Activate(save);
    Key("alt+n");
    ExpectACleanEnd();
}

// Whether the stocks trade at the test's clock: a trading day's 09:00-13:30, Taipei.
bool StocksTradeNow()
{
    const LONGLONG nNow = CProcessClock::WallMicros() / 1000;
    const LONGLONG nMinute = SimLocalMillisOfDay(nNow) / 60000;
    return SimIsTradingDay(SimLocalDate(nNow)) && nMinute >= 9 * 60 && nMinute < 13 * 60 + 30;
}

// At whatever hour the test is given, a market buy of 2330 from the order pane
// is booked only in the stocks' session: after the close, in the evening, on
// a weekend or holiday, while the market replays a day, the brokerage's store
// holds no working or filled order (the terminal sent none, or the brokerage
// refused it).
TEST_F(Journey, AnOrderIsBookedOnlyInTheSession)
{
    const bool bAtTheStart = StocksTradeNow();
    StartTheBrokerage();
    StartProgram();
    LogIn();
    ASSERT_FALSE(WaitForWindow("看盤", 60s).empty()) << "the home page did not open";
    LogInToTrade();
    const bool bBeforeTheSend = StocksTradeNow();
    SendABuyAtTheMarket();
    const bool bAfterTheSend = StocksTradeNow();
    std::this_thread::sleep_for(8s);
    Save("2-order");
    // A box that tells why nothing was sent is closed as a person closes it.
    if (const std::string box = WaitForWindow("^祖爾行情交易系統$", 0ms); !box.empty()) {
        Activate(box);
        Key("Return");
    }
    int nBooked = 0;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    const std::string store = Home() + "/Config/SimBroker.db";
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT doc FROM state WHERE part LIKE 'order/%'", -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* pDoc = static_cast<const char*>(sqlite3_column_blob(statement, 0));
            const std::string doc(pDoc != nullptr ? pDoc : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
            if (doc.find("2330.TW") != std::string::npos
                && (doc.find("State=\"10\"") != std::string::npos || doc.find("State=\"40\"") != std::string::npos))
                ++nBooked;
        }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // At the bell itself either may hold.
    if (bBeforeTheSend == bAfterTheSend && bAtTheStart == bBeforeTheSend) {
        EXPECT_EQ(nBooked, bBeforeTheSend ? 1 : 0) << "the store at " << (bBeforeTheSend ? "a session" : "no session");
    }
    CloseTheWindow();
    ExpectACleanEnd();
}

// With the market standing still, a market buy of 2330 fills at the book's
// best ask of that moment, not at the last trade, and 成交回報 shows it.
TEST_F(Journey, AMarketBuyFillsAtTheAsk)
{
    StandTheMarketStill();
    CStandingMarket market("2330.TW");
    ASSERT_NE(market.Day(), nullptr);
    CSimEvent book;
    ASSERT_TRUE(CSimBook::At(market.Market(), market.Symbol(), kStandingUtcMillis, book));
    const std::string ask = market.Price(book.m_ask[0].m_nPrice);
    // Only a book whose ask is not the last trade tells the two apart.
    ASSERT_NE(book.m_ask[0].m_nPrice, book.m_nPrice);
    StartAndBuyAtTheMarket();
    OpenTheOrderQuery();
    Click(103, 155);
    ASSERT_TRUE(WaitUntil([&] { return ShowsAFirstRow(); }, 20s)) << "成交回報 lists no fill";
    const bool bAtTheAsk = WaitUntil([&] { return ShowsFigure(Part(0, 227, m_main.width, 30), ask); }, 20s);
    Save("5-deal-at-the-ask");
    EXPECT_TRUE(bAtTheAsk) << "the fill's row does not read the ask " << ask;
    CloseTheWindow();
    ExpectACleanEnd();
}

// A limit buy of 2330 at the day's limit-down price rests in the book; 刪 on
// its row in 委託查詢 asks first, and 是 takes the order's buttons off its row.
TEST_F(Journey, ALimitOrderIsCancelledThroughItsQuestion)
{
    StandTheMarketStill();
    const CStandingMarket market("2330.TW");
    ASSERT_NE(market.Day(), nullptr);
    const std::string limitDown = market.Price(market.Day()->m_nLimitDown);
    StartTheBrokerage();
    StartProgram();
    LogIn();
    ASSERT_FALSE(WaitForWindow("看盤", 60s).empty()) << "the home page did not open";
    LogInToTrade();
    // In the order pane: 2330.TW, 買, the price, 1 張, 限價, 送出.
    Click(316, 826);
    Type("2330.TW");
    Key("Tab");
    Click(110, 852);
    Key("ctrl+a");
    Type(limitDown);
    Click(655, 852);
    ASSERT_FALSE(WaitForWindow("^委託與成交回報$", 30s).empty()) << "no report of the order";
    OpenTheOrderQuery();
    // The row's 刪 and 改 buttons and its 狀態, as it rests and as the click
    // selected it: a cancelled row differs from both.
    const auto row = [&] { return std::make_pair(Part(50, 232, 70, 16), Part(1157, 232, 70, 16)); };
    const auto resting = row();
    Click(66, 240);
    const std::string question = WaitForWindow("^祖爾行情交易系統$", 20s);
    ASSERT_FALSE(question.empty()) << "刪 asked nothing";
    Save("4-cancel-question");
    const auto selected = row();
    Activate(question);
    Key("Return");
    const auto cancelled = [&] {
        const auto now = row();
        return now.first != resting.first && now.first != selected.first && now.second != resting.second
            && now.second != selected.second;
    };
    EXPECT_TRUE(WaitUntil(cancelled, 30s)) << "the cancelled order keeps its buttons or its state";
    Save("5-cancelled");
    CloseTheWindow();
    ExpectACleanEnd();
}

// The day's order, its fill and the holding are there after the terminal and
// the brokerage both start again: the brokerage keeps its book in its store,
// the terminal its home.
TEST_F(Journey, TheDaysOrderIsThereAfterARestart)
{
    StartAndBuyAtTheMarket();
    CloseTheWindow();
    ExpectACleanEnd();
    Stop(m_brokerage);
    ASSERT_TRUE(WaitUntil([&] { return !Listens(m_nBrokeragePort); }, 30s)) << "the brokerage did not stop";

    StartTheBrokerage();
    StartProgram();
    LogIn(true);
    LogInToTrade();
    ExpectTheDaysOrderFillAndHolding("restart");
    CloseTheWindow();
    ExpectACleanEnd();
}

// The brokerage killed with -9 under a logged-in terminal and started again
// on its port and store: the terminal's next queries show the order, its fill
// and the holding it bought, as the store kept them.
TEST_F(Journey, TheDaysOrderIsThereAfterTheBrokerageIsKilled)
{
    StartAndBuyAtTheMarket();
    ::kill(m_brokerage, SIGKILL);
    ::waitpid(m_brokerage, nullptr, 0);
    m_brokerage = -1;
    ASSERT_TRUE(WaitUntil([&] { return !Listens(m_nBrokeragePort); }, 30s)) << "the killed brokerage still listens";
    StartTheBrokerage(m_nBrokeragePort);
    ExpectTheDaysOrderFillAndHolding("kill");
    CloseTheWindow();
    ExpectACleanEnd();
}

// The forms a secret takes in a file: as typed, in UTF-16, and in Base64
// at each of the three places it may start within a longer Base64 text (the
// characters its own bytes alone decide).
std::vector<std::string> FormsOf(const std::string& strSecret)
{
    std::string strWide;
    for (char c : strSecret) {
        strWide += c;
        strWide += '\0';
    }
    std::vector<std::string> forms = {strSecret, strWide};
    for (std::size_t nLead = 0; nLead < 3; ++nLead) {
        const QByteArray encoded = (QByteArray(static_cast<int>(nLead), '\0') + QByteArray::fromStdString(strSecret)).toBase64();
        const std::size_t nFirst = (8 * nLead + 5) / 6;
        const std::size_t nEnd = 8 * (nLead + strSecret.size()) / 6;
        forms.push_back(encoded.toStdString().substr(nFirst, nEnd - nFirst));
    }
    return forms;
}

// The name=Base64 lines of the secret store, decoded.
std::vector<std::pair<std::string, std::string>> SecretStoreEntries(const fs::path& file)
{
    std::vector<std::pair<std::string, std::string>> entries;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t nEquals = line.find('=');
        if (nEquals != std::string::npos)
            entries.emplace_back(line.substr(0, nEquals),
                QByteArray::fromBase64(QByteArray::fromStdString(line.substr(nEquals + 1))).toStdString());
    }
    return entries;
}

// The (name, value) entries of an exported settings file.
std::vector<std::pair<std::string, std::string>> ExportedEntries(const fs::path& file)
{
    std::vector<std::pair<std::string, std::string>> entries;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT name, value FROM ss_entry", -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* pValue = static_cast<const char*>(sqlite3_column_blob(statement, 1));
            entries.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                std::string(pValue != nullptr ? pValue : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 1))));
        }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return entries;
}

// After the quote login, the trade login with its password, an order, the
// settings export from the 系統 menu and a crash report, neither password
// nor the login's session key is in any file the program or the test
// brokerage wrote (logs in the clear at every level, the registry, INI files,
// the page store, the export, the crash report, the brokerage's store), save
// the private secret store; the export carries nothing of that store.
TEST_F(Journey, NoSecretIsWrittenOutsideItsStore)
{
    SetInTheHomeIni("App", {{"LogEncrypt", "0"}, {"LogLevel", "65535"}});
    // The crash's call-stack log goes below the working folder.
    fs::current_path(Home());
    StartAndBuyAtTheMarket();
    OpenMenu(222, 44);
    Save("3-system-menu");
    Key("s");
    std::this_thread::sleep_for(2s);
    Save("4-export-dialog");
    const fs::path exported = fs::path(Home()) / "exported.dsl";
    Key("ctrl+a");
    Type(exported.string());
    Key("Return");
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(exported); }, 30s)) << "the settings export wrote no file";
    ::kill(m_program, SIGSEGV);
    const int status = WaitForExit(m_program, 60s);
    EXPECT_EQ(status, 128 + SIGSEGV) << "the crash did not end the program";
    if (status >= 0)
        m_program = -1;
    Stop(m_brokerage);

    const fs::path store = fs::path(Home()) / "Config" / "Secrets.dat";
    struct stat info = {};
    ASSERT_EQ(::stat(store.c_str(), &info), 0) << "no secret store";
    EXPECT_EQ(info.st_mode & 0777, 0600u) << store;
    const auto kept = SecretStoreEntries(store);
    std::string strKey;
    for (const auto& [name, value] : kept)
        if (name == "Key")
            strKey = value;
    ASSERT_EQ(strKey.size(), 32u) << "the login's session key is not in the secret store";

    std::vector<std::string> secrets = {"pw-journey", "pw1234", strKey};
    for (const auto& entry : kept)
        if (entry.second.size() >= 6)
            secrets.push_back(entry.second);
    int nFiles = 0;
    int nReports = 0;
    for (const fs::path& folder : {fs::path(Home()), m_artifacts}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".png" || entry.path() == store)
                continue;
            ++nFiles;
            nReports += entry.path().extension() == ".rpt";
            const std::string strBytes = ReadFile(entry.path());
            for (const std::string& strSecret : secrets)
                for (const std::string& strForm : FormsOf(strSecret))
                    EXPECT_EQ(strBytes.find(strForm), std::string::npos)
                        << entry.path() << " holds a secret (" << strSecret.size() << " characters)";
        }
    }
    EXPECT_GT(nFiles, 10);
    EXPECT_EQ(nReports, 1) << "the crash wrote no report";

    const auto entries = ExportedEntries(exported);
    int nPaths = 0;
    for (const auto& [name, value] : entries) {
        if (name.rfind("Path_", 0) != 0)
            continue;
        ++nPaths;
        const std::string strLast = value.substr(value.find_last_of("\\/") + 1);
        for (const char* pszKept : {"Secrets.dat", "LogKey.bin", "tsKOR.keys", "MUSUsers.dat", "ZKTradeUsers.dat"})
            EXPECT_NE(strLast, pszKept) << "the export carries " << value;
    }
    EXPECT_GT(nPaths, 0) << "the export carries no settings file";
}

} // namespace
