/*
 * Checks what the quote hub does for the rest of the program when it runs as a child window of the
 * application's frame manager. Messages go to the hub with SendMessage, so its work is done when
 * Notify returns, and a test then reads the effect elsewhere: the trade proxy's server time, the
 * symbol alert data or the report notifier.
 */
#include "base/AppPaths.h"
#include "quotedata/StockMgr.h"

#include "frame/FrameMgr.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/app/TestApp.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// The hub as the program runs it: a child of the application's frame manager.
class StockMgrFrameTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The user's folders under the test's program folder, not the root.
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        m_app = zultest::MakeLoadedApp();
        // The hub is put into the global before the frame manager starts, because that start gives
        // it its window; the two checks after it confirm the window and its parent.
        g_pStockMgr = new CStockMgr;
        ASSERT_TRUE(zultest::InitAppFrameMgr(0));
        ASSERT_NE(g_pStockMgr->GetSafeHwnd(), nullptr);
        ASSERT_EQ(g_pStockMgr->GetParent(), GetFrameMgr());
    }
    void TearDown() override
    {
        if (CFrameMgr* pMgr = GetFrameMgr())
            pMgr->DestroyWindow();
        MSG msg;
        // Takes out any WM_QUIT left after the frame window is destroyed. It stays pending for the
        // thread and would end the next message loop early.
        while (::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    LRESULT Notify(UINT message, int nKind, const void* pRecord)
    {
        return g_pStockMgr->SendMessage(message, nKind, reinterpret_cast<LPARAM>(pRecord));
    }

    std::unique_ptr<CWinApp> m_app;
};

TEST_F(StockMgrFrameTest, TheServerTimeKindHandsOnTheFrameManagersClockOnceItRuns)
{
    ASSERT_TRUE(ZNSimConnect(7, 1704157200000LL));
    ZNSetServerTime(20240614, 101500);
    // Writes 1 and 1 as a mark, so the first check can tell an untouched time from one handed on.
    ZKSetServerTime(1, 1);
    long nDate = 0;
    long nTime = 0;

    Notify(WM_ZUL_QUOTEDATA, 38, NULL);
    ASSERT_TRUE(ZKSimGetServerTime(&nDate, &nTime));
    EXPECT_EQ(nDate, 1) << "no clock, no time";

    ASSERT_TRUE(GetFrameMgr()->StartServerClock());
    // The message carries no record: the same call that changed nothing before now passes on
    // 20240614 and 101500, because the frame manager's clock runs.
    Notify(WM_ZUL_QUOTEDATA, 38, NULL);
    ASSERT_TRUE(ZKSimGetServerTime(&nDate, &nTime));
    EXPECT_EQ(nDate, 20240614);
    EXPECT_EQ(nTime, 101500);
    GetFrameMgr()->StopServerClock();
    ZNFini();
}

TEST_F(StockMgrFrameTest, ExchangeMessagesTellTheAlertDataTheirExchange)
{
    FinitKWSymbolAlertData();
    // The top bit is set on purpose: taken as a signed short the value would be negative, -32477,
    // and would not compare equal to 0x8123.
    const unsigned short nExchange = 0x8123;
    // Sent once while there is no alert data; the hub has to get through it without a receiver.
    Notify(WM_ZUL_QUOTEDATA, 49, &nExchange);

    CMuAlertMgr alertMgr {TRUE};
    ASSERT_TRUE(InitKWSymbolAlertData(&alertMgr));
    Notify(WM_ZUL_QUOTEDATA, 49, &nExchange);
    EXPECT_EQ(GetIKWSymbolAlertData()->GetNotifyExchange(), 0x8123);
    FinitKWSymbolAlertData();
}

TEST_F(StockMgrFrameTest, ALoginSetsUpTheFrameManagersSymbolAlerts)
{
    // The alert data is global, so it is ended first; otherwise one left from before would satisfy
    // the check below.
    FinitKWSymbolAlertData();
    int record[4] = {0};
    Notify(WM_ZUL_LOGINNOTIFY, 0, record);
    EXPECT_NE(GetIKWSymbolAlertData(), nullptr);
    FinitKWSymbolAlertData();
}

TEST_F(StockMgrFrameTest, ATradeLoginGivesTheReportNotifierTheActiveService)
{
    std::filesystem::create_directories(ZulWritableRoot() + "/Config");
    // The file lists a single service, KOR, so index 0 given to SetActService below means that
    // one.
    std::ofstream(ZulWritableRoot() + "/Config/TradeService.ini")
        << "[TradeService]\nCount=1\n[TS0]\nID=KOR\nName=Sim broker\nInitData=KOR.xml\n";
    HWND hWnd = zultest::CreatePlainWindow();
    ASSERT_TRUE(ZKPInit(hWnd, "ZKProxy2", 1));
    ASSERT_TRUE(DealMgr()->SetActService(0));
    BYTE record[64] = {};
    // The record starts with the service ID. Three bytes copied into a zeroed buffer leave it
    // terminated.
    memcpy(record, "KOR", 3);
    record[32] = 1;
    EXPECT_EQ(Notify(WM_ZUL_LOGINNOTIFY, 8, record), 1);
    EXPECT_EQ(GetFrameMgr()->GetActReportNotifier()->GetActiveService(), "KOR");
    ZKPFini();
    ::DestroyWindow(hWnd);
}

} // namespace
