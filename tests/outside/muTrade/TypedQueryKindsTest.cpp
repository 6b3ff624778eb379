// The trading proxy's holding and position kinds that the login server and
// the closed-position history read, against the brokerage test service's
// own book through the real connector: the records at their offsets, the
// closed positions of a closing fill within the asked dates, and the kinds'
// answers kept apart.
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "tests/outside/muTrade/BrokerSimAccountTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

class TypedQueryKindsTest : public CBrokerSimAccountTest {
protected:
    CTSPtr<ITSResultTFXQueryClosedOI> Closed(int nFrom, int nTo)
    {
        ZKP_TFX_QUERYCLOSEDOI_INFO info;
        info.nFrom = nFrom;
        info.nTo = nTo;
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(ZKPRequest_TFXQueryClosedOI(m_object.Get(), &request, &info), 1);
        EXPECT_EQ(request->GetKind(), ZKP_REQ_TFXQUERYCLOSEDOI);
        CTSPtr<ITSResult> result = Run(request.Get());
        EXPECT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
        CTSPtr<ITSResultTFXQueryClosedOI> closed;
        EXPECT_EQ(ZKPResult_TFXQueryClosedOI(result.Get(), &closed), 1);
        return closed;
    }

    int Today() { return std::atoi(m_session.Sim().Market().LocalTime("%Y%m%d").c_str()); }

};

TEST_F(TypedQueryKindsTest, TheAccountsHeldSymbolsAndContractsComeAtTheirOffsets)
{
    ZKP_QUERY_INFO2 info { 20261229, 1 };
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_QueryMyHolding(m_object.Get(), &request, &info), 1);
    CTSPtr<ITSResult> result = Run(request.Get());
    CTSPtr<ITSResultMyHolding> holdings;
    ASSERT_EQ(ZKPResult_QueryMyHolding(result.Get(), &holdings), 1);
    std::set<std::string> symbols;
    for (int i = 0; i < holdings->GetCount(); ++i)
        symbols.insert(std::string(ZKPGetText(holdings->GetRecord(i)->data, 4, ZKP_MYHOLDING_SYMBOL_SIZE)));
    EXPECT_EQ(symbols, (std::set<std::string> { "2317.TW", "2330.TW", "2454.TW", "2882.TW" }));
    CTSPtr<ITSResultTFXQueryMyOI> contracts;
    EXPECT_EQ(ZKPResult_TFXQueryMyOI(result.Get(), &contracts), 0) << "a holdings answer is no open interest";

    ZKP_TFX_QUERYOI_INFO oi;
    oi.nTradeType = 8;
    ASSERT_EQ(ZKPRequest_TFXQueryMyOI(m_object.Get(), &request, &oi), 1);
    result = Run(request.Get());
    ASSERT_EQ(ZKPResult_TFXQueryMyOI(result.Get(), &contracts), 1);
    CBrokerSimMarket& market = m_session.Sim().Market();
    std::set<std::string> held;
    std::set<std::string> seconds;
    for (int i = 0; i < contracts->GetCount(); ++i) {
        const BYTE* pRow = contracts->GetRecord(i)->data;
        held.insert(std::string(ZKPGetText(pRow, 4, ZKP_FUTMYOI_SYMBOL_SIZE)));
        seconds.insert(std::string(ZKPGetText(pRow, 73, ZKP_FUTMYOI_SYMBOL_SIZE)));
    }
    EXPECT_EQ(held, (std::set<std::string> { market.NearFuture("FITX"), market.NearFuture("FIMTX"), market.NearCall("TXO") }));
    EXPECT_EQ(seconds, (std::set<std::string> { "", market.NextFuture("FITX") })) << "the spread's second month";
}

TEST_F(TypedQueryKindsTest, AClosingFillIsAClosedPositionOfItsDay)
{
    EXPECT_EQ(Closed(0, 0)->GetCount(), 0) << "nothing closed yet";
    CBrokerSimMarket& market = m_session.Sim().Market();
    std::string fitx = market.NearFuture("FITX");
    ASSERT_FALSE(fitx.empty());
    double dOpen = m_session.Sim().Book().GetPositions(kAccount)[{ fitx, 'B' }].dAvgPrice;
    // Selling one of the two held, ten points above their price.
    m_session.Sim().Book().FilledContract(kAccount, fitx, 'S', 1, dOpen + 10, 1);

    const int nToday = Today();
    CTSPtr<ITSResultTFXQueryClosedOI> closed = Closed(nToday, nToday);
    ASSERT_EQ(closed->GetCount(), 1);
    const BYTE* pRow = closed->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetInt(pRow, 0), 5) << "futures";
    EXPECT_EQ(ZKPGetInt(pRow, 4), nToday);
    EXPECT_EQ(std::string(ZKPGetText(pRow, 12, ZKP_CLOSEDOI_SYMBOL_SIZE)), fitx);
    EXPECT_EQ(ZKPGetInt(pRow, 36), 1);
    double dPrice = 0;
    double dGain = 0;
    std::memcpy(&dPrice, pRow + 40, sizeof dPrice);
    std::memcpy(&dGain, pRow + 80, sizeof dGain);
    EXPECT_NEAR(dPrice, dOpen + 10, 0.01);
    EXPECT_NEAR(dGain, 10 * 200, 1.0) << "200 NTD a point";
    EXPECT_EQ(std::string(ZKPGetText(pRow, 48, ZKP_CLOSEDOI_CURRENCY_SIZE)), "NTD");
    EXPECT_FALSE(ZKPGetText(pRow, 96, ZKP_CLOSEDOI_NAME_SIZE).IsEmpty()) << "the contract's name";
    EXPECT_FALSE(ZKPGetText(pRow, 145, ZKP_CLOSEDOI_ORDERNO_SIZE).IsEmpty()) << "the closing order";
    EXPECT_EQ(std::string(ZKPGetText(pRow, 296, ZKP_CLOSEDOI_SYMBOL2_SIZE)), "");
    EXPECT_EQ(ZKPGetInt(pRow, 416), 2) << "closed by a sale";

    EXPECT_EQ(Closed(nToday + 1, nToday + 1)->GetCount(), 0) << "outside the dates asked";
    EXPECT_EQ(Closed(0, 0)->GetCount(), 1);
}

TEST_F(TypedQueryKindsTest, ASymbolsQuotaComesFromTheServicesQuotaPage)
{
    ZKP_QUOTA_INFO info {};
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, "2330");
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_Quota(m_object.Get(), &request, &info), 1);
    CTSPtr<ITSResult> result = Run(request.Get());
    ASSERT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
    CTSPtr<ITSResultQuota> quota;
    ASSERT_EQ(ZKPResult_Quota(result.Get(), &quota), 1);
    ASSERT_EQ(quota->GetCount(), 1);
    const BYTE* pRow = quota->GetRecord(0)->data;
    EXPECT_EQ(std::string(ZKPGetText(pRow, 0, ZKP_QUOTA_SYMBOL_SIZE)), "2330.TW");
    EXPECT_EQ(std::string(ZKPGetText(pRow, 20, ZKP_QUOTA_NAME_SIZE)), "台積電");
    EXPECT_EQ(std::string(ZKPGetText(pRow, 69, ZKP_QUOTA_VALUE_SIZE)), "999999") << "margin without a limit";
    EXPECT_EQ(std::string(ZKPGetText(pRow, 581, ZKP_QUOTA_VALUE_SIZE)), "500");
    EXPECT_EQ(ZKPGetInt(pRow, 1096), Today());
    EXPECT_EQ(pRow[1104], 0);

    // A kind's answer rebuilt from its text reads the same; a symbol the
    // service lists no quota for has none.
    int nKind = 0;
    int nSubKind = 0;
    result->GetKind(&nKind, &nSubKind);
    CTSPtr<ITSResult> rebuilt;
    ASSERT_EQ(ZKPCreateResult(nKind, nSubKind, result->GetRawText(), &rebuilt), 1);
    ASSERT_EQ(ZKPResult_Quota(rebuilt.Get(), &quota), 1);
    EXPECT_EQ(quota->GetCount(), 1);
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, "NOSUCH");
    ASSERT_EQ(ZKPRequest_Quota(m_object.Get(), &request, &info), 1);
    result = Run(request.Get());
    ASSERT_EQ(ZKPResult_Quota(result.Get(), &quota), 1);
    EXPECT_EQ(quota->GetCount(), 0);
}

}
