// The quote hub over the simulated market, in the program folder of a
// headless desktop test, so that the lists and titles it keeps stay there.
#pragma once

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "quotedata/StockMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <memory>

class CStockMgrOverMarketTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        m_pStockMgr = std::make_unique<CStockMgr>();
        ASSERT_TRUE(m_pStockMgr->Init());
        g_pStockMgr = m_pStockMgr.get();
    }
    void TearDown() override
    {
        g_pStockMgr = NULL;
        m_pStockMgr.reset();
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    std::unique_ptr<CStockMgr> m_pStockMgr;
};
