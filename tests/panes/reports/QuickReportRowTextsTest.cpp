// The order and fill lists' cell texts: an order without a price of its own
// names its kind, and quantities read as the order was entered, in board
// lots or odd shares.
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/reports/QuickReportRowTexts.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/app/TestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Fills one order per case and checks the text that the order list and the fill list make of it.
// The fixture brings up the headless desktop and then a loaded app before the body runs, so the
// table's resource strings are looked up with both in place.
class QuickReportRowTextsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_pApp = zultest::MakeLoadedApp();
    }

    std::unique_ptr<CWinApp> m_pApp;
};

// The two lists number their columns separately: price is 7 among orders but 4 among fills.
const int kPriceItem = 7;
const int kQuantityItem = 8;
const int kOpenItem = 9;
const int kFilledItem = 10;
const int kMatchPriceItem = 4;
const int kMatchQuantityItem = 5;

std::string Text(const CString& text)
{
    return text.GetString();
}

} // namespace

TEST_F(QuickReportRowTextsTest, APricelessOrderNamesItsKindAndQuantitiesReadAsEntered)
{
    // Open is entered less filled: 5000 - 2000 = 3000 shares reads "3張" at 1000 shares a lot. A
    // zero keeps the order's own unit, "0張" or "0股".
    const struct {
        const char* what;
        int nTradeType;
        int nPriceType;
        double dPrice;
        int nShares;
        int nFilledShares;
        std::string price, quantity, open, filled;
    } cases[] = {
        { "a market order of board lots", 0, 4, 0, 5000, 2000, Text(CStrUtil::LoadResourceString(37229)), "5張", "3張",
            "2張" },
        { "a limit-up order", 0, 1, 0, 1000, 0, Text(CStrUtil::LoadResourceString(37226)), "1張", "1張", "0張" },
        { "a limit order of odd shares", 1, 0, 612.5, 300, 300, "612.50", "300股", "0股", "300股" },
    };
    for (const auto& c : cases) {
        COrder order;
        order.SetSymbol("2330.TW");
        order.SetMarket(MUT_MARKET_STOCK);
        order.SetTradeType(c.nTradeType);
        order.SetPriceType(c.nPriceType);
        order.m_dPrice = c.dPrice;
        // Two decimals turn 612.5 into "612.50".
        order.m_nPriceDecimals = 2;
        order.m_nQty = c.nShares;
        order.m_nQty2 = c.nShares;
        order.m_nMatchQty = c.nFilledShares;
        EXPECT_EQ(Text(QuickOrderCellText(0, order, kPriceItem)), c.price) << c.what;
        EXPECT_EQ(Text(QuickOrderCellText(0, order, kQuantityItem)), c.quantity) << c.what;
        EXPECT_EQ(Text(QuickOrderCellText(0, order, kOpenItem)), c.open) << c.what;
        EXPECT_EQ(Text(QuickOrderCellText(0, order, kFilledItem)), c.filled) << c.what;
        EXPECT_EQ(Text(QuickMatchCellText(0, order, kMatchPriceItem)), c.price) << c.what;
        // The fill list's quantity is the whole order's: the first case expects "5張" here, not the
        // filled "2張".
        EXPECT_EQ(Text(QuickMatchCellText(0, order, kMatchQuantityItem)), c.quantity) << c.what;
    }
}
