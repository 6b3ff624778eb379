// The trading proxy's subscription kinds and its credit and trade queries,
// against the brokerage test service's fixtures and book through the real
// connector: the subscriptions at their offsets, an application and a
// withdrawal with the service's answer, and the credit and trade answers.
#include "brokersim/BrokerSimCredit.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/core/CodePage.h"
#include "tests/outside/muTrade/BrokerSimAccountTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Adds two helpers to the account fixture, each taking a request from building, through Run, to
// its typed reader. Both use EXPECT checks because a gtest ASSERT can only return from a void
// function, so after a failure they carry on and the caller sees whatever came back.
class ServicePageKindsTest : public CBrokerSimAccountTest {
protected:
    // Sends a new query on each call instead of keeping an answer, which lets a test compare the
    // list before and after an order.
    CTSPtr<ITSResultPurchaseQuery> Subscriptions()
    {
        ZKP_PURCHASEQUERY_PARAM param;
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(ZKPRequest_PurchaseQuery(m_object.Get(), &request, &param), 1);
        CTSPtr<ITSResult> result = Run(request.Get());
        EXPECT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
        CTSPtr<ITSResultPurchaseQuery> subscriptions;
        EXPECT_EQ(ZKPResult_PurchaseQuery(result.Get(), &subscriptions), 1);
        return subscriptions;
    }

    // Applying and withdrawing differ only in their parameter type and their two functions, so one
    // template runs both. The answer becomes one string, the code, a space and the message, so a
    // caller can compare it whole or test only the leading "0 ".
    template <class Param>
    std::string Reply(int (*pRequest)(ITSObject*, ITSRequest**, Param*),
        int (*pResult)(ITSResult*, ITSResultPurchase**, const ZKP_FILTER_INFO*), Param param)
    {
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(pRequest(m_object.Get(), &request, &param), 1);
        CTSPtr<ITSResult> result = Run(request.Get());
        EXPECT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
        CTSPtr<ITSResultPurchase> reply;
        EXPECT_EQ(pResult(result.Get(), &reply, nullptr), 1);
        // Any count other than one record gives an empty string, which fails both the full
        // comparison and the "0 " prefix check made by the callers.
        if (!reply || reply->GetCount() != 1)
            return std::string();
        const BYTE* pRecord = reply->GetRecord(0)->data;
        return std::string(ZKPGetText(pRecord, ZKP_PR_CODE_OFFSET, ZKP_PR_CODE_SIZE)) + " "
            + ZKPGetText(pRecord, ZKP_PR_MSG_OFFSET, ZKP_PR_MSG_SIZE).GetString();
    }
};

} // namespace

TEST_F(ServicePageKindsTest, ASubscriptionIsAppliedForAndWithdrawn)
{
    CTSPtr<ITSResultPurchaseQuery> before = Subscriptions();
    ASSERT_EQ(before->GetCount(), 2) << "the subscription, then the offering still open";
    // The record pointers lead into the answer's own memory, so before has to stay alive for as
    // long as pOpen and pStart are read.
    const BYTE* pOpen = before->GetRecord(1)->data;
    EXPECT_STREQ(ZKPGetText(pOpen, ZKP_PQ_SYMBOL_OFFSET, ZKP_PQ_SYMBOL_SIZE), "3231.TW");
    EXPECT_EQ(ZKPGetInt(pOpen, ZKP_PQ_CANORDER_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pOpen, ZKP_PQ_CANCANCEL_OFFSET), 0);
    // Steps over four 4-byte values from the start of the dates, 16 bytes in, and so reads the
    // fifth value counted from that offset.
    EXPECT_EQ(ZKPGetInt(pOpen, ZKP_PQ_DATES_OFFSET + 4 * 4), 20270113) << "its seventh date";
    const BYTE* pStart = before->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetInt(pStart, ZKP_PQ_CANCANCEL_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pStart, ZKP_PQ_TDATE_OFFSET), 20261230);
    EXPECT_STREQ(ZKPGetText(pStart, ZKP_PQ_SYMBOL_OFFSET, ZKP_PQ_SYMBOL_SIZE), "2356.TW");
    EXPECT_EQ(ZKPGetInt(pStart, ZKP_PQ_APPLIED_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(pStart, ZKP_PQ_QTY_OFFSET), 1000);
    EXPECT_EQ(ZKPGetInt(pStart, ZKP_PQ_FROM_OFFSET), 20270105);
    double dPrice = 0;
    // The price is a double at a byte offset in the record. Copying the bytes works whatever the
    // alignment, where reading through a cast pointer might not.
    std::memcpy(&dPrice, pStart + ZKP_PQ_PRICE_OFFSET, sizeof dPrice);
    EXPECT_DOUBLE_EQ(dPrice, 45.5);

    ZKP_PURCHASEORDER_PARAM order;
    std::strcpy(order.szSymbol, "3231.TW");
    order.nDate = 20261228;
    // The expected message is written as Big5 bytes and converted, because the reply text is
    // compared as UTF-8. The leading "0 " is the result code and the space that Reply puts between
    // the two fields.
    EXPECT_EQ(Reply(&ZKPRequest_PurchaseOrder, &ZKPResult_PurchaseOrder, order),
        "0 " + std::string(ZulBig5ToUtf8("\xA5\xD3\xC1\xCA\xA6\xA8\xA5\x5C").GetString()));
    // These checks look at the last request the service received, so they must come before the
    // next Subscriptions call, which sends another one.
    EXPECT_EQ(m_session.Sim().GetLastRequest().Field("p0"), "3231.TW");
    EXPECT_TRUE(m_session.Sim().GetLastRequest().HasField("u4"));
    CTSPtr<ITSResultPurchaseQuery> after = Subscriptions();
    // Applying changes the offering's row and adds none: there are still two rows, and 3231.TW
    // keeps index 1. The check after the withdrawal relies on that position.
    ASSERT_EQ(after->GetCount(), 2);
    EXPECT_STREQ(ZKPGetText(after->GetRecord(1)->data, ZKP_PQ_SYMBOL_OFFSET, ZKP_PQ_SYMBOL_SIZE), "3231.TW");

    ZKP_PURCHASECANCEL_PARAM cancel;
    std::strcpy(cancel.szSymbol, "3231.TW");
    cancel.nDate = 20261228;
    // Only the code is compared here, so the wording of the withdrawal message is left open.
    EXPECT_EQ(Reply(&ZKPRequest_PurchaseCancel, &ZKPResult_PurchaseCancel, cancel).substr(0, 2), "0 ");
    // The temporary answer lives until the end of the full expression, which is long enough for
    // the record to be read in place. An applied value of 0 shows that the service's list changed,
    // beyond the reply merely reporting success.
    EXPECT_EQ(ZKPGetInt(Subscriptions()->GetRecord(1)->data, ZKP_PQ_APPLIED_OFFSET), 0);
}

TEST_F(ServicePageKindsTest, CreditAndTradeQueriesReachTheirPages)
{
    CTSPtr<ITSRequest> credit;
    ASSERT_EQ(ZKPRequest_QueryCredit(m_object.Get(), &credit), 1);
    EXPECT_EQ(credit->GetKind(), ZKP_REQ_QUERYCREDIT);
    CTSPtr<ITSResult> figures = Run(credit.Get());
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->GetResultCode(), 0) << figures->GetErrorText().GetString();
    EXPECT_EQ(figures->GetRecordCount(), 2);
    // The figures row in the whole-account order: ratio, both amounts left, both limits.
    EXPECT_NE(figures->GetRawText().Find("F3='5000000'"), -1) << figures->GetRawText().GetString();

    // The typed answer: the figures as the summary, each position with its amounts.
    CTSPtr<ITSResultQueryCredit> credit2;
    ASSERT_EQ(ZKPResult_QueryCredit(figures.Get(), &credit2), 1);
    const ZKP_QUERYCREDIT_SUMMARY* pSummary = credit2->GetSummary();
    ASSERT_NE(pSummary, nullptr);
    // The service's own figures; its prices may have moved since by a tick.
    const CBrokerSimCredit::Figures booked
        = CBrokerSimCredit(m_session.Sim().Book().GetFills(kAccount), m_session.Sim().Market()).GetFigures();
    // Only the ratio is given a margin, because it follows the prices. The two amounts left must
    // match the service's figures exactly once cast to int.
    EXPECT_NEAR(pSummary->dRatio, booked.Ratio(), 5);
    EXPECT_EQ(pSummary->nFinancingLeft, static_cast<int>(booked.FinancingLeft()));
    EXPECT_EQ(pSummary->nShortLeft, static_cast<int>(booked.ShortLeft()));
    // Stops the test on a wrong count, so the loop below can't index past the positions.
    ASSERT_EQ(credit2->GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const BYTE* pPosition = credit2->GetRecord(i)->data;
        const int nKind = ZKPGetInt(pPosition, ZKP_QC_KIND_OFFSET);
        // Either kind is accepted in either row, so the test doesn't depend on the order in which
        // the positions are listed.
        EXPECT_TRUE(nKind == 5 || nKind == 6) << nKind;
        EXPECT_NE(ZKPGetText(pPosition, ZKP_QC_SYMBOL_OFFSET, ZKP_QC_SYMBOL_SIZE), "");
        EXPECT_GT(ZKPGetInt(pPosition, ZKP_QC_QTY_OFFSET), 0);
        double dAmount = 0;
        std::memcpy(&dAmount, pPosition + ZKP_QC_AMOUNT_OFFSET, sizeof dAmount);
        EXPECT_GT(dAmount, 0) << "the loan or the collateral";
    }
    CTSPtr<ITSResultQueryTrans> transfers;
    // A successful credit answer is handed to the transfer reader on purpose. It must return 0 by
    // recognising the kind, since nothing else about the answer is wrong.
    EXPECT_EQ(ZKPResult_QueryTrans(figures.Get(), &transfers), 0) << "the kinds do not read each other's answers";

    CTSPtr<ITSRequest> trades;
    ASSERT_EQ(ZKPRequest_QueryTrade(m_object.Get(), &trades), 1);
    CTSPtr<ITSResult> answer = Run(trades.Get());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->GetResultCode(), 0) << answer->GetErrorText().GetString();
    // The page name belongs to the latest request, so it is checked before the futures query below
    // replaces it.
    EXPECT_EQ(m_session.Sim().GetLastRequest().strPage, "eQueryTrade.aspx");

    CTSPtr<ITSRequest> futures;
    ASSERT_EQ(ZKPRequest_TFX_QueryTrade(m_object.Get(), &futures), 1);
    EXPECT_EQ(futures->GetKind(), ZKP_REQ_TFXQUERYTRADE);
    answer = Run(futures.Get());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->GetResultCode(), 0) << answer->GetErrorText().GetString();
    EXPECT_EQ(m_session.Sim().GetLastRequest().strPage, "efQueryTrade.aspx");
}

TEST_F(ServicePageKindsTest, TheUserTextIsTheLoginsTradeIdCutToItsBuffer)
{
    ZKP_TRADE_LOGININFO login {};
    ASSERT_TRUE(m_object->GetLoginInfo(&login));
    char text[ZKP_USERTEXT_SIZE];
    ASSERT_TRUE(m_object->GetUserText(text, sizeof text));
    EXPECT_STREQ(text, login.szTradeID);
    // Filled with 'x' so that bytes left untouched would show. Four bytes hold three characters
    // and the terminator: a trade ID of ABCDEF has to come back as ABC.
    char small[4] = { 'x', 'x', 'x', 'x' };
    ASSERT_TRUE(m_object->GetUserText(small, sizeof small));
    EXPECT_EQ(std::string(small), std::string(login.szTradeID).substr(0, 3)) << "cut and terminated";
    // With a size of 0 there is no room even for the terminator, so the call reports failure where
    // the short buffer above still succeeded.
    EXPECT_FALSE(m_object->GetUserText(text, 0));
}
