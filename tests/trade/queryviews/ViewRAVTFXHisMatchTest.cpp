// 期權歷史成交記錄 over the brokerage test service's book: a day's futures
// fill found the next day through the shipped 期權帳務 tabs; and over fills
// the test gives: a spread's and a combination's two rows, the product
// kind, the price decimals, the sort, and the export's texts.
#include "trade/queryviews/edition/ViewRAVTFXHisMatch.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/queryviews/TFXProductFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An answer whose records the test fills in itself. GetRecord points straight into the vector, so
// a later push_back can leave earlier pointers dangling: add the fills before handing the answer
// over. The index is not checked.
class CGivenHisFills : public CTSRefCounted<ITSResultTFXQueryHisMatch> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const ZKP_TFX_QUERYHISMATCH_REC* GetRecord(int nIndex) override { return &m_records[nIndex]; }
    std::vector<ZKP_TFX_QUERYHISMATCH_REC> m_records;
};

// Makes a fill whose first leg buys (side 1) and second leg sells (side 2). The second leg is
// always one point dearer with the same quantity, even where no second symbol is given, so what
// makes a fill two rows is its code. The time 93015 is 09:30:15 written as a plain number.
ZKP_TFX_QUERYHISMATCH_REC Fill(int nCode, const char* pszOrderNo, double dPrice, int nQty, const char* pszSymbol2 = "")
{
    // The braces zero the whole record, so fields not set below read as 0 or as empty text.
    ZKP_TFX_QUERYHISMATCH_REC record {};
    ZKPPutInt(record.data, ZKP_TFHM_TRADETYPE_OFFSET, nCode);
    ZKPPutInt(record.data, ZKP_TFHM_DATE_OFFSET, 20261228);
    ZKPPutInt(record.data, ZKP_TFHM_TIME_OFFSET, 93015);
    ZKPPutText(record.data, ZKP_TFHM_SYMBOL_OFFSET, ZKP_TFHM_SYMBOL_SIZE, "FITX202701.TF");
    ZKPPutText(record.data, ZKP_TFHM_SYMBOL2_OFFSET, ZKP_TFHM_SYMBOL_SIZE, pszSymbol2);
    ZKPPutInt(record.data, ZKP_TFHM_SIDE_OFFSET, 1);
    ZKPPutInt(record.data, ZKP_TFHM_SIDE2_OFFSET, 2);
    ZKPPutDouble(record.data, ZKP_TFHM_PRICE_OFFSET, dPrice);
    ZKPPutDouble(record.data, ZKP_TFHM_PRICE2_OFFSET, dPrice + 1);
    ZKPPutInt(record.data, ZKP_TFHM_QTY_OFFSET, nQty);
    ZKPPutInt(record.data, ZKP_TFHM_QTY2_OFFSET, nQty);
    ZKPPutText(record.data, ZKP_TFHM_ORDERNO_OFFSET, ZKP_TFHM_ORDERNO_SIZE, pszOrderNo);
    return record;
}

class ViewRAVTFXHisMatchTest : public COrderDeskTest {
protected:
    // GetRowOrder reports both the order and which leg the row stands for, and FormatCell needs
    // the leg to choose the side, symbol and price. A missing row gives "?", which keeps it apart
    // from a cell that is rightly blank.
    static CString Caption(CViewRAVTFXHisMatch* pView, int nRow, int nItem)
    {
        COrder order;
        int nLeg = 0;
        return pView->GetRowOrder(nRow, order, nLeg)
            ? pView->FormatCell(order, nItem, pView->GetRowNumber(nRow), nLeg)
            : CString("?");
    }
    // Gives null if any step fails, so callers check just once. The trade view is switched to its
    // group 1 before the page is looked for, and it is kept in m_pTradeView for the screenshot.
    // Messages are pumped until idle before the account is chosen.
    CViewRAVTFXHisMatch* OpenView()
    {
        CMutView* pTradeView = OpenShippedTradeView("ZulFutOptHisMatchTabTest");
        if (pTradeView == nullptr || !pTradeView->SetGroupDoc(1))
            return nullptr;
        m_pTradeView = pTradeView;
        const int kFutOptAccountsTab = 5;
        auto* pView = ShowAccountsPage<CViewRAVTFXHisMatch>(pTradeView, 0, kFutOptAccountsTab);
        PumpUntilIdle();
        return pView != nullptr && pView->SelectAccountByID(kFutAccount, FALSE) ? pView : nullptr;
    }

    CMutView* m_pTradeView = nullptr;
};

}

TEST_F(ViewRAVTFXHisMatchTest, ADaysFillIsFoundTheNextDay)
{
    const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
    // Filled while the market's day is still 2026/12/28; the clock moves on only afterwards, which
    // turns the fill into history.
    SendFutures(fitx.c_str(), 'B', 2);
    LONGLONG nNext = 0;
    ASSERT_TRUE(SimParseLocalMinute("202612291000", &nNext));
    m_session.Sim().Market().SetClock(nNext, 0);
    // The simulated market and the client's server time are set separately. Both must stand on the
    // 29th before the view opens, because its default span comes from there.
    ASSERT_TRUE(ZNSetServerTime(20261229, 100000));
    CViewRAVTFXHisMatch* pView = OpenView();
    ASSERT_NE(pView, nullptr) << "期權歷史成交記錄";
    EXPECT_EQ(pView->GetQueryDate(TRUE), 20261229) << "the span starts on the market's day, not the machine's";
    EXPECT_EQ(pView->GetQueryDate(FALSE), 20261229);
    QueryHistorySpan(pView, 20261228, 20261229);
    ASSERT_TRUE(WaitForRows(pView->GetReport(), 1));
    EXPECT_EQ(Caption(pView, 0, TFXHM_SIDE), CStrUtil::LoadResourceString(37143));
    EXPECT_EQ(Caption(pView, 0, TFXHM_QTY), "2");
    EXPECT_EQ(Caption(pView, 0, TFXHM_TIME).Left(16), "2026/12/28 10:00");
    EXPECT_FALSE(Caption(pView, 0, TFXHM_ORDERNO).IsEmpty());
    EXPECT_NE(Caption(pView, 0, TFXHM_SYMBOL).Find("FITX"), -1);
    EXPECT_FALSE(pView->GetReport()->GetColumns()->Find(TFXHM_ROW)->IsVisible());
    EXPECT_FALSE(pView->GetReport()->GetColumns()->Find(TFXHM_NOTE)->IsVisible());
    pView->UpdateWindow();
    SaveWindowPng(m_pTradeView->GetSafeHwnd(), "trade/futopt-his-match");

    // The main window put its own message boxes in place.
    CBrokerSimTradeSession::RecordBoxes();
    // Emptied so that the count below covers only the box raised by the next query.
    CBrokerSimTradeSession::Boxes().clear();
    QueryHistorySpan(pView, 20261229, 20261229);
    // The answer arrives through messages, so they are pumped between short sleeps. The loop ends
    // at the first box or after 1,000 rounds, at least about ten seconds.
    for (int i = 0; i < 1000 && CBrokerSimTradeSession::Boxes().empty(); ++i) {
        PumpUntilIdle();
        Sleep(10);
    }
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u) << "nothing that day";
    EXPECT_NE(CBrokerSimTradeSession::Boxes()[0].find("查無資料"), std::string::npos);
    // The fill listed by the earlier query must be gone, not left standing under the message.
    EXPECT_EQ(pView->GetVirtualRowCount(), 0);
}

TEST_F(ViewRAVTFXHisMatchTest, ASpreadTakesARowPerLegAndTheProductKindFilters)
{
    CViewRAVTFXHisMatch* pView = OpenView();
    ASSERT_NE(pView, nullptr);
    QueryHistorySpan(pView, 20261228, 20261228);
    // Lets the answer to the real query come in first, so that it does not land on top of the
    // fills given below.
    PumpUntilIdle();
    CTSPtr<CGivenHisFills> fills = CTSPtr<CGivenHisFills>::Adopt(new CGivenHisFills);
    // The four fills make six rows: S1 takes rows 0 and 1, O1 row 2, C1 rows 3 and 4, F1 row 5.
    // Code 10 is a spread, 6 an option, 7 a combination and 5 a future.
    fills->m_records.push_back(Fill(10, "S1", 120, 1, "FITX202702.TF"));
    fills->m_records.push_back(Fill(6, "O1", 85.5, 0));
    fills->m_records.push_back(Fill(7, "C1", 40, 3, "TXO202701C24000.TF"));
    fills->m_records.push_back(Fill(5, "F1", 23010, 4));
    ASSERT_TRUE(pView->TakeAnswer(CTSPtr<ITSResultTFXQueryHisMatch>(fills.Get())));
    ASSERT_EQ(pView->GetVirtualRowCount(), 6);
    EXPECT_EQ(Caption(pView, 0, TFXHM_ROW), "1");
    EXPECT_EQ(Caption(pView, 0, TFXHM_ORDERNO), "S1");
    EXPECT_EQ(Caption(pView, 0, TFXHM_PRICE), "120.0000") << "a spread shows 4 decimals";
    for (int nItem : { TFXHM_ROW, TFXHM_TIME, TFXHM_ORDERNO })
        EXPECT_EQ(Caption(pView, 1, nItem), "") << "the second leg carries no " << nItem;
    EXPECT_EQ(Caption(pView, 1, TFXHM_SIDE), CStrUtil::LoadResourceString(37144));
    EXPECT_NE(Caption(pView, 1, TFXHM_SYMBOL).Find("202702"), -1);
    EXPECT_EQ(Caption(pView, 1, TFXHM_PRICE), "121.0000");
    EXPECT_EQ(Caption(pView, 5, TFXHM_PRICE), "23010.00") << "futures show 2";
    // Numbers on screen count fills, so the third row carries 2. The export, checked below, counts
    // rows and gives the same row 3.
    EXPECT_EQ(Caption(pView, 2, TFXHM_ROW), "2");
    EXPECT_EQ(Caption(pView, 2, TFXHM_PRICE), "85.5000") << "options show 4";
    EXPECT_EQ(Caption(pView, 2, TFXHM_QTY), "") << "shown as --";
    EXPECT_EQ(pView->GetCellText(2, TFXHM_QTY), "0") << "exported as 0";
    EXPECT_EQ(pView->GetCellText(2, TFXHM_ROW), "3") << "the export numbers by row";
    EXPECT_TRUE(pView->GetExportOption(TFXHM_SYMBOL));
    EXPECT_FALSE(pView->GetExportOption(TFXHM_PRICE));
    EXPECT_EQ(Caption(pView, 4, TFXHM_SIDE), CStrUtil::LoadResourceString(37144)) << "the combination's second leg";

    // The combo's codes are not quite the records' codes: 8 picks the combination, whose record
    // says 7, and 7 lets every kind through. Keep 7 last, as the sort below needs all six rows
    // back.
    const struct {
        int nProduct;
        int nRows;
    } kinds[] = { { 5, 1 }, { 10, 2 }, { 6, 1 }, { 8, 2 }, { 7, 6 } };
    for (const auto& kind : kinds) {
        SelectByData(pView, pView->GetProductCombo(), kind.nProduct, TFXPRODUCT_COMBO_ID);
        EXPECT_EQ(pView->GetVirtualRowCount(), kind.nRows) << kind.nProduct;
    }

    // By falling quantity the order is F1 with 4, C1 with 3, S1 with 1, O1 with 0. C1 holds rows 1
    // and 2, so S1 starts at row 3.
    SortQueryList(pView, TFXHM_QTY, FALSE);
    EXPECT_EQ(Caption(pView, 0, TFXHM_ORDERNO), "F1") << "the most contracts first";
    EXPECT_EQ(Caption(pView, 1, TFXHM_ORDERNO), "C1");
    EXPECT_EQ(Caption(pView, 2, TFXHM_ROW), "") << "the combination's legs stay together";
    EXPECT_EQ(Caption(pView, 3, TFXHM_ORDERNO), "S1");
}
