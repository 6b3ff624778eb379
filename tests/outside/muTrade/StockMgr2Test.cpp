/*
 * Checks that the stock manager's window passes trade-side notifications on to the windows
 * registered with it, and that the deal manager copes with having no service to trade through. The
 * first test creates the manager, initialises it, registers windows and sends messages to its
 * handle, while spies on the receiving windows record what arrives. The second writes an empty
 * service list before ZKPInit, then asks the deal manager for states and texts that have to come
 * back empty.
 */
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <filesystem>
#include <fstream>

namespace {

HWND MakeWindow()
{
    HWND hwnd = zultest::CreatePlainWindow(WS_OVERLAPPED);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
}

class StockMgr2Test : public CHeadlessDesktop {};

TEST_F(StockMgr2Test, FansOutToLiveRegisteredWindowsInOrder)
{
    CStockMgr2 mgr;
    // Init fails until Create has made the window, and after that still refuses an empty
    // application ID.
    EXPECT_FALSE(mgr.Init("ZUL", "", "", 1, NULL));
    ASSERT_TRUE(mgr.Create(NULL, 1));
    EXPECT_FALSE(mgr.Init("", "", "", 1, NULL));
    ASSERT_TRUE(mgr.Init("ZUL", "", "", 1, NULL));
    EXPECT_EQ(mgr.GetAppID(), "ZUL");
    HWND first = MakeWindow();
    HWND second = MakeWindow();
    HWND gone = MakeWindow();
    CMessageSpy firstSpy(first);
    CMessageSpy secondSpy(second);
    mgr.AddNotifyWnd(first);
    mgr.AddNotifyWnd(gone);
    mgr.AddNotifyWnd(second);
    // Registering first again must not double its messages; the spies below expect one of each.
    mgr.AddNotifyWnd(first);
    // Destroyed while still registered, so the fan-out has to pass over a dead handle and still
    // reach second.
    DestroyWindow(gone);

    int record = 42;
    for (UINT message : { MUT_WM_QUOTE_NOTIFY, MUT_WM_LOGIN_NOTIFY, MUT_WM_MESSAGE_NOTIFY, MUT_WM_TRADE_NOTIFY })
        SendMessage(mgr.GetSafeHwnd(), message, 5, reinterpret_cast<LPARAM>(&record));
    // WM_USER is not among the four forwarded messages, so neither spy may see it.
    SendMessage(mgr.GetSafeHwnd(), WM_USER, 5, 0);

    for (CMessageSpy* spy : { &firstSpy, &secondSpy }) {
        EXPECT_EQ(spy->Only({ MUT_WM_QUOTE_NOTIFY, MUT_WM_LOGIN_NOTIFY, MUT_WM_MESSAGE_NOTIFY, MUT_WM_TRADE_NOTIFY,
                      WM_USER }),
            (std::vector<UINT> { MUT_WM_QUOTE_NOTIFY, MUT_WM_LOGIN_NOTIFY, MUT_WM_MESSAGE_NOTIFY,
                MUT_WM_TRADE_NOTIFY }));
        EXPECT_EQ(spy->Messages().back().lParam, reinterpret_cast<LPARAM>(&record));
    }

    // One removal is enough although first was added twice: its count stays at 1 while second goes
    // to 2.
    mgr.RemoveNotifyWnd(first);
    SendMessage(mgr.GetSafeHwnd(), MUT_WM_QUOTE_NOTIFY, 1, 0);
    EXPECT_EQ(firstSpy.Count(MUT_WM_QUOTE_NOTIFY), 1);
    EXPECT_EQ(secondSpy.Count(MUT_WM_QUOTE_NOTIFY), 2);

    mgr.Fini();
    EXPECT_EQ(mgr.GetSafeHwnd(), nullptr);
    DestroyWindow(first);
    DestroyWindow(second);
}

TEST_F(StockMgr2Test, TradeManagerWithoutServicesHasNothingToTrade)
{
    // An empty list of the user's offers no service, not even the install's.
    std::filesystem::create_directories(ZulWritableRoot() + "/Config");
    // The unnamed stream creates the empty file and closes it at the end of the statement, before
    // ZKPInit runs.
    std::ofstream(ZulWritableRoot() + "/Config/TradeService.ini");
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    CDealMgr mgr;
    EXPECT_FALSE(mgr.SetActService(0));
    EXPECT_TRUE(mgr.GetActServiceTSID().IsEmpty());
    EXPECT_EQ(mgr.TradeConnState(0), 0);
    mgr.SetConnState(2, "KOR");
    EXPECT_EQ(mgr.TradeConnState(0), 0);
    EXPECT_FALSE(mgr.UpdateAccount("KOR"));
    CString strText = "old";
    EXPECT_FALSE(mgr.GetHtmlTextMessage("KOR", 10001, strText));
    EXPECT_TRUE(strText.IsEmpty());
    ZKPFini();
}

}
