// The trading proxy's order and fill list kinds against the brokerage test
// service's desk through the real connector: each kind's records at their
// offsets, the symbol filter, an order merged into a held answer, the Hong
// Kong desk's lists, and the kinds the service has no page for.
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/core/PtrArray.h"
#include "tests/outside/muTrade/HKDeskBuys.h"
#include "tests/outside/muTrade/OpenDeskAccountTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Copies the bytes out with memcpy because a field's offset in a record need not suit a double's
// alignment, and reading through a cast pointer would then be undefined. The caller must pass an
// offset with a whole double behind it.
double DoubleAt(const BYTE* pRecord, int nOffset)
{
    double dValue = 0;
    memcpy(&dValue, pRecord + nOffset, sizeof dValue);
    return dValue;
}

// Makes a std::string of the field, so that the comparisons below compare characters and not
// pointers. nSize is the field's width in the record and must come from the same record kind as
// the offset.
std::string TextAt(const BYTE* pRecord, int nOffset, int nSize)
{
    return std::string(ZKPGetText(pRecord, nOffset, nSize));
}

class OrderListKindsTest : public COpenDeskAccountTest {
protected:
    // Info is deduced both from the request function and from the info argument, so a request
    // paired with another kind's info does not compile. The info is taken by value, which lets a
    // test use its own copy again for the next request. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    template <class Info>
    CTSPtr<ITSResult> Answer(int (*pRequest)(ITSObject*, ITSRequest**, Info*), Info info)
    {
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(pRequest(m_object.Get(), &request, &info), 1);
        CTSPtr<ITSResult> result = Run(request.Get());
        EXPECT_TRUE(result);
        return result;
    }
};

} // namespace

TEST_F(OrderListKindsTest, TheDaysOrdersAndFillsComeAtTheirOffsets)
{
    // The second argument settles how each order ends, and the rest of the test relies on it. With
    // 0 the 2330 buy fills at once; with 1 the 2317 buy stays working and its record carries price
    // 1.
    Buy("2330.TW", 0);
    Buy("2317.TW", 1);
    ZKP_QUERY_INFO info;
    info.nTradeType = 4;
    CTSPtr<ITSResult> result = Answer(&ZKPRequest_QueryAll, info);
    ASSERT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
    CTSPtr<ITSResultQueryOrder> orders;
    // The typed reader returns 1 when the answer is of its kind and fills the list. At the end of
    // this test it returns 0 for an answer of another kind.
    ASSERT_EQ(ZKPResult_QueryAll(result.Get(), &orders), 1);
    // This must stop the test on a wrong count, because both records are read by position just
    // below.
    ASSERT_EQ(orders->GetCount(), 2);
    // Newest first: both came at the same time, so in the service's order.
    const BYTE* pFilled = orders->GetRecord(0)->data;
    const BYTE* pWorking = orders->GetRecord(1)->data;
    EXPECT_EQ(TextAt(pFilled, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE), "2330.TW");
    EXPECT_EQ(ZKPGetInt(pFilled, ZKP_QO_SIDE_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pFilled, ZKP_QO_QTY_OFFSET), 1);
    // An order for 1 with 1 matched has nothing left to work, so its flags are 0 and its service
    // state is 40. The working order beside it has service state 10 and both low flag bits set.
    EXPECT_EQ(ZKPGetInt(pFilled, ZKP_QO_QTYMATCHED_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pFilled, ZKP_QO_QTYCANCEL_OFFSET), 0);
    EXPECT_EQ(ZKPGetInt(pFilled, ZKP_QO_FLAGS_OFFSET), 0);
    // The state is 1 here for a filled order, and the Hong Kong test finds 1 for a resting one as
    // well. It is the service state that tells them apart.
    EXPECT_EQ(ZKPGetInt(pFilled, ZKP_QO_STATE_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pFilled, ZKP_QO_SVCSTATE_OFFSET), 40);
    EXPECT_EQ(ZKPGetInt(pWorking, ZKP_QO_SVCSTATE_OFFSET), 10);
    // The mask keeps the two low bits, which say that the order may be cancelled and changed.
    // Higher bits are left out of the check.
    EXPECT_EQ(ZKPGetInt(pWorking, ZKP_QO_FLAGS_OFFSET) & 3, 3);
    EXPECT_DOUBLE_EQ(DoubleAt(pWorking, ZKP_QO_PRICE_OFFSET), 1);
    // The time in force is stored as a character code in an integer field, so it is compared with
    // a character literal.
    EXPECT_EQ(ZKPGetInt(pWorking, ZKP_QO_TIMEINFORCE_OFFSET), 'R');
    // Date and time are packed as decimal digits: 20261228 is 28 December 2026 and the 100000
    // below is 10:00:00. Checking them exactly needs a desk clock that stands still.
    EXPECT_EQ(ZKPGetInt(pWorking, ZKP_QO_CREATEDATE_OFFSET), 20261228);
    EXPECT_EQ(ZKPGetInt(pWorking, ZKP_QO_CREATETIME_OFFSET), 100000);
    const std::string oid = TextAt(pWorking, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE);
    // The key is the account, an underscore and the order's id. The id is read from the record
    // first because the service hands it out, and the merge in the next test finds records by this
    // key.
    EXPECT_EQ(TextAt(pWorking, ZKP_QO_KEY_OFFSET, ZKP_QO_KEY_SIZE), std::string(kAccount) + "_" + oid);

    // The fills answer replaces the orders answer in result. pFilled points into the list that
    // orders holds, so orders has to stay alive until the order numbers are compared below.
    result = Answer(&ZKPRequest_QueryMatch, info);
    CTSPtr<ITSResultQueryMatch> fills;
    ASSERT_EQ(ZKPResult_QueryMatch(result.Get(), &fills), 1);
    // Two orders were sent but one of them rests, so there is a single fill.
    ASSERT_EQ(fills->GetCount(), 1);
    const BYTE* pFill = fills->GetRecord(0)->data;
    EXPECT_EQ(TextAt(pFill, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE), "2330.TW");
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QM_SIDE_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QM_QTY_OFFSET), 1);
    EXPECT_GT(DoubleAt(pFill, ZKP_QM_PRICE_OFFSET), 0);
    // The amount is the price times the quantity. With a quantity of 1 it equals the price,
    // whatever price the market gave.
    EXPECT_DOUBLE_EQ(DoubleAt(pFill, ZKP_QM_AMOUNT_OFFSET), DoubleAt(pFill, ZKP_QM_PRICE_OFFSET));
    EXPECT_EQ(TextAt(pFill, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE), "M000001");
    // The order number is what ties a fill to its order, so it must read the same in both record
    // kinds although their offsets are separate.
    EXPECT_EQ(TextAt(pFill, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE),
        TextAt(pFilled, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE));
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QM_DATE_OFFSET), 20261228);
    CTSPtr<ITSResultQueryOrder> notOrders;
    EXPECT_EQ(ZKPResult_QueryAll(result.Get(), &notOrders), 0) << "a fills answer is no orders answer";
}

TEST_F(OrderListKindsTest, AFilterKeepsOneSymbolAndAFetchedOrderMergesByItsKey)
{
    // Both buys are sent with 1 so that both rest, which leaves two working orders that differ in
    // symbol.
    Buy("2330.TW", 1);
    Buy("2317.TW", 1);
    ZKP_QUERY_INFO info;
    CTSPtr<ITSResult> result = Answer(&ZKPRequest_QueryAll, info);
    ZKP_FILTER_INFO filter;
    ZKPPutText(filter.szText1, sizeof filter.szText1, "2317.TW");
    CTSPtr<ITSResultQueryOrder> held;
    // The filter works when the answer is read, not when it is requested. The same result gives
    // one record here and both records when it is read again below without a filter.
    ASSERT_EQ(ZKPResult_QueryAll(result.Get(), &held, &filter), 1);
    ASSERT_EQ(held->GetCount(), 1);
    const ZKP_QUERYORDER_RECORD* pHeld = held->GetRecord(0);
    EXPECT_EQ(TextAt(pHeld->data, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE), "2317.TW");

    // The change is made on a copy, so the held record stays as it was until the merge. The copy
    // keeps the key, which is how the merge finds its place.
    ZKP_QUERYORDER_RECORD changed = *pHeld;
    ZKPPutInt(changed.data, ZKP_QO_SVCSTATE_OFFSET, 30);
    // Starts as TRUE so that the FALSE expected after the merge must have been written by it. The
    // second merge starts from FALSE and expects TRUE for the same reason.
    BOOL bNew = TRUE;
    // MergeRecord returns the position of the record it wrote: 0 for the one replaced here, 1 for
    // the one added below, and -1 when it takes none.
    EXPECT_EQ(held->MergeRecord(&changed, &bNew), 0);
    EXPECT_FALSE(bNew);
    EXPECT_EQ(held->GetRecord(0), pHeld) << "a merged record stays where it was";
    // Read through the pointer taken before the merge, so the new state was written into the
    // existing record.
    EXPECT_EQ(ZKPGetInt(pHeld->data, ZKP_QO_SVCSTATE_OFFSET), 30);

    CTSPtr<ITSResultQueryOrder> all;
    ASSERT_EQ(ZKPResult_QueryAll(result.Get(), &all), 1);
    ASSERT_EQ(all->GetCount(), 2);
    // Takes whichever record is not 2317.TW, so the test does not depend on the order of the list.
    // If record 0 is 2317.TW it copies record 1, otherwise record 0.
    const ZKP_QUERYORDER_RECORD other
        = TextAt(all->GetRecord(0)->data, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE) == "2317.TW" ? *all->GetRecord(1)
                                                                                         : *all->GetRecord(0);
    // The list was read with a filter for 2317.TW, yet it takes this 2330.TW record. The filter
    // does not bind later merges, so a caller who wants one symbol has to check the record first.
    EXPECT_EQ(held->MergeRecord(&other, &bNew), 1);
    EXPECT_TRUE(bNew);
    EXPECT_EQ(held->GetCount(), 2);
    EXPECT_EQ(held->GetRecord(0), pHeld) << "an added record moves none";
    // A zeroed record has an empty key, so there is nothing to find or file it by and the merge
    // refuses it.
    ZKP_QUERYORDER_RECORD keyless {};
    EXPECT_EQ(held->MergeRecord(&keyless, &bNew), -1);
}

TEST_F(OrderListKindsTest, FuturesOrdersAndFillsComeAtTheirOffsets)
{
    CBrokerSimMarket& market = m_session.Sim().Market();
    // The near contract's symbol depends on the market's date, so it is asked for and not written
    // out.
    const std::string fitx = market.NearFuture("FITX");
    ASSERT_FALSE(fitx.empty());
    const CString strOrderNo = SellFutures(fitx.c_str());
    ASSERT_FALSE(strOrderNo.IsEmpty());

    ZKP_TFX_QUERY_INFO info;
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_TFXQueryAll(m_object.Get(), &request, &info), 1);
    // The futures account is put on the request itself, and this has to happen before CallSync
    // sends it. The same account info serves both requests of this test.
    ZKP_ACCOUNT_INFO account {};
    ASSERT_TRUE(DealMgr()->BuildRequestAccInfo(m_object.Get(), &account, "F9801234", "9A95", '\0'));
    ASSERT_GE(request->SetAccountInfo(&account), 0);
    ASSERT_GE(request->CallSync(), 0);
    CTSPtr<ITSResult> result;
    ASSERT_TRUE(request->GetResult(&result));
    CTSPtr<ITSResultTFXQueryOrder> futures;
    ASSERT_EQ(ZKPResult_TFXQueryAll(result.Get(), &futures), 1) << result->GetErrorText().GetString();
    ASSERT_EQ(futures->GetCount(), 1);
    const BYTE* pOrder = futures->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetInt(pOrder, ZKP_TFO_TRADETYPE_OFFSET), 5);
    EXPECT_EQ(TextAt(pOrder, ZKP_TFO_SYMBOL_OFFSET, ZKP_TFO_SYMBOL_SIZE), fitx);
    // Side 2 is a sell, where the stock tests read 1 for a buy. The import at the end of this test
    // turns the 2 into 'S'.
    EXPECT_EQ(ZKPGetInt(pOrder, ZKP_TFO_SIDE_OFFSET), 2);
    EXPECT_EQ(ZKPGetInt(pOrder, ZKP_TFO_QTY_OFFSET), 2);
    EXPECT_EQ(ZKPGetInt(pOrder, ZKP_TFO_QTYMATCHED_OFFSET), 2);
    EXPECT_EQ(ZKPGetInt(pOrder, ZKP_TFO_STATE_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pOrder, ZKP_TFO_SVCSTATE_OFFSET), 40);

    // This makes a new request in the same pointer, so the account has to be set again. The order
    // record read above stays valid because futures still holds its list.
    ASSERT_EQ(ZKPRequest_TFXQueryMatch(m_object.Get(), &request, &info), 1);
    ASSERT_GE(request->SetAccountInfo(&account), 0);
    ASSERT_GE(request->CallSync(), 0);
    ASSERT_TRUE(request->GetResult(&result));
    CTSPtr<ITSResultTFXQueryMatch> fills;
    ASSERT_EQ(ZKPResult_TFXQueryMatch(result.Get(), &fills), 1);
    ASSERT_EQ(fills->GetCount(), 1);
    const BYTE* pFill = fills->GetRecord(0)->data;
    EXPECT_EQ(TextAt(pFill, ZKP_TFM_SYMBOL_OFFSET, ZKP_TFM_SYMBOL_SIZE), fitx);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFM_SIDE_OFFSET), 2);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_TFM_QTY_OFFSET), 2);
    EXPECT_EQ(TextAt(pFill, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE), TextAt(pOrder, ZKP_TFO_ORDERNO_OFFSET, ZKP_TFO_ID_SIZE));
    COrder imported;
    // Reads the raw fill through the importer as well, so a moved offset would show both in the
    // direct checks and in the imported order.
    ASSERT_TRUE(imported.ImportFutOptQueryMatchData(fills->GetRecord(0)));
    EXPECT_EQ(imported.GetSide(), 'S');
    EXPECT_EQ(imported.m_nMatchQty, 2);
}

// The Hong Kong desk's orders and fills at the stock records' offsets: one
// buy rests below the market, one at a price above it fills at once; the
// other kinds' readers do not take the Hong Kong answers.
TEST_F(OrderListKindsTest, HongKongOrdersAndFillsComeAtTheirOffsets)
{
    ASSERT_EQ(m_session.Login("HK01", "pw1234"), ZKP_LOGIN_OK);
    // The login just made has its own object. The one taken before belongs to the earlier login,
    // so it is fetched again before any request is built.
    m_object = DealMgr()->GetTSObject();
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(m_session.Sim().Market().Find("0700.HK", &quote));
    // The lot size comes from the market's own quote, so the quantities below hold for whatever
    // lot the symbol has.
    const int nLot = static_cast<int>(quote.nLotSize);
    // One order is sent for each price. The 1.5 order is booked first and rests, and the 9999
    // order is booked second and fills, which is the order the indexes into booked rely on.
    ASSERT_TRUE(SendHKBuys("HHK01", 2 * nLot, { 1.5, 9999.0 }));
    const std::vector<CBrokerSimHKDesk::Order> booked = m_session.Sim().GetHKOrders("HHK01");
    ASSERT_EQ(booked.size(), 2u);

    ZKP_QUERY_INFO info;
    info.nTradeType = 99;
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_HKQueryMergeOrder(m_object.Get(), &request, &info), 1);
    CTSPtr<ITSResult> result = Run(request.Get(), "HHK01");
    ASSERT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
    // Looks at the last request the service got, so it must come before anything else is sent.
    EXPECT_NE(m_session.Sim().GetLastRequest().strPage.find("eHKQueryAll.aspx"), std::string::npos);
    CTSPtr<ITSResultQueryOrder> orders;
    // Stock and Hong Kong answers are read into the same list type, so the type alone would not
    // reveal a mix-up. The reader has to refuse by the answer's kind.
    CTSPtr<ITSResultQueryOrder> notStock;
    EXPECT_EQ(ZKPResult_QueryAll(result.Get(), &notStock), 0) << "a Hong Kong answer is no stock answer";
    ASSERT_EQ(ZKPResult_HKQueryMergeOrder(result.Get(), &orders), 1);
    ASSERT_EQ(orders->GetCount(), 2);
    // Each row names an order by its index in booked and gives what its record must say. With a
    // lot of 100 shares the filled row expects 200 matched, no flags and state 40.
    struct {
        const char* pszCase;
        size_t nBooked;
        double dPrice;
        int nMatched;
        int nFlags;
        int nServiceState;
    } cases[] = { { "resting", 0, 1.5, 0, 3, 10 }, { "filled", 1, 9999, 2 * nLot, 0, 40 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        const ZKP_QUERYORDER_RECORD* pRecord = nullptr;
        // Finds the record by the desk's id, because the answer's order may differ from the order
        // of booking.
        for (int i = 0; i < orders->GetCount(); ++i)
            if (TextAt(orders->GetRecord(i)->data, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE) == booked[c.nBooked].strOID)
                pRecord = orders->GetRecord(i);
        ASSERT_NE(pRecord, nullptr);
        const BYTE* p = pRecord->data;
        EXPECT_EQ(TextAt(p, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE), "0700.HK");
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_SIDE_OFFSET), 1);
        // This is the order's limit, so the filled order still says 9999 and not the price it was
        // filled at.
        EXPECT_DOUBLE_EQ(DoubleAt(p, ZKP_QO_PRICE_OFFSET), c.dPrice);
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_QTY_OFFSET), 2 * nLot) << "in shares";
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_QTYMATCHED_OFFSET), c.nMatched);
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_QTYCANCEL_OFFSET), 0);
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_FLAGS_OFFSET) & 3, c.nFlags);
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_STATE_OFFSET), 1);
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_SVCSTATE_OFFSET), c.nServiceState);
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_CREATEDATE_OFFSET), 20261228);
        EXPECT_EQ(ZKPGetInt(p, ZKP_QO_CREATETIME_OFFSET), 100000);
        EXPECT_EQ(TextAt(p, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE), booked[c.nBooked].strOrderNo);
        EXPECT_EQ(TextAt(p, ZKP_QO_ACCOUNT_OFFSET, ZKP_QO_ID_SIZE), "HHK01");
        COrder imported;
        ASSERT_TRUE(imported.ImportHKQueryResData(pRecord));
        EXPECT_EQ(imported.m_nDeal, 4);
        EXPECT_EQ(imported.GetSide(), 'B');
        EXPECT_EQ(imported.GetQuantity(), 2 * nLot);
        // The order's sequence is the desk's id, a separate value from the order number checked
        // above.
        EXPECT_EQ(imported.m_strOrderSeq, CString(booked[c.nBooked].strOID.c_str()));
    }

    ASSERT_EQ(ZKPRequest_HKQueryMatch(m_object.Get(), &request, &info), 1);
    result = Run(request.Get(), "HHK01");
    ASSERT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
    EXPECT_NE(m_session.Sim().GetLastRequest().strPage.find("eHKMatch.aspx"), std::string::npos);
    CTSPtr<ITSResultQueryMatch> fills;
    CTSPtr<ITSResultQueryMatch> notStockFills;
    EXPECT_EQ(ZKPResult_QueryMatch(result.Get(), &notStockFills), 0);
    ASSERT_EQ(ZKPResult_HKQueryMatch(result.Get(), &fills), 1);
    ASSERT_EQ(fills->GetCount(), 1);
    const BYTE* pFill = fills->GetRecord(0)->data;
    EXPECT_EQ(TextAt(pFill, ZKP_QM_SYMBOL_OFFSET, ZKP_QM_SYMBOL_SIZE), "0700.HK");
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QM_SIDE_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QM_QTY_OFFSET), 2 * nLot);
    const double dFillPrice = DoubleAt(pFill, ZKP_QM_PRICE_OFFSET);
    EXPECT_GT(dFillPrice, 0);
    // The buy's limit was 9999, so a lower fill price shows that the market's price was used and
    // not the limit.
    EXPECT_LT(dFillPrice, 9999) << "the market's price";
    // The amount is the price times the shares: a price of 400 and two lots of 100 would give
    // 80000.
    EXPECT_DOUBLE_EQ(DoubleAt(pFill, ZKP_QM_AMOUNT_OFFSET), dFillPrice * 2 * nLot);
    EXPECT_EQ(TextAt(pFill, ZKP_QM_ACCOUNT_OFFSET, ZKP_QM_ID_SIZE), "HHK01");
    EXPECT_EQ(TextAt(pFill, ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE), booked[1].strOrderNo);
    EXPECT_EQ(TextAt(pFill, ZKP_QM_OID_OFFSET, ZKP_QM_ID_SIZE), booked[1].strOID);
    EXPECT_FALSE(TextAt(pFill, ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE).empty());
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QM_DATE_OFFSET), 20261228);
    EXPECT_EQ(ZKPGetInt(pFill, ZKP_QM_TIME_OFFSET), 100000);
    COrder fill;
    ASSERT_TRUE(fill.ImportHKQueryMatchData(fills->GetRecord(0)));
    EXPECT_EQ(fill.m_nMatchQty, 2 * nLot);
    EXPECT_EQ(fill.GetOrderNo(), CString(booked[1].strOrderNo.c_str()));
    // The record holds date and time as two packed integers. A time other than zero shows that the
    // importer turned them into one.
    EXPECT_NE(fill.m_tOrderTime, 0);
}

TEST_F(OrderListKindsTest, KindsWithoutAPageAreRefused)
{
    ZKP_QUERY_INFO2 info { 0, 0 };
    // Answer still expects the request to be built and a result to come back, so this refusal is
    // found in the result's codes.
    CTSPtr<ITSResult> result = Answer(&ZKPRequest_QueryHKMyHolding, info);
    EXPECT_EQ(result->GetResultCode(), ZKP_ERROR_REFUSED);
    EXPECT_EQ(result->GetErrorCode(), "8003");
    CTSPtr<ITSRequest> credit;
    // This kind is refused one step earlier: the builder itself returns 0, so there is no request
    // to run.
    EXPECT_EQ(ZKPRequest_QueryCredit(nullptr, &credit), 0);
    EXPECT_EQ(m_session.Sim().GetRequestCount(), 0u) << "nothing reaches the service";
}
