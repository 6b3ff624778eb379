// The program as a newcomer meets it: bin/zulKOR on a virtual X server with
// openbox, driven by xdotool's keys and clicks, the screen kept as PNGs under
// test-artifacts/journey/; the trade beside the brokerage test service run
// as its own process on a free port. Skipped only where Xvfb, openbox,
// xdotool or wmctrl is missing. Places are given in the main window's pixels at the screen's size.
#include "tests/journey/JourneyFixture.h"

namespace {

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
