// The holding views' desktop: the TW language pack, a host window, and the
// brokerage test service with the simulated market behind the trade side.
#pragma once

#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/muTradeConstants.h"
#include "platform/core/PtrArray.h"
#include "platform/test/desktop/PlainWindow.h"
#include "servers/ServerModules.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/outside/muTrade/BoardLotOrder.h"
#include "tests/trade/editions/ShippedTradeLayout.h"
#include "tests/quotedata/StockMgrOverMarket.h"
#include "servers/MgrZK2.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/ViewTitleReport.h"
#include "trade/workspace/MutView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Holdings given by the test, a NULL record where one could not be read.
class CGivenHoldings : public CTSRefCounted<ITSResultHolding> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const ZKP_HOLDING* GetRecord(int nIndex) override
    {
        return m_valid[nIndex] ? &m_records[nIndex] : nullptr;
    }
    void Add(const char* pszSymbol, int nIndex, int nShares)
    {
        ZKP_HOLDING record {};
        ZKPPutText(record.data, ZKP_HOLDING_SYMBOL_OFFSET, ZKP_HOLDING_SYMBOL_SIZE, pszSymbol);
        if (nIndex >= 0)
            ZKPPutInt(record.data, ZKP_HOLDING_QTY_OFFSET + 4 * nIndex, nShares);
        m_records.push_back(record);
        m_valid.push_back(true);
    }
    // One more count of record nRecord.
    void Set(int nRecord, int nIndex, int nShares)
    {
        ZKPPutInt(m_records[nRecord].data, ZKP_HOLDING_QTY_OFFSET + 4 * nIndex, nShares);
    }
    void AddUnread()
    {
        m_records.push_back(ZKP_HOLDING {});
        m_valid.push_back(false);
    }

private:
    std::vector<ZKP_HOLDING> m_records;
    std::vector<bool> m_valid;
};

class CHoldingViewTest : public CStockMgrOverMarketTest {
protected:
    static constexpr const char* kAccount = "9801234";

    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        m_hHost = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1200, 500);
        ASSERT_NE(m_hHost, nullptr);
        ASSERT_TRUE(m_session.Start(m_hHost, ServiceValues()));
        CBrokerSimTradeSession::RecordBoxes();
        m_host.Attach(m_hHost);
    }
    void TearDown() override
    {
        DealMgr()->SetConnState(0, DealMgr()->GetActServiceTSID());
        CloseTradeFrame();
        m_host.Detach();
        DestroyWindow(m_hHost);
        ReleaseSharedReportManagers();
        m_session.Stop();
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CStockMgrOverMarketTest::TearDown();
    }

    // The lines the test service's entry of the service list adds.
    virtual std::string ServiceValues() const { return std::string(); }
    // The account logged in and the service connected, as the trade login leaves them.
    void LogIn()
    {
        ASSERT_EQ(m_session.Login(kAccount, "pw1234"), ZKP_LOGIN_OK);
        DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
    }
    // A board lot of 2330 bought at the market's price: in session it fills.
    void BuyAtMarket()
    {
        COrder order = BoardLotBuyOf2330(kAccount);
        CPtrArray orders;
        orders.Add(&order);
        int nCount = -1;
        ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();
    }
    // A main window whose active trade pane is the test service's, so that
    // its trade views read that pane's layout; closed at the end.
    CMainFrame* OpenTradeFrame(LPCTSTR pszRegistryKey)
    {
        m_pApp = zultest::MakeApp();
        zultest::InstallAppWindowCalls();
        m_pApp->SetRegistryKey(pszRegistryKey);
        GetSysParam()->SetUseLastPage(FALSE);
        GetMgrZK()->AddService(new CTradeSvcMuc2(DealMgr()->GetActServiceTSID(), "Broker"));
        m_pFrame = new CMainFrame;
        if (!m_pFrame->CreateMain(0, NULL))
            return nullptr;
        m_hFrame = m_pFrame->GetSafeHwnd();
        return m_pFrame;
    }
    // The trade workspace of that main window with the shipped layout's
    // securities group, over the window's own bars; null when it cannot be made.
    CMutView* OpenShippedTradeView(LPCTSTR pszRegistryKey)
    {
        CMainFrame* pFrame = OpenTradeFrame(pszRegistryKey);
        if (pFrame == nullptr || !LoadShippedTradeLayout(pFrame))
            return nullptr;
        auto* pTradeView = new CMutView;
        if (!pTradeView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 500), pFrame, 0x4000))
            return nullptr;
        ::SetWindowPos(pTradeView->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        if (!pTradeView->SetGroupDoc(0)) {
            pTradeView->DestroyWindow();
            return nullptr;
        }
        return pTradeView;
    }
    void CloseTradeFrame()
    {
        if (m_pApp == nullptr)
            return;
        if (m_hFrame != NULL && ::IsWindow(m_hFrame))
            ::DestroyWindow(m_hFrame);
        PumpUntilIdle();
        GetMgrZK()->TermPre();
        m_pFrame = nullptr;
        m_hFrame = NULL;
        m_pApp.reset();
    }
    // The view made and set up as its trade view tab shows it.
    template <class TView>
    TView* CreateView()
    {
        auto* pView = new TView;
        EXPECT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 500), &m_host, 0xE900));
        pView->SetTradeType(0);
        pView->SendMessage(WM_INITIALUPDATE);
        pView->ShowWindow(SW_SHOW);
        return pView;
    }
    // Pumps until the grid holds nRows rows, for at most ten seconds.
    bool WaitForRows(CViewTitleReport* pView, int nRows) { return WaitForRows(pView->GetReport(), nRows); }
    bool WaitForRows(CXTPReportControl* pReport, int nRows)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pReport->GetRecords()->GetCount() < nRows && std::chrono::steady_clock::now() < deadline) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return pReport->GetRecords()->GetCount() == nRows;
    }

    HMODULE m_hPack = nullptr;
    HWND m_hHost = nullptr;
    std::unique_ptr<CWinApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
    HWND m_hFrame = NULL;
    CWnd m_host;
    CBrokerSimTradeSession m_session;
};
