// What a web server answers the program's HTTP requests: the input is the
// whole reply, status line, headers and body, sent as it stands by a server
// on this machine that then closes the connection. A download is put in
// place only with the digest it was offered with; an answer kept in memory
// is whole or is no answer.
#include "base/HttpClient.h"
#include "base/HttpFetcher.h"
#include "base/Sha256.h"
#include "platform/test/ReplyServer.h"
#include "platform/test/TempFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

[[noreturn]] void Fail(const char* pszWhat, const std::string& detail)
{
    std::fprintf(stderr, "fuzz: %s: %s\n", pszWhat, detail.c_str());
    std::abort();
}

// The payload a download is offered with; only it may land at the target.
const char kPayload[] = "zulKOR payload\n";

struct CPlace {
    zultest::CReplyServer server;
    zultest::CTempFolder folder;
    const std::string strTarget = folder.File("file.bin");
};

CPlace& Place()
{
    static CPlace s_place;
    return s_place;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CheckDownload()
{
    std::filesystem::remove(Place().strTarget);
    std::filesystem::remove(Place().strTarget + ".qv!");
    CHttpFetcher fetcher;
    if (!fetcher.Open())
        Fail("no transfer handle", "");
    fetcher.SetTimeouts(1000, 1000);
    fetcher.SetRate(1000000);
    fetcher.SetInstallRetryPause(0);
    fetcher.SetExpectedDigest(Sha256Hex(kPayload, sizeof kPayload - 1));
    const int nResult = fetcher.Download(Place().server.Url("/file.bin").c_str(), Place().strTarget.c_str(), 0);
    const bool bPlaced = std::filesystem::exists(Place().strTarget);
    if (bPlaced && ReadAll(Place().strTarget) != kPayload)
        Fail("a download that is not the payload offered was put in place", ReadAll(Place().strTarget));
    if (nResult == 0 && !bPlaced)
        Fail("a download told done without its file", "");
}

void CheckAnswer()
{
    CHttpClient client;
    if (!client.Open())
        Fail("no transfer handle", "");
    client.SetTimeouts(1000, 1000);
    const int nStatus = client.Request(Place().server.Url("/answer").c_str(), "", "");
    const CString strLength = client.GetResponseHeader("Content-Length");
    if (nStatus == 200 && !strLength.IsEmpty() && client.GetResponseHeader("Transfer-Encoding").IsEmpty()
        && std::strtoll(strLength, nullptr, 10) != client.GetDataLength())
        Fail("an answer cut short is told whole", std::string(strLength) + " != " + std::to_string(client.GetDataLength()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Place().server.SetReply(std::string(reinterpret_cast<const char*>(data), size));
    CheckDownload();
    CheckAnswer();
    return 0;
}
