// The securities order road as the proxy drives it.
#include "connector/NewOrderCheck.h"
#include "connector/XMLParser.h"
#include "connector/XmlUtil.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "tests/connector/ConnectorRoundTrip.h"

namespace {

using conntest::InOrder;
using conntest::Reply;

// The second byte of each character is an ASCII letter, 0x78 'x' and 0x6E 'n'. That makes the name
// a good probe for form encoding: only the bytes at 0x80 and above need a percent escape, so it
// must travel as %A5x%BFn and come back byte for byte.
const char kBig5Name[] = "\xA5\x78\xBF\x6E"; // 台積

// Each test calls StartService or Init before Order, because Order goes through m_pGateway to the
// address set last. Order answers 1 for an accepted reply and 0 for a refusal or failure, with the
// details in result as XML text.
class SecuritiesOrderRoundTrip : public conntest::CConnectorRoundTrip {
protected:
    SecuritiesOrderRoundTrip() : CConnectorRoundTrip(1) {}

    // changes: cells of the order row replaced, by index.
    int Order(int nMarket, int nSubCmd, CString& result, MirrorResult* pMirror = nullptr,
        const std::vector<std::pair<int, std::string>>& changes = {})
    {
        TSAccountList accounts;
        accounts.Add(Account());
        TSCertificate certificate;
        TSParamRows rows;
        CStringArray& row = rows.AddRow();
        for (const char* cell : { "9801234", "0", "0", "3", "2330", "2", "1", "550", kBig5Name, "CID7" })
            row.Add(cell);
        // The index must be one of the ten cells added above, 0 to 9. Changes are applied in the
        // order given, so the last one wins if an index occurs twice.
        for (const auto& change : changes)
            row[change.first] = change.second.c_str();
        return m_pGateway->Request(nMarket, nSubCmd, &accounts, &certificate, &rows, nullptr, &result, pMirror);
    }
};

} // namespace

TEST_F(SecuritiesOrderRoundTrip, OrderPostsTheFormAndReturnsTheResult)
{
    StartService(CBrokerSim::TlsOff, 0);
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml(Reply("<Row OrderNo='A0001' TDate='20230420' OID='9' />")));
    MirrorResult mirror;
    CString result;
    ASSERT_EQ(Order(2, 1, result, &mirror), 1) << result.GetString();

    ASSERT_EQ(m_sim.GetRequestCount(), 1u);
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.strPage, "eOrder.aspx");
    EXPECT_EQ(request.strPath, "/ts/eOrder.aspx");
    std::vector<std::string> fields { "u0", "u1", "u3", "u4", "u5", "u6", "u7", "u8", "u9", "t0", "t1", "p0", "p1",
        "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9" };
    // Comparing the whole list checks order as well as presence: u2 is missing, t0 and t1 stand
    // between the u and p groups, and the ten row cells become p0 to p9.
    EXPECT_EQ(request.FieldNames(), fields);
    EXPECT_EQ(request.Field("p3"), "MB");
    EXPECT_EQ(request.Field("p8"), kBig5Name);
    // Field returns the name already decoded, so only the raw body shows which bytes were escaped.
    EXPECT_NE(request.strRawBody.find("p8=%A5x%BFn"), std::string::npos) << request.strRawBody;
    EXPECT_TRUE(request.PasswordIs("pw1234"));
    EXPECT_TRUE(request.bTokenValid);
    EXPECT_TRUE(InOrder(request.HeaderNames(), { "Accept-Encoding", "Content-Type", "Content-Length" }));
    EXPECT_EQ(request.Header("Accept-Encoding"), "gzip");
    EXPECT_FALSE(request.HasHeader("X-YQ-EncMethod"));

    EXPECT_NE(result.Find("<Result Code='0'>"), -1) << result.GetString();
    EXPECT_NE(result.Find("<Records><Record F1='A0001' F2='20230420' F3='9' F8='' F0='0' F4='0' F5='1' F6='' F7=''  />"
                          "</Records>"),
        -1)
        << result.GetString();
    ASSERT_EQ(mirror.m_records.GetSize(), 1);
    auto* pRecord = static_cast<CMirrorOrderStateRecord*>(mirror.m_records[0]);
    EXPECT_STREQ(pRecord->m_strOrderNo, "A0001");
    EXPECT_STREQ(pRecord->m_strQoriginal, "2000");
}

TEST_F(SecuritiesOrderRoundTrip, EncryptedBothWays)
{
    StartService(CBrokerSim::TlsOff, 1);
    CBrokerSimReply reply = CBrokerSimReply::Xml(Reply("<Row OrderNo='A0002' />"));
    reply.bEncrypt = true;
    m_sim.SetReply("eOrder.aspx", reply);
    CString result;
    ASSERT_EQ(Order(2, 1, result), 1) << result.GetString();
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_TRUE(request.bEncrypted);
    EXPECT_FALSE(request.bDecryptFailed);
    EXPECT_EQ(request.Field("Enc"), "M1");
    EXPECT_EQ(request.Field("p4"), "2330");
    EXPECT_TRUE(InOrder(request.HeaderNames(),
        { "Accept-Encoding", "X-YQ-EncMethod", "X-YQ-EncKey", "Content-Type", "Content-Length" }));
    EXPECT_NE(result.Find("F1='A0002'"), -1);

    // Only the key value of the reply changes here. The client can no longer accept the encrypted
    // body and must answer 0 with E008.
    reply.strEncKeyValue = "20230420";
    m_sim.SetReply("eOrder.aspx", reply);
    EXPECT_EQ(Order(2, 1, result), 0);
    EXPECT_NE(result.Find("(E008)"), -1) << result.GetString();
}

TEST_F(SecuritiesOrderRoundTrip, TransportFailuresCarryTheirTexts)
{
    StartService(CBrokerSim::TlsOff, 0);
    CBrokerSimReply corrupt = CBrokerSimReply::Xml(Reply("<Row OrderNo='A' />"));
    corrupt.gzip = CBrokerSimReply::GzipCorrupt;
    CBrokerSimReply bomb = CBrokerSimReply::Xml(std::string());
    bomb.gzip = CBrokerSimReply::GzipNone;
    // 65 * 1024 * 1024 is 68157440 zero bytes, which gzip shrinks to well under a megabyte. The
    // body is already compressed, so the Content-Encoding header is added by hand, and the order
    // must end in E007 just like a corrupt stream.
    bomb.strBody = CBrokerSim::GzipOfZeros(65u * 1024u * 1024u);
    bomb.extraHeaders.emplace_back("Content-Encoding", "gzip");
    // E001 stands for a broken exchange, E002 for the HTTP status, E007 for a body that does not
    // unpack, E003 for text that is not XML and E004 for XML without a result row under Result and
    // Data. The second E004 case does carry a Row, but under the wrong root.
    struct {
        CBrokerSimReply reply;
        const char* text;
    } cases[] = {
        { CBrokerSimReply::Status(500), "(E002)" },
        { corrupt, "(E007)" },
        { bomb, "(E007)" },
        { CBrokerSimReply::WithFault(CBrokerSimReply::FaultDrop), "(E001)" },
        { CBrokerSimReply::WithFault(CBrokerSimReply::FaultShortBody), "(E001)" },
        { CBrokerSimReply::Xml("<Result><Data></Data></Result>"), "(E004)" },
        { CBrokerSimReply::Xml("<Reply><Data><Row OrderNo='X1'/></Data></Reply>"), "(E004)" },
        { CBrokerSimReply::Xml("not xml"), "(E003)" },
    };
    for (const auto& c : cases) {
        m_sim.SetReply("eOrder.aspx", c.reply);
        CString result;
        EXPECT_EQ(Order(2, 1, result), 0) << c.text;
        EXPECT_NE(result.Find("<Result Code='8200'>"), -1) << c.text << result.GetString();
        EXPECT_NE(result.Find(c.text), -1) << c.text << result.GetString();
    }
    EXPECT_NE(CString(m_sim.GetRequests().front().Header("Accept-Encoding").c_str()).Find("gzip"), -1);
}

TEST_F(SecuritiesOrderRoundTrip, RefusedRequestsAndDeadServer)
{
    // Nothing listens on this port. The first two orders must get 8003 because of their market and
    // sub-command alone; had they gone as far as connecting, they would show 8200 with E001, as
    // the third one does.
    Init("http://127.0.0.1:" + std::to_string(CBrokerSim::ReserveDeadPort()) + "/ts/", 0);
    CString result;
    EXPECT_EQ(Order(4, 1, result), 0);
    EXPECT_NE(result.Find("<Result Code='8003'>"), -1) << result.GetString();
    EXPECT_EQ(Order(2, 16, result), 0);
    EXPECT_NE(result.Find("<Result Code='8003'>"), -1);
    EXPECT_EQ(Order(2, 1, result), 0);
    EXPECT_NE(result.Find("<Result Code='8200'>"), -1) << result.GetString();
    EXPECT_NE(result.Find("(E001)"), -1);
    EXPECT_NE(result.Find("<ClientError>1</ClientError>"), -1);
}

TEST_F(SecuritiesOrderRoundTrip, TlsIsVerified)
{
    StartService(CBrokerSim::TlsTrusted, 0);
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml(Reply("<Row OrderNo='T1' />")));
    CString result;
    ASSERT_EQ(Order(2, 1, result), 1) << result.GetString();
    EXPECT_TRUE(m_sim.GetLastRequest().bTls);
    m_sim.Stop();

    CBrokerSim untrusted;
    ASSERT_TRUE(untrusted.Start(CBrokerSim::TlsSelfSigned));
    Init(untrusted.GetBaseUrl(), 0);
    EXPECT_EQ(Order(2, 1, result), 0);
    EXPECT_NE(result.Find("(E001)"), -1) << result.GetString();
    // Zero requests matter as much as the error: the certificate has to be rejected before the
    // order is written, or the server could hold an order that the caller was told had failed.
    EXPECT_EQ(untrusted.GetRequestCount(), 0u);
}

// Cells of the row: 1 trade type, 4 symbol, 5 quantity, 6 price type, 7 price, 8 name.
TEST_F(SecuritiesOrderRoundTrip, OrdersNoBrokerageTakesAreRefusedBeforeTheyAreSent)
{
    StartService(CBrokerSim::TlsOff, 0);
    // Trade type 0 counts lots, so 2147484 becomes 2147484000 shares, 353 more than an int holds,
    // while trade type 1 counts shares and may use the full 2147483647. Prices must be plain
    // decimals: 1e2 is refused although its value is 100. The Big5 name ending in byte 0x7C passes
    // because that byte is half a character, whereas the bar in 5|50 is a separator.
    struct {
        std::vector<std::pair<int, std::string>> changes;
        const char* refusal; // NULL: sent and taken
    } cases[] = {
        { { { 5, "-1" } }, NEW_ORDER_TEXT_QUANTITY },
        { { { 5, "0" } }, NEW_ORDER_TEXT_QUANTITY },
        { { { 5, "000" } }, NEW_ORDER_TEXT_QUANTITY },
        { { { 5, "abc" } }, NEW_ORDER_TEXT_QUANTITY },
        { { { 5, "" } }, NEW_ORDER_TEXT_QUANTITY },
        { { { 5, "1.5" } }, NEW_ORDER_TEXT_QUANTITY },
        { { { 5, "+2" } }, NEW_ORDER_TEXT_QUANTITY },
        { { { 5, "99999999999" } }, NEW_ORDER_TEXT_QUANTITY_TOO_LARGE },
        { { { 5, "2147484" } }, NEW_ORDER_TEXT_QUANTITY_TOO_LARGE }, // lots of 1000 shares beyond int
        { { { 1, "1" }, { 5, "2147483647" } }, NULL },               // shares, at the top of int
        { { { 7, "-5" } }, NEW_ORDER_TEXT_PRICE },
        { { { 7, "1e309" } }, NEW_ORDER_TEXT_PRICE },
        { { { 7, "1e2" } }, NEW_ORDER_TEXT_PRICE },
        { { { 7, "nan" } }, NEW_ORDER_TEXT_PRICE },
        { { { 7, "inf" } }, NEW_ORDER_TEXT_PRICE },
        { { { 7, "" } }, NEW_ORDER_TEXT_PRICE },
        { { { 7, "5." } }, NEW_ORDER_TEXT_PRICE },
        { { { 7, std::string(400, '9') } }, NEW_ORDER_TEXT_PRICE },
        { { { 6, "0" }, { 7, "0" } }, NEW_ORDER_TEXT_PRICE },        // a limit order needs its price
        { { { 6, "4" }, { 7, "0" } }, NULL },                        // the market price has none
        { { { 7, "550.25" } }, NULL },
        { { { 7, "5|50" } }, XMLPARSER_TEXT_SEPARATOR_IN_CELL },
        { { { 8, "A&B" } }, NEW_ORDER_TEXT_FIELD_SEPARATOR },
        { { { 8, "\xA4\x7C" } }, NULL },                             // a Big5 character ending in '|'
        { { { 4, "" } }, NEW_ORDER_TEXT_NO_SYMBOL },
        { { { 4, std::string(10000, '2') } }, NEW_ORDER_TEXT_SYMBOL_TOO_LONG },
        { { { 4, std::string(NEW_ORDER_SYMBOL_WIDTH, '2') } }, NULL },
        { { { 4, "\xFF\xFE" } }, NEW_ORDER_TEXT_SYMBOL_NOT_BIG5 },
        { { { 4, "2330\xA4" } }, NEW_ORDER_TEXT_SYMBOL_NOT_BIG5 },   // a lead byte without its second
    };
    for (const auto& c : cases) {
        // The simulator counts requests over all cases, so each case compares with the count it
        // started from.
        size_t nSent = m_sim.GetRequestCount();
        MirrorResult mirror;
        CString result;
        int nAnswer = Order(2, 1, result, &mirror, c.changes);
        // back() needs at least one change in each case. Forty characters are enough to tell cases
        // apart and keep the 10000-character symbol out of the messages.
        std::string label = c.changes.back().second.substr(0, 40);
        if (c.refusal == NULL) {
            EXPECT_EQ(nAnswer, 1) << label << result.GetString();
            EXPECT_EQ(m_sim.GetRequestCount(), nSent + 1) << label;
            continue;
        }
        EXPECT_EQ(nAnswer, 0) << label;
        EXPECT_NE(result.Find("<Result Code='8000'>"), -1) << label << result.GetString();
        EXPECT_NE(result.Find(CString("<Desc>") + XmlEscapedCopy(c.refusal) + "</Desc>"), -1)
            << label << result.GetString();
        EXPECT_EQ(m_sim.GetRequestCount(), nSent) << label;
        EXPECT_EQ(mirror.m_records.GetSize(), 0) << label;
    }
}
