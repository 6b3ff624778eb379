// A ladder pane of kind TLadder over the simulated market's key of one
// symbol, in the window pool the quick-trade windows use, on a plain parent.
#pragma once

#include "base/KeyPoolName.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/quotedata/StockMgrOverMarket.h"
#include "trade/viewbase/MutRepImgMgr.h"

#include <gtest/gtest.h>

#include <memory>

// TLadder needs a default constructor and a Create taking the parent and a rectangle. A derived
// SetUp must call this one first, as the key and the ladder exist only after it.
template <class TLadder>
class CLadderDesktop : public CStockMgrOverMarketTest {
protected:
    // The symbol is kept as a pointer and not copied, so it must outlive the fixture, as a
    // constant does.
    explicit CLadderDesktop(const char* pszSymbol, int nWidth) : m_pszSymbol(pszSymbol), m_nWidth(nWidth) { }

    void SetUp() override
    {
        CStockMgrOverMarketTest::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 640);
        ASSERT_NE(m_hParent, nullptr);
        m_parent.Attach(m_hParent);
        ASSERT_TRUE(m_pool.Init(ZUL_KEYPOOL_NAME));
        ASSERT_TRUE(m_pool.AddPoolStockKey(m_pszSymbol, TRUE, FALSE, FALSE));
        m_pKey = m_pool.GetPoolStockKey(m_pszSymbol);
        ASSERT_NE(m_pKey, nullptr);
        m_nBase = CStockMgr2::GetDecimalBase(m_pKey, 0);
        m_pLadder = std::make_unique<TLadder>();
        ASSERT_TRUE(m_pLadder->Create(&m_parent, CRect(0, 0, m_nWidth, 640)));
    }
    void TearDown() override
    {
        // The ladder goes first, while its parent window and key still exist; reset does no harm
        // if SetUp stopped before making it. Detach comes before DestroyWindow so that m_parent is
        // not left holding a dead handle.
        m_pLadder.reset();
        ReleaseSharedReportManagers();
        m_parent.Detach();
        DestroyWindow(m_hParent);
        CStockMgrOverMarketTest::TearDown();
    }

    const char* m_pszSymbol;
    int m_nWidth;
    HWND m_hParent = NULL;
    CWnd m_parent;
    CStockkeyPoolMgr m_pool;
    CStockKey* m_pKey = nullptr;
    // Units of the key's integer prices per 1 of price, as read from the key in SetUp.
    int m_nBase = 1;
    std::unique_ptr<TLadder> m_pLadder;
};
