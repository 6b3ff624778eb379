// The program as a newcomer meets it: bin/zulKOR on a virtual X server with
// openbox, driven by xdotool's keys and clicks, the screen kept as PNGs under
// test-artifacts/journey/. Skipped only where Xvfb, openbox, xdotool or
// wmctrl is missing. Places are given in the main window's pixels at the screen's size.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const char kProgram[] = ZUL_JOURNEY_PROGRAM;
const char kArtifacts[] = ZUL_JOURNEY_ARTIFACTS;
const char kScreenSize[] = "1280x900x24";
// What the program's own environment may not take from the test's.
const char* const kDropped[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "ZUL_HOME", "XDG_RUNTIME_DIR",
    "ZUL_UNATTENDED"};

bool OnPath(const std::string& tool)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + tool).c_str(), X_OK) == 0)
            return true;
    return false;
}

// The test's environment without the names dropped, with EXTRA added.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool dropped = false;
        for (const char* drop : kDropped)
            dropped = dropped || name == drop;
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
        m_artifacts = fs::path(kArtifacts) / name;
        fs::remove_all(m_artifacts);
        fs::create_directories(m_artifacts);
        char pattern[] = "/tmp/zul-journey-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_scratch = pattern;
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
        m_app.reset();
        ::unsetenv("DISPLAY");
        ::unsetenv("QT_QPA_PLATFORM");
        if (!m_scratch.empty())
            fs::remove_all(m_scratch);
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

    void StartProgram()
    {
        m_program = Spawn({kProgram},
            ChildEnvironment({"DISPLAY=" + m_screen.Display(), "ZUL_HOME=" + Home(),
                "XDG_RUNTIME_DIR=" + (m_scratch / "run").string()}),
            (m_artifacts / "program.log").string());
        ASSERT_GT(m_program, 0) << "cannot start " << kProgram;
    }

    // Any new name and password make an account at the first quote login.
    void LogIn()
    {
        const std::string login = WaitForWindow("^登入$", 90s);
        ASSERT_FALSE(login.empty()) << "no login window";
        std::this_thread::sleep_for(1s);
        Save("01-login");
        Activate(login);
        Type("journey" + std::to_string(::getpid()));
        Key("Tab");
        Type("pw-journey");
        Key("Return");
        const std::string main = WaitForWindow("已登入", 90s);
        ASSERT_FALSE(main.empty()) << "no main window after the login";
        std::this_thread::sleep_for(3s);
        m_main = Geometry(main);
        Save("02-logged-in");
    }

    // 報價功能 ▸ 個股報價 on the simple tool bar.
    void OpenQuotePage()
    {
        Click(151, 46);
        Save("03-quote-menu");
        Click(158, 72);
        ASSERT_FALSE(WaitForWindow("個股報價", 60s).empty()) << "the quote page did not open";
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
        Click(950, 300, 3);
        Save("05-chart-menu");
        Click(1020, 473);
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
        for (const auto& entry : fs::recursive_directory_iterator(Home()))
            if (entry.path().extension() == ".rpt")
                ADD_FAILURE() << "crash report " << entry.path() << ":\n" << ReadFile(entry.path());
        ExpectAWholeRegistry();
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
        const fs::path folder = fs::path(kArtifacts).parent_path() / "e2e";
        fs::create_directories(folder);
        Screen().save(QString::fromStdString((folder / (name + ".png")).string()), "PNG");
    }

    fs::path m_artifacts;
    fs::path m_scratch;
    CVirtualScreen m_screen;
    std::unique_ptr<QGuiApplication> m_app;
    pid_t m_program = -1;
    CArea m_main;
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

TEST_F(Journey, TheFirstHour)
{
    StartProgram();
    LogIn();
    OpenQuotePage();
    OpenAndCloseTheKLineSettings("Escape");
    // The board's and the chart's titles name the page's symbol.
    const QImage boardTitle = Part(40, 68, 300, 26);
    const QImage chartTitle = Part(656, 70, 140, 26);
    Click(300, 46);
    Type("2317");
    Key("Return");
    const auto moved = [&] { return Part(40, 68, 300, 26) != boardTitle && Part(656, 70, 140, 26) != chartTitle; };
    ASSERT_TRUE(WaitUntil(moved, 30s)) << "the page did not move to 2317";
    std::this_thread::sleep_for(3s);
    Save("08-on-2317");
    CloseTheWindow();
    ExpectACleanEnd();
}

// The tick pane's 設定 on its context menu opens its sheet over the page.
TEST_F(Journey, TheTickPanesSettingsSheet)
{
    StartProgram();
    LogIn();
    OpenQuotePage();
    Click(200, 250, 3);
    Save("10-tick-menu");
    Click(250, 577);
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

} // namespace
