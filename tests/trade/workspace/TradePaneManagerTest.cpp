/*
 * Drives the trade pane manager in a real MDI frame window and checks how order, web and report
 * panes are made, docked, floated and fed with orders. A fixture builds the frame, installs the
 * docking panes and leaves one order pane for service "T1" and one report pane, both closed. A
 * test then docks or fills a pane through the manager, pumps messages until the layout settles,
 * and reads the result back from the pane, its bar or its container. Tests that need a service
 * list start the proxy themselves and shut it down at the end, after putting back the hooks they
 * set.
 */
#include "base/BrowserUtil.h"
#include "trade/workspace/TradePaneTheme.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeBarCtxBase.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/trade/TradeServiceList.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneContext.h"
#include "trade/workspace/TradePaneManager.h"
#include "trade/workspace/TradePaneMiniWnd.h"
#include "trade/workspace/TradePaneTabbedContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Being a trade field and having a command are separate answers. Fields 10, 44 and 1003 are trade
// fields that carry no command, so a caller must check for 0 before it sends the number on.
TEST(TradePaneManagerFields, TradeFieldsAndTheirCommands)
{
    struct Case {
        int nField;
        BOOL bTrade;
        UINT nCommand;
    } cases[] = {
        {5, FALSE, 0}, {6, TRUE, 6729}, {10, TRUE, 0}, {21, TRUE, 6729}, {22, FALSE, 0}, {27, TRUE, 6730},
        {44, TRUE, 0}, {49, TRUE, 6729}, {50, TRUE, 6730}, {226, TRUE, 6727}, {227, TRUE, 6728}, {228, TRUE, 6727},
        {831, TRUE, 6727}, {836, FALSE, 0}, {841, TRUE, 6728}, {849, FALSE, 0}, {866, TRUE, 6727}, {1002, FALSE, 0},
        {1003, TRUE, 0},
    };
    // The checks do not stop at a failure, so one run reports every wrong row, named by its field
    // number.
    for (const Case& c : cases) {
        EXPECT_EQ(CTradePaneManager::IsTradeField(c.nField), c.bTrade) << c.nField;
        EXPECT_EQ(CTradePaneManager::GetFieldCommand(c.nField), c.nCommand) << c.nField;
    }
}

// Side and order type come from the command number alone or together with the market kind. 6729
// buys whatever the kind is, but its order type is 0 for kind 0 and 6 for kind 2. A kind outside
// the known ones gives 999, and the commands just outside the range, 6724 and 6731, give side 'N'.
TEST(TradePaneManagerFields, ACommandsSideAndOrderType)
{
    // The rows for 6727 and 6728 differ from those for 6729 and 6730 at kind 0 just in the order
    // type, 11 against 0. 6725 and 6726 give type 0 here even with kinds 1 and 2.
    struct Case {
        UINT nCmd;
        int nKind;
        char cSide;
        int nOrderType;
    } cases[] = {
        {6725, 1, 'B', 0}, {6726, 2, 'S', 0}, {6727, 0, 'B', 11}, {6728, 0, 'S', 11}, {6729, 0, 'B', 0},
        {6730, 1, 'S', 5}, {6729, 2, 'B', 6}, {6729, 3, 'B', 8}, {6729, 4, 'B', 100}, {6729, 5, 'B', 9},
        {6729, 6, 'B', 10}, {6729, 99, 'B', 999}, {6724, 0, 'N', 0}, {6731, 0, 'N', 0}, {0, 0, 'N', 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTradePaneManager::GetCommandSide(c.nCmd), c.cSide) << c.nCmd;
        EXPECT_EQ(CTradePaneManager::GetCommandOrderType(c.nCmd, c.nKind), c.nOrderType) << c.nCmd << " " << c.nKind;
    }
    // Each row holds the two arguments and the expected kind. The second argument matters for type
    // 6, which is kind 1 with 0 and kind 6 with 1. Type 3 has no market and gives 99, the kind for
    // which 6729 has order type 999 above.
    const int kinds[][3] = {{1, 0, 0}, {6, 0, 1}, {6, 1, 6}, {9, 0, 2}, {12, 0, 5}, {16, 0, 4}, {3, 0, 99}};
    for (const auto& k : kinds)
        EXPECT_EQ(CTradePaneManager::GetSymbolMarketKind(k[0], k[1]), k[2]) << k[0] << " " << k[1];
}

TEST(TradePaneContext, OffersOnlyTopAndBottom)
{
    CTradePaneContext context;
    CXTPDockingPaneTabbedContainer container;
    // Both casts are needed because the loop deduces one element type from the braces, and a bare
    // nullptr next to a container pointer would not compile. The null target checks that the
    // answer depends on the sticker's side and not on what lies under it.
    for (CXTPDockingPaneBase* pTarget : {static_cast<CXTPDockingPaneBase*>(nullptr), static_cast<CXTPDockingPaneBase*>(&container)}) {
        EXPECT_TRUE(context.IsAllowedTarget(xtpStickerTop, pTarget));
        EXPECT_TRUE(context.IsAllowedTarget(xtpStickerBottom, pTarget));
        EXPECT_FALSE(context.IsAllowedTarget(xtpStickerLeft, pTarget));
        EXPECT_FALSE(context.IsAllowedTarget(xtpStickerRight, pTarget));
        EXPECT_FALSE(context.IsAllowedTarget(xtpStickerCenter, pTarget));
    }
}

// The order pages come from the language pack's dialog templates.
class TradePaneManagerTest : public CLanguagePackDesktop {
protected:
    // A failed assertion here skips the test body, so the tests can use the frame without checking
    // it. The panes come last because the manager needs its frame before it can create any.
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_pFrame = new CMDIFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Trade", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        m_pFrame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(m_manager.InstallDockingPanes(m_pFrame));
        m_pOrders = Pane(TRADEPANE_FIRST_ID, TRADEPANE_KIND_BAR, "T1");
        m_pReport = Pane(TRADEPANE_REPORT_ID, TRADEPANE_KIND_REPORT, "");
    }
    // The bar state is saved while the panes' windows still exist, so this must come before the
    // frame is destroyed. The frame is made with new and not deleted here, because an MFC frame
    // window deletes itself once its window is gone.
    void TearDown() override
    {
        m_manager.SaveBarState();
        m_pFrame->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    // Creates a pane at the bottom, gives it its kind and service, and closes it again. A test
    // therefore starts with nothing showing and has to dock the pane itself before it looks at its
    // container or its visibility.
    CTradePane* Pane(int nID, int nKind, const char* pszTSID)
    {
        auto* pPane = DYNAMIC_DOWNCAST(CTradePane,
            m_manager.CreatePane(static_cast<UINT>(nID), CRect(0, 0, 230, 100), xtpPaneDockBottom));
        pPane->SetKind(nKind);
        pPane->SetTSID(pszTSID);
        m_manager.ClosePane(pPane);
        return pPane;
    }
    // Measures the container and not the pane, as the container is the window that gets docked.
    // Client coordinates of the frame put the rectangles of two panes on one scale.
    CRect Rect(CTradePane* pPane) const
    {
        CRect rect;
        pPane->GetTabbedContainer()->GetWindowRect(&rect);
        m_pFrame->ScreenToClient(&rect);
        return rect;
    }

    CMDIFrameWnd* m_pFrame = nullptr;
    CTradePaneManager m_manager;
    CTradePane* m_pOrders = nullptr;
    CTradePane* m_pReport = nullptr;
};

TEST_F(TradePaneManagerTest, OrderPaneStacksOnTheReportPane)
{
    // The ID -1 asks for the active order pane instead of a certain ID. The service lookup ignores
    // case, so "t1" finds the pane of "T1". Kind 0 counts panes of every kind, here the order pane
    // and the report pane.
    ASSERT_NE(m_pOrders, nullptr);
    EXPECT_EQ(m_manager.FindPaneByID(-1), m_pOrders);
    EXPECT_EQ(m_manager.FindPaneByTSID("t1"), m_pOrders);
    EXPECT_EQ(m_manager.GetActiveTSID(), "T1");
    EXPECT_EQ(m_manager.CountPanes(TRADEPANE_KIND_BAR), 1);
    EXPECT_EQ(m_manager.CountPanes(0), 2);
    EXPECT_FALSE(m_manager.IsPaneVisible(m_pReport));

    // With the report pane at the bottom, the order pane goes above it.
    m_manager.RedockPane(xtpPaneDockBottom, TRUE);
    // The second argument picks what moves: TRUE is the report pane, FALSE the order panes. The
    // order of the two calls matters, since the order pane is placed against a report pane that is
    // already docked.
    m_manager.RedockPane(xtpPaneDockBottom, FALSE);
    PumpUntilIdle();
    EXPECT_TRUE(m_manager.IsPaneVisible(m_pOrders));
    EXPECT_TRUE(m_manager.IsPaneVisible(m_pReport));
    // A rectangle's bottom edge is exclusive, so equal values mean that the panes touch without
    // overlapping.
    EXPECT_LE(Rect(m_pOrders).bottom, Rect(m_pReport).top);

    // An order direction other than top or bottom is taken as the bottom.
    m_manager.RedockPane(xtpPaneDockLeft, FALSE);
    EXPECT_EQ(m_manager.GetOrderBarDirection(), xtpPaneDockBottom);

    // Hidden through the trade message, the pane no longer shows.
    EXPECT_EQ(m_manager.HandleTradeMessage(-8, nullptr), 1);
    EXPECT_FALSE(m_manager.IsPaneVisible(m_pOrders));
    EXPECT_FALSE(m_pReport->ShowFloating(TRUE, FALSE));
}

TEST_F(TradePaneManagerTest, TheHelpButtonOpensTheSelectedServicesHomePage)
{
    // The service list has to be on disk before the proxy starts. The application paths are reset
    // after the folder is made, so that nothing found earlier is used in its place.
    const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
    std::filesystem::create_directories(strConfig);
    ZulResetAppPaths();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when ZKPInit runs. The first link has blanks around it on purpose: the address launched
    // below must come without them.
    std::ofstream(strConfig + "/TradeService.ini")
        << "[TradeService]\nCount=2\n[TS0]\nID=SIM1\nName=Broker one\nWebLink= https://broker.example/home \n"
           "[TS1]\nID=SIM2\nName=Broker two\nWebLink=file:///etc/passwd\n";
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    std::vector<std::vector<std::string>> launched;
    // Records the command line instead of starting a browser. The function holds a reference to a
    // local vector, so it has to be taken out again before the test returns.
    SetBrowserLauncher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return TRUE;
    });
    struct Case {
        const char* pszTSID;
        std::vector<std::vector<std::string>> launched;
    } cases[] = {
        {"SIM1", {{"xdg-open", "https://broker.example/home"}}},
        {"SIM2", {}}, // a configured link that is no web address opens nothing
        {"", {}},
    };
    // Every case gets a pane ID of its own, from the one after the fixture's order pane, because
    // the panes of earlier cases stay in the manager.
    int nID = TRADEPANE_FIRST_ID + 1;
    for (const Case& c : cases) {
        launched.clear();
        CTradePane* pPane = Pane(nID++, TRADEPANE_KIND_BAR, c.pszTSID);
        // The pane was left closed, so it is docked and the messages are pumped before its
        // container is asked for.
        m_manager.DockTradePane(pPane, xtpPaneDockBottom);
        PumpUntilIdle();
        auto* pContainer = dynamic_cast<CTradePaneTabbedContainer*>(pPane->GetTabbedContainer());
        ASSERT_NE(pContainer, nullptr) << c.pszTSID;
        CXTPDockingPaneCaptionButton* pButton = pContainer->FindCaptionButton(ID_TRADEPANE_HELP);
        ASSERT_NE(pButton, nullptr);
        EXPECT_TRUE(pContainer->IsCaptionButtonVisible(pButton)) << "shown while docked";
        // Calls the container's click handler directly, so the result does not depend on where the
        // button is drawn.
        pContainer->OnCaptionButtonClick(pButton);
        EXPECT_EQ(launched, c.launched) << c.pszTSID;
    }
    SetBrowserLauncher(nullptr);
    ZKPFini();
}

TEST_F(TradePaneManagerTest, PaneMenuListsTheOrderPanesAndGivesTheChosenId)
{
    CTradePane* pWeb = Pane(TRADEPANE_FIRST_ID + 1, TRADEPANE_KIND_WEB, "T2");
    // The rows choose the second pane, the first pane, and nothing, which comes back as 0. A null
    // status and an empty one must both leave the heading empty.
    struct Case {
        const char* pszStatus;
        int nChoice;
    } cases[] = {{"Trade services", TRADEPANE_FIRST_ID + 1}, {nullptr, TRADEPANE_FIRST_ID}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nChoice);
        std::vector<int> ids;
        std::vector<DWORD_PTR> tags;
        CString strHead;
        UINT nFlags = 0;
        // The menu is modal, so TrackPaneMenu does not return until something answers it. This
        // function plays the user: it reads the innermost popup while it is open, then sets the
        // choice and returns true. Without a popup it returns false and leaves the request
        // unanswered.
        ZulSetModalResponder([&](const CModalRequest&, INT_PTR* pResult) {
            auto* pPopup = static_cast<CXTPPopupBar*>(CXTPCommandBarsTracker::Get()->Innermost());
            if (pPopup == nullptr)
                return false;
            nFlags = pPopup->GetTrackFlags();
            for (int i = 0; i < pPopup->GetControls()->GetCount(); ++i) {
                CXTPControl* pControl = pPopup->GetControls()->GetAt(i);
                // The heading is the entry with ID 0. The others carry the pane's ID, which is
                // what the menu returns, and a pointer to the pane as their tag.
                if (pControl->GetID() == 0) {
                    strHead = pControl->GetCaption();
                    continue;
                }
                ids.push_back(pControl->GetID());
                tags.push_back(pControl->GetTag());
            }
            *pResult = c.nChoice;
            return true;
        });
        EXPECT_EQ(m_manager.TrackPaneMenu(300, 400, c.pszStatus), c.nChoice);
        // The responder refers to variables of this pass, so it is removed before they go out of
        // scope.
        ZulSetModalResponder(nullptr);
        // The report pane is no order pane; the popup opens upwards from the point.
        EXPECT_EQ(ids, (std::vector<int>{TRADEPANE_FIRST_ID, TRADEPANE_FIRST_ID + 1}));
        EXPECT_EQ(tags, (std::vector<DWORD_PTR>{reinterpret_cast<DWORD_PTR>(m_pOrders), reinterpret_cast<DWORD_PTR>(pWeb)}));
        EXPECT_EQ(strHead, c.pszStatus != nullptr ? c.pszStatus : "");
        EXPECT_EQ(nFlags, static_cast<UINT>(TPM_RETURNCMD | TPM_BOTTOMALIGN));
    }
}

TEST_F(TradePaneManagerTest, TheServicesStatesAndOrdersReachItsPanesPage)
{
    // The page is asked for before the pane has any window, so the states below reach a page that
    // has no window yet.
    CTradeBarCtxBase* pPage = m_pOrders->GetTradeBar()->GetActiveTradeDlg();
    EXPECT_EQ(pPage->GetTSID(), "T1");
    // The rows build on each other, as the page keeps its login from one to the next. State 2 logs
    // in and 0 logs out, while 1 and 3 leave the login as it is. An unknown or empty service
    // returns FALSE and also changes nothing, which is why its rows still expect a login.
    struct Case {
        const char* pszTSID;
        int nState;
        BOOL bResult;
        BOOL bLoggedIn;
    } cases[] = {{"t1", 2, TRUE, TRUE}, {"T1", 1, TRUE, TRUE}, {"T1", 3, TRUE, TRUE}, {"T9", 0, FALSE, TRUE},
        {"", 0, FALSE, TRUE}, {"T1", 0, TRUE, FALSE}};
    // The count is compared with the previous row's and not with a fixed number, so it does not
    // matter how often the page synced before. Over the six rows it goes up twice, at the first
    // and at the last.
    int nSyncs = pPage->GetSyncCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszTSID) + " " + std::to_string(c.nState));
        EXPECT_EQ(m_manager.OnTradeServiceState(c.pszTSID, c.nState, 1), c.bResult);
        EXPECT_EQ(pPage->IsLoggedIn(), c.bLoggedIn);
        // A login or logout reads the service's accounts into the bar anew.
        const bool bChanged = c.bResult && (c.nState == 0 || c.nState == 2);
        EXPECT_EQ(pPage->GetSyncCount(), nSyncs + (bChanged ? 1 : 0));
        nSyncs = pPage->GetSyncCount();
    }
    EXPECT_TRUE(m_pOrders->CreateContent(m_pFrame, FALSE));
    EXPECT_TRUE(m_pOrders->IsValid());
    EXPECT_FALSE(m_pReport->CreateContent(m_pFrame, FALSE)) << "the report pane holds its dialog instead";

    auto* pOrder = new COrder;
    pOrder->SetSymbol("2330.TW");
    pOrder->SetOrderType(0);
    EXPECT_EQ(m_manager.PlaceOrder(7125, pOrder, 0), 1);
    // The symbol is read from the order the page holds, which shows that PlaceOrder got as far as
    // the page and did not just return 1.
    ASSERT_NE(pPage->GetLoadedOrder(), nullptr);
    EXPECT_EQ(pPage->GetLoadedOrder()->GetSymbol(), "2330.TW");
    EXPECT_TRUE(m_manager.IsPaneVisible(m_pOrders)) << "the pane shows for the order";
}

TEST_F(TradePaneManagerTest, TheOrderPaneHoldsItsServicesOrderBarAtTheBarsSize)
{
    ASSERT_TRUE(m_pOrders->CreateContent(m_pFrame, FALSE));
    CTradeBar* pBar = m_pOrders->GetTradeBar();
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr);
    auto* pStock = dynamic_cast<CTradeBarStock*>(pBar->GetActiveTradeDlg());
    ASSERT_NE(pStock, nullptr);
    EXPECT_NE(pStock->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pStock->GetTSID(), "T1");
    EXPECT_EQ(pBar->GetBarMode(), 2);
    EXPECT_FALSE(pBar->IsQuoteEnabled());
    EXPECT_EQ(pBar->GetOwner(), m_pFrame);
    // The bar allows a range of widths but a single height, its own. The pane passes both sizes on
    // as its track sizes, so docking can stretch the bar sideways but not upwards.
    CSize szMin;
    CSize szMax;
    pBar->GetMinMaxSize(szMin, szMax);
    EXPECT_GT(szMin.cy, 0);
    EXPECT_EQ(szMin.cy, pBar->GetBarHeight());
    EXPECT_EQ(szMax.cy, szMin.cy) << "the pane keeps the bar's height";
    EXPECT_GT(szMax.cx, szMin.cx);
    EXPECT_EQ(m_pOrders->GetMinTrackSize(), szMin);
    EXPECT_EQ(m_pOrders->GetMaxTrackSize(), szMax);

    // The window handle is compared across a second call with the other flag. CreateContent must
    // return TRUE again without replacing the bar, or pointers and handles taken earlier would go
    // stale.
    const HWND hBar = pBar->GetSafeHwnd();
    EXPECT_TRUE(m_pOrders->CreateContent(m_pFrame, TRUE));
    EXPECT_EQ(pBar->GetSafeHwnd(), hBar) << "the bar is made once";

    // IsWindowVisible also needs every parent to be visible, so the pane has to be docked and laid
    // out before the bar and its page can pass.
    m_manager.RedockPane(xtpPaneDockBottom, FALSE);
    PumpUntilIdle();
    EXPECT_TRUE(pBar->IsWindowVisible());
    EXPECT_TRUE(pStock->IsWindowVisible());

    // Only an order pane's bar goes back to the kind it started at.
    ASSERT_TRUE(pBar->ChangeTrade(MUT_TRADE_TYPE_FUTOPT));
    m_pOrders->ResetTradeBar(TRADEPANE_KIND_WEB);
    EXPECT_EQ(pBar->GetTradeType(), MUT_TRADE_TYPE_FUTOPT);
    m_pOrders->ResetTradeBar(TRADEPANE_KIND_BAR);
    EXPECT_EQ(pBar->GetTradeType(), 0);
    EXPECT_EQ(pBar->GetTSID(), "T1");

    // A web trade pane keeps its own least size and makes no bar.
    CTradePane* pWeb = Pane(TRADEPANE_FIRST_ID + 1, TRADEPANE_KIND_WEB, "T2");
    ASSERT_TRUE(pWeb->CreateContent(m_pFrame, TRUE));
    EXPECT_EQ(pWeb->GetMinTrackSize(), CSize(100, 55));
    EXPECT_EQ(pWeb->GetTradeBar()->GetSafeHwnd(), nullptr);
}

// A symbol trades where the active service lists its market: the text after
// its first '.', matched whole.
TEST_F(TradePaneManagerTest, ASymbolTradesOnlyInAMarketTheServiceLists)
{
    EXPECT_FALSE(m_manager.IsMarketSupported("2330.TW")) << "a service the proxy does not list";
    ASSERT_TRUE(ListMarketService("T1"));
    // The market is cut at the first '.', so "A.B.TW" asks for "B.TW" and fails, while ".TW" asks
    // for "TW" and passes with no code in front. The comparison is exact, so "2330.tw" and
    // "2330.TWO" fail too.
    const struct {
        const char* pszSymbol;
        BOOL bSupported;
    } cases[] = {{"2330.TW", TRUE}, {"TX202701.TF", TRUE}, {"2330", FALSE}, {"2330.TWO", FALSE}, {"2330.tw", FALSE},
        {"0050.US", FALSE}, {"A.B.TW", FALSE}, {".TW", TRUE}, {"", FALSE}};
    for (const auto& c : cases) {
        EXPECT_EQ(m_manager.IsMarketSupported(c.pszSymbol), c.bSupported) << c.pszSymbol;
        // Preparing an order applies the same market test, so both calls must agree on every row.
        EXPECT_EQ(m_manager.PrepareSymbolOrder(1, 0, c.pszSymbol, 10.0), c.bSupported) << c.pszSymbol;
    }
    // ".TW" is the last symbol that was accepted. The empty symbol after it was refused, and a
    // refused symbol leaves the prepared one in place.
    EXPECT_EQ(m_manager.GetPreparedSymbol(), ".TW");
    // The pane's service is read at the time of the call, so changing it here takes effect at
    // once.
    m_pOrders->SetTSID("T2");
    EXPECT_FALSE(m_manager.IsMarketSupported("2330.TW")) << "another service's markets";
    ZKPFini();
}

// A stored side other than the top docks the order panes at the bottom.
TEST_F(TradePaneManagerTest, OrderPanesDockOnlyAtTheTopOrTheBottom)
{
    // 2 is the top and 3 the bottom. Every other value, including -1 and 7 from outside the range,
    // reads back as 3. The first pair names the type that the braces after it are converted to.
    for (const auto& [nStored, nUsed] : {std::pair {0, 3}, {1, 3}, {2, 2}, {3, 3}, {-1, 3}, {7, 3}}) {
        m_manager.SetOrderBarDirection(nStored);
        EXPECT_EQ(m_manager.GetOrderBarDirection(), nUsed) << nStored;
    }
}

// The pane of a bar is found by the bar's window; a web pane takes an
// order as parameters of its address.
TEST_F(TradePaneManagerTest, ABarsPaneAndAWebPanesOrderAddress)
{
    // The lookup goes by window, so the bar must have been created first. A bar without a window
    // must not match a pane whose bar has none either.
    ASSERT_TRUE(m_pOrders->CreateContent(m_pFrame, TRUE));
    EXPECT_EQ(m_manager.FindPaneByTradeBar(m_pOrders->GetTradeBar()), m_pOrders);
    CTradeBar other;
    EXPECT_EQ(m_manager.FindPaneByTradeBar(&other), nullptr) << "a bar without a window";
    EXPECT_EQ(m_manager.FindPaneByTradeBar(nullptr), nullptr);
    EXPECT_EQ(m_manager.HandleTradeMessage(-4, m_pOrders->GetTradeBar()), 1);

    COrder order;
    order.SetSymbol("2330.TW");
    order.SetSide('S');
    order.SetPrice(550.5);
    order.SetQuantity(2);
    // The address has no query yet, so the parameters start with '?'. The second address below
    // already has one, so they go on with '&'.
    EXPECT_EQ(CTradePane::WebTradeAddress("https://w.example/t", order),
        "https://w.example/t?symbol=2330.TW&side=S&price=550.5&qty=2&type=0");
    order.SetSymbol("A&B");
    // An order without a price gives an empty parameter, not the number that marks it. The '&' in
    // the symbol is written as %26, as it would otherwise end the symbol there and start another
    // parameter.
    order.SetPrice(MUT_NO_PRICE);
    EXPECT_EQ(CTradePane::WebTradeAddress("https://w.example/t?u=1", order),
        "https://w.example/t?u=1&symbol=A%26B&side=S&price=&qty=2&type=0");
}

TEST_F(TradePaneManagerTest, APendingSpreadKeepsItsTwoLegs)
{
    ASSERT_TRUE(ListMarketService("T1"));
    // The second leg borrows what it lacks from the first: "FITX202701/202702.TF" gives FITX,
    // 202702 and .TF for leg two. The last three rows have no month before the slash, letters
    // after it, or nothing after it. They are not split, and the whole symbol becomes leg one.
    struct Case {
        const char* pszSymbol;
        const char* pszLeg1;
        const char* pszLeg2;
    } cases[] = {
        {"FITX202701/202702.TF", "FITX202701.TF", "FITX202702.TF"},
        {"2330.TW", "2330.TW", ""},
        {"FITX/202702.TF", "FITX/202702.TF", ""},
        {"FITX202701/MX202702.TF", "FITX202701/MX202702.TF", ""},
        {"FITX202701/.TF", "FITX202701/.TF", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszSymbol);
        ASSERT_TRUE(m_manager.PrepareSymbolOrder(6, 0, c.pszSymbol, 0));
        // The strings are new in each pass, so an empty second leg cannot be hidden by the one
        // before.
        CString strLeg1, strLeg2;
        m_manager.GetPendingSymbols(strLeg1, strLeg2);
        EXPECT_EQ(strLeg1, c.pszLeg1);
        EXPECT_EQ(strLeg2, c.pszLeg2);
        EXPECT_EQ(m_manager.GetPendingProduct(), c.pszSymbol);
    }
    ZKPFini();
}

} // namespace

// The pending quote's order: its side and order type follow the command and
// the symbol's market, a quote without a price orders at the market, and a
// symbol no market trades gives none.
TEST_F(TradePaneManagerTest, TheSymbolsOrderFollowsTheCommandAndItsMarket)
{
    // Without the listed markets PrepareSymbolOrder would refuse every symbol, and no row would
    // reach BuildSymbolOrder.
    ASSERT_TRUE(ListMarketService("T1"));
    // Condition 1 turns 6730 on a stock into order type 11. The price 999999999.0 stands for no
    // price and gives price type 4 with price 0. Type 6 has market kind 1, so the same 6730 gives
    // order type 5. The last symbol passes as prepared, since its market is listed, but its type 3
    // has no market kind and no order is built.
    struct Case {
        int nSymbolType;
        const char* pszSymbol;
        double dPrice;
        UINT nCmd;
        int nCondition;
        BOOL bBuilt;
        char cSide;
        int nOrderType;
        int nPriceType;
    } const cases[] = {
        {1, "2330.TW", 550.5, 6729, 0, TRUE, 'B', 0, 0},
        {1, "2330.TW", 550.5, 6730, 1, TRUE, 'S', 11, 0},
        {1, "2330.TW", 999999999.0, 6727, 0, TRUE, 'B', 0, 4},
        {6, "TX202701.TF", 23000, 6730, 0, TRUE, 'S', 5, 0},
        {3, "TSE.TW", 20000, 6729, 0, FALSE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszSymbol) + " " + std::to_string(c.nCmd));
        ASSERT_TRUE(m_manager.PrepareSymbolOrder(c.nSymbolType, 0, c.pszSymbol, c.dPrice));
        COrder order;
        ASSERT_EQ(m_manager.BuildSymbolOrder(c.nCmd, &order, c.nCondition), c.bBuilt);
        // With no order built there are no fields to compare.
        if (!c.bBuilt)
            continue;
        EXPECT_EQ(order.GetSymbol(), c.pszSymbol);
        EXPECT_EQ(order.GetSide(), c.cSide);
        EXPECT_EQ(order.GetOrderType(), c.nOrderType);
        EXPECT_EQ(order.GetPriceType(), c.nPriceType);
        EXPECT_DOUBLE_EQ(order.GetPrice(), c.nPriceType == 4 ? 0.0 : c.dPrice);
        EXPECT_EQ(order.GetQuantity(), 0);
    }
    EXPECT_FALSE(m_manager.BuildSymbolOrder(6729, nullptr, 0));
    ZKPFini();
}

// Docked, the close button hides the selected pane and there is no
// auto-hide button. Floating, the window has no sizing border, its help
// button opens the service's home page and its close button hides the
// window and shows it again, expanded.
TEST_F(TradePaneManagerTest, TheFloatingWindowsButtonsOpenTheHomePageAndHideOrShowIt)
{
    const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
    std::filesystem::create_directories(strConfig);
    ZulResetAppPaths();
    std::ofstream(strConfig + "/TradeService.ini")
        << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\nWebLink=https://broker.example/home\n";
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    std::vector<std::vector<std::string>> launched;
    SetBrowserLauncher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return TRUE;
    });
    CTradePane* pPane = Pane(TRADEPANE_FIRST_ID + 1, TRADEPANE_KIND_BAR, "SIM1");
    m_manager.DockTradePane(pPane, xtpPaneDockBottom);
    PumpUntilIdle();
    auto* pDocked = dynamic_cast<CTradePaneTabbedContainer*>(pPane->GetTabbedContainer());
    ASSERT_NE(pDocked, nullptr);
    // The button is added by hand so that its visibility can be asked at all; it has to stay
    // hidden even when the container holds one.
    CXTPDockingPaneCaptionButton* pAutoHide = pDocked->AddCaptionButton(XTP_IDS_DOCKINGPANE_AUTOHIDE);
    EXPECT_FALSE(pDocked->IsCaptionButtonVisible(pAutoHide));
    CXTPDockingPaneCaptionButton* pDockedClose = pDocked->FindCaptionButton(XTP_IDS_DOCKINGPANE_CLOSE);
    ASSERT_NE(pDockedClose, nullptr);
    EXPECT_TRUE(pDocked->IsCaptionButtonVisible(pDockedClose));

    // Floating puts the pane in a window of its own. The buttons are looked up again from that
    // window's top container, since the same IDs behave differently there.
    auto* pMini = dynamic_cast<CTradePaneMiniWnd*>(m_manager.FloatPane(pDocked, CRect(100, 100, 400, 260)));
    ASSERT_NE(pMini, nullptr);
    PumpUntilIdle();
    EXPECT_EQ(pMini->GetStyle() & WS_THICKFRAME, 0u);
    ASSERT_TRUE(pMini->IsWindowVisible());
    CXTPDockingPaneTabbedContainer* pTop = pMini->GetTopContainer();
    CXTPDockingPaneCaptionButton* pHelp = pTop->FindCaptionButton(ID_TRADEPANE_HELP);
    CXTPDockingPaneCaptionButton* pClose = pTop->FindCaptionButton(XTP_IDS_DOCKINGPANE_CLOSE);
    ASSERT_TRUE(pHelp != nullptr && pClose != nullptr);
    EXPECT_TRUE(pTop->IsCaptionButtonVisible(pHelp));
    EXPECT_TRUE(pTop->IsCaptionButtonVisible(pClose));
    pTop->OnCaptionButtonClick(pHelp);
    EXPECT_EQ(launched, (std::vector<std::vector<std::string>> {{"xdg-open", "https://broker.example/home"}}));

    // The full size is taken before the window is hidden and collapsed, to compare with what the
    // last click brings back.
    CRect rcFull;
    pMini->GetWindowRect(&rcFull);
    pTop->OnCaptionButtonClick(pClose);
    EXPECT_FALSE(pMini->IsWindowVisible());
    EXPECT_FALSE(pPane->IsClosed());
    // The window is collapsed while hidden, so the second click on the same button has two things
    // to undo: it must show the window and expand it.
    pMini->Collapse();
    pTop->OnCaptionButtonClick(pClose);
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_FALSE(pMini->IsCollapsed());
    CRect rcShown;
    pMini->GetWindowRect(&rcShown);
    EXPECT_EQ(rcShown, rcFull);
    SetBrowserLauncher(nullptr);
    ZKPFini();
}
