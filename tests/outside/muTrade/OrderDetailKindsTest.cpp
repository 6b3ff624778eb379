// One order's history and its reply by name, asked of the brokerage test
// service's desk through the real connector: the entries of a filled order
// at their offsets, only the order asked, the futures history by its date,
// and the named look-up's code and message.
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/core/PtrArray.h"
#include "tests/outside/muTrade/OpenDeskAccountTest.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The day on which the test service's orders are dated, written as year, month and day in one
// number.
const int kToday = 20261228;

double DoubleAt(const BYTE* pRecord, int nOffset)
{
    double dValue = 0;
    // Copied bytewise because a field inside a packed record need not be aligned for a double.
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}

class OrderDetailKindsTest : public COpenDeskAccountTest {
protected:
    // Builds the request from the date and the order number, runs it and unpacks the result. The
    // checks are EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in
    // a function that returns one. A failure therefore does not stop the caller, which has to test
    // the pointer itself.
    CTSPtr<ITSResultQueryOrderDetail> StockHistory(const CString& orderNo, int nDate)
    {
        ZKP_QUERY_INFO info;
        info.nDate = nDate;
        ZKPPutText(info.szText2, sizeof info.szText2, orderNo);
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(ZKPRequest_QueryOrderDetailByTDate(m_object.Get(), &request, &info), 1);
        CTSPtr<ITSResult> result = Run(request.Get());
        CTSPtr<ITSResultQueryOrderDetail> history;
        EXPECT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
        EXPECT_EQ(ZKPResult_QueryOrderDetailByTDate(result.Get(), &history), 1);
        return history;
    }
};

} // namespace

TEST_F(OrderDetailKindsTest, AFilledOrdersHistoryIsItsEntryThenItsFill)
{
    // The order at 1 stays unfilled and the one at price 0 goes to the market and fills. Both
    // exist before the history is asked for, so a reply that mixed orders would have more than two
    // rows.
    const CString working = Buy("2317.TW", 1);
    const CString filled = Buy("2330.TW", 0);
    ASSERT_FALSE(filled.IsEmpty());

    CTSPtr<ITSResultQueryOrderDetail> history = StockHistory(filled, kToday);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->GetCount(), 2) << "only the order asked, its entry and its fill";
    // Both pointers lead into records that history holds, so they are used only until history is
    // assigned again further down.
    const BYTE* pEntry = history->GetRecord(0)->data;
    const BYTE* pFill = history->GetRecord(1)->data;
    EXPECT_EQ(ZKPGetText(pEntry, ZKP_QD_ORDERNO_OFFSET, ZKP_QD_ID_SIZE), filled);
    EXPECT_EQ(ZKPGetText(pEntry, ZKP_QD_SYMBOL_OFFSET, ZKP_QD_SYMBOL_SIZE), "2330.TW");
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_SIDE_OFFSET), 1);
    // Kind 0 is the entry of the order and 5 its fill.
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_KIND_OFFSET), 0);
    // Quantities in the record are in lots and tell what this step did: the entry orders 1 and
    // leaves 1 open, the fill matches 1 and leaves 0.
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_QTYORDER_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_QTYMATCHED_OFFSET), 0);
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_QTYOPEN_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_DATE_OFFSET), kToday);
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_TIME_OFFSET), 100000);
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_FLAG_OFFSET), 1) << "a row of the history, not a message";
    EXPECT_EQ(ZKPGetInt(pEntry, ZKP_QD_RESULT_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QD_KIND_OFFSET), 5);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QD_QTYORDER_OFFSET), 0);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QD_QTYMATCHED_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QD_QTYOPEN_OFFSET), 0);
    EXPECT_GT(DoubleAt(pFill, ZKP_QD_PRICE_OFFSET), 0) << "the fill's own price";

    // Into a copy of the order: what each entry did, in shares.
    COrder entry;
    // Gives the order the price of a market order, so that the check after the fill can tell
    // whether the import overwrote it.
    entry.SetPrice(0);
    ASSERT_TRUE(entry.ImportQueryDetailData(history->GetRecord(0)));
    EXPECT_EQ(entry.m_dwFlags2, 0u);
    // One lot becomes 1000 shares on import.
    EXPECT_EQ(entry.GetQuantity(), 1000);
    EXPECT_EQ(entry.m_nQty2, 1000);
    EXPECT_EQ(entry.GetOrderNo(), filled);
    // Starting from the imported entry, the second import has to bring the quantity and the open
    // quantity down from 1000 to 0, which a fresh order would not show.
    COrder fill = entry;
    ASSERT_TRUE(fill.ImportQueryDetailData(history->GetRecord(1)));
    EXPECT_EQ(fill.m_dwFlags2, 5u);
    EXPECT_EQ(fill.m_nMatchQty, 1000);
    EXPECT_EQ(fill.GetQuantity(), 0);
    EXPECT_EQ(fill.m_nQty2, 0);
    // The record's price field goes to the match price for a fill, and the order's own price is
    // left alone.
    EXPECT_DOUBLE_EQ(fill.m_dMatchPrice, DoubleAt(pFill, ZKP_QD_PRICE_OFFSET));
    EXPECT_DOUBLE_EQ(fill.GetPrice(), 0) << "a market order keeps its price";
    EXPECT_EQ(fill.m_nResult, 1);
    EXPECT_FALSE(fill.ImportQueryDetailData(NULL));

    history = StockHistory(working, kToday);
    ASSERT_TRUE(history);
    // Only the entry is there, and its price field carries the limit of 1.
    ASSERT_EQ(history->GetCount(), 1);
    EXPECT_DOUBLE_EQ(DoubleAt(history->GetRecord(0)->data, ZKP_QD_PRICE_OFFSET), 1);
    // No match is still a successful reply: a history object with no rows, not an error or a null
    // pointer.
    history = StockHistory(working, 20261224);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->GetCount(), 0) << "another day's order of that number";
}

TEST_F(OrderDetailKindsTest, AFuturesHistoryIsAskedByTheDateItsInformationKeepsLast)
{
    // The contract's name is taken from the simulated market, since the near month depends on its
    // date.
    const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
    ASSERT_FALSE(fitx.empty());
    const CString strOrderNo = SellFutures(fitx.c_str());
    ASSERT_FALSE(strOrderNo.IsEmpty());

    for (int nDate : { kToday, 20261224 }) {
        ZKP_TFX_QUERY_INFO info;
        // nDate gets a value that is no day at all. Today's pass can find its rows only if the
        // request is made from nReserved.
        info.nDate = 1;
        info.nReserved = nDate;
        ZKPPutText(info.szText2, sizeof info.szText2, strOrderNo);
        CTSPtr<ITSRequest> request;
        ASSERT_EQ(ZKPRequest_TFXQueryOrderDetailByTDate(m_object.Get(), &request, &info), 1);
        CTSPtr<ITSResult> result = Run(request.Get(), "F9801234");
        CTSPtr<ITSResultTFXQueryOrderDetail> history;
        ASSERT_EQ(ZKPResult_TFXQueryOrderDetailByTDate(result.Get(), &history), 1) << result->GetErrorText().GetString();
        // For the other day the request and its unpacking succeed as well, and only the rows are
        // missing.
        if (nDate != kToday) {
            EXPECT_EQ(history->GetCount(), 0);
            continue;
        }
        ASSERT_EQ(history->GetCount(), 2);
        const BYTE* pFill = history->GetRecord(1)->data;
        EXPECT_EQ(ZKPGetInt(history->GetRecord(0)->data, ZKP_TFD_KIND_OFFSET), 0);
        EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFD_KIND_OFFSET), 5);
        EXPECT_EQ(ZKPGetText(pFill, ZKP_TFD_SYMBOL_OFFSET, ZKP_TFD_SYMBOL_SIZE), fitx.c_str());
        EXPECT_EQ(ZKPGetText(pFill, ZKP_TFD_ORDERNO_OFFSET, ZKP_TFD_ID_SIZE), strOrderNo);
        // Side 2 is a sale, where the stock order above had 1 for a purchase.
        EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFD_SIDE_OFFSET), 2);
        // Unlike the stock history, whose fill row has an ordered quantity of 0, a futures fill
        // repeats the 2 contracts ordered beside the 2 matched.
        EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFD_QTYORDER_OFFSET), 2);
        EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFD_QTYMATCHED_OFFSET), 2);
        EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFD_DATE_OFFSET), kToday);
        EXPECT_GT(DoubleAt(pFill, ZKP_TFD_MATCHPRICE_OFFSET), 0);
        EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFD_ERROR_OFFSET), 0);
        COrder imported;
        // Contracts are imported as they are, 2 staying 2, with no factor of 1000. The numeric
        // side 2 becomes the letter 'S'.
        ASSERT_TRUE(imported.ImportFutOptQueryDetailData(history->GetRecord(1)));
        EXPECT_EQ(imported.m_dwFlags2, 5u);
        EXPECT_EQ(imported.m_nMatchQty, 2);
        EXPECT_EQ(imported.GetSide(), 'S');
        EXPECT_EQ(imported.m_nResult, 1);
    }
}

TEST_F(OrderDetailKindsTest, TheNamedLookUpAnswersTheOrdersCodeAndMessage)
{
    const CString working = Buy("2317.TW", 1);
    // The key joins the order number and the date with a hyphen after a leading "1,". The second
    // case changes nothing but the date, so the order number alone is not enough to find it.
    const struct {
        CString key;
        const char* code;
        const char* message;
    } cases[] = { { "1," + working + "-20261228", "0", "委託中" }, { "1," + working + "-20261224", "E404", "查無此筆委託" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.GetString());
        CTSPtr<ITSParam> param;
        ASSERT_EQ(ZKPCreateTSParam(&param), 1);
        // Five parameters are set, with the key at index 3 and 0 in the other four.
        ASSERT_TRUE(param->SetCount(5));
        param->SetInt(0, 0);
        param->SetInt(1, 0);
        param->SetInt(2, 0);
        param->SetString(3, c.key);
        param->SetInt(4, 0);
        CTSPtr<ITSRequest> request;
        ASSERT_EQ(ZKPRequest_MIXQueryData(m_object.Get(), &request, "eQueryAll", param.Get()), 1);
        CTSPtr<ITSResult> result = Run(request.Get());
        // The result code is 0 for an unknown order too. That the look-up failed is told only by
        // the code inside the data.
        ASSERT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
        // The fields of each /Info/Data element, in their order.
        pugi::xml_document info;
        ASSERT_TRUE(info.load_string(result->GetData().GetString())) << result->GetData().GetString();
        pugi::xpath_node_set rows = info.select_nodes("/Info/Data");
        // An order that is not found still gets one row, carrying E404 and its message.
        ASSERT_EQ(rows.size(), 1u);
        std::vector<std::string> fields;
        // The attributes are collected in document order and read by position, so the test depends
        // on their places and not on their names.
        for (pugi::xml_attribute field : rows.first().node().attributes())
            fields.push_back(field.value());
        // Stops the test before the fixed indexes 2 and 3 could run past the end.
        ASSERT_GE(fields.size(), 4u);
        EXPECT_EQ(fields[2], c.code);
        EXPECT_EQ(fields[3], c.message);
    }
}
