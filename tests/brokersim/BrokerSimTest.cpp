/*
 * Starts CBrokerSim services on loopback and checks their answers, request record, desks, kept
 * store and connection limits. A typical test builds a request with Post, sends it through
 * RawExchange, cuts the reply with StatusOf or BodyOf and unpacks it with Inflate; the raw sockets
 * let a test choose header spelling, malformed lengths, the pace of bytes and the moment of
 * closing. The restart tests let the first service go out of scope before a second one reads the
 * same file. The limit tests fill in a CBrokerSimLimits and hand it to the constructor, then count
 * on slots and body room coming back after a refusal or a close.
 */
#include "brokersim/BrokerSim.h"
#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimText.h"

#include "outside/Zpak2/Zpak2.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/TempFolder.h"
#include "platform/win32.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> DummyKeyLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i < 32; ++i)
        lines.push_back("Dummy key line number " + std::to_string(i) + " for the test service only.");
    return lines;
}

// nReceiveBuffer: the bytes the client's side holds unread; 0 the system's default.
int Connect(int nPort, int nReceiveBuffer = 0)
{
    int nSocket = socket(AF_INET, SOCK_STREAM, 0);
    // The receive buffer has to be set before connect, because the TCP window is settled in the
    // handshake; set later, a small buffer might not hold the sender back.
    if (nReceiveBuffer > 0)
        setsockopt(nSocket, SOL_SOCKET, SO_RCVBUF, &nReceiveBuffer, sizeof(nReceiveBuffer));
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        // The caller owns a socket it gets back and has to close it. After a failed connect there
        // is nothing to own, so it is closed here and -1 returned.
        close(nSocket);
        return -1;
    }
    return nSocket;
}

// Reads until the service closes or nTimeoutMs passes without a byte;
// *pClosed tells which.
std::string ReadAll(int nSocket, int nTimeoutMs, bool* pClosed = nullptr)
{
    // Splits milliseconds into seconds and microseconds: 300 becomes {0, 300000} and 5000 becomes
    // {5, 0}. A value of 0 would mean no timeout at all and could block the test for good.
    timeval timeout { nTimeoutMs / 1000, (nTimeoutMs % 1000) * 1000 };
    // The timeout counts for one recv, not for the whole read, so a reply that trickles in is read
    // to its end as long as no gap between bytes reaches nTimeoutMs.
    setsockopt(nSocket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    std::string reply;
    char buffer[4096];
    ssize_t n;
    while ((n = recv(nSocket, buffer, sizeof(buffer), 0)) > 0)
        reply.append(buffer, static_cast<size_t>(n));
    // recv gives 0 on an orderly close and -1 on a timeout or a reset, so a reset connection is
    // reported as not closed.
    if (pClosed != nullptr)
        *pClosed = n == 0;
    return reply;
}

// Loops because send may take just a part of the bytes. MSG_NOSIGNAL turns a write to a connection
// the service has closed into an error instead of a SIGPIPE that would end the test program. The
// rest is then dropped quietly, since a service that refuses a request may close before it has
// read everything; the caller judges by the reply.
void SendAll(int nSocket, const std::string& bytes)
{
    for (size_t sent = 0; sent < bytes.size();) {
        ssize_t n = send(nSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

// Sends raw bytes and reads the answer as ReadAll does.
std::string RawExchange(int nPort, const std::string& bytes, int nTimeoutMs = 3000, bool* pClosed = nullptr)
{
    int nSocket = Connect(nPort);
    // A failed connection gives the same empty string as a service that said nothing, and leaves
    // *pClosed as the caller set it.
    if (nSocket < 0)
        return std::string();
    SendAll(nSocket, bytes);
    std::string reply = ReadAll(nSocket, nTimeoutMs, pClosed);
    close(nSocket);
    return reply;
}

// Works byte by byte, so a NUL, a control character or half of a Big5 character survives the trip
// through a form: the bytes A4 7C become %A4%7C. The buffer of 4 holds the percent sign, two
// digits and the ending zero. The unsigned char matters, as isalnum is undefined for negative
// values.
std::string UrlEncoded(const std::string& text)
{
    std::string out;
    char hex[4];
    for (unsigned char c : text) {
        std::snprintf(hex, sizeof(hex), "%%%02X", c);
        out += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return out;
}

// Twelve characters cover the protocol, a space and the three digits, as in "HTTP/1.1 200". A
// shorter or empty reply comes back as it is, so a dropped connection compares unequal to a status
// instead of throwing.
std::string StatusOf(const std::string& reply)
{
    return reply.substr(0, 12);
}

// Connection: close lets ReadAll finish on the close; on a connection kept open it would sit out
// its whole timeout after the reply. The extra headers go between Host and Content-Length, and
// each has to bring its own line end.
std::string Post(const std::string& path, const std::string& body, const std::string& extraHeaders = std::string())
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extraHeaders
        + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Without a blank line the result is empty, so a reply cut off inside its head looks the same here
// as one with no body.
std::string BodyOf(const std::string& reply)
{
    size_t end = reply.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : reply.substr(end + 4);
}

// Zpak2A hands out the buffer, which goes back through Zpak2Free once it has been copied. Data
// that cannot be unpacked gives length 0 and so an empty text, which the GzipCorrupt case relies
// on.
std::string Inflate(const std::string& gzip)
{
    LPBYTE pOut = nullptr;
    DWORD dwLength = Zpak2A(reinterpret_cast<const BYTE*>(gzip.data()), static_cast<DWORD>(gzip.size()), &pOut);
    std::string text(reinterpret_cast<const char*>(pOut), dwLength);
    Zpak2Free(pOut);
    return text;
}

// Each test gets a service of its own, so replies, recorded requests and desk orders do not carry
// over and counts such as GetRequestCount start from zero. The key lines are those the tests use
// on the client's side.
class BrokerSimTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sim.Start());
        m_sim.SetKeyLines(DummyKeyLines());
    }
    CBrokerSim m_sim;
};

} // namespace

// Vectors from an independent tool: openssl md5 and openssl enc -rc4 with the
// key of MD5's first 5 bytes and 11 zero bytes.
TEST(BrokerSimCryptoTest, RawCipherMatchesIndependentVector)
{
    std::string cipher = CBrokerSimCrypto::EncryptRaw("zulKOR-phrase", "u0=A1&p0=2330");
    EXPECT_EQ(CBrokerSimCrypto::Base64(cipher), "OgIkt8PeDV8sOZqqZY4=");
    // One more than the 13 characters of the text. DecryptRaw has to take the extra byte off
    // again, as the next check expects the 13 characters alone.
    EXPECT_EQ(cipher.size(), 14u);
    EXPECT_EQ(CBrokerSimCrypto::DecryptRaw("zulKOR-phrase", cipher), "u0=A1&p0=2330");
    EXPECT_EQ(CBrokerSimCrypto::Sha1Base64("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

TEST(BrokerSimCryptoTest, KeyHeaderAndKeyText)
{
    // The dash is what makes a value a key header: "20230420-" is taken with index 0, while
    // "20230420" without it is refused. A second dash, which would make the index negative, is
    // refused as well.
    struct {
        const char* value;
        bool ok;
        int date;
        int index;
    } cases[] = {
        { "20230420-75", true, 20230420, 75 },
        { "20230420-", true, 20230420, 0 },
        { "20230420", false, 0, 0 },
        { "20230420--5", false, 0, 0 },
    };
    for (const auto& c : cases) {
        int date = 0;
        int index = 0;
        EXPECT_EQ(CBrokerSimCrypto::ParseKeyHeader(c.value, &date, &index), c.ok) << c.value;
        // What a refused value leaves in date and index is not checked, so callers should go by
        // the result and not by the two numbers.
        if (c.ok) {
            EXPECT_EQ(date, c.date);
            EXPECT_EQ(index, c.index);
        }
    }
    std::string key;
    ASSERT_TRUE(CBrokerSimCrypto::DeriveKeyText("seed", &key));
    EXPECT_EQ(key.size(), 12u); // B of a short seed has only 12 characters
    CBrokerSimCrypto crypto;
    // Without key lines there is no line for the index to pick, so the derivation has to report
    // failure instead of making a key from the numbers alone.
    EXPECT_FALSE(crypto.DeriveKeyFromNumbers(20230420, 75, &key));
    crypto.SetKeyLines(DummyKeyLines());
    std::string viaTable;
    ASSERT_TRUE(crypto.DeriveKeyFromNumbers(20230420, 75, &viaTable));
    ASSERT_TRUE(CBrokerSimCrypto::DeriveKeyText("20230420-75-" + DummyKeyLines()[11], &key));
    EXPECT_EQ(viaTable, key);
}

TEST_F(BrokerSimTest, RecordsHeadersInOrderAndParsesTheForm)
{
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml("<Result />"));
    // The plus sign stands for a blank, %A4A is one escaped byte followed by a plain letter,
    // "empty" has a name and no value, and %7C is an escaped bar. A parser that skipped empty
    // fields or read three digits after the percent sign would fail below.
    std::string body = "u0=A+1&p0=%A4A&empty=&p1=x%7Cy";
    // The names are sent in mixed case and one value has blanks around it. The record must keep
    // the names as sent and in order, yet find them in whatever case they are asked for and give
    // the value trimmed.
    RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx?x=1", body, "accept-encoding: gzip\r\nX-Odd:  spaced \r\n"));

    ASSERT_EQ(m_sim.GetRequestCount(), 1u);
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_EQ(request.strMethod, "POST");
    EXPECT_EQ(request.strPage, "eOrder.aspx");
    std::vector<std::string> names { "Host", "accept-encoding", "X-Odd", "Content-Length", "Connection" };
    EXPECT_EQ(request.HeaderNames(), names);
    EXPECT_EQ(request.Header("Accept-Encoding"), "gzip");
    EXPECT_EQ(request.Header("x-odd"), "spaced");
    EXPECT_EQ(request.strRawBody, body);
    std::vector<std::string> fields { "u0", "p0", "empty", "p1" };
    EXPECT_EQ(request.FieldNames(), fields);
    EXPECT_EQ(request.Field("u0"), "A 1");
    // The literal is split because a hex escape takes in as many hex digits as follow; written in
    // one piece, the A would become part of the escape.
    EXPECT_EQ(request.Field("p0"), "\xA4" "A");
    EXPECT_EQ(request.Field("p1"), "x|y");
}

TEST_F(BrokerSimTest, RoutesByExactPageAndPrefersQueuedReplies)
{
    // The standing reply is set before the two queued ones, yet it comes third. A queued reply is
    // used up by one request, in the order queued, and the standing one answers when the queue is
    // empty.
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml("standing"));
    m_sim.QueueReply("eOrder.aspx", CBrokerSimReply::Xml("first"));
    CBrokerSimReply plain = CBrokerSimReply::Xml("second");
    // Xml replies go out as gzip unless told otherwise, which is why the first and third answers
    // pass through Inflate and this one does not.
    plain.gzip = CBrokerSimReply::GzipNone;
    m_sim.QueueReply("eOrder.aspx", plain);

    EXPECT_EQ(Inflate(BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", "")))), "first");
    EXPECT_EQ(BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", ""))), "second");
    EXPECT_EQ(Inflate(BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", "")))), "standing");
    // Page names are matched with their case, so eorder.aspx is unknown although eOrder.aspx has a
    // reply. The request still enters the record: three for eOrder.aspx, this one and check.aspx
    // make the five counted at the end.
    EXPECT_EQ(RawExchange(m_sim.GetPort(), Post("/ts/eorder.aspx", "")).substr(0, 12), "HTTP/1.1 404");
    std::string check = RawExchange(m_sim.GetPort(), Post("/ts/check.aspx", ""));
    EXPECT_EQ(check.substr(0, 12), "HTTP/1.1 200");
    EXPECT_EQ(BodyOf(check), "<Result />");
    EXPECT_EQ(m_sim.GetRequestCount(), 5u);
}

TEST_F(BrokerSimTest, ScriptedStatusAndHeaderSpellings)
{
    m_sim.SetReply("eOrder.aspx", CBrokerSimReply::Status(500));
    EXPECT_EQ(RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", "")).substr(0, 12), "HTTP/1.1 500");

    CBrokerSimReply odd = CBrokerSimReply::Xml("<Result />");
    // Both the name and the value of the header have to go out letter for letter as set here, so a
    // test can see how a client copes with odd spellings. The body is still packed as usual.
    odd.strEncodingHeader = "content-encoding";
    odd.strEncodingValue = "X-GZIP";
    m_sim.SetReply("eQueryAll.aspx", odd);
    std::string reply = RawExchange(m_sim.GetPort(), Post("/ts/eQueryAll.aspx", ""));
    EXPECT_NE(reply.find("\r\ncontent-encoding: X-GZIP\r\n"), std::string::npos);
    EXPECT_EQ(Inflate(BodyOf(reply)), "<Result />");

    CBrokerSimReply corrupt = CBrokerSimReply::Xml("<Result><Data></Data></Result>");
    // The damage shows when the client unpacks the body, not in the exchange itself; Inflate then
    // returns the empty string.
    corrupt.gzip = CBrokerSimReply::GzipCorrupt;
    m_sim.SetReply("eMatch.aspx", corrupt);
    EXPECT_EQ(Inflate(BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/eMatch.aspx", "")))), "");
}

TEST_F(BrokerSimTest, M1BothWays)
{
    CBrokerSimCrypto crypto;
    crypto.SetKeyLines(DummyKeyLines());
    std::string key;
    // The client derives its key from the date and index it names in X-YQ-EncKey. The service does
    // the same from its own copy of the lines, so the key itself does not travel.
    ASSERT_TRUE(crypto.DeriveKeyFromNumbers(20230420, 75, &key));
    std::string cipher = CBrokerSimCrypto::EncryptRaw(key, "u0=A1&p0=1&Enc=M1");
    CBrokerSimReply reply = CBrokerSimReply::Xml("<Result>\xA4" "A</Result>");
    reply.bEncrypt = true;
    m_sim.SetReply("eOrder.aspx", reply);

    std::string answer = RawExchange(
        m_sim.GetPort(), Post("/ts/eOrder.aspx", cipher, "X-YQ-EncMethod: M1\r\nX-YQ-EncKey: 20230420-75\r\n"));
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_TRUE(request.bEncrypted);
    EXPECT_EQ(request.strBody, "u0=A1&p0=1&Enc=M1");
    EXPECT_EQ(request.Field("Enc"), "M1");
    // The answer must repeat the method and the key number of the request, as they tell the client
    // which key opens the body.
    EXPECT_NE(answer.find("\r\nX-YQ-EncMethod: M1\r\nX-YQ-EncKey: 20230420-75\r\n"), std::string::npos);
    // The reply is enciphered first and packed afterwards, so the client has to undo the steps the
    // other way round: Inflate, then DecryptRaw with the key of the request.
    EXPECT_EQ(CBrokerSimCrypto::DecryptRaw(key, Inflate(BodyOf(answer))), "<Result>\xA4" "A</Result>");

    // Without its dash the key header names no key. The request is still recorded, flagged as not
    // deciphered, so a test can tell this from a request that did not arrive.
    RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", cipher, "X-YQ-EncMethod: M1\r\nX-YQ-EncKey: 20230420\r\n"));
    EXPECT_TRUE(m_sim.GetLastRequest().bDecryptFailed);
}

TEST_F(BrokerSimTest, DecipheresPasswordAndChecksToken)
{
    const std::string guid = "00000000-1111-2222-3333-444444444444";
    const std::string salt = "dummy-salt-14c";
    m_sim.SetAccountSecrets(guid, salt);
    std::string passwordKey;
    ASSERT_TRUE(CBrokerSimCrypto::DeriveKeyText(guid, &passwordKey));
    // The password goes through three steps: enciphered with a key derived from the guid, turned
    // into Base64, then URL-encoded when the form is built. The last step is needed because Base64
    // may contain a plus sign, which a form reads as a blank.
    std::string u4 = CBrokerSimCrypto::Base64(CBrokerSimCrypto::EncryptRaw(passwordKey, "secret"));
    // The token is the first 16 characters of the Base64 SHA-1 of account, time and salt joined in
    // that order. The time has to be the same text as the t0 field, since the service works the
    // token out again from u0 and t0.
    std::string t1 = CBrokerSimCrypto::Sha1Base64("A1" "202304200930" + salt).substr(0, 16);
    RawExchange(m_sim.GetPort(),
        Post("/ts/eOrder.aspx", "u0=A1&u4=" + UrlEncoded(u4) + "&t0=202304200930&t1=" + UrlEncoded(t1)));
    CBrokerSimRequest request = m_sim.GetLastRequest();
    EXPECT_TRUE(request.PasswordIs("secret"));
    EXPECT_FALSE(request.PasswordIs("Secret"));
    // The record must not show the password even in enciphered form: the field reads as stars and
    // the raw body no longer holds the bytes sent. PasswordIs is how a test asks about it.
    EXPECT_EQ(request.Field("u4"), "***");
    EXPECT_EQ(request.strRawBody.find(UrlEncoded(u4)), std::string::npos);
    EXPECT_TRUE(request.bTokenValid);

    // The time and token are unchanged and just the account differs. As the account is part of the
    // hash, a token made for A1 must not pass for A2.
    RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", "u0=A2&t0=202304200930&t1=" + UrlEncoded(t1)));
    EXPECT_FALSE(m_sim.GetLastRequest().bTokenValid);
}

TEST_F(BrokerSimTest, TheDeskRefusesOrdersNoBrokerageTakes)
{
    // Cells: 1 trade type, 4 symbol, 5 quantity (lots), 6 price type, 7 price, 8 name.
    const std::vector<std::string> cells { "A1", "0", "0", "B", "2330", "2", "0", "550", "name" };
    // Each case changes the named cells of a good row. E23 is a quantity of zero or less. E24 is
    // one too big: 2147484 lots of 1000 shares are 2147484000, past the 32-bit limit of
    // 2147483647, while trade type 1 takes 2147483647 as it stands. E25 is a bad price, though 0
    // is taken with price type 4. E22 is a bad symbol, E21 a forbidden byte elsewhere. A bare bar
    // is refused, but the name A4 7C, a Big5 character whose second byte is the bar, is taken.
    struct {
        std::vector<std::pair<int, std::string>> changes;
        const char* answer;
    } cases[] = {
        { {}, "<Row OrderNo=" },
        { { { 5, "0" } }, "<Error Code='E23'" },
        { { { 5, "-2" } }, "<Error Code='E23'" },
        { { { 5, "2147484" } }, "<Error Code='E24'" },
        { { { 1, "1" }, { 5, "2147483647" } }, "<Row OrderNo=" },
        { { { 7, "-5" } }, "<Error Code='E25'" },
        { { { 7, "nan" } }, "<Error Code='E25'" },
        { { { 7, "" } }, "<Error Code='E25'" },
        { { { 7, "0" } }, "<Error Code='E25'" },
        { { { 6, "4" }, { 7, "0" } }, "<Row OrderNo=" },
        { { { 4, "" } }, "<Error Code='E22'" },
        { { { 4, std::string(20, '2') } }, "<Error Code='E22'" },
        { { { 4, "\xFF\xFE" } }, "<Error Code='E22'" },
        { { { 7, "5|50" } }, "<Error Code='E21'" },
        { { { 8, "A&B" } }, "<Error Code='E21'" },
        { { { 8, "\xA4\x7C" } }, "<Row OrderNo=" },
        // A control character, a NUL above all, goes into no kept cell.
        { { { 4, std::string("2330.TW\0x", 9) } }, "<Error Code='E22'" },
        { { { 4, "2330\r" } }, "<Error Code='E22'" },
        { { { 8, "na\x01me" } }, "<Error Code='E21'" },
        { { { 7, std::string("550\0", 4) } }, "<Error Code='E21'" },
    };
    size_t nTaken = 0;
    for (const auto& c : cases) {
        // Starts from the good row again, so a change made for one case does not leak into the
        // next.
        std::vector<std::string> row = cells;
        for (const auto& change : c.changes)
            row[change.first] = change.second;
        std::string form = "u0=A1";
        for (size_t i = 0; i < row.size(); ++i)
            form += "&p" + std::to_string(i) + "=" + UrlEncoded(row[i]);
        std::string answer = Inflate(BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", form))));
        EXPECT_NE(answer.find(c.answer), std::string::npos) << form << ": " << answer;
        if (std::string(c.answer) == "<Row OrderNo=")
            ++nTaken;
    }
    // A refusal has to leave nothing on the desk. Four of the cases are taken, so a fifth order
    // here would mean that a row was kept although its client was told no.
    EXPECT_EQ(m_sim.GetDeskOrders("A1").size(), nTaken);
    // Nor into the accounts the orders are kept for.
    std::string form = "u0=" + UrlEncoded(std::string("A1\0x", 4));
    for (size_t i = 0; i < cells.size(); ++i)
        form += "&p" + std::to_string(i) + "=" + UrlEncoded(cells[i]);
    const std::string refused = Inflate(BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", form))));
    EXPECT_NE(refused.find("<Error Code='E21'"), std::string::npos) << refused;
    // Asks with the full four bytes of the account, NUL included; a plain literal would stop at
    // the NUL and ask about A1 instead.
    EXPECT_TRUE(m_sim.GetDeskOrders(std::string("A1\0x", 4)).empty());

    // A batch refuses the row, and takes the others.
    std::string answer = Inflate(BodyOf(RawExchange(m_sim.GetPort(),
        Post("/ts/eMultiOrder.aspx", "p0=2&p1=" + UrlEncoded("B2|x|0|0|B|2330|2|0|550") + "&p2="
                + UrlEncoded("B2|x|0|0|B|2330|0|0|550")))));
    // In a batch p0 is the number of rows, and each further cell holds a whole order with its
    // fields parted by bars. A refused row comes back as a Row with an ErrCode instead of one
    // Error for the whole request, which leaves room for the answers to the others.
    EXPECT_NE(answer.find("<Row OrderNo='S"), std::string::npos) << answer;
    EXPECT_NE(answer.find("<Row ErrCode='E23'"), std::string::npos) << answer;
    EXPECT_EQ(m_sim.GetDeskOrders("B2").size(), 1u);
}

// The Hong Kong desk, the ledger, the conditional-order desk and the history
// book refuse each thing with its own code and the table's Chinese text.
TEST_F(BrokerSimTest, EveryDesksRefusalCarriesItsOwnCodeAndItsChineseText)
{
    // An evening: the Hong Kong order waits as a pre-order, which a change
    // may only cut and which works until it is cancelled.
    LONGLONG nEvening = 0;
    // The clock has to be set before the order is placed, because the time of day decides whether
    // it is taken as a pre-order. In trading hours the order could fill, and the change and cancel
    // cases below would meet other refusals.
    ASSERT_TRUE(SimParseLocalMinute("202612282000", &nEvening));
    m_sim.Market().SetClock(nEvening, 0);
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(m_sim.Market().Find("0700.HK", &quote));
    const std::string lot = std::to_string(quote.nLotSize);
    // The H003 case orders a single share and expects a refusal for a broken lot, which works only
    // while the lot is bigger than one.
    ASSERT_GT(quote.nLotSize, 1);
    const std::string order = "u0=H1&p0=1&p1=0700.HK&p2=0&p3=B&p4=1&p5=&p6=" + lot;
    const std::string placed = Inflate(BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/eHKOrder.aspx", order))));
    const size_t at = placed.find("OID='");
    ASSERT_NE(at, std::string::npos) << placed;
    // OID=' is five characters long, so the number starts at at + 5 and runs up to the next quote.
    const std::string oid = placed.substr(at + 5, placed.find('\'', at + 5) - at - 5);
    // The order of the rows matters, as they work on one pre-order in turn. Asking for the full
    // lot again cuts nothing and gives H007; the first change to 0 ends the order and must
    // succeed; the same change and the pre-delete then find it ended and give H006 and H005.
    // Moving the successful row up or down breaks its neighbours.
    struct {
        const char* page;
        std::string form;
        const char* code;
    } cases[] = {
        { "eHKOrder", "u0=H1&p0=1&p1=9999.HK&p3=B&p4=1&p6=" + lot, "H001" },
        { "eHKOrder", "u0=H1&p0=1&p1=0700.HK&p3=X&p4=1&p6=" + lot, "H002" },
        { "eHKOrder", "u0=H1&p0=1&p1=0700.HK&p3=B&p4=1&p6=1", "H003" },
        { "eHKOrder", "u0=H1&p0=1&p1=0700.HK&p3=B&p4=0&p5=&p6=" + lot, "H004" },
        { "eHKModifyOrder", "u0=H1&p0=" + oid + "&p5=" + lot, "H007" },
        { "eHKModifyOrder", "u0=H1&p0=" + oid + "&p5=0", "" },
        { "eHKModifyOrder", "u0=H1&p0=" + oid + "&p5=0", "H006" },
        { "eHKCancelPreDelete", "u0=H1&p0=" + oid, "H005" },
        { "eHKModifyOrder", "u0=H1&p0=NOSUCH&p5=0", "H008" },
        { "eHKBankBalance2", "u0=H1&p1=NOSUCH", "H009" },
        { "eHKWithdraw", "u0=H1", "H010" },
        { "eHKWithdrawCancel", "u0=H1&p0=NOSUCH", "H011" },
        { "efWithdrawApply", "u0=F1", "W001" },
        { "efWithdrawCancel", "u0=F1&p0=NOSUCH", "W002" },
        { "efReport3", "u0=F1&p0=9&p1=19990101", "R001" },
        { "eIExecute", "u0=A1&p3=NOSUCH", "I001" },
        { "eIOrderSet", "u0=A1", "I002" },
        { "eIavgGains", "u0=A1&p0=NOSUCH", "E101" },
        { "eIavgUnGains", "u0=A1&p0=NOSUCH", "E102" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.form);
        const std::string answer
            = Inflate(BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/" + std::string(c.page) + ".aspx", c.form))));
        // An empty code marks the one request that must go through, so there the answer is checked
        // for carrying no error of either form.
        if (*c.code == 0) {
            EXPECT_EQ(answer.find("Err"), std::string::npos) << answer;
            continue;
        }
        // A page refuses in one of two forms, a Row with ErrCode and ErrMsg or an Error with Code
        // and Msg. The form found in the answer decides which names are looked for, so either is
        // accepted as long as code and text are right.
        const bool bRow = answer.find("<Row ErrCode=") != std::string::npos;
        EXPECT_NE(answer.find((bRow ? "<Row ErrCode='" : "<Error Code='") + std::string(c.code) + "'"), std::string::npos)
            << answer;
        const std::string msgName = bRow ? "ErrMsg='" : "Msg='";
        const size_t msg = answer.find(msgName);
        ASSERT_NE(msg, std::string::npos) << answer;
        const size_t begin = msg + msgName.size();
        std::string text;
        // The answer is in Big5 and the table of refusals in UTF-8, hence the recoding before they
        // are compared. Looking for the closing quote byte by byte works because no second byte of
        // a Big5 character is below 0x40, and the quote is 0x27.
        ASSERT_TRUE(BrokerSimRecode("UTF-8", "BIG5", answer.substr(begin, answer.find('\'', begin) - begin), &text));
        EXPECT_EQ(text, BrokerSimRefusalUtf8(c.code));
        EXPECT_FALSE(text.empty());
        // A Latin letter anywhere in the text fails, which catches an English message or a bare
        // code standing in for the Chinese one even if the table itself held it. The cast is
        // needed because isalpha is undefined for negative char values.
        EXPECT_EQ(std::find_if(text.begin(), text.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }),
            text.end()) << text;
    }
}

// A service started on the same store answers with the orders, fills,
// holdings and positions the last one kept, and numbers on after them.
TEST(BrokerSimStoreTest, ARestartedServiceKeepsTheDaysOrdersFillsAndHoldings)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("SimBroker.db");
    LONGLONG nAt = 0;
    ASSERT_TRUE(SimParseLocalMinute("202612281000", &nAt));
    std::string fitx;
    std::vector<CBrokerSimOrderDesk::Order> orders;
    CBrokerSimBook::Holdings holdings;
    CBrokerSimBook::Positions positions;
    {
        // The inner scope ends this service, so the one after it has nothing but the file to
        // answer from.
        CBrokerSim sim;
        std::string error;
        ASSERT_TRUE(sim.SetStore(path, &error)) << error;
        sim.Market().SetClock(nAt, 0);
        ASSERT_TRUE(sim.Start());
        fitx = sim.Market().NearFuture("FITX");
        const std::string forms[] = {
            "u0=A1&p0=A1&p1=0&p2=0&p3=B&p4=2330.TW&p5=2&p6=4&p7=0&p8=&p9=Z1&p10=&p11=&p12=0",
            "u0=A1&p0=A1&p1=0&p2=0&p3=B&p4=2317.TW&p5=1&p6=0&p7=1&p8=&p9=Z1&p10=&p11=&p12=0",
        };
        // The answers are not looked at here; the checks on the desk just below show whether the
        // orders were taken.
        for (const std::string& form : forms)
            RawExchange(sim.GetPort(), Post("/ts/eOrder.aspx", form));
        RawExchange(sim.GetPort(),
            Post("/ts/efOrder.aspx", "u0=F1&p0=F1&p1=0&p2=" + fitx + "&p3=S&p4=4&p5=0&p6=1&p7=2&p8=I&p12=Z2"));
        // Orders, holdings and positions are copied out while the service lives, as they are
        // compared after it has gone.
        orders = sim.GetDeskOrders("A1");
        ASSERT_EQ(orders.size(), 2u);
        // Makes sure there is a fill to be kept. With none, the loop over fills below would have
        // nothing to compare and would pass on a store that loses them.
        ASSERT_EQ(orders[0].fills.size(), 1u);
        holdings = sim.Book().GetHoldings("A1");
        positions = sim.Book().GetPositions("F1");
    }
    // Started again on the same day: a later one would roll the day's counts.
    CBrokerSim again;
    again.Market().SetClock(nAt, 0);
    std::string error;
    ASSERT_TRUE(again.SetStore(path, &error)) << error;
    // The kept orders can be read as soon as SetStore has returned; the service has not been
    // started yet.
    const std::vector<CBrokerSimOrderDesk::Order> kept = again.GetDeskOrders("A1");
    ASSERT_EQ(kept.size(), orders.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].strOrderNo, orders[i].strOrderNo);
        EXPECT_EQ(kept[i].strState, orders[i].strState);
        EXPECT_EQ(kept[i].strMatched, orders[i].strMatched);
        // The doubles are compared exactly, so the document has to write a number with enough
        // digits to read back as the very same value.
        EXPECT_EQ(kept[i].dLimit, orders[i].dLimit);
        EXPECT_EQ(kept[i].nSeen, orders[i].nSeen);
        ASSERT_EQ(kept[i].fills.size(), orders[i].fills.size());
        for (size_t j = 0; j < kept[i].fills.size(); ++j)
            EXPECT_EQ(kept[i].fills[j].strPrice, orders[i].fills[j].strPrice);
        EXPECT_EQ(kept[i].actions.size(), orders[i].actions.size());
    }
    EXPECT_EQ(again.GetDeskOrders("F1").size(), 1u);
    const CBrokerSimBook::Holdings keptHoldings = again.Book().GetHoldings("A1");
    EXPECT_EQ(keptHoldings.at("2330.TW")[CBrokerSimBook::Cash].nBoughtFilled,
        holdings.at("2330.TW")[CBrokerSimBook::Cash].nBoughtFilled);
    EXPECT_EQ(keptHoldings.at("2330.TW")[CBrokerSimBook::Cash].dBoughtValue,
        holdings.at("2330.TW")[CBrokerSimBook::Cash].dBoughtValue);
    const CBrokerSimBook::Positions keptPositions = again.Book().GetPositions("F1");
    // An ASSERT, because at() below throws when the key is missing and would hide the reason for
    // the failure.
    ASSERT_EQ(keptPositions.count({fitx, 'B'}), 1u);
    EXPECT_EQ((keptPositions.at({fitx, 'B'}).nQty), (positions.at({fitx, 'B'}).nQty));
    EXPECT_EQ((keptPositions.at({fitx, 'B'}).dAvgPrice), (positions.at({fitx, 'B'}).dAvgPrice));

    // The next order takes a number after the kept ones.
    again.Market().SetClock(nAt + 60000, 0);
    // Started after SetStore, so the first request already meets the kept orders and the numbering
    // goes on from them.
    ASSERT_TRUE(again.Start());
    RawExchange(again.GetPort(),
        Post("/ts/eOrder.aspx", "u0=A1&p0=A1&p1=0&p2=0&p3=B&p4=2317.TW&p5=1&p6=0&p7=1&p8=&p9=Z1&p10=&p11=&p12=0"));
    const std::vector<CBrokerSimOrderDesk::Order> after = again.GetDeskOrders("A1");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NE(after[2].strOrderNo, after[0].strOrderNo);
    // A service that began its numbers again would give the new order the number of a kept one,
    // and the two could no longer be told apart by number.
    EXPECT_NE(after[2].strOrderNo, after[1].strOrderNo);

    // A file that is no store is refused, not taken for an empty one.
    const std::string junk = folder.File("junk.db");
    // The stream is a temporary, so it is flushed and closed at the end of the statement and
    // SetStore finds the whole text in the file.
    std::ofstream(junk) << "not a database at all, but long enough to be read as one";
    CBrokerSim other;
    EXPECT_FALSE(other.SetStore(junk, &error));
    EXPECT_FALSE(error.empty());
}

// An answer writes again only the accounts and orders it moved, and a store
// kept as one document, as the service kept it before, is taken and written
// on in parts without losing an account.
TEST(BrokerSimStoreTest, AnAnswerWritesOnlyWhatItMoved)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("SimBroker.db");
    {
        CBrokerSimStore old;
        std::string error;
        ASSERT_TRUE(old.Open(path, &error)) << error;
        // Writes the one-document form by hand: a holding and a fill of 7000 shares for A1, one
        // order with OID 1, and a desk whose next number is 2. That is why the first new order
        // below is expected as 0000000002, although it belongs to another account.
        ASSERT_TRUE(old.Save({{"state",
            "<State><Book><Account ID='A1'><Holding Symbol='2330.TW' Family='0' Previous='7000' />"
            "<Fill Date='20261201' Symbol='2330.TW' Shares='7000' Side='66' /></Account></Book>"
            "<Desk Next='2' NextFill='1'><Order Key='A1' OrderNo='S0001' OID='1' Account='A1' State='10' "
            "Symbol='2330.TW' Original='1' Current='1'><Action Action='0' /></Order></Desk></State>"}}));
    }
    LONGLONG nAt = 0;
    ASSERT_TRUE(SimParseLocalMinute("202612281000", &nAt));
    const std::string order = "u0=B1&p0=B1&p1=0&p2=0&p3=B&p4=2317.TW&p5=1&p6=0&p7=1&p8=&p9=Z1&p10=&p11=&p12=0";
    size_t nFillsB1 = 0;
    {
        CBrokerSim sim;
        std::string error;
        ASSERT_TRUE(sim.SetStore(path, &error)) << error;
        // Reading the single document must already give A1's order; nothing has been written in
        // parts at this point.
        ASSERT_EQ(sim.GetDeskOrders("A1").size(), 1u);
        sim.Market().SetClock(nAt, 0);
        ASSERT_TRUE(sim.Start());
        RawExchange(sim.GetPort(), Post("/ts/eOrder.aspx", order));
        // A second connection looks into the file while the service still runs. It can do so right
        // after RawExchange, because a change has to be in the file before its answer goes out.
        CBrokerSimStore store;
        ASSERT_TRUE(store.Open(path, &error)) << error;
        // An empty prefix matches the name of every part, so this is the whole content of the
        // store.
        const std::map<std::string, std::string> first = store.LoadAll("");
        ASSERT_EQ(first.count("account/A1"), 1u) << "the first save writes every account and order in its part";
        ASSERT_EQ(first.count("order/A1/0000000001"), 1u);
        EXPECT_NE(first.at("order/B1/0000000002").find("2317.TW"), std::string::npos);
        // Once orders have parts of their own, the state document must not hold them too, or a
        // restart would find the same order in two places.
        EXPECT_EQ(first.at("state").find("<Order"), std::string::npos);

        // The same order once more. It takes number 3, and the parts of A1 and of order 2 must
        // stay as they were, text for text.
        RawExchange(sim.GetPort(), Post("/ts/eOrder.aspx", order));
        std::map<std::string, std::string> second = store.LoadAll("");
        EXPECT_EQ(second.at("account/A1"), first.at("account/A1")) << "an account no request moved stands";
        EXPECT_EQ(second.at("order/A1/0000000001"), first.at("order/A1/0000000001"));
        EXPECT_EQ(second.at("order/B1/0000000002"), first.at("order/B1/0000000002"));
        EXPECT_EQ(second.count("order/B1/0000000003"), 1u);
        // Taken after the second order, so it is the full number of fills that the restarted
        // service has to come up with.
        nFillsB1 = sim.Book().GetFills("B1").size();
    }
    CBrokerSim again;
    std::string error;
    ASSERT_TRUE(again.SetStore(path, &error)) << error;
    ASSERT_EQ(again.GetDeskOrders("A1").size(), 1u);
    EXPECT_EQ(again.GetDeskOrders("A1")[0].strOrderNo, "S0001");
    EXPECT_EQ(again.Book().GetHoldings("A1").at("2330.TW")[CBrokerSimBook::Cash].nPrevious, 7000);
    EXPECT_EQ(again.GetDeskOrders("B1").size(), 2u);
    // The fill of the old document has been through two forms by now: read from the single
    // document, written as a part, then read again.
    ASSERT_EQ(again.Book().GetFills("A1").size(), 1u);
    EXPECT_EQ(again.Book().GetFills("A1")[0].nShares, 7000);
    // Keeps the next check from passing for nothing: if B1 had no fills, a store that lost them
    // would still compare equal.
    EXPECT_GT(nFillsB1, 0u);
    EXPECT_EQ(again.Book().GetFills("B1").size(), nFillsB1);
}

TEST_F(BrokerSimTest, Faults)
{
    // Sent without gzip, so what arrives can be compared with strBody directly, even when the
    // answer is cut in the middle.
    CBrokerSimReply full = CBrokerSimReply::Xml("<Result><Data></Data></Result>");
    full.gzip = CBrokerSimReply::GzipNone;
    std::string whole = BodyOf(RawExchange(m_sim.GetPort(), Post("/ts/check.aspx", "")));

    struct {
        CBrokerSimReply::Fault fault;
        int nFaultMs;
        bool bComplete;
    } cases[] = {
        { CBrokerSimReply::FaultDrop, 0, false },
        { CBrokerSimReply::FaultCloseMidReply, 0, false },
        { CBrokerSimReply::FaultShortBody, 0, false },
        { CBrokerSimReply::FaultTrickle, 1, true },
        { CBrokerSimReply::FaultStall, 300, true },
    };
    // SetReply replaces the standing reply, so one page serves for the faults in turn.
    for (const auto& c : cases) {
        CBrokerSimReply reply = full;
        reply.fault = c.fault;
        reply.nFaultMs = c.nFaultMs;
        m_sim.SetReply("eOrder.aspx", reply);
        bool bClosed = false;
        auto begin = std::chrono::steady_clock::now();
        std::string answer = RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", ""), 5000, &bClosed);
        auto elapsed = std::chrono::steady_clock::now() - begin;
        EXPECT_TRUE(bClosed) << c.fault;
        // Compares two truths: the whole body has to arrive for the trickle and the timed stall,
        // and must not for the drop, the cut reply and the short body. A fault that did nothing
        // would fail here as surely as one that did too much.
        EXPECT_EQ(BodyOf(answer) == full.strBody, c.bComplete) << c.fault << ": " << answer;
        if (c.fault == CBrokerSimReply::FaultStall) {
            EXPECT_GE(elapsed, std::chrono::milliseconds(300));
        }
        if (c.fault == CBrokerSimReply::FaultShortBody) {
            // The head still promises the full length, which is what lets a client notice that the
            // body is short.
            EXPECT_NE(answer.find("Content-Length: " + std::to_string(full.strBody.size())), std::string::npos);
        }
    }

    // A stall without an end holds the answer until the service stops.
    CBrokerSimReply stall = full;
    stall.fault = CBrokerSimReply::FaultStall;
    m_sim.SetReply("eOrder.aspx", stall);
    // Set to true beforehand, so the false expected below can come only from ReadAll, which gave
    // up after 300 ms with the connection still open.
    bool bClosed = true;
    EXPECT_EQ(RawExchange(m_sim.GetPort(), Post("/ts/eOrder.aspx", ""), 300, &bClosed), "");
    // The fixture is taken down with this answer still held back, so stopping the service also has
    // to end a stall that has no time limit.
    EXPECT_FALSE(bClosed);
}

TEST(BrokerSimServiceTest, DeadPortRefuses)
{
    int nPort = CBrokerSim::ReserveDeadPort();
    ASSERT_GT(nPort, 0);
    int nSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(nPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_NE(connect(nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // errno has to be looked at before close, which may overwrite it. A timeout or an unreachable
    // network would fail connect as well, but would not show that the port refuses at once.
    EXPECT_EQ(errno, ECONNREFUSED);
    close(nSocket);
}

TEST(BrokerSimServiceTest, GzipOfZerosInflatesPastTheCap)
{
    // One byte past the largest size Zpak2A unpacks by default. Zeros pack so well that the data
    // sent stays below 1 MB, so a check of the packed size alone would not stop it.
    std::string bomb = CBrokerSim::GzipOfZeros(ZPAK2_DEFAULT_MAX_SIZE + 1);
    EXPECT_LT(bomb.size(), 1024u * 1024u);
    LPBYTE pOut = nullptr;
    EXPECT_EQ(Zpak2A(reinterpret_cast<const BYTE*>(bomb.data()), static_cast<DWORD>(bomb.size()), &pOut), 0u);
    // A length of 0 is also the result for damaged data; the error code shows that it was the cap
    // that stopped the unpacking. It has to be read before another call can change it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_TOO_LARGE));
}

TEST(BrokerSimServiceTest, TlsWithTheThrowAwayCa)
{
    // The client is set up the same way in both rounds and trusts the service's CA, so the
    // certificate is the one thing that differs between the answer and the refusal.
    for (CBrokerSim::Tls tls : { CBrokerSim::TlsTrusted, CBrokerSim::TlsSelfSigned }) {
        CBrokerSim sim;
        ASSERT_TRUE(sim.Start(tls));
        EXPECT_EQ(sim.GetBaseUrl().substr(0, 8), "https://");
        sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml("<Result />"));

        // BIO_new_mem_buf reads the bytes where they are and makes no copy, so the PEM text must
        // stay alive until the certificate has been parsed.
        BIO* bio = BIO_new_mem_buf(sim.GetCaPem().data(), static_cast<int>(sim.GetCaPem().size()));
        X509* ca = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        ASSERT_NE(ca, nullptr);
        X509_STORE* store = X509_STORE_new();
        // The store takes a reference of its own, so the local one is released right after this.
        X509_STORE_add_cert(store, ca);
        X509_free(ca);

        httplib::SSLClient client("127.0.0.1", sim.GetPort());
        // The client takes the store over and frees it, which is why there is no X509_STORE_free
        // here; adding one would free it twice.
        client.set_ca_cert_store(store);
        client.enable_server_certificate_verification(true);
        // Without this httplib may unpack the body by itself, and Inflate would then be given
        // plain text.
        client.set_decompress(false);
        httplib::Result result = client.Post("/ts/eOrder.aspx", "u0=A1", "application/x-www-form-urlencoded");
        if (tls == CBrokerSim::TlsTrusted) {
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 200);
            EXPECT_EQ(Inflate(result->body), "<Result />");
            EXPECT_TRUE(sim.GetLastRequest().bTls);
            EXPECT_EQ(sim.GetLastRequest().Field("u0"), "A1");
        } else {
            // The handshake breaks off at the client, so no request may reach the record.
            EXPECT_FALSE(result);
            EXPECT_EQ(sim.GetRequestCount(), 0u);
        }
    }
}

// The https door of the web pages: its own CA, the same service behind
// it, and the first door still plain http.
TEST(BrokerSimServiceTest, TheTlsPagesDoorServesTheSamePagesUnderItsOwnCa)
{
    CBrokerSim sim;
    ASSERT_TRUE(sim.Start());
    ASSERT_TRUE(sim.StartTlsPages());
    // Opening the https door must leave the first one alone: its base address still starts with
    // http and its port is a different one.
    EXPECT_EQ(sim.GetBaseUrl().substr(0, 7), "http://");
    EXPECT_NE(sim.GetTlsPagesPort(), sim.GetPort());
    const zultest::CTempFolder folder;
    ASSERT_TRUE(sim.WriteTlsPagesCaPem(folder.File("ca.pem")));

    httplib::SSLClient client("127.0.0.1", sim.GetTlsPagesPort());
    client.set_ca_cert_path(folder.File("ca.pem").c_str());
    client.enable_server_certificate_verification(true);
    httplib::Result result = client.Get("/html/woj/login.htm");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_NE(result->body.find("name=\"insert\""), std::string::npos);
    // Both doors write into the same record, and bTls tells which of them a request came through.
    EXPECT_TRUE(sim.GetLastRequest().bTls);

    httplib::SSLClient stranger("127.0.0.1", sim.GetTlsPagesPort());
    // A path that does not exist leaves this client with no CA to trust. The service is the same
    // as before, so the failure comes from the missing trust and not from the door being shut.
    stranger.set_ca_cert_path("/nonexistent.pem");
    stranger.enable_server_certificate_verification(true);
    EXPECT_FALSE(stranger.Get("/html/woj/login.htm")) << "trusted only under its CA";
    sim.Stop();
}

namespace {

// Sends the chunk lines exactly as given, malformed ones included, and no Content-Length, so the
// body size can come from the chunks alone.
std::string Chunked(const std::string& chunks)
{
    return "POST /ts/check.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
        + chunks;
}

// check.aspx answers, once the connections refused or cut before are gone.
bool Answers(int nPort, const std::string& strBody = "")
{
    // Up to 500 tries with 10 ms between them give the service at least 5 seconds to get a slot
    // free; the first good answer ends the wait.
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (StatusOf(RawExchange(nPort, Post("/ts/check.aspx", strBody))) == "HTTP/1.1 200")
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A client that sent part of its head and holds a connection. One refused
// because a closed exchange still held its slot is tried again: the refusal
// comes at once, while a held client hears nothing before its deadline.
int SlowClient(int nPort)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        int nSocket = Connect(nPort);
        if (nSocket < 0)
            return -1;
        // Stops in the middle of a header name, so the service cannot take the head for complete
        // and has to go on waiting.
        SendAll(nSocket, "POST /ts/check.aspx HTTP/1.1\r\nHo");
        pollfd answer = {nSocket, POLLIN, 0};
        // Silence for 300 ms means the connection is held. An answer or a close both make the
        // socket readable, and then this try was refused. The caller has to close the socket
        // returned.
        if (poll(&answer, 1, 300) == 0)
            return nSocket;
        close(nSocket);
    }
    return -1;
}

} // namespace

TEST(BrokerSimLimitsTest, HoldsItsLimitsAndAnswersAfterThem)
{
    CBrokerSimLimits limits;
    limits.nMaxConnections = 2;
    // Long enough that a loaded machine still holds the slow clients when the third comes.
    limits.nHeadTimeoutMs = 4000;
    limits.nHistoryRequests = 4;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    const int nPort = sim.GetPort();

    // A chunk size near the top of size_t must not wrap past the body limit.
    EXPECT_EQ(StatusOf(RawExchange(nPort, Chunked("1\r\nx\r\nffffffffffffffff\r\nyyyy"))), "HTTP/1.1 413");
    // Waits until the refused connection has given its slot back. With two slots in all, the next
    // check could otherwise meet a full service and see a different status.
    EXPECT_TRUE(Answers(nPort));

    // 64 KB for the whole head, however its lines are cut.
    std::string header(40 * 1024, 'h');
    // Two headers of 40 KB: each fits into 64 KB by itself, and together they make 80 KB. A limit
    // applied line by line would let them pass.
    EXPECT_EQ(StatusOf(RawExchange(nPort, Post("/ts/check.aspx", "", "X-A: " + header + "\r\nX-B: " + header + "\r\n"))),
        "HTTP/1.1 431");
    EXPECT_TRUE(Answers(nPort));

    // Two slow clients hold no thread: the next is answered, and they are
    // cut at their head's deadline.
    int slow[2];
    for (int& nSocket : slow) {
        nSocket = SlowClient(nPort);
        ASSERT_GE(nSocket, 0);
    }
    EXPECT_EQ(StatusOf(RawExchange(nPort, Post("/ts/check.aspx", ""))), "HTTP/1.1 200");
    for (int nSocket : slow) {
        bool bClosed = false;
        // The 20 seconds are only the patience of the test. The 408 is due at the 4000 ms head
        // deadline, and the close must follow it.
        EXPECT_EQ(StatusOf(ReadAll(nSocket, 20000, &bClosed)), "HTTP/1.1 408");
        EXPECT_TRUE(bClosed);
        close(nSocket);
    }
    EXPECT_TRUE(Answers(nPort));

    // The record keeps the latest requests only. A closed exchange may still
    // hold its slot for a moment, so each is sent until it is answered.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(Answers(nPort, "n=" + std::to_string(i)));
    std::vector<CBrokerSimRequest> requests = sim.GetRequests();
    // Six requests go in, numbered 0 to 5, and the record holds four, so 0 and 1 drop out and 2 is
    // the oldest left.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests.front().Field("n"), "2");
    EXPECT_EQ(requests.back().Field("n"), "5");
    EXPECT_TRUE(Answers(nPort));
}

TEST(BrokerSimLimitsTest, BodySizesThatAreNoNumberOrTooBigAreRefused)
{
    CBrokerSimLimits limits;
    limits.nMaxBody = 64;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    auto withLength = [](const char* length) {
        return std::string("POST /ts/check.aspx HTTP/1.1\r\nContent-Length: ") + length + "\r\nConnection: close\r\n\r\n";
    };
    // Chunk sizes are hexadecimal: 41 is 65 bytes, one over the limit, while 40 is 64 and fills it
    // exactly, so the one byte after it is too much. Signs and an 0x prefix are refused, though
    // strtoull would take them. 18446744073709551616 is 2 to the 64th and fits no 64-bit size, so
    // it counts as no number, 400, and not as too big, 413.
    struct {
        std::string bytes;
        const char* status;
    } cases[] = {
        { Chunked("3;name=value\r\nabc\r\n2\r\nde\r\n0\r\n\r\n"), "HTTP/1.1 200" },
        { Chunked("zz\r\n"), "HTTP/1.1 400" },
        { Chunked("\r\n"), "HTTP/1.1 400" },
        { Chunked("-1\r\n"), "HTTP/1.1 400" },
        { Chunked("0x1\r\nx\r\n"), "HTTP/1.1 400" },
        { Chunked("1ffffffffffffffff\r\n"), "HTTP/1.1 400" },
        { Chunked("3\r\nabcX\r\n"), "HTTP/1.1 400" },
        { Chunked("41\r\n" + std::string(65, 'x') + "\r\n0\r\n\r\n"), "HTTP/1.1 413" },
        { Chunked("40\r\n" + std::string(64, 'x') + "\r\n1\r\nx\r\n0\r\n\r\n"), "HTTP/1.1 413" },
        { withLength("abc"), "HTTP/1.1 400" },
        { withLength("-1"), "HTTP/1.1 400" },
        { withLength("18446744073709551616"), "HTTP/1.1 400" },
        { withLength("65"), "HTTP/1.1 413" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusOf(RawExchange(sim.GetPort(), c.bytes)), c.status) << c.bytes;
    // The first case is the only one to be recorded; a request refused for its body size leaves no
    // trace. The chunks "abc" and "de" are joined, with the chunk sizes and the name=value
    // extension gone.
    ASSERT_EQ(sim.GetRequestCount(), 1u);
    EXPECT_EQ(sim.GetLastRequest().strRawBody, "abcde");
}

TEST(BrokerSimLimitsTest, ABodyHasItsDeadline)
{
    CBrokerSimLimits limits;
    limits.nBodyTimeoutMs = 200;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    int nSocket = Connect(sim.GetPort());
    ASSERT_GE(nSocket, 0);
    // The head is complete and promises 10 bytes of which 3 come, so it is the body's deadline
    // that runs out here and not the head's.
    SendAll(nSocket, "POST /ts/check.aspx HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");
    bool bClosed = false;
    EXPECT_EQ(StatusOf(ReadAll(nSocket, 20000, &bClosed)), "HTTP/1.1 408");
    EXPECT_TRUE(bClosed);
    close(nSocket);
    // A request whose body did not arrive in full is not recorded.
    EXPECT_EQ(sim.GetRequestCount(), 0u);
}

// A client that opens a connection for each request comes back before its
// last one has closed; it waits for the slot rather than being refused.
TEST(BrokerSimLimitsTest, AConnectionBeyondTheLimitWaitsForOneThatCloses)
{
    CBrokerSimLimits limits;
    limits.nMaxConnections = 1;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    const int nLast = Connect(sim.GetPort());
    ASSERT_GE(nLast, 0);
    // Leaves out Connection: close, so the connection stays open after its answer and goes on
    // holding the single slot.
    SendAll(nLast, "POST /ts/check.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
    char buffer[4096];
    // Waits for the first answer, so the slot is known to be taken before the second client comes.
    ASSERT_GT(recv(nLast, buffer, sizeof(buffer), 0), 0);
    // The close has to come from another thread, as this one is by then inside RawExchange,
    // waiting for the slot. The 50 ms are well under its 3 seconds.
    std::thread closer([nLast] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        close(nLast);
    });
    EXPECT_EQ(StatusOf(RawExchange(sim.GetPort(), Post("/ts/check.aspx", ""))), "HTTP/1.1 200");
    closer.join();
}

// A client that sends its head a byte at a time, one that sends half its
// body and one that never reads its answer hold a connection each and are
// dropped at their deadlines; the others are answered at once meanwhile.
TEST(BrokerSimLimitsTest, ClientsThatHoldAConnectionAreDroppedAtTheirDeadlines)
{
    CBrokerSimLimits limits;
    limits.nHeadTimeoutMs = 1500;
    limits.nBodyTimeoutMs = 1500;
    limits.nWriteTimeoutMs = 1500;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    const int nPort = sim.GetPort();
    // Bigger than what the kernel holds for a client that reads nothing.
    const size_t nBig = 48u * 1024u * 1024u;
    CBrokerSimReply big;
    big.strBody = std::string(nBig, 'x');
    // Unpacked on purpose: 48 MB of one letter would shrink to a size the kernel's buffers could
    // take, and the client that does not read would hold nothing up.
    big.gzip = CBrokerSimReply::GzipNone;
    sim.SetReply("big.aspx", big);
    ASSERT_TRUE(Answers(nPort));
    typedef std::chrono::steady_clock Clock;
    const Clock::time_point start = Clock::now();
    auto secondsSince = [&](Clock::time_point at) { return std::chrono::duration<double>(at - start).count(); };

    std::atomic<bool> bSlowDone { false };
    double dSlowCut = 0;
    std::string slowAnswer;
    std::thread slow([&] {
        const int nSocket = Connect(nPort);
        const std::string head = "POST /ts/check.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(200, 's');
        // More than 200 bytes at 100 ms each would take over 20 seconds. A deadline that started
        // again with each byte would not run out; one for the whole head cuts the client after 1.5
        // seconds.
        for (size_t i = 0; i < head.size(); ++i) {
            if (send(nSocket, &head[i], 1, MSG_NOSIGNAL) != 1)
                break;
            pollfd answer = { nSocket, POLLIN, 0 };
            // The poll sets the pace and also notices the service's answer, so the sending stops
            // when the 408 or the close arrives.
            if (poll(&answer, 1, 100) > 0)
                break;
        }
        slowAnswer = ReadAll(nSocket, 5000);
        dSlowCut = secondsSince(Clock::now());
        close(nSocket);
        bSlowDone = true;
    });
    const int nHalf = Connect(nPort);
    ASSERT_GE(nHalf, 0);
    SendAll(nHalf, "POST /ts/check.aspx HTTP/1.1\r\nContent-Length: 100\r\n\r\n" + std::string(50, 'h'));
    const int nDeaf = Connect(nPort, 4096);
    ASSERT_GE(nDeaf, 0);
    SendAll(nDeaf, "GET /ts/big.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

    // Meanwhile, until the first deadline, every other request is answered at once.
    double dSlowest = 0;
    int nAnswered = 0;
    // The 1.2 seconds end before the 1.5 second deadlines, so the three clients still hold their
    // connections during these requests.
    while (secondsSince(Clock::now()) < 1.2) {
        const Clock::time_point sent = Clock::now();
        EXPECT_EQ(StatusOf(RawExchange(nPort, Post("/ts/check.aspx", ""))), "HTTP/1.1 200");
        dSlowest = std::max(dSlowest, std::chrono::duration<double>(Clock::now() - sent).count());
        ++nAnswered;
    }
    EXPECT_GT(nAnswered, 5);
    EXPECT_LT(dSlowest, 0.5);

    bool bClosed = false;
    EXPECT_EQ(StatusOf(ReadAll(nHalf, 5000, &bClosed)), "HTTP/1.1 408");
    EXPECT_TRUE(bClosed);
    const double dHalfCut = secondsSince(Clock::now());
    close(nHalf);
    // The join has to come before slowAnswer and dSlowCut are read, as they are plain variables
    // written by that thread.
    slow.join();
    EXPECT_TRUE(bSlowDone);
    EXPECT_EQ(StatusOf(slowAnswer), "HTTP/1.1 408");
    // Past the deadline, the deaf client finds its answer cut short and closed.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500) - (Clock::now() - start));
    // Reading starts 2.5 seconds in, a second after the write deadline. What is still found is
    // what the kernel had buffered, which has to be less than the whole 48 MB.
    const size_t nGot = ReadAll(nDeaf, 5000).size();
    const double dDeafCut = secondsSince(Clock::now());
    close(nDeaf);
    EXPECT_LT(nGot, nBig);
    for (double dCut : { dSlowCut, dHalfCut }) {
        // The deadline is 1.5 seconds. The lower bound leaves a little for the clocks, the upper
        // one two seconds for a loaded machine.
        EXPECT_GE(dCut, 1.4);
        EXPECT_LT(dCut, 3.5);
    }
    // If the connection had been left open, ReadAll would have waited out its own 5 seconds, and
    // this moment would come no earlier than 7.5 seconds after the start.
    EXPECT_LT(dDeafCut, 5.0) << "the deaf client's connection was not left open";
    EXPECT_TRUE(Answers(nPort));
}

// One body over its bound is refused at once; bodies read side by side are
// refused once together they pass theirs, and the room is taken back when
// each is answered.
TEST(BrokerSimLimitsTest, TheBodiesKeepTheirBudget)
{
    CBrokerSimLimits limits;
    limits.nMaxBody = 1000;
    limits.nMaxBodies = 1500;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    const int nPort = sim.GetPort();
    const std::string head = "POST /ts/check.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: ";
    // One byte over the bound for a single body gives 413. The lack of shared room further down
    // gives 503, which tells a client that the same body may pass later.
    EXPECT_EQ(StatusOf(RawExchange(nPort, head + "1001\r\n\r\n" + std::string(1001, 'b'))), "HTTP/1.1 413");

    // A body on its way holds what of it came, 900 of the 1500: another of
    // 1000 is refused until the first is answered. A client that asks to be
    // told when its body is taken on is told only when there is room for it.
    const int nHeld = Connect(nPort);
    ASSERT_GE(nHeld, 0);
    SendAll(nHeld, head + "1000\r\nExpect: 100-continue\r\n\r\n");
    const timeval wait { 10, 0 };
    setsockopt(nHeld, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
    std::string interim;
    char c;
    // Reads a byte at a time so as to stop exactly at the blank line and leave what follows for
    // ReadAll.
    while (interim.find("\r\n\r\n") == std::string::npos && recv(nHeld, &c, 1, 0) == 1)
        interim += c;
    ASSERT_EQ(interim, "HTTP/1.1 100 Continue\r\n\r\n");
    SendAll(nHeld, std::string(900, 'h'));
    // Answered after the service read the 900 bytes sent before it.
    EXPECT_EQ(StatusOf(RawExchange(nPort, head + "400\r\n\r\n" + std::string(400, 'b'))), "HTTP/1.1 200")
        << "what is left of the budget still serves";
    // With 900 bytes held, the 400 before made 1300 and fitted into 1500, while 1000 would make
    // 1900. The refusal comes in place of 100 Continue, so the client need not send its body.
    EXPECT_EQ(StatusOf(RawExchange(nPort, head + "1000\r\nExpect: 100-continue\r\n\r\n")), "HTTP/1.1 503")
        << "a body without room is refused before it is asked for";
    // These 100 bytes complete the promised 1000. The held request is answered in full, so the
    // refusal of the other one did it no harm.
    SendAll(nHeld, std::string(100, 'h'));
    EXPECT_EQ(StatusOf(ReadAll(nHeld, 10000)), "HTTP/1.1 200");
    close(nHeld);
    EXPECT_EQ(StatusOf(RawExchange(nPort, head + "1000\r\n\r\n" + std::string(1000, 'b'))), "HTTP/1.1 200")
        << "the answered body gave its room back";
}

// One answer read by its length, the connection left open.
std::string ReadAnswer(int nSocket)
{
    const timeval timeout { 10, 0 };
    setsockopt(nSocket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    std::string reply;
    // npos stands for a length not known yet, which keeps the loop reading until the head is
    // complete.
    size_t nWanted = std::string::npos;
    char buffer[4096];
    while (reply.size() < nWanted) {
        const ssize_t n = recv(nSocket, buffer, sizeof(buffer), 0);
        if (n <= 0)
            break;
        reply.append(buffer, static_cast<size_t>(n));
        const size_t end = reply.find("\r\n\r\n");
        if (nWanted == std::string::npos && end != std::string::npos) {
            const size_t at = reply.find("Content-Length: ");
            // The head with its blank line ends at end + 4, and the body's length is added to
            // that; 16 is the length of "Content-Length: ". When the header is missing, find gives
            // npos, which is not below end, and the body counts as 0 bytes.
            nWanted = end + 4 + (at < end ? std::stoul(reply.substr(at + 16)) : 0);
        }
    }
    return reply;
}

// A client that has read its answer may send its next body at once: the room
// the answered body held is free by then.
TEST(BrokerSimLimitsTest, AnAnsweredBodysRoomIsFreeOnceItsAnswerIsRead)
{
    CBrokerSimLimits limits;
    limits.nMaxBody = 8u << 20;
    // The bound for one body is also the bound for all of them, so a single post of 8 MB uses up
    // the whole budget. If the answered one still held part of it, the next would get 503.
    limits.nMaxBodies = limits.nMaxBody;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    const std::string request = "POST /ts/check.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
        + std::to_string(limits.nMaxBody) + "\r\n\r\n" + std::string(limits.nMaxBody, 'b');
    const int kPosts = 20;
    std::vector<std::string> statuses;
    for (int i = 0; i < kPosts; ++i) {
        const int nSocket = Connect(sim.GetPort());
        ASSERT_GE(nSocket, 0);
        SendAll(nSocket, request);
        // ReadAnswer stops at the end of the answer and does not wait for a close, so the next
        // post starts as early as a client could send it.
        statuses.push_back(StatusOf(ReadAnswer(nSocket)));
        close(nSocket);
    }
    EXPECT_EQ(statuses, std::vector<std::string>(kPosts, "HTTP/1.1 200"));
}

// Clients that send their head a byte a second hold their connections: an
// ordinary request is answered while they all still hold theirs.
TEST(BrokerSimLimitsTest, SlowClientsKeepNoOrdinaryRequestFromItsAnswer)
{
    CBrokerSimLimits limits;
    // Far longer than the 30 seconds the test waits for its answer, so the head deadline does not
    // clear the slow clients away and make the test pass for the wrong reason.
    limits.nHeadTimeoutMs = 120 * 1000;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    const int nPort = sim.GetPort();
    const int kSlowClients = 200;
    std::vector<int> slow;
    for (int i = 0; i < kSlowClients; ++i) {
        const int nSocket = Connect(nPort);
        ASSERT_GE(nSocket, 0);
        slow.push_back(nSocket);
    }
    std::mutex mutex;
    std::condition_variable stop;
    bool bStop = false;
    std::thread feeder([&] {
        const std::string head = "POST /ts/check.aspx HTTP/1.1\r\nX-Slow: " + std::string(1000, 's');
        std::unique_lock<std::mutex> lock(mutex);
        for (size_t i = 0; i < head.size() && !bStop; ++i) {
            for (int nSocket : slow)
                send(nSocket, &head[i], 1, MSG_NOSIGNAL);
            // The wait gives up the mutex while it sleeps, so the main thread can set bStop, and
            // it returns at once when told to stop instead of sitting out the second.
            stop.wait_for(lock, std::chrono::seconds(1), [&] { return bStop; });
        }
    });
    const std::string answer = RawExchange(nPort, Post("/ts/check.aspx", ""), 30000);
    size_t nStillHeld = 0;
    for (int nSocket : slow) {
        pollfd poll1 = { nSocket, POLLIN, 0 };
        // A poll without waiting that finds nothing means neither an answer nor a close has come,
        // so that client still holds its connection. The count is taken before the feeder is
        // stopped.
        if (poll(&poll1, 1, 0) == 0)
            ++nStillHeld;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex, so the change cannot fall between the feeder's look at bStop and
        // its going to sleep.
        bStop = true;
    }
    stop.notify_all();
    // The feeder must have ended before the sockets are closed; it would otherwise go on sending
    // to numbers the system may already have given to something else.
    feeder.join();
    for (int nSocket : slow)
        close(nSocket);
    EXPECT_EQ(StatusOf(answer), "HTTP/1.1 200");
    EXPECT_EQ(nStillHeld, slow.size()) << "the answer came while every slow client held its connection";
}

TEST(BrokerSimStoreTest, ARestartedServiceKeepsTheHongKongOrdersAndFills)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("SimBroker.db");
    LONGLONG nBefore = 0;
    LONGLONG nOpen = 0;
    ASSERT_TRUE(SimParseLocalMinute("202612280900", &nBefore));
    ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
    long long nLot = 0;
    {
        CBrokerSim sim;
        std::string error;
        ASSERT_TRUE(sim.SetStore(path, &error)) << error;
        // At 09:00 the order is kept as a pre-order; the clock moves on to 10:00 further down, so
        // one order is seen in both states.
        sim.Market().SetClock(nBefore, 0);
        ASSERT_TRUE(sim.Start());
        CBrokerSimMarket::Symbol quote;
        ASSERT_TRUE(sim.Market().Find("0700.HK", &quote));
        nLot = quote.nLotSize;
        const std::string form = "u0=H1&p0=1&p1=0700.HK&p2=0&p3=B&p4=1&p5=&p6=" + std::to_string(nLot);
        std::string answer = Inflate(BodyOf(RawExchange(sim.GetPort(), Post("/ts/eHKOrder.aspx", form))));
        EXPECT_NE(answer.find("Type='1'"), std::string::npos) << answer;
        // Not whole board lots.
        answer = Inflate(
            BodyOf(RawExchange(sim.GetPort(), Post("/ts/eHKOrder.aspx", "u0=H1&p0=1&p1=0700.HK&p3=B&p4=1&p6=1"))));
        EXPECT_NE(answer.find("<Error"), std::string::npos) << answer;
        // The order for a single share was refused, so the desk holds just the one for a whole
        // lot.
        ASSERT_EQ(sim.GetHKOrders("H1").size(), 1u);
        EXPECT_TRUE(sim.GetHKOrders("H1")[0].bPreOrder);
        sim.Market().SetClock(nOpen, 0);
        // A request has to follow the change of the clock; after it the waiting order is expected
        // to be matched in full.
        RawExchange(sim.GetPort(), Post("/ts/eHKQueryAll.aspx", "u0=H1"));
        EXPECT_EQ(sim.GetHKOrders("H1")[0].nMatched, nLot);
    }
    CBrokerSim again;
    // On the same day: a later one would have rolled the fill into 昨餘.
    again.Market().SetClock(nOpen, 0);
    std::string error;
    ASSERT_TRUE(again.SetStore(path, &error)) << error;
    const std::vector<CBrokerSimHKDesk::Order> kept = again.GetHKOrders("H1");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].nMatched, nLot);
    // The order was a pre-order when first kept and had changed by the last request, so a restart
    // that read an older state would fail here.
    EXPECT_FALSE(kept[0].bPreOrder);
    EXPECT_EQ(again.Book().GetHKHoldings("H1").at("0700.HK")[CBrokerSimBook::Cash].nBoughtFilled, nLot);
}

TEST(BrokerSimLimitsTest, TheRecordIsBoundedInBytesAndKeepsTheNewest)
{
    CBrokerSimLimits limits;
    // 16 KB against six requests of a little over 4000 body bytes each: the raw bodies alone come
    // to about 24000 bytes, so the older requests have to give way.
    limits.nHistoryBytes = 16 * 1024;
    CBrokerSim sim(limits);
    ASSERT_TRUE(sim.Start());
    for (int i = 0; i < 6; ++i)
        RawExchange(sim.GetPort(), Post("/ts/check.aspx", "n=" + std::to_string(i) + "&x=" + std::string(4000, 'x')));
    std::vector<CBrokerSimRequest> requests = sim.GetRequests();
    size_t nBytes = 0;
    for (const auto& request : requests)
        nBytes += BrokerSimRequestBytes(request);
    // Added up with BrokerSimRequestBytes, so the test counts a request's size by that function
    // and not by its body alone.
    EXPECT_LE(nBytes, limits.nHistoryBytes);
    ASSERT_GE(requests.size(), 1u);
    // Fewer than six shows that something was dropped, and the last entry being number 5 shows
    // that it was not the newest.
    EXPECT_LT(requests.size(), 6u);
    EXPECT_EQ(requests.back().Field("n"), "5");

    // One request bigger than the record is kept without its bodies.
    RawExchange(sim.GetPort(), Post("/ts/check.aspx", "n=6&x=" + std::string(20000, 'x')));
    CBrokerSimRequest newest = sim.GetLastRequest();
    // The body has 20006 bytes, more than the 16384 of the whole record. The flag tells this apart
    // from a request that came with an empty body, and the page name is still there to look at.
    EXPECT_TRUE(newest.bBodiesDropped);
    EXPECT_EQ(newest.strRawBody, "");
    EXPECT_EQ(newest.strPage, "check.aspx");
}
