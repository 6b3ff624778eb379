/*
 * Checks HTTP downloads from start to finish against a local server that can be told to misbehave.
 * CFileServer serves files from a temporary folder, records the Range header of each request and
 * injects faults. A fetcher writes to the target's name plus ".qv!", checks the SHA-256 digest,
 * and only then replaces the target. A partial file left by a broken download lets the next call
 * resume. CHttpClient is tested for plain requests kept in memory, and CHttpDownloadThread for
 * doing the download on a worker that posts progress to a window.
 */
#include "base/HttpDownloadThread.h"
#include "base/HttpFetcher.h"
#include "brokersim/BrokerSimFiles.h"
#include "tests/brokersim/RoutedFiles.h"
#include "brokersim/BrokerSimFront.h"
#include "brokersim/BrokerSimTls.h"
#include "platform/test/ReplyServer.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>
#include <nettle/sha2.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

// 2024-01-31 09:30:05 UTC, the served file's time.
const time_t kServed = 1706693405;

// The term i / 251 keeps the pattern from repeating every 256 bytes: byte 0 is 0 but byte 256 is
// 1. A piece resumed at the wrong offset therefore shows up in the comparison.
std::string Payload(size_t nBytes)
{
    std::string bytes(nBytes, '\0');
    for (size_t i = 0; i < nBytes; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// Gives 64 lower-case hex digits, the form in which the fetcher is told the expected digest.
std::string Sha256Hex(const std::string& bytes)
{
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    std::string hex;
    char two[3];
    for (uint8_t b : digest) {
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

// Sets access and modification time alike, to the whole second, so that TimeOf reads back exactly
// the value given.
void SetTime(const std::string& path, time_t t)
{
    timespec times[2] = {{t, 0}, {t, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

time_t TimeOf(const std::string& path)
{
    // Zeroed first, so a missing file reads as time 0.
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mtime;
}

bool Exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The test service's file side on a front of its own, and a fetcher at it.
class CFileServer {
public:
    CFileServer() : m_front(CBrokerSimLimits()), m_files(m_served.Path()) {}
    // The handler uses the members of this object, so the front has to stop before they are
    // destroyed.
    ~CFileServer() { m_front.Stop(); }

    bool Start(SSL_CTX* pTls = nullptr)
    {
        return m_front.Start(pTls, [this](CBrokerSimRequest& request) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // Noted before the headers may be cleared below, so the list shows what the client
                // really sent; a request without a range adds an empty string.
                m_ranges.push_back(request.Header("Range"));
            }
            // Without its headers the request looks like one for the whole file, which is how a
            // server that knows no ranges would treat it.
            if (m_bIgnoreRange)
                request.headers.clear();
            // A forced status skips the file side altogether and sends an empty body.
            if (m_nForcedStatus != 0) {
                CBrokerSimWire wire;
                wire.strHead = "HTTP/1.1 " + std::to_string(m_nForcedStatus) + " Forced\r\nContent-Length: 0\r\n\r\n";
                return wire;
            }
            return RoutedFileAnswer(m_files, request);
        });
    }
    std::string Serve(const std::string& name, const std::string& bytes)
    {
        Write(m_served.File(name), bytes);
        // A fixed file time gives a known Last-Modified, which the tests for stamping and for
        // current files compare with.
        SetTime(m_served.File(name), kServed);
        return Url(name);
    }
    std::string Url(const std::string& name, const char* pszScheme = "http") const
    {
        return std::string(pszScheme) + "://127.0.0.1:" + std::to_string(m_front.GetPort()) + "/files/" + name;
    }
    std::vector<std::string> Ranges()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Returns a copy made under the lock, as the handler may be adding to the list at the same
        // time.
        return m_ranges;
    }

    // Has to stay ahead of m_files, which is built from its path: members are initialised in the
    // order of their declaration.
    zultest::CTempFolder m_served;
    CBrokerSimFront m_front;
    CBrokerSimFiles m_files;
    bool m_bIgnoreRange = false;
    int m_nForcedStatus = 0;

private:
    std::mutex m_mutex;
    std::vector<std::string> m_ranges;
};

class HttpFetcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        ASSERT_TRUE(m_fetcher.Open());
        // A high rate brings the wait between chunks down to 0, so the downloads run at full
        // speed.
        m_fetcher.SetRate(1000000);
    }

    // Sets the digest on each call, so none is left over from an earlier one. The result is 0 when
    // the target is in place, whether fetched or already current, -1 when the arguments are
    // refused, and -2 when the download fails.
    int Fetch(const std::string& url, const std::string& target, const std::string& digest)
    {
        m_fetcher.SetExpectedDigest(digest.c_str());
        return m_fetcher.Download(url.c_str(), target.c_str(), 0);
    }

    // Members are destroyed in reverse order, so the fetcher goes before the server it talks to.
    CFileServer m_server;
    zultest::CTempFolder m_local;
    CHttpFetcher m_fetcher;
};

} // namespace

TEST(HttpFetcherRateTest, TheRateGivesTheChunkInterval)
{
    CHttpFetcher fetcher;
    EXPECT_EQ(fetcher.GetChunkInterval(), 7);
    struct {
        int nRate;
        int nInterval;
        // The interval is 80000 divided by the rate, rounded down: 5120 gives 15 and 10240 gives
        // 7. A rate of 0 is refused with -1, and the 80000 of the case before it stays, so the
        // order of the cases matters.
        int nKept;
    } cases[] = {{5120, 15, 15}, {1, 80000, 80000}, {0, -1, 80000}, {10240, 7, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(fetcher.SetRate(c.nRate), c.nInterval) << c.nRate;
        EXPECT_EQ(fetcher.GetChunkInterval(), c.nKept) << c.nRate;
    }
}

TEST_F(HttpFetcherTest, AGeneralRequestKeepsTheAnswerInMemory)
{
    std::string payload = Payload(25000);
    std::string url = m_server.Serve("page.bin", payload);
    CHttpClient client;
    EXPECT_EQ(client.Request(url.c_str(), "", ""), 0) << "no open handle";
    ASSERT_TRUE(client.Open());
    client.SetRequestHeader("Range", "bytes=0-");
    // Setting a header again replaces its value; the server sees just the second range.
    client.SetRequestHeader("Range", "bytes=24000-");
    client.SetRequestHeader("", "ignored");
    EXPECT_EQ(client.Request(url.c_str(), "", ""), 206);
    EXPECT_EQ(m_server.Ranges().back(), "bytes=24000-");
    // The range from 24000 to the end of 25000 bytes holds 1000.
    ASSERT_EQ(client.GetDataLength(), 1000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(client.GetData()), 1000), payload.substr(24000));
    // Response headers are found whatever the case of the name, and one that did not come gives an
    // empty text.
    EXPECT_EQ(client.GetResponseHeader("content-range"), "bytes 24000-24999/25000");
    EXPECT_EQ(client.GetResponseHeader("X-None"), "");

    client.RemoveRequestHeader("Range");
    // A 404 is still an answer and gives its status; 0 means that there was none, as for a scheme
    // that is not supported.
    EXPECT_EQ(client.Request(m_server.Url("missing").c_str(), "", ""), 404);
    EXPECT_EQ(client.Request("ftp://127.0.0.1/files/page.bin", "", ""), 0);
    client.ResetResponse();
    EXPECT_EQ(client.GetStatusCode(), 0);
    EXPECT_EQ(client.GetData(), nullptr);
}

// The status line comes before the body: an answer that breaks off, or whose
// length no body can have, is no answer.
TEST(HttpClientTest, AnAnswerCutShortIsNoAnswer)
{
    static zultest::CReplyServer server;
    struct {
        const char* pszReply;
        // 0 stands for no answer, although each reply starts with status 200. One body is shorter
        // than its stated length, one length is the largest 64-bit number, and the chunked body
        // lacks its closing chunk.
        int nStatus;
        const char* pszBody;
    } const cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nwhole", 200, "whole"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nzulKOR payload\n", 0, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551615\r\n\r\nzul", 0, ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7\r\nzulKOR ", 0, ""},
    };
    CHttpClient client;
    ASSERT_TRUE(client.Open());
    client.SetTimeouts(2000, 2000);
    for (const auto& c : cases) {
        server.SetReply(c.pszReply);
        EXPECT_EQ(client.Request(server.Url("/answer").c_str(), "", ""), c.nStatus) << c.pszReply;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(client.GetData()), static_cast<size_t>(client.GetDataLength())),
            c.pszBody) << c.pszReply;
    }
    // An answer that does not stop is cut at what memory may give it.
    server.SetReply("HTTP/1.1 200 OK\r\n\r\n" + std::string((32u << 20) + 1, 'x'));
    // The body is one byte longer than 32 << 20, or 33554432, and states no length, so the limit
    // can only be noticed while reading.
    EXPECT_EQ(client.Request(server.Url("/endless").c_str(), "", ""), 0);
    EXPECT_EQ(client.GetDataLength(), 0);
}

TEST_F(HttpFetcherTest, AVerifiedFileIsInstalledStampedAndThenFoundCurrent)
{
    std::string payload = Payload(100000);
    std::string url = m_server.Serve("Login.xml", payload);
    std::string target = m_local.File("Login.xml");
    ASSERT_EQ(Fetch(url, target, Sha256Hex(payload)), 0);
    EXPECT_EQ(zultest::ReadAll(target), payload);
    // The temporary file is gone once it has become the target.
    EXPECT_FALSE(Exists(target + ".qv!"));
    // The file takes the server's time, which the next call compares to see whether it is current.
    EXPECT_EQ(TimeOf(target), kServed);
    EXPECT_EQ(m_server.Ranges(), std::vector<std::string>{""});

    int nAnswers = m_server.m_files.GetAnswerCount();
    ASSERT_EQ(Fetch(url, target, Sha256Hex(payload)), 0);
    // The second call still asks the server once, but the local copy proves to be current.
    EXPECT_EQ(m_server.m_files.GetAnswerCount(), nAnswers + 1);
    EXPECT_FALSE(Exists(target + ".qv!")) << "current: nothing read, nothing written";
}

// The offer names the payload's digest: without one, or with another, the
// download is thrown away and the target stays as it was.
TEST_F(HttpFetcherTest, NothingIsInstalledWithoutAMatchingDigest)
{
    std::string payload = Payload(5000);
    std::string url = m_server.Serve("Mus.cfg", payload);
    std::string target = m_local.File("Mus.cfg");
    Write(target, "old");
    // No digest, the digest of other bytes, and a text that is no digest at all.
    for (const std::string& digest : {std::string(), Sha256Hex("other"), std::string("zz")}) {
        EXPECT_EQ(Fetch(url, target, digest), -2) << digest;
        EXPECT_EQ(zultest::ReadAll(target), "old");
        EXPECT_FALSE(Exists(target + ".qv!"));
    }
    // The address may carry it, cut off before the request.
    EXPECT_EQ(Fetch(url + "#sha256=" + Sha256Hex(payload), target, ""), 0);
    EXPECT_EQ(zultest::ReadAll(target), payload);
}

TEST_F(HttpFetcherTest, ATemporaryFileIsResumedFromWhereItEnds)
{
    std::string payload = Payload(3000);
    std::string url = m_server.Serve("pkg.exe", payload);
    struct Case {
        const char* name;
        bool bHeader;
        // Size of the whole temporary file. The package header takes the first 576 bytes, so 1000
        // bytes with a header hold 424 of the body and the request goes on from there.
        size_t nTempBytes;
        const char* pszRange;
    } cases[] = {
        {"header, 1000 bytes", true, 1000, "bytes=424-"},
        {"no header, 1000 bytes", false, 1000, "bytes=1000-"},
        {"a header alone", true, 576, "bytes=0-"},
    };
    for (const Case& c : cases) {
        // Each case has a target of its own, so a file installed by one is not found current by
        // the next.
        std::string target = m_local.File(std::string("t") + std::to_string(c.nTempBytes) + (c.bHeader ? "h" : ""));
        UpgradeInfo header;
        std::string temp;
        if (c.bHeader) {
            header.dwLength2 = static_cast<DWORD>(payload.size());
            temp.assign(reinterpret_cast<const char*>(&header), sizeof header);
        }
        // Fills up to the wanted size with the true start of the body; otherwise the resumed file
        // would fail its digest.
        temp += payload.substr(0, c.nTempBytes - temp.size());
        Write(target + ".qv!", temp);
        // Tells the fetcher whether the temporary file begins with a header; without one, all its
        // bytes count as body.
        m_fetcher.SetPackageHeader(c.bHeader ? &header : nullptr);
        ASSERT_EQ(Fetch(url, target, Sha256Hex(payload)), 0) << c.name;
        EXPECT_EQ(m_server.Ranges().back(), c.pszRange) << c.name;
        EXPECT_EQ(zultest::ReadAll(target), payload) << c.name;
        if (c.bHeader) {
            // The caller's header is updated too: after the install it has the setup state and the
            // path of the target.
            EXPECT_EQ(header.dwState, static_cast<DWORD>(PACKAGE_STATE_SETUP)) << c.name;
            EXPECT_STREQ(header.szPath, target.c_str()) << c.name;
        }
    }
    // The fetcher writes through this pointer, and the headers of the loop no longer exist.
    m_fetcher.SetPackageHeader(nullptr);
}

TEST_F(HttpFetcherTest, AServerThatIgnoresTheRangeStartsTheFileAfresh)
{
    std::string payload = Payload(4000);
    std::string url = m_server.Serve("whole.bin", payload);
    std::string target = m_local.File("whole.bin");
    // These bytes are not the file's, so the digest matches only if the whole answer replaces
    // them.
    Write(target + ".qv!", std::string(1500, 'x'));
    m_server.m_bIgnoreRange = true;
    ASSERT_EQ(Fetch(url, target, Sha256Hex(payload)), 0);
    EXPECT_EQ(m_server.Ranges().back(), "bytes=1500-");
    EXPECT_EQ(zultest::ReadAll(target), payload);
}

TEST_F(HttpFetcherTest, A416ToARangeDropsTheTemporaryFile)
{
    std::string payload = Payload(100);
    std::string url = m_server.Serve("small.bin", payload);
    std::string target = m_local.File("small.bin");
    // With 200 bytes on disk for a file of 100, the range starts past its end and the server
    // answers 416. This call fails, but with the temporary file gone the next can start from the
    // beginning.
    Write(target + ".qv!", std::string(200, 'x'));
    EXPECT_EQ(Fetch(url, target, Sha256Hex(payload)), -2);
    EXPECT_FALSE(Exists(target + ".qv!"));

    // Without a range sent, a 416 touches nothing.
    Write(target, "kept");
    m_server.m_nForcedStatus = 416;
    EXPECT_EQ(Fetch(url, target, Sha256Hex(payload)), -2);
    EXPECT_EQ(zultest::ReadAll(target), "kept");
    m_server.m_nForcedStatus = 500;
    EXPECT_EQ(Fetch(url, target, Sha256Hex(payload)), -2);
    m_server.m_nForcedStatus = 0;

    m_server.Serve("empty.bin", "");
    // An empty file is refused even though its digest matches.
    EXPECT_EQ(Fetch(m_server.Url("empty.bin"), target, Sha256Hex("")), -2) << "an empty body";
    EXPECT_EQ(zultest::ReadAll(target), "kept");
}

// Current means the offer's bytes, of the server's time within two seconds:
// a file of the same size and time but other bytes is fetched again.
TEST_F(HttpFetcherTest, ATargetOfTheOffersBytesWithinTwoSecondsIsCurrent)
{
    std::string payload = Payload(2048);
    std::string url = m_server.Serve("cur.bin", payload);
    std::string target = m_local.File("cur.bin");
    struct {
        // Offset in seconds from the server's time. Two either way still count as the same time
        // and three do not.
        time_t tOffset;
        bool bSameBytes;
        bool bCurrent;
    } cases[] = {{2, true, true}, {-2, true, true}, {0, true, true}, {3, true, false}, {-3, true, false},
        {1, false, false}};
    for (const auto& c : cases) {
        Write(target, c.bSameBytes ? payload : std::string(payload.size(), 'L'));
        SetTime(target, kServed + c.tOffset);
        UpgradeInfo header;
        m_fetcher.SetPackageHeader(&header);
        ASSERT_EQ(Fetch(url, target, Sha256Hex(payload)), 0) << c.tOffset;
        EXPECT_EQ(zultest::ReadAll(target), payload) << c.tOffset;
        // A current file keeps the time it was given, while a fetched one is stamped with the
        // server's. An unchanged time therefore shows that the file was left alone.
        EXPECT_EQ(TimeOf(target) == kServed + c.tOffset, c.bCurrent) << c.tOffset << " " << c.bSameBytes;
        EXPECT_EQ(header.dwState, static_cast<DWORD>(PACKAGE_STATE_SETUP)) << c.tOffset;
        // The length is filled in even when nothing had to be downloaded.
        EXPECT_EQ(header.dwLength, payload.size()) << c.tOffset;
    }
    m_fetcher.SetPackageHeader(nullptr);
    Write(target, std::string(payload.size() + 1, 'L'));
    SetTime(target, kServed);
    ASSERT_EQ(Fetch(url, target, Sha256Hex(payload)), 0);
    EXPECT_EQ(zultest::ReadAll(target), payload) << "another size is not current";
}

TEST_F(HttpFetcherTest, AnswersThatCannotBeTakenFail)
{
    std::string payload = Payload(20000);
    std::string url = m_server.Serve("f.bin", payload);
    std::string target = m_local.File("f.bin");
    struct Case {
        const char* name;
        const char* pszOmitted;
        CBrokerSimReply::Fault fault;
        int nFaultBytes;
        // An answer refused for its headers leaves no temporary file; a body that breaks off
        // leaves what had come, to be resumed.
        bool bTempKept;
    } cases[] = {
        {"no Content-Length", "Content-Length", CBrokerSimReply::FaultNone, -1, false},
        {"no Last-Modified", "Last-Modified", CBrokerSimReply::FaultNone, -1, false},
        {"a short body", "", CBrokerSimReply::FaultShortBody, 5000, true},
        {"closed mid-body", "", CBrokerSimReply::FaultCloseMidReply, 3000, true},
    };
    for (const Case& c : cases) {
        ::DeleteFile((target + ".qv!").c_str());
        m_server.m_files.SetOmittedHeader(c.pszOmitted);
        m_server.m_files.SetFault(c.fault, c.nFaultBytes);
        EXPECT_EQ(Fetch(url, target, Sha256Hex(payload)), -2) << c.name;
        EXPECT_FALSE(Exists(target)) << c.name;
        EXPECT_EQ(Exists(target + ".qv!"), c.bTempKept) << c.name;
    }
    m_server.m_files.SetOmittedHeader("");
    m_server.m_files.SetFault(CBrokerSimReply::FaultNone);
    // The last case left a partial file, so this call sends a range and completes it.
    EXPECT_EQ(Fetch(url, target, Sha256Hex(payload)), 0) << "the rest is fetched on the next call";
    EXPECT_EQ(m_server.Ranges().back().compare(0, 6, "bytes="), 0);
    EXPECT_EQ(zultest::ReadAll(target), payload);

    // These three are refused with -1 for their arguments: a scheme that is not supported, no
    // address and no target. A file the server does not have gives -2.
    EXPECT_EQ(Fetch("ftp://127.0.0.1/files/f.bin", target, ""), -1);
    EXPECT_EQ(Fetch("", target, ""), -1);
    EXPECT_EQ(Fetch(url, "", ""), -1);
    EXPECT_EQ(Fetch(m_server.Url("missing.bin"), target, ""), -2);
}

// A body that stops coming fails after the stall time, keeping what came; a
// shorter pause is only a pause.
TEST_F(HttpFetcherTest, AStalledBodyFailsAndAPauseDoesNot)
{
    std::string payload = Payload(30000);
    std::string url = m_server.Serve("stall.bin", payload);
    std::string target = m_local.File("stall.bin");
    m_fetcher.SetTimeouts(5000, 1000);
    // The body pauses after 10240 bytes for 3500 milliseconds, well past the stall time of 1000.
    m_server.m_files.SetFault(CBrokerSimReply::FaultPauseMidBody, 10240, 3500);
    EXPECT_EQ(Fetch(url, target, Sha256Hex(payload)), -2);
    EXPECT_TRUE(Exists(target + ".qv!"));
    // This call resumes the kept file. About 19760 bytes are left to come, more than 10240, so the
    // shorter pause still falls within the body.
    m_server.m_files.SetFault(CBrokerSimReply::FaultPauseMidBody, 10240, 300);
    EXPECT_EQ(Fetch(url, target, Sha256Hex(payload)), 0);
    EXPECT_EQ(zultest::ReadAll(target), payload);
}

TEST_F(HttpFetcherTest, TheBackupKeepsOnlyTheLatestReplacedVersion)
{
    std::string payload = Payload(1000);
    std::string url = m_server.Serve("Login.xml", payload);
    std::string target = m_local.File("Login.xml");
    std::string backups = m_local.File("Backup");
    // The test does not create the folder itself, so this call has to make it before the older
    // backup is written there.
    ASSERT_TRUE(m_fetcher.SetBackupFolder(backups.c_str()));
    // An empty name is refused and the folder set before stays in use, as the backup below shows.
    EXPECT_FALSE(m_fetcher.SetBackupFolder(""));
    Write(backups + "/Login20200101000000.xml", "older");
    Write(target, "previous");
    SetTime(target, CTime(2023, 5, 6, 7, 8, 9).GetTime());
    ASSERT_EQ(Fetch(url, target, Sha256Hex(payload)), 0);
    EXPECT_FALSE(Exists(backups + "/Login20200101000000.xml"));
    // The backup's name is the file's name, then the local time of the replaced version, then the
    // extension.
    EXPECT_EQ(zultest::ReadAll(backups + "/Login20230506070809.xml"), "previous");
}

// The scheme decides: https on a port other than 443 still speaks TLS and
// checks the certificate.
TEST(HttpFetcherTlsTest, HttpsOnAnotherPortIsEncryptedAndChecked)
{
    for (bool bTrusted : {true, false}) {
        CBrokerSimTls tls;
        ASSERT_TRUE(tls.Create(!bTrusted));
        CFileServer server;
        ASSERT_TRUE(server.Start(tls.GetContext()));
        std::string payload = Payload(3000);
        server.Serve("secure.bin", payload);
        zultest::CTempFolder local;
        Write(local.File("ca.pem"), bTrusted ? tls.GetCaPem() : std::string());
        CHttpFetcher fetcher;
        ASSERT_TRUE(fetcher.Open());
        // Without a CA file the server's certificate is not accepted, so the same download fails
        // with -2 and leaves no target.
        fetcher.SetCAFile(bTrusted ? local.File("ca.pem").c_str() : nullptr);
        fetcher.SetRate(1000000);
        fetcher.SetExpectedDigest(Sha256Hex(payload).c_str());
        std::string target = local.File("secure.bin");
        EXPECT_EQ(fetcher.Download(server.Url("secure.bin", "https").c_str(), target.c_str(), 0), bTrusted ? 0 : -2);
        EXPECT_EQ(Exists(target), bTrusted);
        // The digest is still the right one, so it is the missing answer that makes this fail.
        EXPECT_EQ(fetcher.Download(server.Url("secure.bin", "http").c_str(), target.c_str(), 0), -2)
            << "plain HTTP to a TLS port gets no file";
    }
}

TEST_F(HttpFetcherTest, AnInstallThatKeepsFailingEndsAfterThreeTries)
{
    std::string payload = Payload(1000);
    std::string url = m_server.Serve("busy.bin", payload);
    // A folder where the file belongs cannot be replaced.
    std::string target = m_local.File("busy.bin");
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    // With a file inside, the folder cannot be removed as an empty one either.
    Write(target + "/inside", "x");
    // A short pause between the tries keeps the test quick.
    m_fetcher.SetInstallRetryPause(10);
    EXPECT_EQ(Fetch(url, target, Sha256Hex(payload)), -2);
    EXPECT_EQ(zultest::ReadAll(target + ".qv!"), payload) << "kept for a later call";
}

class HttpDownloadThreadTest : public CHeadlessDesktop {};

TEST_F(HttpDownloadThreadTest, AStoppedWorkerKeepsItsFileAndReportsNothing)
{
    CFileServer server;
    ASSERT_TRUE(server.Start());
    std::string payload = Payload(4000);
    server.Serve("slow.bin", payload);
    zultest::CTempFolder local;
    std::string target = local.File("slow.bin");
    HWND hNotify = zultest::CreatePlainWindow();
    // Declared outside the block because the first worker and the second both write to it, and it
    // has to outlive them.
    UpgradeInfo header;
    {
        CHttpDownloadThread download;
        ASSERT_TRUE(download.Open());
        download.SetRate(1000000);
        download.SetPackageHeader(&header);
        download.SetExpectedDigest(Sha256Hex(payload).c_str());
        EXPECT_EQ(download.SetNotifyWnd(hNotify), hNotify);
        // Without an address and a target, Start refuses and no worker runs.
        EXPECT_FALSE(download.Start()) << "nothing to fetch yet";
        ASSERT_TRUE(download.SetParams(server.Url("slow.bin").c_str(), target.c_str(), 0));
        // The body comes in small pieces with waits between them, which leaves time to stop the
        // worker halfway.
        server.m_files.SetFault(CBrokerSimReply::FaultTrickle, -1, 5);
        ASSERT_TRUE(download.Start());
        EXPECT_TRUE(download.IsRunning());
        // Stopped mid-body: once some of the body has come, however busy the machine.
        for (int i = 0; i < 1000 && zultest::ReadAll(target + ".qv!").size() <= sizeof(UpgradeInfo); ++i)
            ::Sleep(10);
        download.Stop();
        // Stop returns only when the worker has ended, so no more messages are posted and the file
        // can be read.
        EXPECT_FALSE(download.IsRunning());
    }
    std::vector<WPARAM> codes;
    MSG msg;
    // Takes the posted codes straight from the queue, so the window needs no handler for them. It
    // also empties the queue before the second run.
    while (::PeekMessage(&msg, hNotify, WM_HTTP_DOWNLOAD_NOTIFY, WM_HTTP_DOWNLOAD_NOTIFY, PM_REMOVE))
        codes.push_back(msg.wParam);
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[0], 1u);
    EXPECT_EQ(codes[1], 2u);
    for (WPARAM code : codes) {
        // 5 is the code of a finished download, as the second run shows. A stopped worker posts
        // neither it nor 4.
        EXPECT_NE(code, 4u);
        EXPECT_NE(code, 5u);
    }
    EXPECT_FALSE(Exists(target));
    std::string temp = zultest::ReadAll(target + ".qv!");
    ASSERT_GT(temp.size(), sizeof(UpgradeInfo));
    DWORD dwLength = 0;
    // The length is the first field of the header at the start of the file; it is copied out
    // because the string's bytes need not be aligned for a DWORD.
    std::memcpy(&dwLength, temp.data(), sizeof dwLength);
    EXPECT_EQ(dwLength, temp.size() - sizeof(UpgradeInfo)) << "the header tells how much came";

    // Started again, it resumes and reports success.
    server.m_files.SetFault(CBrokerSimReply::FaultNone);
    CHttpDownloadThread again;
    ASSERT_TRUE(again.Open());
    again.SetRate(1000000);
    again.SetPackageHeader(&header);
    // The second worker is a new object, so it has to be given the rate, header, digest and window
    // again before it starts.
    again.SetExpectedDigest(Sha256Hex(payload).c_str());
    again.SetNotifyWnd(hNotify);
    ASSERT_TRUE(again.SetParams(server.Url("slow.bin").c_str(), target.c_str(), 0));
    ASSERT_TRUE(again.Start());
    for (int i = 0; i < 500 && again.IsRunning(); ++i)
        ::Sleep(10);
    EXPECT_EQ(zultest::ReadAll(target), payload);
    codes.clear();
    while (::PeekMessage(&msg, hNotify, WM_HTTP_DOWNLOAD_NOTIFY, WM_HTTP_DOWNLOAD_NOTIFY, PM_REMOVE))
        codes.push_back(msg.wParam);
    ASSERT_FALSE(codes.empty());
    // Success has to be the last message, after those for progress.
    EXPECT_EQ(codes.back(), 5u);
    // A range was sent, so the second worker went on from the kept file.
    EXPECT_EQ(server.Ranges().back().compare(0, 6, "bytes="), 0);
    ::DestroyWindow(hNotify);
}
