// The journey's fixture: one start of the program on its own screen, home and
// clock, with the brokerage beside it, driven by keys and clicks and kept as PNGs.
#pragma once

#include "tests/journey/JourneyDesktop.h"

namespace {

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

} // namespace
