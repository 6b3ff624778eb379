#include "brokersim/BrokerSim.h"
#include "connector/BrokerCrypto.h"
#include "connector/BrokerHttpClient.h"
#include "connector/BrokerTransport.h"
#include "connector/ConnectorStrings.h"
#include "outside/MULog/MULog.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "tests/connector/ConnectorTestKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const char kReplyXml[] = "<?xml version='1.0' encoding='big5' ?><Result ServerTime='093045'><Data>\xC3\xD2</Data></Result>";

std::vector<std::string> DummyLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < 32; ++i)
        lines.push_back(conntest::KeyLine(i));
    return lines;
}

const ::testing::Environment* const s_keys = ::testing::AddGlobalTestEnvironment(new conntest::KeysEnvironment);

class BrokerTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sim.SetKeyLines(DummyLines());
        ASSERT_TRUE(m_sim.Start());
    }

    CString Url(const char* page) const { return CString((m_sim.GetBaseUrl() + page).c_str()); }

    // Our own headers in the order they went out, without those of libcurl.
    std::vector<std::string> OwnHeaders(const CBrokerSimRequest& request) const
    {
        static const char* const kOwn[] = { "Accept-Encoding", "X-YQ-EncMethod", "X-YQ-EncKey", "Content-Type",
            "Content-Length" };
        std::vector<std::string> names;
        for (const auto& header : request.headers)
            if (std::find(std::begin(kOwn), std::end(kOwn), header.first) != std::end(kOwn))
                names.push_back(header.first);
        return names;
    }

    CBrokerSim m_sim;
};

TEST_F(BrokerTransportTest, PlainPostCarriesTheFormAndInflatesTheReply)
{
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml(kReplyXml));
    CBrokerTransport transport(FALSE, FALSE, "");
    CBrokerCall call(Url("eOrder.aspx"), "u0=A+1&p0=%C3%D2", "", 5, TRUE, NULL);
    ASSERT_TRUE(transport.Send(call)) << call.m_strErrorText.GetString();
    EXPECT_STREQ(call.m_strReply, kReplyXml);
    EXPECT_EQ(call.m_nErrorCode, 0);

    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.strMethod, "POST");
    EXPECT_EQ(request.strVersion, "HTTP/1.1");
    EXPECT_EQ(request.strRawBody, "u0=A+1&p0=%C3%D2");
    EXPECT_EQ(request.Field("p0"), "\xC3\xD2");
    EXPECT_EQ(OwnHeaders(request),
        (std::vector<std::string> { "Accept-Encoding", "Content-Type", "Content-Length" }));
    EXPECT_EQ(request.Header("Accept-Encoding"), "gzip");
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.Header("Content-Length"), "16");
}

TEST_F(BrokerTransportTest, EncryptedPostAndReplyUseM1Only)
{
    CBrokerSimReply reply = CBrokerSimReply::Xml(kReplyXml);
    reply.bEncrypt = true;
    m_sim.SetReply("eOrder.aspx", reply);
    CBrokerTransport transport(TRUE, FALSE, "");
    EXPECT_STREQ(transport.GetMethod(), "M1");
    CBrokerCall call(Url("eOrder.aspx"), "u0=A+1", "", 5, TRUE, NULL);
    ASSERT_TRUE(transport.Send(call)) << call.m_strErrorText.GetString();
    EXPECT_STREQ(call.m_strReply, kReplyXml);
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_TRUE(request.bEncrypted);
    EXPECT_FALSE(request.bDecryptFailed);
    EXPECT_EQ(request.strBody, "u0=A+1&Enc=M1");
    EXPECT_EQ(request.strRawBody.size(), request.strBody.size() + 1);
    EXPECT_EQ(OwnHeaders(request), (std::vector<std::string> { "Accept-Encoding", "X-YQ-EncMethod", "X-YQ-EncKey",
                                       "Content-Type", "Content-Length" }));

    // No encryption for another method name, an endpoint that asks none, or
    // the switch off.
    struct {
        BOOL bSwitch;
        const char* method;
        BOOL bEncrypt;
    } const plain[] = { { TRUE, "M2", TRUE }, { TRUE, "m1", TRUE }, { TRUE, "M1", FALSE }, { FALSE, "M1", TRUE } };
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml(kReplyXml));
    for (const auto& c : plain) {
        CBrokerTransport other(c.bSwitch, TRUE, c.method);
        CBrokerCall plainCall(Url("eOrder.aspx"), "u0=A", "", 5, c.bEncrypt, NULL);
        ASSERT_TRUE(other.Send(plainCall));
        EXPECT_FALSE(m_sim.GetLastRequest().bEncrypted) << c.method;
        EXPECT_EQ(m_sim.GetLastRequest().strRawBody, "u0=A");
    }
}

TEST_F(BrokerTransportTest, ReplyEncodingRules)
{
    struct {
        const char* what;
        CBrokerSimReply::Gzip gzip;
        const char* encodingValue;
        bool encrypt;
        const char* methodHeader;
        const char* methodValue;
        bool decoded;
    } const cases[] = {
        { "x-gzip", CBrokerSimReply::GzipOn, "x-gzip", false, "X-YQ-EncMethod", "M1", true },
        { "GZIP", CBrokerSimReply::GzipOn, "GZIP", false, "X-YQ-EncMethod", "M1", true },
        { "deflate is not inflated", CBrokerSimReply::GzipNone, "deflate", false, "X-YQ-EncMethod", "M1", true },
        { "lower-case header name", CBrokerSimReply::GzipOn, "gzip", true, "x-yq-encmethod", "M1", true },
        { "lower-case m1 stays plain", CBrokerSimReply::GzipOn, "gzip", true, "X-YQ-EncMethod", "m1", false },
    };
    CBrokerTransport transport(FALSE, FALSE, "");
    for (const auto& c : cases) {
        CBrokerSimReply reply = CBrokerSimReply::Xml(kReplyXml);
        reply.gzip = c.gzip;
        reply.strEncodingValue = c.encodingValue;
        reply.bEncrypt = c.encrypt;
        reply.strEncMethodHeader = c.methodHeader;
        reply.strEncMethodValue = c.methodValue;
        m_sim.SetReply("eQuery.aspx", reply);
        CBrokerCall call(Url("eQuery.aspx"), "u0=A", "", 5, FALSE, NULL);
        ASSERT_TRUE(transport.Send(call)) << c.what << ": " << call.m_strErrorText.GetString();
        EXPECT_EQ(call.m_strReply == kReplyXml, c.decoded) << c.what;
    }
}

TEST_F(BrokerTransportTest, FailuresGiveTheirCodeAndText)
{
    CString e001Refused;
    e001Refused.Format(LoadConnectorString(IDS_TS_NETWORK_ERROR), BROKER_ERROR_CANNOT_CONNECT);
    CString e001Zero;
    e001Zero.Format(LoadConnectorString(IDS_TS_NETWORK_ERROR), 0);
    CString e002;
    e002.Format(LoadConnectorString(IDS_TS_HTTP_STATUS), 500);
    CString e007 = LoadConnectorString(IDS_TS_INFLATE_ERROR);
    CString e008 = LoadConnectorString(IDS_TS_DECRYPT_ERROR);

    CBrokerSimReply corrupt = CBrokerSimReply::Xml(kReplyXml);
    corrupt.gzip = CBrokerSimReply::GzipCorrupt;
    CBrokerSimReply oversized = CBrokerSimReply::Xml(CBrokerSim::GzipOfZeros(BROKER_MAX_REPLY_SIZE + 1));
    oversized.gzip = CBrokerSimReply::GzipNone;
    oversized.strEncodingHeader.clear();
    oversized.extraHeaders.push_back({ "Content-Encoding", "gzip" });
    CBrokerSimReply badKey = CBrokerSimReply::Xml(kReplyXml);
    badKey.bEncrypt = true;
    badKey.strEncKeyValue = "20230420";
    CBrokerSimReply cut = CBrokerSimReply::WithFault(CBrokerSimReply::FaultCloseMidReply);
    cut.gzip = CBrokerSimReply::GzipNone;
    CBrokerSimReply shortBody = CBrokerSimReply::WithFault(CBrokerSimReply::FaultShortBody);
    shortBody.gzip = CBrokerSimReply::GzipNone;

    std::string dead = "http://127.0.0.1:" + std::to_string(CBrokerSim::ReserveDeadPort()) + "/ts/";
    struct {
        const char* what;
        std::string url;
        const CBrokerSimReply* reply;
        CString text;
    } const cases[] = {
        { "status 500", "", nullptr, e002 },
        { "connection refused", dead, nullptr, e001Refused },
        { "ftp scheme", "ftp://127.0.0.1/ts/", nullptr, e001Zero },
        { "no scheme", "127.0.0.1/ts/", nullptr, e001Zero },
        { "corrupt gzip", "", &corrupt, e007 },
        { "gzip past the cap", "", &oversized, e007 },
        { "key header without a dash", "", &badKey, e008 },
    };
    CBrokerTransport transport(FALSE, FALSE, "");
    for (const auto& c : cases) {
        m_sim.SetReply("eFail.aspx", c.reply != nullptr ? *c.reply : CBrokerSimReply::Status(500));
        CString url = c.url.empty() ? Url("eFail.aspx") : CString((c.url + "eFail.aspx").c_str());
        CBrokerCall call(url, "u0=A", "", 5, FALSE, NULL);
        EXPECT_FALSE(transport.Send(call)) << c.what;
        EXPECT_EQ(call.m_nErrorCode, BROKER_ERROR_TRANSPORT) << c.what;
        EXPECT_STREQ(call.m_strErrorText, c.text) << c.what;
        EXPECT_TRUE(call.m_strReply.IsEmpty()) << c.what;
    }

    // A reply cut short is a network failure, never a short success.
    for (const CBrokerSimReply* pReply : { &cut, &shortBody }) {
        m_sim.SetReply("eFail.aspx", *pReply);
        CBrokerCall call(Url("eFail.aspx"), "u0=A", "", 5, FALSE, NULL);
        EXPECT_FALSE(transport.Send(call));
        EXPECT_EQ(call.m_strErrorText.Left(6), "(E001)");
    }

    // A stalled server is given up after the call's time-out.
    m_sim.SetReply("eFail.aspx", CBrokerSimReply::WithFault(CBrokerSimReply::FaultStall, 5000));
    CBrokerCall stalled(Url("eFail.aspx"), "u0=A", "", 1, FALSE, NULL);
    EXPECT_FALSE(transport.Send(stalled));
    CString e001Timeout;
    e001Timeout.Format(LoadConnectorString(IDS_TS_NETWORK_ERROR), BROKER_ERROR_TIMEOUT);
    EXPECT_STREQ(stalled.m_strErrorText, e001Timeout);
}

// The next request to a server goes on the connection the last one left
// open; one that the server ends without a reply is never sent again, as
// the server may have taken it.
TEST_F(BrokerTransportTest, AKeptConnectionCarriesTheNextRequestAndARequestGoesOnce)
{
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml(kReplyXml));
    CBrokerTransport transport(FALSE, FALSE, "");
    CBrokerCall first(Url("eOrder.aspx"), "u0=A", "", 5, TRUE, NULL);
    ASSERT_TRUE(transport.Send(first)) << first.m_strErrorText.GetString();
    CBrokerCall second(Url("eOrder.aspx"), "u0=B", "", 5, TRUE, NULL);
    ASSERT_TRUE(transport.Send(second)) << second.m_strErrorText.GetString();
    std::vector<CBrokerSimRequest> requests = m_sim.GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].nConnection, requests[0].nConnection);

    m_sim.QueueReply("eOrder.aspx", CBrokerSimReply::WithFault(CBrokerSimReply::FaultDrop));
    CBrokerCall dropped(Url("eOrder.aspx"), "u0=C", "", 5, TRUE, NULL);
    EXPECT_FALSE(transport.Send(dropped));
    EXPECT_EQ(dropped.m_strErrorText.Left(6), "(E001)");
    CBrokerCall after(Url("eOrder.aspx"), "u0=D", "", 5, TRUE, NULL);
    ASSERT_TRUE(transport.Send(after)) << after.m_strErrorText.GetString();
    requests = m_sim.GetRequests();
    ASSERT_EQ(requests.size(), 4u) << "the dropped request went once";
    EXPECT_EQ(requests[2].Field("u0"), "C");
    EXPECT_EQ(requests[2].nConnection, requests[0].nConnection);
    EXPECT_EQ(requests[3].Field("u0"), "D");
    EXPECT_NE(requests[3].nConnection, requests[0].nConnection);
}

TEST(BrokerTransportTls, CertificatesAreAlwaysVerified)
{
    zultest::CTempFolder folder;
    CBrokerSim trusted;
    ASSERT_TRUE(trusted.Start(CBrokerSim::TlsTrusted));
    ASSERT_TRUE(trusted.WriteCaPem(folder.File("ca.pem")));
    trusted.SetReply("eOrder.aspx", CBrokerSimReply::Xml(kReplyXml));
    CString url((trusted.GetBaseUrl() + "eOrder.aspx").c_str());
    ASSERT_EQ(url.Left(8), "https://");

    CBrokerTransport transport(FALSE, FALSE, "");
    transport.SetCAFile(folder.File("ca.pem").c_str());
    CBrokerCall call(url, "u0=A", "", 5, FALSE, NULL);
    ASSERT_TRUE(transport.Send(call)) << call.m_strErrorText.GetString();
    EXPECT_TRUE(trusted.GetLastRequest().bTls);

    CString e001;
    e001.Format(LoadConnectorString(IDS_TS_NETWORK_ERROR), BROKER_ERROR_SECURE_FAILURE);
    CBrokerTransport untrusting(FALSE, FALSE, "");
    CBrokerCall refused(url, "u0=A", "", 5, FALSE, NULL);
    EXPECT_FALSE(untrusting.Send(refused));
    EXPECT_STREQ(refused.m_strErrorText, e001);

    CBrokerSim selfSigned;
    ASSERT_TRUE(selfSigned.Start(CBrokerSim::TlsSelfSigned));
    CBrokerCall self(CString((selfSigned.GetBaseUrl() + "eOrder.aspx").c_str()), "u0=A", "", 5, FALSE, NULL);
    EXPECT_FALSE(transport.Send(self));
    EXPECT_STREQ(self.m_strErrorText, e001);
    EXPECT_EQ(selfSigned.GetRequestCount(), 0u);
}

// http on an explicit port 443 still speaks TLS: the first byte on the wire
// is a TLS handshake record, never the text of a POST.
TEST(BrokerTransportTls, ExplicitPort443MeansTls)
{
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    int one = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(443);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener, 1) != 0) {
        close(listener);
        GTEST_SKIP() << "port 443 is not ours to listen on";
    }
    unsigned char first = 0;
    std::thread server([&] {
        int connection = accept(listener, NULL, NULL);
        if (connection >= 0) {
            if (recv(connection, &first, 1, 0) != 1)
                first = 0;
            close(connection);
        }
    });
    CBrokerTransport transport(FALSE, FALSE, "");
    CBrokerCall call("http://127.0.0.1:443/ts/eOrder.aspx", "u0=A", "", 5, FALSE, NULL);
    EXPECT_FALSE(transport.Send(call));
    server.join();
    close(listener);
    EXPECT_EQ(first, 0x16);
}

TEST(BrokerTransportSocket, PreparesAndDecodesWithTheSameRules)
{
    CBrokerTransport transport(FALSE, TRUE, "M1");
    CBrokerCall call("", "u0=A+1", "", 5, TRUE, NULL);
    CStringArray headers;
    BYTE* pBody = NULL;
    DWORD dwLength = 0;
    ASSERT_TRUE(transport.PrepareSocketCall(call, headers, pBody, dwLength));
    ASSERT_EQ(headers.GetSize(), 6);
    EXPECT_STREQ(headers[0], "X-YQ-EncMethod");
    EXPECT_STREQ(headers[2], "X-YQ-EncKey");
    EXPECT_STREQ(headers[4], "Accept-Encoding");
    EXPECT_STREQ(headers[5], "gzip");
    EXPECT_EQ(dwLength, static_cast<DWORD>(strlen("u0=A+1&Enc=M1") + 1));

    // The reply comes back under the same key, gzipped.
    CString plain;
    ASSERT_EQ(GetBrokerCrypto()->DecryptReplyM1(headers[3], pBody, static_cast<int>(dwLength), plain), S_OK);
    EXPECT_STREQ(plain, "u0=A+1&Enc=M1");
    delete[] pBody;

    CByteArray cipher;
    CStringArray replyHeaders;
    ASSERT_EQ(GetBrokerCrypto()->EncryptRequestM1(kReplyXml, CTime(2024, 1, 2, 3, 4, 5), cipher, replyHeaders), S_OK);
    std::string gz = CBrokerSim::Gzip(std::string(reinterpret_cast<const char*>(cipher.GetData()), cipher.GetSize()));
    replyHeaders.Add("content-encoding");
    replyHeaders.Add("GZIP");
    CBrokerCall reply;
    reply.m_pRawReply = reinterpret_cast<const BYTE*>(gz.data());
    reply.m_nRawReplyLength = static_cast<int>(gz.size());
    ASSERT_TRUE(transport.DecodeSocketReply(reply, replyHeaders));
    EXPECT_STREQ(reply.m_strReply, kReplyXml);

    CStringArray gzipOnly;
    gzipOnly.Add("Content-Encoding");
    gzipOnly.Add("gzip");
    CBrokerCall notGzip;
    notGzip.m_pRawReply = reinterpret_cast<const BYTE*>("plain");
    notGzip.m_nRawReplyLength = 5;
    EXPECT_FALSE(transport.DecodeSocketReply(notGzip, gzipOnly));
    EXPECT_STREQ(notGzip.m_strErrorText, LoadConnectorString(IDS_TS_INFLATE_ERROR));
}

TEST(BrokerTransportLog, SecretFieldsAreMasked)
{
    EXPECT_STREQ(CBrokerTransport::LogForm("u0=A+1&u4=c2VjcmV0&t0=2023&t1=abc%2B&ca0=X&ca5=Y&p0=%C3%D2&u40=k"),
        "u0=A 1&u4=***&t0=2023&t1=***&ca0=***&ca5=***&p0=\xC3\xD2&u40=k");
}

// A call's time is a routine summary: the day's log at its usual levels
// keeps none of the calls a session makes every few seconds.
TEST_F(BrokerTransportTest, EveryCallsTimeIsASummaryLine)
{
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml(kReplyXml));
    for (const DWORD dwLevels : {DWORD {MULOG_DEFAULT_LEVELS}, DWORD {MULOG_DEFAULT_LEVELS | MULOG_LEVEL_SUMMARY}}) {
        zultest::CTempFolder folder;
        ASSERT_TRUE(MULogInit(folder.Path().c_str(), 0, dwLevels, FALSE, FALSE, 0));
        CBrokerTransport transport(FALSE, FALSE, "");
        for (int i = 0; i < 3; ++i) {
            CBrokerCall call(Url("eOrder.aspx"), "u0=A+1", "", 5, TRUE, NULL);
            ASSERT_TRUE(transport.Send(call)) << call.m_strErrorText.GetString();
        }
        const std::string strPath = CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString();
        MULogFini();
        std::ifstream log(strPath);
        std::vector<std::string> timed;
        for (std::string line; std::getline(log, line);)
            if (line.find("TimeCost") != std::string::npos)
                timed.push_back(line);
        if (dwLevels == MULOG_DEFAULT_LEVELS) {
            EXPECT_TRUE(timed.empty()) << timed.front();
            continue;
        }
        ASSERT_EQ(timed.size(), 3u);
        for (const std::string& line : timed)
            EXPECT_NE(line.find(" DEBUG "), std::string::npos) << line;
    }
}

} // namespace
