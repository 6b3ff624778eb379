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

// Runs the typed queries on a connector session and changes the service's book directly where a
// test needs a fill, so the answers can be compared with the book itself.
class TypedQueryKindsTest : public CBrokerSimAccountTest {
protected:
    // Takes one query all the way: fill in the dates, make the request, run it, then convert the
    // answer to its type. Dates are yyyymmdd numbers, and 0 for both still finds a position closed
    // today. The checks are EXPECTs because a function that returns a value cannot use ASSERT, so
    // a failure here does not stop the caller.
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

    // The date comes from the simulated market's clock, not the computer's, because the records
    // are compared with it. The text 20270104 becomes the number 20270104.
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
    // A set makes the check independent of the order of the records, and a symbol that comes twice
    // counts once.
    std::set<std::string> symbols;
    for (int i = 0; i < holdings->GetCount(); ++i)
        symbols.insert(std::string(ZKPGetText(holdings->GetRecord(i)->data, 4, ZKP_MYHOLDING_SYMBOL_SIZE)));
    EXPECT_EQ(symbols, (std::set<std::string> { "2317.TW", "2330.TW", "2454.TW", "2882.TW" }));
    // Converting to another kind must return 0 instead of reading the record with the wrong
    // offsets.
    CTSPtr<ITSResultTFXQueryMyOI> contracts;
    EXPECT_EQ(ZKPResult_TFXQueryMyOI(result.Get(), &contracts), 0) << "a holdings answer is no open interest";

    ZKP_TFX_QUERYOI_INFO oi;
    oi.nTradeType = 8;
    ASSERT_EQ(ZKPRequest_TFXQueryMyOI(m_object.Get(), &request, &oi), 1);
    result = Run(request.Get());
    ASSERT_EQ(ZKPResult_TFXQueryMyOI(result.Get(), &contracts), 1);
    CBrokerSimMarket& market = m_session.Sim().Market();
    // The symbol at offset 4 and the one at offset 73 are gathered apart. A plain contract leaves
    // the second empty, which is why the expected seconds hold an empty text beside the next
    // month's future.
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
    // The average price is read before the fill, so the expected price and gain follow from the
    // book and not from a fixed number.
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
    // The doubles are copied out byte by byte, since a pointer into a byte buffer may not be cast
    // to a double's without regard to alignment and aliasing.
    double dPrice = 0;
    double dGain = 0;
    std::memcpy(&dPrice, pRow + 40, sizeof dPrice);
    std::memcpy(&dGain, pRow + 80, sizeof dGain);
    EXPECT_NEAR(dPrice, dOpen + 10, 0.01);
    // One contract closed ten points above its opening price gains 10 * 200 = 2000, whatever the
    // opening price was.
    EXPECT_NEAR(dGain, 10 * 200, 1.0) << "200 NTD a point";
    EXPECT_EQ(std::string(ZKPGetText(pRow, 48, ZKP_CLOSEDOI_CURRENCY_SIZE)), "NTD");
    EXPECT_FALSE(ZKPGetText(pRow, 96, ZKP_CLOSEDOI_NAME_SIZE).IsEmpty()) << "the contract's name";
    EXPECT_FALSE(ZKPGetText(pRow, 145, ZKP_CLOSEDOI_ORDERNO_SIZE).IsEmpty()) << "the closing order";
    EXPECT_EQ(std::string(ZKPGetText(pRow, 296, ZKP_CLOSEDOI_SYMBOL2_SIZE)), "");
    EXPECT_EQ(ZKPGetInt(pRow, 416), 2) << "closed by a sale";

    // Both ends of the range lie above today's number, so the fill must drop out; the open range
    // after it shows that the position is still there.
    EXPECT_EQ(Closed(nToday + 1, nToday + 1)->GetCount(), 0) << "outside the dates asked";
    EXPECT_EQ(Closed(0, 0)->GetCount(), 1);
}

TEST_F(TypedQueryKindsTest, ASymbolsQuotaComesFromTheServicesQuotaPage)
{
    ZKP_QUOTA_INFO info {};
    // The symbol is asked without its market suffix, while the record read back below carries the
    // full 2330.TW.
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, "2330");
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_Quota(m_object.Get(), &request, &info), 1);
    CTSPtr<ITSResult> result = Run(request.Get());
    ASSERT_EQ(result->GetResultCode(), 0) << result->GetErrorText().GetString();
    CTSPtr<ITSResultQuota> quota;
    ASSERT_EQ(ZKPResult_Quota(result.Get(), &quota), 1);
    ASSERT_EQ(quota->GetCount(), 1);
    const BYTE* pRow = quota->GetRecord(0)->data;
    // The offsets are fixed places in the record: texts are read with their field size, the date
    // at 1096 as an integer and 1104 as a single byte. A change in the record's layout has to be
    // followed here.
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
    // The kind pair is taken from the live answer and handed back with its raw text; no request or
    // connection takes part in the rebuilding.
    result->GetKind(&nKind, &nSubKind);
    CTSPtr<ITSResult> rebuilt;
    ASSERT_EQ(ZKPCreateResult(nKind, nSubKind, result->GetRawText(), &rebuilt), 1);
    ASSERT_EQ(ZKPResult_Quota(rebuilt.Get(), &quota), 1);
    EXPECT_EQ(quota->GetCount(), 1);
    ZKPPutText(info.szSymbol, sizeof info.szSymbol, "NOSUCH");
    ASSERT_EQ(ZKPRequest_Quota(m_object.Get(), &request, &info), 1);
    result = Run(request.Get());
    // An unknown symbol is not an error: the answer still converts with 1 and simply holds no
    // records.
    ASSERT_EQ(ZKPResult_Quota(result.Get(), &quota), 1);
    EXPECT_EQ(quota->GetCount(), 0);
}

}

namespace {

// Adds one generic query step to the account session, so each money test names only the request
// maker, the converter and the parameters of its kind.
class MoneyKindsTest : public CBrokerSimAccountTest {
protected:
    // Typed and Info are deduced from the two functions, so a request maker paired with parameters
    // of another type does not compile. Info is taken by value so that callers can pass a
    // temporary and the request maker still gets an address. Of nCode only zero or not zero
    // counts: with 1 the service must refuse, and the converter must then return 0, so such
    // callers drop the result.
    template <class Typed, class Info>
    CTSPtr<Typed> Ask(int (*pRequest)(ITSObject*, ITSRequest**, Info*),
        int (*pResult)(ITSResult*, Typed**, const ZKP_FILTER_INFO*), Info info, int nCode = 0)
    {
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(pRequest(m_object.Get(), &request, &info), 1);
        CTSPtr<ITSResult> result = Run(request.Get());
        EXPECT_EQ(result->GetResultCode() != 0, nCode != 0) << result->GetErrorText().GetString();
        CTSPtr<Typed> typed;
        EXPECT_EQ(pResult(result.Get(), &typed, NULL), nCode == 0 ? 1 : 0);
        return typed;
    }

    // Asks the service anew on each call, so a withdrawal or a cancellation made in between shows
    // in the amount. Without a bank record it returns -1 instead of reading record 0.
    double Withdrawable()
    {
        CTSPtr<ITSResultTFXWithdrawBankAccount> banks
            = Ask(&ZKPRequest_TFXWithdrawBankAccount, &ZKPResult_TFXWithdrawBankAccount, ZKP_TFX_QUERY_INFO2());
        EXPECT_GT(banks->GetCount(), 0);
        return banks->GetCount() > 0 ? ZKPGetDouble(banks->GetRecord(0)->data, ZKP_TFWB_AMOUNT_OFFSET) : -1;
    }

    // Lays the request out by byte offset: bank code at 0 and account at 11, the same places they
    // have in the bank record, then the amount at 48 and the currency at 56. The account ends at
    // byte 43, so the bytes up to 48 are a gap that this function does not write.
    static ZKP_TFX_WithdrawParam Withdrawal(const BYTE* pBank, double dAmount)
    {
        ZKP_TFX_WithdrawParam param;
        ZKPPutText(param.data, 0, 11, ZKPGetText(pBank, 0, 11));
        ZKPPutText(param.data, 11, 32, ZKPGetText(pBank, 11, 32));
        ZKPPutDouble(param.data, 48, dAmount);
        ZKPPutText(param.data, 56, 6, "NTD");
        param.data[62] = '5';
        return param;
    }
};

TEST_F(MoneyKindsTest, AWithdrawalAppliedAndCancelledLeavesTheAmountWhereItWas)
{
    CTSPtr<ITSResultTFXWithdrawBankAccount> banks
        = Ask(&ZKPRequest_TFXWithdrawBankAccount, &ZKPResult_TFXWithdrawBankAccount, ZKP_TFX_QUERY_INFO2());
    ASSERT_EQ(banks->GetCount(), 2);
    const BYTE* pBank = banks->GetRecord(0)->data;
    EXPECT_EQ(std::string(ZKPGetText(pBank, 0, 11)), "8120012");
    EXPECT_EQ(std::string(ZKPGetText(pBank, 11, 32)), "00123456789012");
    EXPECT_EQ(std::string(ZKPGetText(pBank, 43, 6)), "NTD");
    EXPECT_EQ(std::string(ZKPGetText(pBank, 49, ZKP_TFWB_NAME_SIZE)), "台新銀行");
    // Later amounts are compared with this one, so the test does not depend on what the account
    // starts with.
    const double dStart = Withdrawable();

    CTSPtr<ITSResultTFXWithdraw> applied
        = Ask(&ZKPRequest_TFXWithdraw, &ZKPResult_TFXWithdraw, Withdrawal(pBank, 10000));
    ASSERT_EQ(applied->GetCount(), 1);
    EXPECT_EQ(ZKPGetInt(applied->GetRecord(0)->data, ZKP_TFXR_STATUS_OFFSET), 0);
    EXPECT_DOUBLE_EQ(Withdrawable(), dStart - 10000);
    // After the first withdrawal only dStart - 10000 is left, so asking for dStart again is 10000
    // too much and must be refused. The single record in the next query shows that the refusal
    // left no entry.
    Ask(&ZKPRequest_TFXWithdraw, &ZKPResult_TFXWithdraw, Withdrawal(pBank, dStart), 1);

    CTSPtr<ITSResultTFXQueryWithdraw> today
        = Ask(&ZKPRequest_TFXQueryWithdraw, &ZKPResult_TFXQueryWithdraw, ZKP_TFX_QUERYWITHDRAW_INFO());
    ASSERT_EQ(today->GetCount(), 1);
    const BYTE* pRow = today->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetInt(pRow, ZKP_TFWD_KIND_OFFSET), 1);
    EXPECT_DOUBLE_EQ(ZKPGetDouble(pRow, ZKP_TFWD_AMOUNT_OFFSET), 10000);
    EXPECT_EQ(ZKPGetInt(pRow, ZKP_TFWD_CANCEL_OFFSET), 1) << "open today";
    const CString oid = ZKPGetText(pRow, ZKP_TFWD_OID_OFFSET, ZKP_TFWD_OID_SIZE);
    ASSERT_FALSE(oid.IsEmpty());

    // The cancellation names the withdrawal by what the service itself reported: bank, account,
    // time and order id are all copied from the row of today's list. Its offsets differ from the
    // withdrawal's after byte 43, with the time at 44 and the id at 48.
    ZKP_TFX_WithdrawCancelParam cancel;
    ZKPPutText(cancel.data, 0, 11, ZKPGetText(pRow, ZKP_TFWD_BANK_OFFSET, ZKP_TFWD_BANK_SIZE));
    ZKPPutText(cancel.data, 11, 32, ZKPGetText(pRow, ZKP_TFWD_BANKACCOUNT_OFFSET, ZKP_TFWD_BANKACCOUNT_SIZE));
    ZKPPutInt(cancel.data, 44, ZKPGetInt(pRow, ZKP_TFWD_TIME_OFFSET));
    ZKPPutText(cancel.data, 48, 32, oid);
    cancel.data[80] = '5';
    CTSPtr<ITSResultTFXWithdrawCancel> cancelled
        = Ask(&ZKPRequest_TFXWithdrawCancel, &ZKPResult_TFXWithdrawCancel, cancel);
    ASSERT_EQ(cancelled->GetCount(), 1);
    EXPECT_EQ(ZKPGetInt(cancelled->GetRecord(0)->data, ZKP_TFXR_STATUS_OFFSET), 0);
    EXPECT_DOUBLE_EQ(Withdrawable(), dStart);
    // The same cancellation sent twice must fail the second time, since the withdrawal is no
    // longer open.
    Ask(&ZKPRequest_TFXWithdrawCancel, &ZKPResult_TFXWithdrawCancel, cancel, 1);

    const int nToday = std::atoi(m_session.Sim().Market().LocalTime("%Y%m%d").c_str());
    CTSPtr<ITSResultTFXQueryHisWithdraw> past = Ask(&ZKPRequest_TFXQueryHisWithdraw, &ZKPResult_TFXQueryHisWithdraw,
        ZKP_TFX_DATES_INFO { nToday - 7, nToday });
    // A cancelled withdrawal stays in the history as one record. Its kind goes from 1 to 2 and its
    // cancel field from 1 to 0, while the range includes today as its last day.
    ASSERT_EQ(past->GetCount(), 1);
    pRow = past->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetInt(pRow, ZKP_TFWD_DATE_OFFSET), nToday);
    EXPECT_EQ(ZKPGetInt(pRow, ZKP_TFWD_KIND_OFFSET), 2) << "cancelled";
    EXPECT_EQ(ZKPGetInt(pRow, ZKP_TFWD_CANCEL_OFFSET), 0);
    EXPECT_EQ(std::string(ZKPGetText(pRow, ZKP_TFWD_BANKNAME_OFFSET, ZKP_TFWD_BANKNAME_SIZE)), "台新銀行");
    CTSPtr<ITSResultTFXQueryWithdraw> wrongKind;
    CTSPtr<ITSRequest> request;
    ZKP_TFX_DATES_INFO dates { nToday, nToday };
    ASSERT_EQ(ZKPRequest_TFXQueryHisWithdraw(m_object.Get(), &request, &dates), 1);
    // The result Run returns is a temporary that lives until the end of the whole expression, so
    // the pointer taken from it holds during the conversion.
    EXPECT_EQ(ZKPResult_TFXQueryWithdraw(Run(request.Get()).Get(), &wrongKind), 0) << "the kinds stay apart";
}

TEST_F(MoneyKindsTest, TheEquityPageItsHistoryAndTheCaveatorsComeFromTheirPages)
{
    ZKP_TFX_QUERYPRIVILEGE_INFO equity;
    equity.nDate = std::atoi(m_session.Sim().Market().LocalTime("%Y%m%d").c_str());
    memcpy(equity.szCurrency, "NTD", 3);
    CTSPtr<ITSResultTFXQueryPrivilege> page
        = Ask(&ZKPRequest_TFXQueryPrivilege, &ZKPResult_TFXQueryPrivilege, equity);
    ASSERT_EQ(page->GetCount(), 1);
    // The equity page arrives as one text of markup, so the check looks for a single table cell
    // and leaves the rest of the page free to change.
    const CString text = ZKPGetText(page->GetRecord(0)->data, ZKP_TFP_TEXT_OFFSET, ZKP_TFP_SIZE);
    EXPECT_NE(text.Find("<td>9801234</td>"), -1) << text.GetString();

    CTSPtr<ITSResultTFXHisPrivilege> days = Ask(&ZKPRequest_TFXHisPrivilege, &ZKPResult_TFXHisPrivilege,
        ZKP_TFX_DATES_INFO { equity.nDate - 7, equity.nDate });
    ASSERT_EQ(days->GetCount(), 1);
    const BYTE* pDay = days->GetRecord(0)->data;
    EXPECT_EQ(ZKPGetInt(pDay, ZKP_TFHP_DATE_OFFSET), equity.nDate);
    EXPECT_EQ(std::string(ZKPGetText(pDay, ZKP_TFHP_CURRENCY_OFFSET, ZKP_TFHP_CURRENCY_SIZE)), "NTD");
    // The history's amount for today must agree with the bank account query, though the two come
    // through different requests.
    EXPECT_DOUBLE_EQ(ZKPGetDouble(pDay, ZKP_TFHP_AMOUNT_OFFSET), Withdrawable());

    ZKP_CAVEATOR_INFO caveator;
    ZKPPutText(caveator.szSymbol, sizeof caveator.szSymbol, "2603.TW");
    CTSPtr<ITSResultCaveator> entries = Ask(&ZKPRequest_Caveator, &ZKPResult_Caveator, caveator);
    // The records are read by position, so the order in which the service lists the two entries
    // matters here.
    ASSERT_EQ(entries->GetCount(), 2);
    EXPECT_EQ(std::string(ZKPGetText(entries->GetRecord(0)->data, ZKP_CAV_SYMBOL_OFFSET, ZKP_CAV_SYMBOL_SIZE)),
        "2603.TW");
    EXPECT_EQ(ZKPGetInt(entries->GetRecord(0)->data, ZKP_CAV_KIND_OFFSET), 1);
    EXPECT_EQ(ZKPGetInt(entries->GetRecord(1)->data, ZKP_CAV_DAYS_OFFSET), 12);
    EXPECT_DOUBLE_EQ(ZKPGetDouble(entries->GetRecord(1)->data, ZKP_CAV_AMOUNT_OFFSET), 180000);
}

}
