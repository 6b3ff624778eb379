// A quick-trade pane's test bed: the simulated market's quote hub, the
// brokerage test service started for a parent window, the user's settings
// key and the TW language pack, which holds the quick bar's strip.
#pragma once

#include "base/AppRegConfig.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "outside/muTrade/StockMgr2.h"
#include "tests/quotedata/StockMgrOverMarket.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "trade/quicktrade/QTLadderGrid.h"
#include "trade/quicktrade/QTLadderHost.h"
#include "trade/quicktrade/QTPriceList.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/ViewOrderUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

// Whether a ladder shows where its symbol trades: the rows its quote made,
// with the last deal's row or a row of the best bid and ask in view.
inline ::testing::AssertionResult ShowsItsMarket(CQTLadderHost* pLadder)
{
    const CQTPriceList& prices = pLadder->GetPriceList();
    CStockkeyPoolMgr* pPool = pLadder->GetKeyPool();
    CStockKey* pKey = pPool != nullptr ? pPool->GetPoolStockKey(pLadder->GetSymbol()) : nullptr;
    if (pKey == nullptr || prices.GetRowCount() == 0)
        return ::testing::AssertionFailure() << "no symbol or no rows";
    const int nTop = pLadder->GetLadderGrid()->GetTopRowIndex();
    const int nEnd = pLadder->GetSummaryRow();
    const int rows[] = {prices.GetCurPriceRow(), prices.FindRow(pKey->GetField(MU_FIELD_BID1)),
        prices.FindRow(pKey->GetField(MU_FIELD_ASK1))};
    for (int nRow : rows)
        if (nRow >= nTop && nRow < nEnd)
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the last deal's row " << rows[0] << " and the book's " << rows[1] << ", "
                                         << rows[2] << " are not among rows " << nTop << " to " << nEnd;
}

class CQuickTradeDesktop : public CStockMgrOverMarketTest {
protected:
    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 600, 600);
        ASSERT_NE(m_hParent, nullptr);
        ASSERT_TRUE(m_session.Start(m_hParent));
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        m_parent.Attach(m_hParent);
    }
    void TearDown() override
    {
        m_parent.Detach();
        m_session.Stop();
        DestroyWindow(m_hParent);
        AfxSetResourceHandle(NULL);
        if (m_hPack != NULL)
            ::FreeLibrary(m_hPack);
        CStockMgrOverMarketTest::TearDown();
    }

    // Shown as the frame manager shows it after its start-up, a futures
    // dialog's window stands on SYMBOL, or on its side panel's first contract
    // without one, with its market in view.
    template <class TDlg>
    void ExpectShownOn(TDlg& dlg, const char* pszSymbol)
    {
        dlg.ShowWindow(SW_SHOW);
        PumpUntilIdle();
        auto& wnd = dlg.GetQuickTradeWnd();
        const auto& recent = wnd.GetSidePanel()->GetRecent();
        ASSERT_FALSE(recent.empty());
        EXPECT_EQ(wnd.GetSymbol(), pszSymbol != nullptr ? CString(pszSymbol) : recent[0].strSymbol);
        EXPECT_TRUE(ShowsItsMarket(wnd.GetLadder()));
    }

    HWND m_hParent = NULL;
    HMODULE m_hPack = NULL;
    CWnd m_parent;
    CBrokerSimTradeSession m_session;
};

// A quick-trade window of kind TWnd over the test bed, its message boxes
// recorded, the trade side's stock manager running.
template <class TWnd>
class CQuickTradeWndDesktop : public CQuickTradeDesktop {
protected:
    void SetUp() override
    {
        CQuickTradeDesktop::SetUp();
        CBrokerSimTradeSession::RecordBoxes();
        if (StockMgr()->GetSafeHwnd() == NULL) {
            ASSERT_TRUE(StockMgr()->Create(nullptr, 0));
        }
        m_pWnd = std::make_unique<TWnd>();
        ASSERT_TRUE(m_pWnd->Create(&m_parent, CRect(0, 0, 470, 600), 6631));
    }
    void TearDown() override
    {
        m_pWnd.reset();
        ReleaseSharedReportManagers();
        CQuickTradeDesktop::TearDown();
    }

    // Timers and the service's answers (on its own thread) until the
    // window's order and position queries are done.
    void Settle()
    {
        for (int i = 0; i < 300; ++i) {
            AdvanceTime(5);
            PumpUntilIdle();
            if (i > 5 && !m_pWnd->GetRequest(0).IsPending() && !m_pWnd->GetRequest(1).IsPending())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // A typed price of the ladder's SYMBOL, once its key knows the day's
    // limits: the first price above limit-down off the tick grid (half a unit
    // of the last decimal where every unit is on it) or limit-down itself;
    // 0 when the limits never come.
    double TypedPrice(const char* pszSymbol, bool bOnGrid)
    {
        CStockKey* pKey = nullptr;
        for (int i = 0; i < 300 && !HasDayLimits(pKey); ++i) {
            AdvanceTime(5);
            PumpUntilIdle();
            CStockkeyPoolMgr* pPool = m_pWnd->GetLadder()->GetKeyPool();
            pKey = pPool != nullptr ? pPool->GetPoolStockKey(pszSymbol) : nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!HasDayLimits(pKey))
            return 0;
        const double dBase = CStockMgr2::GetDecimalBase(pKey, 0);
        const int nDown = pKey->GetField(MU_FIELD_LIMITDOWN);
        if (bOnGrid)
            return nDown / dBase;
        for (int n = nDown + 1; n < pKey->GetField(MU_FIELD_LIMITUP); ++n)
            if (pKey->CheckUpperPrice(n) != n)
                return n / dBase;
        return (nDown + 0.5) / dBase;
    }
    // The ladder's typed-price row asks to buy at dPrice.
    void TypePrice(double dPrice)
    {
        m_pWnd->GetLadder()->SendMessage(WM_QT_PRICEORDER, reinterpret_cast<WPARAM>(new QTPRICEORDER {0, dPrice}), 0);
    }

    std::unique_ptr<TWnd> m_pWnd;
};
