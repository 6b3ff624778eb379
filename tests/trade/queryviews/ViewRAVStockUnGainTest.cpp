// The trade workspace's 未實現損益明細 over the brokerage test service's
// book: reached from the shipped 帳務 tabs, the book's positions and the
// day's buy re-priced from live quotes with the total row last whatever
// the sort, the account filter over the held answer and the export's
// texts; and the re-pricing and total texts against their formulas.
#include "trade/queryviews/edition/ViewRAVStockUnGain.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/queryviews/edition/RAVStockUnGainRec.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Position of the page among the accounts tabs, as ShowAccountsPage takes it.
const int kUnGainPlace = 10;

class ViewRAVStockUnGainTest : public COrderDeskTest {
protected:
    // CellText wants an order to work with; the one here is scratch and is dropped after the call.
    static CString Caption(CViewRAVStockUnGain* pView, int nRow, int nItem)
    {
        COrder order;
        return pView->CellText(nRow, nItem, order);
    }
    // A figure as the grid writes it, read back.
    static double Figure(const CString& strText)
    {
        CString strPlain = strText;
        strPlain.Remove(',');
        return std::atof(strPlain);
    }
};

// Builds a position by hand. In m_adExt slot 0 is the cost, 1 the market value, 2 the gain and 3
// the rate in percent; m_dMatchPrice holds the average price. Slots 1 and 3 are left alone, since
// Reprice has to work them out.
COrder Position(int nCategory, int nQty, double dAverage, double dCost, double dGain, double dPrice)
{
    COrder order;
    order.SetTradeType(nCategory);
    order.SetQuantity(nQty);
    order.m_dMatchPrice = dAverage;
    order.m_adExt[0] = dCost;
    order.m_adExt[2] = dGain;
    order.SetCurrentPrice(dPrice);
    order.SetPriceDecimals(2);
    return order;
}

}

TEST(RAVStockUnGainRecTest, APositionIsRepricedByItsCategory)
{
    // dCost and dPrice go in; dGain and the two texts are what must come out.
    struct Case {
        const char* pszName;
        int nCategory;
        double dCost;
        double dPrice;
        double dGain;
        const char* pszGain;
        const char* pszRate;
    };
    // 2,000 shares at an average of 500 (cost 1,000,000 unless said).
    const Case cases[] = {
        { "cash: value less cost", 0, 1000000, 510, 2000 * 510 - 1000000.0, "20,000.00", "2.00" },
        { "financed: against the average", 5, 400000, 510, 2000 * (510 - 500.0), "20,000.00", "5.00" },
        { "short: the other way", 6, 900000, 510, 2000 * (500 - 510.0), "-20,000.00", "-2.22" },
        { "another category keeps its gain", 3, 1000000, 510, 1234, "1,234.00", "0.12" },
        { "no cost: no rate", 0, 0, 510, 2000 * 510.0, "1,020,000.00", "--" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // The 1234 is a gain set beforehand. Cash, financed and short positions must overwrite it,
        // and category 3 must still hold it afterwards.
        COrder order = Position(c.nCategory, 2000, 500, c.dCost, 1234, c.dPrice);
        CRAVStockUnGainRec::Reprice(order);
        // The value is quantity times price whatever the category, so each case gives 2,000 x 510
        // = 1,020,000, the short one too.
        EXPECT_DOUBLE_EQ(order.m_adExt[1], 2000 * c.dPrice);
        EXPECT_DOUBLE_EQ(order.m_adExt[2], c.dGain);
        // The rate divides by the position's cost, not by its value at the average: the financed
        // case gives 20,000 / 400,000 = 5%, the short one -20,000 / 900,000 = -2.22%. A cost of
        // zero stores 0 here and is written as "--".
        EXPECT_DOUBLE_EQ(order.m_adExt[3], c.dCost > 0 ? c.dGain / c.dCost * 100 : 0);
        EXPECT_EQ(CRAVStockUnGainRec::PositionText(order, RAVUG_GAIN), c.pszGain);
        EXPECT_EQ(CRAVStockUnGainRec::PositionText(order, RAVUG_RATE), c.pszRate);
        EXPECT_EQ(CRAVStockUnGainRec::PositionText(order, RAVUG_VALUE), COrderUtil::ConvertNumber("1020000", -1));
    }

    // Without a quote the position is not worth nothing: its figures wait.
    COrder unpriced = Position(0, 2000, 500, 1000000, 0, 0);
    // A price of 0 stands for no quote. Worked through as a price it would show a loss of the
    // whole 1,000,000, so the figures that depend on it show dashes while the cost still appears.
    CRAVStockUnGainRec::Reprice(unpriced);
    for (int nColumn : { RAVUG_VALUE, RAVUG_GAIN, RAVUG_RATE })
        EXPECT_EQ(CRAVStockUnGainRec::PositionText(unpriced, nColumn), "--") << nColumn;
    EXPECT_EQ(CRAVStockUnGainRec::PositionText(unpriced, RAVUG_COST), "1,000,000");

    // Zero quantity and zero average are written as dashes, not as "0". The price is set, but with
    // a decimal count of -1 it falls back to the six digits of a plain %f.
    COrder raw = Position(0, 0, 0, 0, 0, 12.5);
    raw.SetPriceDecimals(-1);
    EXPECT_EQ(CRAVStockUnGainRec::PositionText(raw, RAVUG_QTY), "--");
    EXPECT_EQ(CRAVStockUnGainRec::PositionText(raw, RAVUG_AVGPRICE), "--");
    EXPECT_EQ(CRAVStockUnGainRec::PositionText(raw, RAVUG_PRICE), "12.500000") << "no decimal count: %f";

    // It is the count of priced positions, zero here, that turns the total texts into dashes, not
    // the sums themselves.
    CUnGainTotals none;
    for (int nColumn : { RAVUG_COST, RAVUG_VALUE, RAVUG_GAIN, RAVUG_RATE })
        EXPECT_EQ(CRAVStockUnGainRec::TotalText(none, nColumn), "--") << "nothing priced";
    // One priced position with the cost left at zero: value and gain can be shown, but the rate
    // would divide by zero.
    CUnGainTotals free;
    free.nPriced = 1;
    free.dValue = 5000;
    free.dGain = 5000;
    EXPECT_EQ(CRAVStockUnGainRec::TotalText(free, RAVUG_RATE), "--") << "no total cost: no rate";
    EXPECT_EQ(CRAVStockUnGainRec::TotalText(free, RAVUG_VALUE), "5,000");
}

TEST_F(ViewRAVStockUnGainTest, TheBooksPositionsAreRepricedWithTheTotalRowLast)
{
    // The buy has to be in the book before the page asks for it; it is the 1,000 that lifts 2330
    // from 3,000 to 4,000 below.
    SendBuy();
    CMutView* pTradeView = OpenShippedTradeView("ZulUnGainTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewRAVStockUnGain>(pTradeView, kUnGainPlace);
    ASSERT_NE(pView, nullptr) << "未實現損益明細 from the shipped layout";
    CMutReportCtrl* pReport = pView->GetReport();
    // Cash, financed and short positions of the book, the odd lot on its
    // own, then the total row.
    ASSERT_TRUE(WaitForRows(pReport, 6));
    EXPECT_TRUE(pReport->IsVirtualMode());
    CRect rcPage;
    pView->GetClientRect(&rcPage);
    CRect rcGrid;
    pReport->GetWindowRect(&rcGrid);
    // GetWindowRect answers in screen coordinates and GetClientRect in the page's own, so the
    // grid's rectangle is converted before the two bottoms are compared.
    pView->ScreenToClient(&rcGrid);
    EXPECT_EQ(rcGrid.bottom, rcPage.bottom) << "the grid fills the page";
    // Five positions fill rows 0 to 4, which puts the total at index 5.
    const int nTotal = 5;
    EXPECT_TRUE(pView->IsTotalRow(nTotal));
    EXPECT_EQ(Caption(pView, nTotal, RAVUG_SYMBOL), CStrUtil::LoadResourceString(61116));

    // The rows are found by symbol and trade type, not by place, so the test does not lean on the
    // order of the answer. A value still at -1 after the loop means no such row and stops the
    // test.
    int n2330 = -1;
    int nShort = -1;
    double dCost = 0;
    double dValue = 0;
    double dGain = 0;
    for (int nRow = 0; nRow < nTotal; ++nRow) {
        COrder order;
        ASSERT_TRUE(pView->GetRowOrder(nRow, order));
        if (order.GetSymbol() == "2330.TW")
            n2330 = nRow;
        if (order.GetTradeType() == 6)
            nShort = nRow;
        EXPECT_TRUE(CRAVStockUnGainRec::IsPriced(order)) << "the market quotes " << order.GetSymbol().GetString();
        // Prices show as many decimals as the quote side gives the symbol.
        CStockKey* pKey = StockMgr()->GetPoolStockKey(order.GetSymbol());
        ASSERT_NE(pKey, nullptr) << order.GetSymbol().GetString();
        CString strPrice;
        // The expected text takes its decimals from the symbol's key in the quote pool, so a row
        // that fell back to a fixed count would differ.
        strPrice.Format("%.*f", pKey->GetDecimals(), order.GetCurrentPrice());
        CString strAverage;
        strAverage.Format("%.*f", pKey->GetDecimals(), order.m_dMatchPrice);
        EXPECT_EQ(Caption(pView, nRow, RAVUG_PRICE), strPrice);
        EXPECT_EQ(Caption(pView, nRow, RAVUG_AVGPRICE), strAverage);
        // The sums are built from the rows themselves and later compared with the totals the view
        // keeps.
        dCost += order.m_adExt[0];
        dValue += order.m_adExt[1];
        dGain += order.m_adExt[2];
    }
    ASSERT_GE(n2330, 0);
    ASSERT_GE(nShort, 0);
    EXPECT_EQ(Caption(pView, n2330, RAVUG_QTY), "4,000") << "the book's 3,000 and the day's buy";
    EXPECT_EQ(Caption(pView, nShort, RAVUG_CATEGORY), CStrUtil::LoadResourceString(48002)) << "融券";
    COrder shortSale;
    ASSERT_TRUE(pView->GetRowOrder(nShort, shortSale));
    // A short position gains as the price falls: sold at 500 and quoted at 490, 2,000 shares give
    // +20,000. Value less cost would not give this figure.
    EXPECT_DOUBLE_EQ(shortSale.m_adExt[2],
        shortSale.GetQuantity() * (shortSale.m_dMatchPrice - shortSale.GetCurrentPrice()));
    const CUnGainTotals& totals = pView->GetTotals();
    // All five positions count and the total row does not count itself.
    EXPECT_EQ(totals.nPriced, 5);
    EXPECT_DOUBLE_EQ(totals.dCost, dCost);
    EXPECT_DOUBLE_EQ(totals.dValue, dValue);
    EXPECT_DOUBLE_EQ(totals.dGain, dGain);
    // The tolerance of 0.5 leaves room for the rounding of the written figure.
    EXPECT_NEAR(Figure(Caption(pView, nTotal, RAVUG_GAIN)), dGain, 0.5);
    EXPECT_EQ(CString(pView->GetReport()->GetColumns()->Find(RAVUG_GAIN)->GetCaption()), "帳面損益")
        << "the market value less the cost, before the sale's fee and tax";
    // The total rate is total gain over total cost, not a mean of the rows' rates. Costs of 100
    // and 300 with gains of 10 and 0 give 2.5%, where the mean would give 5%.
    EXPECT_NEAR(totals.dRate, dGain / dCost * 100, 1e-9);

    EXPECT_EQ(pView->GetCellText(nTotal, RAVUG_QTY), "") << "the total row has no quantity";
    EXPECT_TRUE(pView->GetExportOption(RAVUG_CATEGORY));
    EXPECT_FALSE(pView->GetExportOption(RAVUG_GAIN));
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/ungain");

    // Run both ways because a total sorted like an ordinary row could land last in one direction
    // by chance.
    for (BOOL bUp : { TRUE, FALSE }) {
        SortQueryList(pView, RAVUG_GAIN, bUp);
        EXPECT_TRUE(pView->IsTotalRow(nTotal));
        EXPECT_EQ(Caption(pView, nTotal, RAVUG_SYMBOL), CStrUtil::LoadResourceString(61116)) << "last either way";
        COrder first;
        COrder last;
        ASSERT_TRUE(pView->GetRowOrder(0, first));
        ASSERT_TRUE(pView->GetRowOrder(nTotal - 1, last));
        // Compares the first and last positions, leaving out the total row. The two gains must
        // differ, as equal ones make the left side true, which the downward pass expects to be
        // false.
        EXPECT_EQ(first.m_adExt[2] <= last.m_adExt[2], bUp != FALSE);
    }

    // With no position left the total row moves up to row 0, and its cost turns to dashes because
    // nothing is priced.
    SelectHistoryAccount(pView, -1);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1) << "another account: only the total row";
    EXPECT_EQ(Caption(pView, 0, RAVUG_COST), "--");
    SelectHistoryAccount(pView, 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 6) << "the held answer again, without a query";
    pTradeView->DestroyWindow();
}
