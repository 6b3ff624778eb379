// The quote hub over the simulated market, in the program folder of a
// headless desktop test, so that the lists and titles it keeps stay there.
#pragma once

#include "base/AppPaths.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "quotedata/StockMgr.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <memory>

namespace zultest {

// The market started and a hub over it, made the program's; NULL when either
// fails.
inline std::unique_ptr<CStockMgr> StartStockMgrOverMarket()
{
    auto pStockMgr = std::make_unique<CStockMgr>();
    if (!StartSimulatedMarket() || !pStockMgr->Init())
        return nullptr;
    g_pStockMgr = pStockMgr.get();
    return pStockMgr;
}

} // namespace zultest

class CStockMgrOverMarketTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        m_pStockMgr = zultest::StartStockMgrOverMarket();
        ASSERT_NE(m_pStockMgr, nullptr);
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
