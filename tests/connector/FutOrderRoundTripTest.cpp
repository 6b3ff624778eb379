// The futures order requests as the proxy drives them, against the brokerage
// test service.
#include "connector/NewOrderCheck.h"
#include "connector/XmlUtil.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "tests/connector/ConnectorRoundTrip.h"

namespace {

using conntest::Reply;

const char kBig5Name[] = "\xA5\x78\xAB\xFC"; // 台指

class FutOrderRoundTrip : public conntest::CConnectorRoundTrip {
protected:
    FutOrderRoundTrip() : CConnectorRoundTrip(2) {}

    int Send(int nSubCmd, std::initializer_list<std::initializer_list<const char*>> cells, CString& result,
        MirrorResult* pMirror = nullptr)
    {
        TSAccountList accounts;
        accounts.Add(Account());
        TSCertificate certificate;
        certificate.m_strCa0 = "c0";
        certificate.m_strCa1 = "c1";
        certificate.m_strCa2 = "c2";
        certificate.m_strCa3 = "c3";
        certificate.m_strCa5 = "c5";
        TSParamRows rows;
        for (const auto& rowCells : cells) {
            CStringArray& row = rows.AddRow();
            for (const char* cell : rowCells)
                row.Add(cell);
        }
        return m_pGateway->Request(4, nSubCmd, &accounts, &certificate, &rows, nullptr, &result, pMirror);
    }

    int Order(CString& result, MirrorResult* pMirror = nullptr)
    {
        return Send(1, { { "9801234", "F", "TXFA4", "2", "1", "18000", "3", "0", "1", "MXFA4", "5", "", "CLI7" } },
            result, pMirror);
    }

    static CFutOrderRecord& Record(MirrorResult& mirror, int nIndex)
    {
        return *static_cast<CFutOrderRecord*>(mirror.m_records[nIndex]);
    }
};

} // namespace

TEST_F(FutOrderRoundTrip, OrderPostsTheFormAndCompletesTheRecord)
{
    StartService(CBrokerSim::TlsOff, 0);
    std::string row = std::string("<Row OrderNo='F0001' TDate='20230420' OID='77' Mode='1' IsPreOrder='Y' CommName='")
        + kBig5Name
        + "' CreateTime='20230420 093045' UpdateTime='20230420 093046123' Qoriginal='3' Qcurrent='3' Qmatched='1'"
          " State='10' StateMsg='ok' CanCancel='Y' CanModify='n' Source='W' AvgPrice='18000' Code='0' CodeMsg='done'"
          " CID='CLI7' Offset='2' PriceType='2' Price='17990' />";
    m_sim.SetReply("efOrder.aspx", CBrokerSimReply::Xml(Reply(row.c_str())));
    MirrorResult mirror;
    CString result;
    ASSERT_EQ(Order(result, &mirror), 1) << result.GetString();

    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.strPage, "efOrder.aspx");
    std::vector<std::string> fields { "u0", "u1", "u3", "u4", "u5", "u6", "u7", "u8", "u9", "t0", "t1", "ca0", "ca1",
        "ca2", "ca3", "ca5", "p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12" };
    EXPECT_EQ(request.FieldNames(), fields);
    EXPECT_TRUE(request.PasswordIs("pw1234")); // sent at the default password level 0
    EXPECT_TRUE(request.bTokenValid);
    EXPECT_EQ(request.Field("ca1"), "c1");
    EXPECT_EQ(request.Field("p2"), "TXFA4");
    EXPECT_EQ(request.Field("p3"), "S");
    EXPECT_EQ(request.Field("p8"), "F");
    EXPECT_EQ(request.Field("p10"), "OB");
    EXPECT_EQ(request.Field("p12"), "CLI7");

    EXPECT_NE(result.Find("<Records><Record F1='F0001' F2='20230420' F3='77' F0='1' F4='1' F5='1' F6='0' F7='done'  />"
                          "</Records>"),
        -1)
        << result.GetString();
    ASSERT_EQ(mirror.m_records.GetSize(), 1);
    CFutOrderRecord& record = Record(mirror, 0);
    EXPECT_STREQ(record.m_strAccount, "9801234");
    EXPECT_STREQ(record.m_strProductType, "F");
    EXPECT_STREQ(record.m_strCommID, "TXFA4");
    EXPECT_STREQ(record.m_strCommName, kBig5Name);
    EXPECT_STREQ(record.m_strSide, "2");
    EXPECT_STREQ(record.m_strSide2, "5");
    EXPECT_STREQ(record.m_strCommID2, "MXFA4");
    EXPECT_STREQ(record.m_strQoriginal, "3");
    EXPECT_STREQ(record.m_strOffset, "2");
    EXPECT_STREQ(record.m_strCond, "1");
    EXPECT_STREQ(record.m_strPriceType, "2");
    EXPECT_STREQ(record.m_strPrice, "17990");
    EXPECT_STREQ(record.m_strOrderType, "1");
    EXPECT_STREQ(record.m_strOrderNo, "F0001");
    EXPECT_STREQ(record.m_strTDate, "20230420");
    EXPECT_STREQ(record.m_strOID, "77");
    EXPECT_STREQ(record.m_strQmatched, "1");
    EXPECT_STREQ(record.m_strQreduced, "0");
    EXPECT_STREQ(record.m_strFlags, "1");
    EXPECT_STREQ(record.m_strCreateDate, "20230420");
    EXPECT_STREQ(record.m_strCreateTime, "093045");
    EXPECT_STREQ(record.m_strState, "10");
    EXPECT_STREQ(record.m_strStateFlag, "0");
    EXPECT_STREQ(record.m_strStateMsg, "ok");
    EXPECT_STREQ(record.m_strSource, "W");
    EXPECT_STREQ(record.m_strCID, "CLI7");
    EXPECT_STREQ(record.m_strQcurrent, "3");
    EXPECT_STREQ(record.m_strQremain, "2");
    EXPECT_STREQ(record.m_strAvgPrice, "18000");
    EXPECT_STREQ(record.m_strUpdateDate, "20230420");
    EXPECT_STREQ(record.m_strUpdateTime, "093046");
    EXPECT_STREQ(record.m_strMode, "1");
    EXPECT_STREQ(record.m_strCode, "0");
    EXPECT_STREQ(record.m_strCodeMsg, "done");
    EXPECT_EQ(record.GetIntKey1(), 20230420);
    EXPECT_EQ(record.GetIntKey4(), 93046);
}

TEST_F(FutOrderRoundTrip, BatchesChangesAndCancels)
{
    StartService(CBrokerSim::TlsOff, 1);
    m_sim.SetReply("efMultiOrder.aspx",
        CBrokerSimReply::Xml(Reply("<Row OrderNo='F0002' TDate='20230420' OID='78' />"
                                   "<Row ErrCode='E21' ErrMsg='no margin' OrderNo='X' Mode='1' />")));
    MirrorResult batch;
    CString result;
    ASSERT_EQ(Send(10,
                  { { "9801234", "", "F", "TXFA4", "1", "1", "18000", "1", "1", "0", "", "" },
                      { "9805678", "", "O", "TXO18000C4", "6", "2", "120", "2", "1", "2", "", "" } },
                  result, &batch),
        1)
        << result.GetString();
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.strPage, "efMultiOrder.aspx");
    EXPECT_TRUE(request.bEncrypted);
    EXPECT_EQ(request.Field("p0"), "2");
    EXPECT_EQ(request.Field("p1"), "9801234||F|TXFA4|B|1|18000|1|1|R||");
    EXPECT_EQ(request.Field("p2"), "9805678||O|TXO18000C4|OS|2|120|2|1|I||");
    EXPECT_NE(result.Find("<Record F1='' F2='' F4='F0002' F5='20230420' F6='78' F3='0' F7='0' F8='1' F9='' F10=''  />"),
        -1)
        << result.GetString();
    EXPECT_NE(result.Find("<Record F1='E21' F2='no margin' F4='X' F5='' F6='' F0='8200' F7='1' F8='1'"), -1)
        << result.GetString();
    ASSERT_EQ(batch.m_records.GetSize(), 2);
    EXPECT_STREQ(Record(batch, 0).m_strOrderNo, "F0002");
    EXPECT_STREQ(Record(batch, 1).m_strAccount, "9805678");
    EXPECT_STREQ(Record(batch, 1).m_strText2, "E21");
    EXPECT_STREQ(Record(batch, 1).m_strText3, "no margin");
    EXPECT_TRUE(Record(batch, 1).m_strOrderNo.IsEmpty());
    EXPECT_TRUE(Record(batch, 1).m_strMode.IsEmpty());

    m_sim.SetReply("efModifyOrder.aspx",
        CBrokerSimReply::Xml(Reply("<Row OrderNo='F0002' TDate='20230420' OID='78' Mode='1' Qcurrent='2' />")));
    MirrorResult change;
    ASSERT_EQ(Send(47, { { "9801234", "20230420", "78", "F0002", "3", "F", "3", "0", "1", "", "", "", "", "1" } },
                  result, &change),
        1)
        << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().Field("p13"), "F");
    EXPECT_NE(result.Find("F0='1' F4='1' F5='1'"), -1) << result.GetString();
    EXPECT_STREQ(Record(change, 0).m_strQcurrent, "2");

    m_sim.SetReply("efMultiCancelOrder.aspx",
        CBrokerSimReply::Xml(Reply("<Row OrderNo='F0002' TDate='20230420' OID='78' Mode='1' Type='0' />")));
    MirrorResult cancel;
    ASSERT_EQ(Send(11, { { "9801234", "20230420", "78", "F0002", "1", "2", "F" } }, result, &cancel), 1)
        << result.GetString();
    EXPECT_EQ(m_sim.GetLastRequest().Field("p1"), "9801234|20230420|78|F0002|1|2|F");
    EXPECT_NE(result.Find("<Record F1='' F2='' F4='F0002' F5='20230420' F6='78' F3='0' F7='1'  />"), -1)
        << result.GetString();
    EXPECT_STREQ(Record(cancel, 0).m_strProductType, "F");
}

TEST_F(FutOrderRoundTrip, FailuresAreReportedAndTheRecordStays)
{
    StartService(CBrokerSim::TlsOff, 0);
    struct {
        CBrokerSimReply reply;
        const char* text;
    } cases[] = {
        { CBrokerSimReply::Xml("<Result><Error Code='E100' Msg='login refused' /></Result>"), "login refused" },
        { CBrokerSimReply::Xml(Reply("")), "(E004)" },
        { CBrokerSimReply::Xml("<Result><Data><Row OrderNo='F1' Mode='1' Qcurrent='99999999999' /></Data></Result>"),
            "(E004)" },
        { CBrokerSimReply::Xml("not xml"), "(E003)" },
        { CBrokerSimReply::Status(500), "(E002)" },
        { CBrokerSimReply::WithFault(CBrokerSimReply::FaultDrop), "(E001)" },
    };
    for (const auto& c : cases) {
        m_sim.SetReply("efOrder.aspx", c.reply);
        MirrorResult mirror;
        CString result;
        EXPECT_EQ(Order(result, &mirror), 0) << c.text;
        EXPECT_NE(result.Find("<Result Code='8200'>"), -1) << c.text << result.GetString();
        EXPECT_NE(result.Find(c.text), -1) << c.text << result.GetString();
        ASSERT_EQ(mirror.m_records.GetSize(), 1) << c.text;
        EXPECT_STREQ(Record(mirror, 0).m_strCommID, "TXFA4");
        EXPECT_TRUE(Record(mirror, 0).m_strOrderNo.IsEmpty()) << c.text;
    }
}

TEST_F(FutOrderRoundTrip, RefusedSubCommandsAndMarkets)
{
    StartService(CBrokerSim::TlsOff, 0);
    CString result;
    EXPECT_EQ(Send(18, { { "9801234" } }, result), 0);
    EXPECT_NE(result.Find("<Result Code='8003'>"), -1) << result.GetString();
    m_pGateway->SetCapabilities(1 | 16);
    EXPECT_EQ(Order(result), 0);
    EXPECT_NE(result.Find("<Result Code='8003'>"), -1) << result.GetString();
    EXPECT_EQ(m_sim.GetRequestCount(), 0u);
}

TEST_F(FutOrderRoundTrip, TheDeskNumbersKeepsAndCancelsOrders)
{
    StartService(CBrokerSim::TlsOff, 0);
    MirrorResult first;
    CString result;
    ASSERT_EQ(Order(result, &first), 1) << result.GetString();
    EXPECT_NE(result.Find("F1='F0001'"), -1) << result.GetString();
    EXPECT_NE(result.Find("F4='1' F5='1' F6='0'"), -1) << result.GetString();
    EXPECT_STREQ(Record(first, 0).m_strQcurrent, "3");
    EXPECT_STREQ(Record(first, 0).m_strState, "10");
    EXPECT_EQ(Record(first, 0).m_strCreateDate.GetLength(), 8);
    ASSERT_EQ(Order(result), 1);
    EXPECT_NE(result.Find("F1='F0002'"), -1) << result.GetString();
    ASSERT_EQ(m_sim.GetDeskOrders("9801234").size(), 2u);
    EXPECT_EQ(m_sim.GetDeskOrders("9801234")[1].strSymbol, "TXFA4");

    MirrorResult change;
    ASSERT_EQ(Send(2, { { "9801234", Record(first, 0).m_strTDate, "1", "F0001", "3", "F", "2", "0", "0" } }, result,
                  &change),
        1);
    EXPECT_STREQ(Record(change, 0).m_strQcurrent, "2");
    EXPECT_NE(result.Find("F5='1'"), -1) << result.GetString();
    ASSERT_EQ(Send(2, { { "9801234", "", "", "F0404", "3", "F", "2", "0", "0" } }, result), 1);
    EXPECT_NE(result.Find("F5='0' F6='E404'"), -1) << result.GetString();

    MirrorResult cancel;
    ASSERT_EQ(Send(11,
                  { { "9801234", "", "2", "F0002", "", "", "F" }, { "9809999", "", "", "F0001", "", "", "F" } },
                  result, &cancel),
        1);
    EXPECT_STREQ(Record(cancel, 0).m_strQcurrent, "0");
    EXPECT_STREQ(Record(cancel, 1).m_strText2, "E403") << "a row of an account the request does not prove";
    EXPECT_NE(result.Find("F0='8200'"), -1) << result.GetString();
    EXPECT_EQ(m_sim.GetDeskOrders("9801234")[1].strState, "30");

    m_pGateway->SetCapabilities(1 | 2);
    TSAccountList accounts;
    accounts.Add(Account());
    TSParamRows rows;
    conntest::AddRow(rows, { "9801234", "0", "0", "1", "2330", "2", "1", "550" });
    ASSERT_EQ(m_pGateway->Request(2, 1, &accounts, nullptr, &rows, nullptr, &result, nullptr), 1);
    EXPECT_NE(result.Find("F1='S0003'"), -1) << result.GetString();
}

TEST_F(FutOrderRoundTrip, TradeAddressPasswordLevelAndSocketOrders)
{
    StartService(CBrokerSim::TlsOff, 0);
    std::string dead = "http://127.0.0.1:" + std::to_string(CBrokerSim::ReserveDeadPort()) + "/ts/";
    Init(dead, 0,
        "<StockServerForTrade>" + m_sim.GetBaseUrl() + "</StockServerForTrade><FuturePwdLevel>2</FuturePwdLevel>");
    CString result;
    ASSERT_EQ(Order(result), 1) << result.GetString();
    EXPECT_FALSE(m_sim.GetLastRequest().HasField("u4"));

    TSAccountList accounts;
    accounts.Add(Account());
    TSParamRows rows;
    conntest::AddRow(rows, { "9801234", "F", "TXFA4", "1", "1", "18000", "1", "0", "2", "", "", "", "" });
    SocketRequest socket;
    MirrorResult mirror;
    ASSERT_EQ(m_pGateway->PrepareSocketRequest(4, 1, &accounts, nullptr, &rows, nullptr, &socket, &result, &mirror), 1)
        << result.GetString();
    EXPECT_STREQ(socket.m_strApiName, "efOrder");
    EXPECT_NE(socket.m_strDecodedBody.Find("&p3=B&"), -1) << socket.m_strDecodedBody.GetString();
    EXPECT_NE(socket.m_strDecodedBody.Find("&p8=I&"), -1);
    EXPECT_EQ(socket.m_strDecodedBody.Find("t0="), -1);
    EXPECT_EQ(mirror.m_records.GetSize(), 1);
    delete[] socket.m_pData; // the proxy's to free
}

// Cells of a single order: 2 contract, 4 price type, 5 price, 6 contracts, 9 second leg;
// of a batch row one place further right.
TEST_F(FutOrderRoundTrip, OrdersNoBrokerageTakesAreRefusedBeforeTheyAreSent)
{
    StartService(CBrokerSim::TlsOff, 0);
    struct {
        int nSubCmd;
        std::initializer_list<const char*> row;
        const char* refusal; // NULL: sent and taken
    } cases[] = {
        { 1, { "9801234", "F", "TXFA4", "2", "1", "18000", "0", "0", "1", "", "", "", "C1" }, NEW_ORDER_TEXT_QUANTITY },
        { 1, { "9801234", "F", "TXFA4", "2", "1", "18000", "2147483648", "0", "1", "", "", "", "C1" },
            NEW_ORDER_TEXT_QUANTITY_TOO_LARGE },
        { 1, { "9801234", "F", "TXFA4", "2", "0", "0", "3", "0", "1", "", "", "", "C1" }, NEW_ORDER_TEXT_PRICE },
        { 1, { "9801234", "F", "TXFA4", "2", "4", "0", "3", "0", "2", "", "", "", "C1" }, NULL },
        { 1, { "9801234", "F", "", "2", "1", "18000", "3", "0", "1", "", "", "", "C1" }, NEW_ORDER_TEXT_NO_SYMBOL },
        { 1, { "9801234", "F", "TXFA4", "2", "1", "18000", "3", "0", "1", "MX\xFF", "5", "", "C1" },
            NEW_ORDER_TEXT_SYMBOL_NOT_BIG5 },
        { 10, { "9801234", "", "F", "TXFA4", "2", "1", "18000", "-3", "0", "1" }, NEW_ORDER_TEXT_QUANTITY },
        { 10, { "9801234", "", "F", "TXFA4", "2", "1", "18000", "1", "0", "1" }, NULL },
    };
    for (const auto& c : cases) {
        size_t nSent = m_sim.GetRequestCount();
        CString result;
        int nAnswer = Send(c.nSubCmd, { c.row }, result);
        if (c.refusal == NULL) {
            EXPECT_EQ(nAnswer, 1) << result.GetString();
            EXPECT_EQ(m_sim.GetRequestCount(), nSent + 1);
            continue;
        }
        EXPECT_EQ(nAnswer, 0) << c.refusal;
        EXPECT_NE(result.Find(CString("<Desc>") + XmlEscapedCopy(c.refusal) + "</Desc>"), -1) << result.GetString();
        EXPECT_EQ(m_sim.GetRequestCount(), nSent) << c.refusal;
    }
}
