// The match report's grouped kinds over a message result: each order's (or
// symbol's) fills, then a buy subtotal only when it bought, a sell subtotal
// only when it sold, and a blank row.
#include "trade/reports/MatchGroupData.h"

#include "base/KeyPoolName.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/OrderHelper.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/AuthMatchReportRecordItemText.h"
#include "trade/reports/ReportViewBase.h"

#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportRecords.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/panes/quote/TradeRecord.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one report message as text. Quantity and price are passed as strings, and the price is
// 500 unless given, which the expected amounts below rely on.
CString Report(LPCTSTR lpszStatus, LPCTSTR lpszOrderNo, LPCTSTR lpszSide, LPCTSTR lpszSymbol, LPCTSTR lpszQuantity,
    LPCTSTR lpszPrice = "500")
{
    CString text = ZKPReportHeader("RPT", "0012345");
    ZKPAppendReportItem(text, ZKM_RPT_STATUS, lpszStatus);
    ZKPAppendReportItem(text, ZKM_RPT_ORDERNO, lpszOrderNo);
    ZKPAppendReportItem(text, ZKM_RPT_SIDE, lpszSide);
    ZKPAppendReportItem(text, ZKM_RPT_SYMBOL, lpszSymbol);
    ZKPAppendReportItem(text, ZKM_RPT_PRICE, lpszPrice);
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY, lpszQuantity);
    return text;
}

// Builds the window chain the report control sits in: host view, plain child window, report. The
// kinds under test are made in each test over m_report and read their orders from m_helper, which
// starts empty here.
class MatchGroupDataTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // The host is made with new and never deleted here, because it goes away with its own
        // window.
        m_pHost = new CReportViewBase;
        ASSERT_TRUE(m_pHost->CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 400, nullptr, nullptr));
        ASSERT_TRUE(m_window.CreateEx(0, nullptr, "window", WS_CHILD | WS_VISIBLE, 0, 0, 800, 400, m_pHost->m_hWnd, nullptr));
        ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 400), &m_window, 9703));
    }
    void TearDown() override
    {
        // Children go before the host, so that no member window still hangs under a parent that is
        // already destroyed.
        m_report.DestroyWindow();
        m_window.DestroyWindow();
        m_pHost->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    // Messages are added in the order listed, so an order's acceptance has to stand before its
    // fills. A failed assertion leaves only this helper, not the calling test.
    void Add(std::initializer_list<CString> texts)
    {
        for (const CString& text : texts)
            ASSERT_TRUE(m_helper.AddReportText(text));
    }
    // The text of column nColumn in every row.
    std::vector<std::string> Column(int nColumn)
    {
        // One entry is pushed for each record, so an index in the result is also the record's
        // index. An item of another class yields "?" instead of being skipped, which would shift
        // the later rows.
        std::vector<std::string> texts;
        CXTPReportRecords* pRecords = m_report.GetRecords();
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            auto* pItem = dynamic_cast<CAuthMatchReportRecordItemText*>(pRecords->GetAt(i)->GetItem(nColumn));
            texts.push_back(pItem != nullptr ? std::string(pItem->GetCaption(nullptr)) : "?");
        }
        return texts;
    }

    CReportViewBase* m_pHost = nullptr;
    CWnd m_window;
    CAuthMatchReportCtrl m_report;
    COrderHelper m_helper;
    // The same scheme goes into the kinds and into the expected values, so the colour checks
    // compare by palette index and not by a fixed colour.
    ColorSchemePtr m_pColors = std::make_shared<CReportColorScheme>();
};

} // namespace

TEST_F(MatchGroupDataTest, AnOrdersFillsComeWithTheSubtotalsOfItsSidesAndABlankRow)
{
    // A001 sells 1000 and then 2000, while A002 is accepted but never fills. Four rows are
    // expected: two fills, one sell subtotal and one blank row.
    Add({ Report(ZKM_RPT_ACCEPTED, "A001", "S", "2330", "3000"), Report(ZKM_RPT_FILLED, "A001", "S", "2330", "1000"),
        Report(ZKM_RPT_FILLED, "A001", "S", "2330", "2000"), Report(ZKM_RPT_ACCEPTED, "A002", "B", "2317", "1000") });
    CMatchArrangeByAuthNoData byOrder(&m_report, nullptr);
    ASSERT_TRUE(byOrder.InitReport());
    ASSERT_TRUE(byOrder.LoadData(&m_helper, nullptr, m_pColors, SB_TOP, 0, TRUE));
    EXPECT_EQ(m_report.GetColumns()->GetCount(), 7);
    // The captions are loaded from the same string resources, so the expectations hold in whatever
    // language is loaded.
    CString strSubtotal;
    strSubtotal.LoadString(58345);
    CString strSell;
    strSell.LoadString(58347);
    EXPECT_EQ(Column(0), (std::vector<std::string> { "A001", "A001", strSubtotal.GetString(), "" }))
        << "only a sell subtotal; the order that did not fill has no group";
    EXPECT_EQ(Column(1)[2], strSell.GetString());
    // The subtotal's amount is 1000 x 500 + 2000 x 500 = 1,500,000.
    EXPECT_EQ(Column(5)[2], "1,500,000");
}

TEST_F(MatchGroupDataTest, ASymbolsFillsOfBothSidesGetBothSubtotals)
{
    // Two orders on one symbol, one for each side. Grouping by symbol must put both fills in a
    // single group, where grouping by order would give two.
    Add({ Report(ZKM_RPT_ACCEPTED, "A001", "B", "2330", "1000"), Report(ZKM_RPT_FILLED, "A001", "B", "2330", "1000"),
        Report(ZKM_RPT_ACCEPTED, "A002", "S", "2330", "1000"), Report(ZKM_RPT_FILLED, "A002", "S", "2330", "1000") });
    CMatchStatisticsByBSData bySymbol(&m_report, nullptr);
    ASSERT_TRUE(bySymbol.InitReport());
    ASSERT_TRUE(bySymbol.LoadData(&m_helper, nullptr, m_pColors, SB_TOP, 0, TRUE));
    EXPECT_EQ(m_report.GetColumns()->GetCount(), 6);
    CString strBuy;
    strBuy.LoadString(58346);
    CString strSell;
    strSell.LoadString(58347);
    const std::vector<std::string> sides = Column(1);
    // This has to stop the test on failure, because the checks after it index rows 2 and 3.
    ASSERT_EQ(sides.size(), 5u) << "two fills, two subtotals, a blank row";
    EXPECT_EQ(sides[2], strBuy.GetString());
    EXPECT_EQ(sides[3], strSell.GetString());
    // The buy side has a single fill at 500, so its subtotal row shows that price, written with
    // four decimals.
    EXPECT_EQ(Column(2)[2], "500.0000");
}

// A brokerage code takes the quote server's symbol; its rows' last price
// follows the symbol's trades, and a fill at the symbol's quote field 10
// shows on that field's background.
TEST_F(MatchGroupDataTest, GroupedRowsFollowTheirSymbolsPriceAndMarkALimitFill)
{
    ASSERT_TRUE(zultest::StartSimulatedMarket());
    {
        // The inner block makes the pool and the kind go out of scope before ZNFini shuts the
        // quote side down.
        CStockkeyPoolMgr pool;
        ASSERT_TRUE(pool.Init(ZUL_KEYPOOL_NAME));
        // The key is added before the report is loaded, and looked up again because the test
        // itself needs it to read the expected prices.
        pool.AddPoolStockKey("2330.TW", FALSE, TRUE, TRUE);
        CStockKey* pKey = pool.GetPoolStockKey("2330.TW");
        ASSERT_NE(pKey, nullptr);
        pKey->UpdateQuote();
        CString strLimit;
        // The fill price is taken from the key's own field 10, so that it matches whatever the
        // simulated market quotes. The zero check matters because atof also returns 0 for text
        // that is no number.
        ASSERT_NE(pKey->GetFieldString(10, strLimit, 0), MU_NOVALUE);
        ASSERT_NE(atof(strLimit), 0.0);
        Add({ Report(ZKM_RPT_ACCEPTED, "A001", "B", "2330", "1000", strLimit),
            Report(ZKM_RPT_FILLED, "A001", "B", "2330", "1000", strLimit) });
        CMatchArrangeByAuthNoData byOrder(&m_report, nullptr);
        ASSERT_TRUE(byOrder.InitReport());
        ASSERT_TRUE(byOrder.LoadData(&m_helper, &pool, m_pColors, SB_TOP, 0, TRUE));
        m_report.Populate();
        CXTPReportRecord* pFill = m_report.GetRecords()->GetAt(0);
        // The messages carry "2330" while the pool knows "2330.TW"; the tooltip shows which quote
        // symbol the row was tied to.
        EXPECT_EQ(pFill->GetItem(1)->GetTooltip(), "2330.TW");
        EXPECT_EQ(pFill->GetItem(3)->GetBackgroundColor(), m_pColors->GetColor(3)) << "a fill at field 10";
        // Record 1 is the buy subtotal. Its average equals the limit price here, as there is only
        // one fill, and it must still keep the default background.
        EXPECT_EQ(m_report.GetRecords()->GetAt(1)->GetItem(3)->GetBackgroundColor(), XTP_REPORT_COLOR_DEFAULT)
            << "the subtotal's average is no quoted price";
        EXPECT_TRUE(byOrder.ContainsSymbol(&m_helper, &pool, "2330.TW"));
        EXPECT_FALSE(byOrder.ContainsSymbol(&m_helper, &pool, "1101.TW"));

        // The caption is copied before the trade is sent, so the later comparison has the old
        // price to differ from.
        const CString strBefore = pFill->GetItem(6)->GetCaption(nullptr);
        // The trade is put 500 raw units below the present last price, which ensures that the
        // price really changes.
        ZNSymbolNotify record = zultest::TradeRecord("2330.TW", pKey->GetField(MU_FIELD_LAST) - 500);
        ASSERT_NE(pool.DoZNSDataNotify(ZNS_SymbolTick, &record), 0);
        // The key reads the new quote first, then OnQuoteUpdate carries it to the rows.
        pKey->UpdateQuote();
        ASSERT_TRUE(byOrder.OnQuoteUpdate(&m_helper, &pool, "2330.TW", m_pColors));
        CString strLast;
        pKey->GetFieldString(MU_FIELD_LAST, strLast, 0);
        // Without this check the next one could pass on a price that never moved.
        EXPECT_NE(strLast, strBefore) << "the trade moved the price";
        EXPECT_EQ(pFill->GetItem(6)->GetCaption(nullptr), strLast);
        EXPECT_FALSE(byOrder.OnQuoteUpdate(&m_helper, &pool, "1101.TW", m_pColors)) << "no key of that symbol";

        // No new trade is sent here, so only the refresh itself can replace the planted text.
        pFill->GetItem(6)->SetCaption("stale");
        ASSERT_TRUE(byOrder.OnQuoteRefresh(&m_helper, &pool, m_pColors));
        EXPECT_EQ(pFill->GetItem(6)->GetCaption(nullptr), strLast) << "a refresh gives every row its key's price";
    }
    ZNFini();
}
