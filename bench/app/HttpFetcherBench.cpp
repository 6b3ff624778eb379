// 50 MB through the downloader from a local front, unpaced, with the package
// header and the SHA-256 check, beside its floor: a bare libcurl GET of the
// same file into a file, in the same run.
#include "base/HttpFetcher.h"
#include "brokersim/BrokerSimFiles.h"
#include "brokersim/BrokerSimFront.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <nettle/sha2.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

const size_t kBytes = 50 * 1024 * 1024;

// The move constructor is spelled out because the destructor suppresses the implicit one, and
// Served() returns a CServed by value.
struct CServed {
    CServed() = default;
    CServed(CServed&&) = default;
    ~CServed()
    {
        if (pFront)
            pFront->Stop();
        // With an empty folder name the loop below would aim at /big.bin and the like in the root
        // folder.
        if (folder.empty())
            return;
        // rmdir takes only an empty folder, so a benchmark that writes another file there must add
        // its name here. Removing an absent name just fails, unnoticed.
        for (const char* pszName : {"/big.bin", "/fetched.bin", "/bare.bin", "/fetched.bin.qv!"})
            std::remove((folder + pszName).c_str());
        ::rmdir(folder.c_str());
    }

    std::string folder;
    std::string digest;
    // Declared before pFront and so destroyed after it: the front's handler holds a raw pointer to
    // this object.
    std::unique_ptr<CBrokerSimFiles> pFiles;
    std::unique_ptr<CBrokerSimFront> pFront;
    std::string url;
};

// Built on the first call and shared by both benchmarks, which call it ahead of their timed loops.
CServed& Served()
{
    static CServed served = [] {
        CServed s;
        char pattern[] = "/tmp/zul-fetch-XXXXXX";
        s.folder = ::mkdtemp(pattern);
        std::string bytes(kBytes, '\0');
        // The cast keeps the low byte: i = 100 gives 3100 / 7 = 442, stored as 442 - 256 = 186.
        for (size_t i = 0; i < kBytes; ++i)
            bytes[i] = static_cast<char>(i * 31 / 7);
        // The temporary stream closes with this statement, so the file is whole before the front
        // starts.
        std::ofstream(s.folder + "/big.bin", std::ios::binary) << bytes;
        sha256_ctx ctx;
        sha256_init(&ctx);
        sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
        uint8_t digest[SHA256_DIGEST_SIZE];
        sha256_digest(&ctx, sizeof digest, digest);
        char two[3];
        // Two lower-case digits a byte, zero-padded: 10 becomes "0a", and 32 bytes make 64
        // characters.
        for (uint8_t b : digest) {
            std::snprintf(two, sizeof two, "%02x", b);
            s.digest += two;
        }
        s.pFiles = std::make_unique<CBrokerSimFiles>(s.folder);
        s.pFront = std::make_unique<CBrokerSimFront>(CBrokerSimLimits());
        CBrokerSimFiles* pFiles = s.pFiles.get();
        if (!s.pFront->Start(nullptr, [pFiles](CBrokerSimRequest& request) { return pFiles->Answer(request); }))
            std::abort();
        s.url = "http://127.0.0.1:" + std::to_string(s.pFront->GetPort()) + "/files/big.bin";
        return s;
    }();
    return served;
}

void BM_FetcherFiftyMegabytes(benchmark::State& state)
{
    CServed& served = Served();
    std::string target = served.folder + "/fetched.bin";
    CHttpFetcher fetcher;
    fetcher.Open();
    fetcher.SetRate(1000000);
    UpgradeInfo header;
    fetcher.SetPackageHeader(&header);
    for (auto _ : state) {
        // Removing the last target and resetting the header stay outside the measured time.
        state.PauseTiming();
        std::remove(target.c_str());
        header.Init();
        state.ResumeTiming();
        fetcher.SetExpectedDigest(served.digest.c_str());
        if (fetcher.Download(served.url.c_str(), target.c_str(), 0) != 0)
            state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_FetcherFiftyMegabytes)->Unit(benchmark::kMillisecond);

// libcurl takes any count other than the one it passed as a write error, so a short fwrite fails
// the transfer.
size_t WriteToFile(char* pData, size_t nSize, size_t nCount, void* pFile)
{
    return std::fwrite(pData, nSize, nCount, static_cast<FILE*>(pFile));
}

// Floor: libcurl alone, the body straight into a file.
void BM_FloorBareCurlGet(benchmark::State& state)
{
    CServed& served = Served();
    std::string target = served.folder + "/bare.bin";
    CURL* pCurl = curl_easy_init();
    for (auto _ : state) {
        // Opening with "wb" empties the previous iteration's file, so nothing has to be removed
        // first.
        FILE* pFile = std::fopen(target.c_str(), "wb");
        curl_easy_setopt(pCurl, CURLOPT_URL, served.url.c_str());
        curl_easy_setopt(pCurl, CURLOPT_WRITEFUNCTION, &WriteToFile);
        curl_easy_setopt(pCurl, CURLOPT_WRITEDATA, pFile);
        if (curl_easy_perform(pCurl) != CURLE_OK)
            state.SkipWithError("GET failed");
        // Closed inside the timed loop, so flushing stdio's buffer counts towards the floor.
        std::fclose(pFile);
    }
    curl_easy_cleanup(pCurl);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_FloorBareCurlGet)->Unit(benchmark::kMillisecond);

} // namespace
