// The program started as a newcomer starts it: what its pages show and how
// they take typed symbols and clicks.
#include "base/AppPaths.h"
#include "base/AppContext.h"
#include "tests/app/StartedProgram.h"

#include "base/AppRegConfig.h"
#include "base/SysParam.h"
#include "base/TextUtil.h"
#include "charts/TABaseWnd.h"
#include "html/MatchReportBarHost.h"
#include "html/NewsBarHost.h"
#include "pages/store/TempPageStore.h"
#include "platform/user/WindowSystem.h"
#include "platform/user/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

const UINT kEntryOpen = 5014;
const char kHome[] = "page://[ZUL.RCFILE]\\Home";
const char kSymbolQuote[] = "page://[ZUL.RCFILE]\\SymbolQuote";
const char kBlank[] = "page://";

class muAppStartTest : public CStartedProgram {};

} // namespace

TEST_F(muAppStartTest, AfterTheStartUpTheHomePageShowsTheTableTheBoardAndTheCandles)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle() << ", " << FrameTitle();
    EXPECT_TRUE(m_bLoggedIn);
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
    EXPECT_NE(FrameTitle().find("[已登入]"), std::string::npos) << FrameTitle();
    const std::vector<CPaneShown> panes = PanesShown();
    ASSERT_EQ(panes.size(), 3u);
    EXPECT_EQ(panes[0].nMode, 4);
    EXPECT_EQ(panes[1].nMode, 1);
    EXPECT_EQ(panes[2].nMode, 10);
    for (const CPaneShown& pane : panes)
        EXPECT_EQ(pane.strSymbol, "2330.TW") << pane.nMode;
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "app/start-home-page");
}

// A box that names no caption carries the terminal's title as the
// system's own boxes do.
TEST_F(muAppStartTest, EveryBoxCarriesTheTerminalsTitle)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); }));
    m_captions.clear();
    ShowMessageStr(MainFrame(), "system", MB_OK);
    AfxMessageBox("framework", MB_OK);
    MainFrame()->MessageBox("window", nullptr, MB_OK);
    ASSERT_EQ(m_captions.size(), 3u);
    EXPECT_EQ(m_captions[0], LoadResString(57344).GetString());
    for (const std::string& strCaption : m_captions)
        EXPECT_EQ(strCaption, m_captions[0]);
}

// The run's scratch store of page files is gone once the program has ended.
TEST_F(muAppStartTest, ACleanExitLeavesNoScratchStoreBehind)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); }));
    CTempPageStore& store = CTempPageStore::Instance();
    CMemFile file;
    file.Write("page", 4);
    CString strErr;
    ASSERT_TRUE(store.InsertFile("scratch", &file, strErr)) << strErr.GetString();
    const std::string strPath = ZulNativePath(store.GetDbPath());
    ASSERT_TRUE(std::filesystem::exists(strPath));
    Exit();
    EXPECT_FALSE(std::filesystem::exists(strPath)) << strPath;
}

// The bottom bars are made once the first frame is up: by the time the home
// page shows they are there, hidden, and the news bar's command shows it.
TEST_F(muAppStartTest, TheBottomBarsPutOffTillAfterTheFirstFrameAreThereHidden)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    CMainFrame* pFrame = MainFrame();
    CControlBar* pBottom = pFrame->GetControlBar(0xE827);
    ASSERT_NE(pBottom, nullptr);
    EXPECT_FALSE(pBottom->IsWindowVisible());
    ASSERT_TRUE(pFrame->OnCmdMsg(6253, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(pFrame->GetNewsBar()->IsWindowVisible());
    EXPECT_FALSE(pFrame->GetMatchReportBar()->IsWindowVisible());
}

// Qt's print support is opened at the first print: a start that prints
// nothing never loads it.
TEST_F(muAppStartTest, AStartThatPrintsNothingLoadsNoPrintSupport)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    void* qt = ::dlopen("libQt6PrintSupport.so.6", RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_EQ(qt, nullptr);
    if (qt != nullptr)
        ::dlclose(qt);
}

// The notification icon is made once the first frame, the login dialog over
// the window, is up, with the rest put off till then: a start step that
// waits, and so runs the window's messages, may already have made both, but
// never the icon alone. When the start is over it is there, with the
// program's title.
TEST_F(muAppStartTest, TheTrayIconPutOffTillAfterTheFirstFrameIsThere)
{
    auto* pBackend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
    ASSERT_NE(pBackend, nullptr);
    auto programIcon = [pBackend] {
        const std::vector<CBackendTrayIcon> icons = pBackend->TrayIcons();
        auto found =
            std::find_if(icons.begin(), icons.end(), [](const CBackendTrayIcon& icon) { return icon.id == 6688; });
        return found != icons.end() ? std::optional<CBackendTrayIcon>(*found) : std::nullopt;
    };
    bool bFirstLook = true;
    bool bMadeBeforeTheRest = false;
    ASSERT_TRUE(Start([&] {
        if (bFirstLook)
            bMadeBeforeTheRest = programIcon().has_value() && MainFrame()->GetControlBar(0xE827) == nullptr;
        bFirstLook = false;
        return IsHomeShown();
    })) << "active page: " << ActiveTitle();
    EXPECT_FALSE(bMadeBeforeTheRest);
    const std::optional<CBackendTrayIcon> program = programIcon();
    ASSERT_TRUE(program.has_value());
    EXPECT_NE(program->icon, nullptr);
    CString strTitle;
    ASSERT_TRUE(strTitle.LoadString(0xE000));
    EXPECT_EQ(program->tip.rfind(strTitle.GetString(), 0), 0u) << program->tip;
}

// The Hong Kong and index quote pages, opened from their menu without a
// symbol, show a symbol of their kind, not the one the home page left.
TEST_F(muAppStartTest, TheQuotePagesOfAKindOpenOnASymbolOfTheirKind)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    struct {
        const char* pszPage;
        const char* pszSymbolPart;
    } const cases[] = {
        {"page://[ZUL.RCFILE]\\HKStockQuote", ".HK"},
        {"page://[ZUL.RCFILE]\\IndexQuote", "TSE.TW"},
        {"page://[ZUL.RCFILE]\\FutureQuote", "FITX"},
    };
    for (const auto& c : cases) {
        MainFrame()->OpenPage(c.pszPage, 0);
        PumpUntilIdle();
        int nCharts = 0;
        for (const CPaneShown& pane : PanesShown()) {
            if (pane.nMode != 1 && pane.nMode != 10)
                continue;
            ++nCharts;
            EXPECT_NE(pane.strSymbol.find(c.pszSymbolPart), std::string::npos)
                << c.pszPage << " mode " << pane.nMode << ": " << pane.strSymbol;
        }
        EXPECT_GT(nCharts, 0) << c.pszPage;
    }
}

// 報價功能 ▸ 多重走勢 and 績效比較 open shipped pages of one pane each: the
// mini charts over TW50 and the performance pane, which no pane menu offers.
TEST_F(muAppStartTest, TheOnePanePagesShowTheirPanes)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    const struct {
        const char* pszPage;
        int nMode;
    } pages[] = {{"page://[ZUL.RCFILE]\\MultiChart", 12}, {"page://[ZUL.RCFILE]\\Performance", 16}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.pszPage);
        ASSERT_NE(MainFrame()->OpenPage(page.pszPage, 0), nullptr);
        PumpUntilIdle();
        const std::vector<CPaneShown> panes = PanesShown();
        ASSERT_EQ(panes.size(), 1u);
        EXPECT_EQ(panes[0].nMode, page.nMode);
    }
}

// What a code typed and entered opens, by the page and pane it is typed on,
// the setting for symbols a pane does not take and the custom symbol page.
TEST_F(muAppStartTest, ATypedSymbolOpensThePageThePaneAndTheSettingsGiveIt)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    // Custom pages that do not open, as files of the page folder.
    const CString strPageFolder = GetAppPaths()->GetPageFolder();
    std::filesystem::create_directories(ZulNativePath(strPageFolder));
    const CString strBroken = strPageFolder + "\\Broken.mup";
    std::ofstream(ZulNativePath(strBroken)) << "not a page";
    struct Case {
        const char* pszPage;
        int nPane;
        int nInvalidIDType;
        std::string strCustomPage;
        const char* pszText;
        const char* pszTitle;  // NULL: the page stays
        const char* pszAddressPart;
        size_t nBoxes;
    } const cases[] = {
        {kHome, 0, 1, "", "2317", "個股報價", "StockQuote?2317.TW", 0},
        {kHome, 0, 1, "", "2", "指數報價", "IndexQuote", 0},
        // The tick pane takes the symbol itself.
        {kHome, 1, 0, "", "2317", nullptr, "Home", 0},
        {kBlank, 0, 0, "", "2317", nullptr, "page://", 0},
        {kBlank, 0, 1, "", "2317", "個股報價", "StockQuote?2317.TW", 0},
        {kBlank, 0, 2, "", "2317", "網頁", "info.htm?s=2317.TW", 0},
        {kSymbolQuote, 0, 1, "", "2317", "個股報價", "StockQuote?2317.TW", 0},
        {kHome, 0, 1, "[ZUL.RCFILE]\\IndexQuote", "2317", "指數報價", "IndexQuote?2317.TW", 0},
        // A custom page that does not open is given up, after asking, for the shipped one.
        {kHome, 0, 1, (strPageFolder + "\\Gone.mup").GetString(), "2317", "個股報價",
            "StockQuote?2317.TW", 1},
        {kHome, 0, 1, strBroken.GetString(), "2317", "個股報價", "StockQuote?2317.TW", 1},
    };
    for (const Case& c : cases) {
        const std::string strCase = std::string(c.pszPage) + " pane " + std::to_string(c.nPane) + " type "
            + std::to_string(c.nInvalidIDType) + " custom " + c.strCustomPage + " " + c.pszText;
        MainFrame()->OpenPage(c.pszPage, 0);
        PumpUntilIdle();
        if (CPageViewWnd* pPage = ActivePage())
            pPage->SetActivePane(c.nPane, FALSE);
        GetSysParam()->SetInvalidIDType(c.nInvalidIDType);
        GetSysParam()->SetCustomPage0(c.strCustomPage.c_str());
        m_boxes.clear();
        const std::string strBefore = ActiveTitle();
        MainFrame()->HandleEntry(c.pszText, kEntryOpen);
        PumpUntilIdle();
        EXPECT_EQ(ActiveTitle(), c.pszTitle != nullptr ? c.pszTitle : strBefore) << strCase;
        EXPECT_NE(ActiveAddress().find(c.pszAddressPart), std::string::npos) << strCase << ": " << ActiveAddress();
        EXPECT_EQ(m_boxes.size(), c.nBoxes) << strCase << (m_boxes.empty() ? "" : ": " + m_boxes.front());
    }
    GetSysParam()->SetCustomPage0("");
}

// 個股看盤 shows the symbol's groups under the tick pane's title; a tag opens
// its group's page, and a right click elsewhere the pane's menu.
TEST_F(muAppStartTest, TheSymbolPagesTickPaneShowsItsGroupsAndItsMenu)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    MainFrame()->OpenPage(kSymbolQuote, 0);
    PumpUntilIdle();
    auto* pTick = PaneOfMode<CTickPaneWnd>(1);
    ASSERT_NE(pTick, nullptr);
    ASSERT_FALSE(pTick->GetGroupTags().empty());
    EXPECT_FALSE(pTick->GetGroupStripRect().IsRectEmpty());
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "panes/tick-group-strip");

    int nMenus = 0;
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR* pResult) {
        nMenus += request.kind == ZUL_MODAL_MENU;
        if (request.kind == ZUL_MODAL_MESSAGEBOX)
            m_boxes.push_back(request.text.GetString());
        *pResult = request.kind == ZUL_MODAL_MESSAGEBOX ? IDOK : 0;
        return request.kind != ZUL_MODAL_DIALOG;
    });
    CRect rcClient;
    pTick->GetClientRect(&rcClient);
    CPoint point(rcClient.CenterPoint());
    pTick->ClientToScreen(&point);
    pTick->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pTick->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
    EXPECT_EQ(nMenus, 1);

    const CGroupTag tag = pTick->GetGroupTags().front();
    ASSERT_FALSE(tag.rect.IsRectEmpty());
    const CPoint at = tag.rect.CenterPoint();
    // The group's page takes the pane's place.
    pTick->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PumpUntilIdle();
    EXPECT_NE(ActiveAddress().find("group.htm?g=" + std::string(tag.strCode.GetString())), std::string::npos)
        << ActiveAddress();
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
}

// An index on 個股看盤 offers the bid/ask statistics among the tick pane's kinds.
TEST_F(muAppStartTest, AnIndexOnTheSymbolPageOffersTheBidAskTable)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    MainFrame()->OpenPage(kSymbolQuote, 0);
    PumpUntilIdle();
    auto* pTick = PaneOfMode<CTickPaneWnd>(1);
    ASSERT_NE(pTick, nullptr);
    ASSERT_TRUE(pTick->ChangeSymbol("TSE.TW", TRUE, TRUE));
    PumpUntilIdle();
    std::vector<UINT> kinds;
    for (int i = 0; i < pTick->GetPaneKindCount(); ++i)
        kinds.push_back(pTick->GetPaneKindAt(i));
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 7u), kinds.end());
}

// Typing on a page goes to the symbol box, except what the active pane keeps:
// the K-line chart's space (it selects the next area).
TEST_F(muAppStartTest, TypedCharactersGoToTheSymbolBoxUnlessTheActivePaneKeepsThem)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    CPageViewWnd* pPage = ActivePage();
    ASSERT_NE(pPage, nullptr);
    struct {
        int nPane;
        UINT nChar;
        BOOL bToBox;
    } const cases[] = {
        {0, ' ', TRUE},
        {2, ' ', FALSE},
        {2, '2', TRUE},
    };
    for (const auto& c : cases) {
        pPage->SetActivePane(c.nPane, FALSE);
        MSG msg = {pPage->GetSafeHwnd(), WM_CHAR, c.nChar, 0, 0, {0, 0}};
        EXPECT_EQ(pPage->PreTranslateMessage(&msg), c.bToBox) << c.nPane << " '" << static_cast<char>(c.nChar)
                                                               << "'";
        PumpUntilIdle();
    }
}

// On the home page the tick board and the K-line chart share the table's
// sync group: Down, Up and a click on a plain cell of a row move the
// table's cursor, and both panes follow the cursor's symbol.
TEST_F(muAppStartTest, TheHomePagesPanesFollowTheTablesCursorByKeyAndByClick)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    auto* pTable = PaneOfMode<CQuotePaneWnd>(4);
    ASSERT_NE(pTable, nullptr);
    const auto expectFollowed = [&](int nRow, const char* pszStep) {
        EXPECT_EQ(pTable->GetCurRow(), nRow) << pszStep;
        ASSERT_LT(static_cast<size_t>(nRow), pTable->GetRows().size()) << pszStep;
        const CString strSymbol = pTable->GetRows()[static_cast<size_t>(nRow)].strSymbol;
        for (const CPaneShown& pane : PanesShown())
            EXPECT_EQ(pane.strSymbol, strSymbol.GetString()) << pszStep << ", mode " << pane.nMode;
        // What the board and the chart draw, not only what their tabs keep.
        auto* pTick = PaneOfMode<CTickPaneWnd>(1);
        auto* pChart = PaneOfMode<CKChartPaneWnd>(10);
        ASSERT_TRUE(pTick != nullptr && pChart != nullptr && pChart->GetChartWnd() != nullptr);
        for (CStockKey* pKey : {pTick->GetStockKey(), pChart->GetChartWnd()->GetStockKey()}) {
            CString strShown;
            if (pKey != nullptr)
                pKey->GetFieldString(MU_FIELD_ID, strShown);
            EXPECT_EQ(strShown, strSymbol) << pszStep;
        }
    };
    const int nStart = pTable->GetCurRow();
    pTable->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    PumpUntilIdle();
    expectFollowed(nStart + 1, "Down");
    pTable->SendMessage(WM_KEYDOWN, VK_UP, 0);
    PumpUntilIdle();
    expectFollowed(nStart, "Up");
    // A price cell holds no link: the click is the row's, not a link's.
    CQuoteGridWnd* pGrid = pTable->GetGrid(0);
    ASSERT_NE(pGrid, nullptr);
    CRect rect;
    ASSERT_TRUE(pGrid->GetCellRect(2, 2, &rect));
    pGrid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    pGrid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    pGrid->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    PumpUntilIdle();
    expectFollowed(2, "click");
}

// An install whose system-file store lacks the home page (a damaged or an
// old template): the start-up still ends on a page of the workspace.
TEST_F(muAppStartTest, WithoutAHomePageInTheStoreTheWorkspaceTakesABlankPage)
{
    namespace fs = std::filesystem;
    const fs::path share = fs::path(ZulWritableRoot()) / "share";
    fs::create_directories(share);
    for (const fs::directory_entry& entry : fs::directory_iterator(ZulShareFolder()))
        if (entry.path().filename() != "muCommon.dll")
            fs::create_symlink(fs::canonical(entry.path()), share / entry.path().filename());
    fs::copy_file(fs::path(ZulShareFolder()) / "muCommon.dll", share / "muCommon.dll");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((share / "muCommon.dll").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DELETE FROM SysFile WHERE Name = 'Home'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string resources = fs::canonical(fs::path(ZulShareFolder()) / ".." / "resources").string();
    setenv("ZUL_SHARE", share.c_str(), 1);
    setenv("ZUL_RESOURCES", resources.c_str(), 1);
    ZulResetAppPaths();

    ASSERT_TRUE(Start([this] { return GetAppContext()->IsAppInitDone() && ActiveDoc() != nullptr && !PanesShown().empty(); }))
        << "active page: " << ActiveTitle() << ", " << FrameTitle();
    EXPECT_EQ(ActiveAddress(), "page://");
    // The user is told the home page did not open, and of nothing else.
    ASSERT_FALSE(m_boxes.empty());
    for (const std::string& box : m_boxes)
        EXPECT_NE(box.find("[ZUL.RCFILE]\\Home"), std::string::npos) << box;
    unsetenv("ZUL_SHARE");
    unsetenv("ZUL_RESOURCES");
}

// The bars, the menu bar and the full screens are the window's, not the
// page's: turning them on and off again leaves every page unmodified.
TEST_F(muAppStartTest, TheViewTogglesLeaveThePageUnmodified)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << "active page: " << ActiveTitle();
    const UINT toggles[] = {6211, 6212, 6213, 6225, 6226, 6207, 6251};
    for (const char* pszPage : {"page://[ZUL.RCFILE]\\StockQuote", "page://[ZUL.RCFILE]\\Level2Queue"}) {
        ASSERT_NE(MainFrame()->OpenPage(pszPage, 0), nullptr) << pszPage;
        PumpUntilIdle();
        ASSERT_NE(ActiveDoc(), nullptr);
        ActiveDoc()->SetModifiedLevel(0, TRUE, FALSE);
        for (UINT nID : toggles) {
            for (int i = 0; i < 2; ++i) {
                MainFrame()->SendMessage(WM_COMMAND, nID);
                PumpUntilIdle();
            }
            EXPECT_EQ(ActiveDoc()->GetModifiedLevel(), 0) << pszPage << " after " << nID;
            EXPECT_EQ(FrameTitle().find('*'), std::string::npos) << pszPage << " after " << nID << ": " << FrameTitle();
        }
    }
}
