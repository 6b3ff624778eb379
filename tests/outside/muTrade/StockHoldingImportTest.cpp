// The holdings query of the trading proxy's typed kinds against the
// brokerage test service's account book, through the real connector: the
// starting book as holding records and as orders of the trade side, other
// kinds' answers not read as holdings, and an answer rebuilt from its raw
// text.
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "tests/outside/muTrade/BrokerSimAccountTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class StockHoldingImportTest : public CBrokerSimAccountTest {
protected:
    // The orders of an answer's holdings, by symbol.
    static std::map<std::string, COrder> Orders(ITSResult* pResult)
    {
        std::map<std::string, COrder> orders;
        CTSPtr<ITSResultHolding> holdings;
        EXPECT_EQ(ZKPResult_QueryHolding(pResult, &holdings), 1);
        for (int i = 0; holdings && i < holdings->GetCount(); ++i) {
            COrder order;
            if (ImportStockHoldingRec(&order, holdings->GetRecord(i)))
                orders[std::string(order.GetSymbol())] = order;
        }
        return orders;
    }
};

TEST_F(StockHoldingImportTest, TheStartingBookComesBackAsSellOrdersWithTheirShareCounts)
{
    ZKP_QUERY_INFO2 info { 20261229, 0 };
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_QueryHolding(m_object.Get(), &request, &info), 1);
    EXPECT_EQ(request->GetKind(), ZKP_REQ_QUERYHOLDING);
    CTSPtr<ITSResult> result = Run(request.Get());
    ASSERT_TRUE(result);
    ASSERT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
    std::map<std::string, COrder> orders = Orders(result.Get());
    ASSERT_EQ(orders.size(), 4u);
    struct {
        const char* symbol;
        int nIndex;
        int nShares;
    } wanted[] = {
        { "2330.TW", MUT_HOLD_CASH + MUT_HOLD_PREV, 3000 },
        { "2330.TW", MUT_HOLD_CASH + MUT_HOLD_CUR, 3000 },
        { "2317.TW", MUT_HOLD_CASH + MUT_HOLD_PREV, 2000 },
        { "2317.TW", MUT_HOLD_ODD + MUT_HOLD_PREV, 300 },
        { "2317.TW", MUT_HOLD_ODD + MUT_HOLD_CUR, 300 },
        { "2454.TW", MUT_HOLD_MARGIN + MUT_HOLD_PREV, 1000 },
        { "2454.TW", MUT_HOLD_CASH + MUT_HOLD_PREV, 0 },
        { "2882.TW", MUT_HOLD_SHORT + MUT_HOLD_PREV, 2000 },
        { "2882.TW", MUT_HOLD_SHORT + MUT_HOLD_CUR, 2000 },
    };
    for (const auto& w : wanted)
        EXPECT_EQ(orders[w.symbol].m_anExt[w.nIndex], w.nShares) << w.symbol << " " << w.nIndex;
    const COrder& tsmc = orders["2330.TW"];
    EXPECT_EQ(tsmc.m_nDeal, 0);
    EXPECT_EQ(tsmc.GetSide(), 'S');
    EXPECT_EQ(tsmc.GetVolUnit(), 1000);
    EXPECT_EQ(std::string(tsmc.GetName()), "台積電");

    // A cache keeps the kind pair and the raw text; the answer rebuilt
    // from them holds the same holdings.
    int nKind = 0;
    int nSubKind = 0;
    result->GetKind(&nKind, &nSubKind);
    CTSPtr<ITSResult> rebuilt;
    ASSERT_EQ(ZKPCreateResult(nKind, nSubKind, result->GetRawText(), &rebuilt), 1);
    std::map<std::string, COrder> again = Orders(rebuilt.Get());
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again["2882.TW"].m_anExt[MUT_HOLD_SHORT + MUT_HOLD_PREV], 2000);
    EXPECT_EQ(ZKPCreateResult(nKind, nSubKind, "no answer", &rebuilt), 0);
}

TEST_F(StockHoldingImportTest, OtherAnswersAreNotHoldings)
{
    ZKP_QUERY_INFO2 info { 20261229, 1 };
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_QueryMyHolding(m_object.Get(), &request, &info), 1);
    CTSPtr<ITSResult> result = Run(request.Get());
    ASSERT_TRUE(result);
    CTSPtr<ITSResultHolding> holdings;
    EXPECT_EQ(ZKPResult_HKQueryHolding(result.Get(), &holdings), 0);
    EXPECT_EQ(ZKPResult_QueryHolding(result.Get(), &holdings), 0);
    EXPECT_EQ(ZKPRequest_QueryHolding(m_object.Get(), &request, nullptr), 0);
    COrder order;
    EXPECT_FALSE(ImportStockHoldingRec(&order, nullptr));
    ZKP_HOLDING blank {};
    EXPECT_FALSE(ImportStockHoldingRec(&order, &blank));
}

}
