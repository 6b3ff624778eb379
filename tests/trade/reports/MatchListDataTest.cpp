// The match report's list kinds over a message result: one row per order
// or fill, the merged kind only the orders that filled, the columns' part of
// the host's layout kept and read back, the quantity captions of the
// sales-menu kinds and the summary colours.
#include "trade/reports/MatchListData.h"

#include "base/KeyPoolName.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/OrderHelper.h"
#include "panes/reports/MatchSortRec.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/ReportViewBase.h"

#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/panes/quote/TradeRecord.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Here the price is fixed at 500 and the symbol is the optional argument; the live price test
// passes symbols with their market suffix.
CString Report(LPCTSTR lpszStatus, LPCTSTR lpszOrderNo, LPCTSTR lpszSide, LPCTSTR lpszQuantity,
    LPCTSTR lpszSymbol = "2330")
{
    CString text = ZKPReportHeader("RPT", "0012345");
    ZKPAppendReportItem(text, ZKM_RPT_STATUS, lpszStatus);
    ZKPAppendReportItem(text, ZKM_RPT_ORDERNO, lpszOrderNo);
    ZKPAppendReportItem(text, ZKM_RPT_SIDE, lpszSide);
    ZKPAppendReportItem(text, ZKM_RPT_SYMBOL, lpszSymbol);
    ZKPAppendReportItem(text, ZKM_RPT_PRICE, "500");
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY, lpszQuantity);
    return text;
}

// Each test starts with the same three messages in m_helper: A001 buys 3000 and fills 1000 of it,
// A002 sells 2000 and fills nothing. That is two orders and one fill, the numbers behind the
// record counts expected below.
class MatchListDataTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_pHost = new CReportViewBase;
        ASSERT_TRUE(m_pHost->CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 400, nullptr, nullptr));
        ASSERT_TRUE(m_window.CreateEx(0, nullptr, "window", WS_CHILD | WS_VISIBLE, 0, 0, 800, 400, m_pHost->m_hWnd, nullptr));
        ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 400), &m_window, 9690));
        // The acceptance of A001 comes before its fill, so the fill finds an order to belong to.
        for (const CString& text : { Report(ZKM_RPT_ACCEPTED, "A001", "B", "3000"), Report(ZKM_RPT_FILLED, "A001", "B", "1000"),
                 Report(ZKM_RPT_ACCEPTED, "A002", "S", "2000") })
            ASSERT_TRUE(m_helper.AddReportText(text));
    }
    void TearDown() override
    {
        m_report.DestroyWindow();
        m_window.DestroyWindow();
        // A page view deletes itself with its window.
        m_pHost->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }

    CReportViewBase* m_pHost = nullptr;
    CWnd m_window;
    CAuthMatchReportCtrl m_report;
    COrderHelper m_helper;
    ColorSchemePtr m_pColors = std::make_shared<CReportColorScheme>();
};

} // namespace

TEST_F(MatchListDataTest, EachKindShowsItsListOfTheResult)
{
    // All three kinds work on the one report control in turn. The counts show that InitReport
    // replaces the columns and LoadData the records, since nothing of the previous kind is left
    // over.
    CMatchSortDataTime byTime(&m_report, nullptr);
    ASSERT_TRUE(byTime.InitReport());
    ASSERT_TRUE(byTime.LoadData(&m_helper, nullptr, m_pColors, SB_TOP, 0, TRUE));
    EXPECT_EQ(m_report.GetColumns()->GetCount(), 13);
    ASSERT_EQ(m_report.GetRecords()->GetCount(), 2);
    auto* pFirst = dynamic_cast<CMatchSortRec*>(m_report.GetRecords()->GetAt(0));
    ASSERT_NE(pFirst, nullptr);
    // The fill of A001 is a child of its order's record, which is why the report counts two
    // records and not three.
    EXPECT_EQ(pFirst->GetChilds()->GetCount(), 1);

    CMatchQueryData fills(&m_report, nullptr);
    ASSERT_TRUE(fills.InitReport());
    ASSERT_TRUE(fills.LoadData(&m_helper, nullptr, m_pColors, SB_TOP, 0, TRUE));
    EXPECT_EQ(m_report.GetColumns()->GetCount(), 11);
    // A002 never filled, so a list of fills has only the one row of A001.
    EXPECT_EQ(m_report.GetRecords()->GetCount(), 1);

    CMatchTradeMergerData merged(&m_report, nullptr);
    ASSERT_TRUE(merged.InitReport());
    ASSERT_TRUE(merged.LoadData(&m_helper, nullptr, m_pColors, SB_TOP, 0, TRUE));
    EXPECT_EQ(m_report.GetRecords()->GetCount(), 1) << "only the order that filled";
    // With neither a helper nor a pool there is nothing to list, and the call reports failure.
    EXPECT_FALSE(merged.FillRecords(nullptr, nullptr, m_pColors));
}

TEST_F(MatchListDataTest, AKindKeepsItsColumnsInTheHostsLayout)
{
    CMatchSortDataTime byTime(&m_report, nullptr);
    ASSERT_TRUE(byTime.InitReport());
    // The fifth column is hidden, counting from 0. In the saved text it is the fifth name and flag
    // pair, NOTE,0, after the four visible ones.
    m_report.GetColumns()->Find(4)->SetVisible(FALSE);
    byTime.SaveLayout();
    // The kind's own name leads its part of the layout, so several kinds can share the host's one
    // text. Only this part is looked for, because the text may hold more.
    EXPECT_NE(m_pHost->GetLayoutText().find("CMatchSortDataTime,TIME,1,NO,1,ID,1,TYPE,1,NOTE,0,"), std::string::npos)
        << m_pHost->GetLayoutText();
    // Another kind now takes over the control's columns and saves its own part. The first kind's
    // hidden column is gone from the control by then and can only come back from the host's text.
    CMatchQueryData fills(&m_report, nullptr);
    ASSERT_TRUE(fills.InitReport());
    fills.SaveLayout();
    ASSERT_TRUE(byTime.InitReport());
    EXPECT_FALSE(m_report.GetColumns()->Find(4)->IsVisible()) << "read back from the host";
    // A neighbouring column is checked as well, so that a read-back hiding too much would be
    // noticed.
    EXPECT_TRUE(m_report.GetColumns()->Find(5)->IsVisible());
}

TEST_F(MatchListDataTest, CaptionsFollowTheSalesMenuKindAndSummaryColoursTheKind)
{
    // The kind decides between two captions: kind 0 turns 50057 into 50052, and kind 1 turns 50052
    // into 50057. Captions 50059 with kind 2 and 50040 with kind 0 come back unchanged.
    struct Case {
        UINT nCaption;
        int nKind;
        UINT nShown;
    } cases[] = { { 50057, 0, 50052 }, { 50052, 0, 50052 }, { 50052, 1, 50057 }, { 50059, 2, 50059 }, { 50040, 0, 50040 } };
    for (const Case& c : cases)
        EXPECT_EQ(CMatchListData::SalesCaption(c.nCaption, c.nKind), c.nShown) << c.nCaption << " " << c.nKind;

    CMatchQueryData fills(&m_report, nullptr);
    // No data is loaded for these checks; the colour is chosen from the summary's id, the scheme
    // and the flag alone.
    EXPECT_EQ(fills.GetSummaryColor(50011, m_pColors, TRUE), m_pColors->GetColor(44));
    EXPECT_EQ(fills.GetSummaryColor(50015, m_pColors, FALSE), m_pColors->GetColor(49));
    EXPECT_EQ(fills.GetSummaryColor(50016, m_pColors, TRUE), m_pColors->GetColor(50));
    EXPECT_EQ(fills.GetSummaryColor(50030, m_pColors, TRUE), m_pColors->GetColor(1));
}

// The time and fill kinds' live cells follow a trade of their symbol; a
// symbol no row shows changes nothing, and the merged kind has no live cell.
TEST_F(MatchListDataTest, LivePriceCellsFollowTheirSymbolsTrades)
{
    ASSERT_TRUE(zultest::StartSimulatedMarket());
    {
        // A helper of its own is used because the fixture's orders name "2330" without a suffix
        // and one of them has no fill. Here both orders fill, so the order list and the fill list
        // show two rows each.
        COrderHelper helper;
        for (const CString& text : { Report(ZKM_RPT_ACCEPTED, "B001", "B", "1000", "2330.TW"),
                 Report(ZKM_RPT_FILLED, "B001", "B", "1000", "2330.TW"),
                 Report(ZKM_RPT_ACCEPTED, "B002", "S", "1000", "2317.TW"),
                 Report(ZKM_RPT_FILLED, "B002", "S", "1000", "2317.TW") })
            ASSERT_TRUE(helper.AddReportText(text));
        CStockkeyPoolMgr pool;
        ASSERT_TRUE(pool.Init(ZUL_KEYPOOL_NAME));
        // The first kind follows a trade; the second shows its symbol's quote again over a stale cell.
        const struct {
            std::unique_ptr<CReportDataBase> pKind;
            int nPriceItem;
            const char* pszSymbol;
        } kinds[] = {
            { std::make_unique<CMatchSortDataTime>(&m_report, nullptr), 11, "2330.TW" },
            { std::make_unique<CMatchQueryData>(&m_report, nullptr), 7, "2317.TW" },
        };
        for (const auto& kind : kinds) {
            ASSERT_TRUE(kind.pKind->InitReport());
            ASSERT_TRUE(kind.pKind->LoadData(&helper, &pool, m_pColors, SB_TOP, 0, TRUE));
            ASSERT_EQ(m_report.GetRecords()->GetCount(), 2);
            CAuthMatchReportRec* pRow = nullptr;
            CAuthMatchReportRec* pOther = nullptr;
            // The rows are told apart by symbol, so the test doesn't depend on their sorting. If
            // both had the same symbol, one pointer would stay null and the checks after the loop
            // would stop the test.
            for (int i = 0; i < 2; ++i) {
                auto* pRecord = dynamic_cast<CAuthMatchReportRec*>(m_report.GetRecords()->GetAt(i));
                ASSERT_NE(pRecord, nullptr);
                (pRecord->GetOrder()->GetSymbol() == kind.pszSymbol ? pRow : pOther) = pRecord;
            }
            ASSERT_NE(pRow, nullptr);
            ASSERT_NE(pOther, nullptr);
            CStockKey* pKey = pool.GetPoolStockKey(kind.pszSymbol);
            ASSERT_NE(pKey, nullptr);
            EXPECT_TRUE(kind.pKind->ContainsSymbol(&helper, &pool, kind.pszSymbol));
            EXPECT_FALSE(kind.pKind->ContainsSymbol(&helper, &pool, "1101.TW"));

            const CString strBefore = pRow->GetItem(kind.nPriceItem)->GetCaption(nullptr);
            // The other row's caption is kept too, to prove later that an update touches only the
            // rows of its symbol.
            const CString strOtherBefore = pOther->GetItem(kind.nPriceItem)->GetCaption(nullptr);
            // The address tells which case is running. Only the first sends a trade, priced 500
            // raw units above the last one so that the text must change.
            if (&kind == &kinds[0]) {
                pKey->UpdateQuote();
                ZNSymbolNotify record = zultest::TradeRecord(kind.pszSymbol, pKey->GetField(MU_FIELD_LAST) + 500);
                ASSERT_NE(pool.DoZNSDataNotify(ZNS_SymbolTick, &record), 0);
            } else {
                // No trade is sent for this kind, so the planted text can disappear only if
                // OnQuoteUpdate writes the cell again.
                pRow->GetItem(kind.nPriceItem)->SetCaption("stale");
            }
            ASSERT_TRUE(kind.pKind->OnQuoteUpdate(&helper, &pool, kind.pszSymbol, m_pColors));
            // The expected text is read after the update and from the key itself, so both sides of
            // the comparison show the same moment of the market.
            CString strExpected;
            pKey->GetFieldString(MU_FIELD_LAST, strExpected, 0);
            if (&kind == &kinds[0]) {
                EXPECT_NE(strExpected, strBefore) << "the trade moved the price";
            }
            EXPECT_EQ(pRow->GetItem(kind.nPriceItem)->GetCaption(nullptr), strExpected);
            // The price must reach the order behind the row as a number, not just the visible
            // cell.
            EXPECT_DOUBLE_EQ(pRow->GetOrder()->m_dPrice2, atof(strExpected));
            EXPECT_EQ(pOther->GetItem(kind.nPriceItem)->GetCaption(nullptr), strOtherBefore) << "another symbol's row";
            EXPECT_FALSE(kind.pKind->OnQuoteUpdate(&helper, &pool, "1101.TW", m_pColors)) << "no row of that symbol";
        }
        // The merged kind does hold an order of 2330.TW, so the FALSE expected here comes from its
        // lack of a live cell and not from an unknown symbol.
        CMatchTradeMergerData merged(&m_report, nullptr);
        ASSERT_TRUE(merged.InitReport());
        ASSERT_TRUE(merged.LoadData(&helper, &pool, m_pColors, SB_TOP, 0, TRUE));
        EXPECT_FALSE(merged.OnQuoteUpdate(&helper, &pool, "2330.TW", m_pColors));
    }
    // Called after the block has released the kinds, the pool and the helper.
    ZNFini();
}
