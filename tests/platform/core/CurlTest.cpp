#include "platform/core/Curl.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <dlfcn.h>

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

bool LibcurlLoaded()
{
    void* pLibrary = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (pLibrary != nullptr)
        ::dlclose(pLibrary);
    return pLibrary != nullptr;
}

size_t Collect(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    static_cast<std::string*>(pUser)->append(pData, nSize * nCount);
    return nSize * nCount;
}

using CEasy = std::unique_ptr<CURL, void (*)(CURL*)>;

} // namespace

// A fresh process: once loaded, libcurl stays for the rest of this one.
// 1: loaded before the first call; 2: no handle; 3: not loaded after it.
ZUL_TEST_CHILD(firstCurlCall)
{
    if (LibcurlLoaded())
        return 1;
    CEasy easy(CCurl::EasyInit(), CCurl::EasyCleanup);
    if (easy == nullptr)
        return 2;
    return LibcurlLoaded() ? 0 : 3;
}

TEST(CurlTest, LibcurlIsOpenedOnlyWhenFirstAskedFor)
{
    EXPECT_EQ(zultest::WaitChild(zultest::SpawnChild("firstCurlCall")), 0)
        << "1: a program that never fetches loaded libcurl; 2: no handle; 3: the first call did not load it";
}

// Each value must reach libcurl as the kind its option takes: libcurl's own
// checks of the value tell whether it arrived whole.
TEST(CurlTest, OptionValuesReachLibcurlAsTheirOptionsKind)
{
    CEasy easy(CCurl::EasyInit(), CCurl::EasyCleanup);
    ASSERT_NE(easy, nullptr);
    const std::string url = "http://example.invalid/";
    struct {
        const char* what;
        CURLcode code;
        CURLcode expected;
    } cases[] = {
        {"a long", CCurl::EasySetopt(easy.get(), CURLOPT_TIMEOUT_MS, 1500L), CURLE_OK},
        {"an int as a long", CCurl::EasySetopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1), CURLE_OK},
        {"a long libcurl refuses", CCurl::EasySetopt(easy.get(), CURLOPT_HTTP_VERSION, 1000L),
            CURLE_UNSUPPORTED_PROTOCOL},
        {"a large number", CCurl::EasySetopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(1) << 40), CURLE_OK},
        {"a negative large number", CCurl::EasySetopt(easy.get(), CURLOPT_MAXFILESIZE_LARGE, curl_off_t(-1)),
            CURLE_BAD_FUNCTION_ARGUMENT},
        {"a string", CCurl::EasySetopt(easy.get(), CURLOPT_URL, url.c_str()), CURLE_OK},
        {"a null list", CCurl::EasySetopt(easy.get(), CURLOPT_HTTPHEADER, nullptr), CURLE_OK},
        {"NULL for a pointer", CCurl::EasySetopt(easy.get(), CURLOPT_HTTPHEADER, NULL), CURLE_OK},
    };
    for (const auto& check : cases)
        EXPECT_EQ(check.code, check.expected) << check.what;
}

TEST(CurlTest, ATransferCallsItsFunctionWithItsObject)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("page.txt");
    std::ofstream(path) << "the page";
    CEasy easy(CCurl::EasyInit(), CCurl::EasyCleanup);
    ASSERT_NE(easy, nullptr);
    std::string received;
    const std::string url = "file://" + path;
    CCurl::EasySetopt(easy.get(), CURLOPT_URL, url.c_str());
    CCurl::EasySetopt(easy.get(), CURLOPT_WRITEFUNCTION, Collect);
    CCurl::EasySetopt(easy.get(), CURLOPT_WRITEDATA, &received);
    ASSERT_EQ(CCurl::EasyPerform(easy.get()), CURLE_OK);
    EXPECT_EQ(received, "the page");
    curl_off_t nBytes = 0;
    ASSERT_EQ(CCurl::EasyGetinfo(easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &nBytes), CURLE_OK);
    EXPECT_EQ(nBytes, 8);
    char* pszEffective = nullptr;
    ASSERT_EQ(CCurl::EasyGetinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &pszEffective), CURLE_OK);
    EXPECT_STREQ(pszEffective, url.c_str());
}

TEST(CurlTest, AddressesEscapesAndDates)
{
    CURLU* pUrl = CCurl::Url();
    ASSERT_NE(pUrl, nullptr);
    ASSERT_EQ(CCurl::UrlSet(pUrl, CURLUPART_URL, "https://broker.example:8443/a?b=1", 0), CURLUE_OK);
    char* pszHost = nullptr;
    ASSERT_EQ(CCurl::UrlGet(pUrl, CURLUPART_HOST, &pszHost, 0), CURLUE_OK);
    EXPECT_STREQ(pszHost, "broker.example");
    CCurl::Free(pszHost);
    CCurl::UrlCleanup(pUrl);

    char* pszEscaped = CCurl::EasyEscape(nullptr, "a b&c", 5);
    ASSERT_NE(pszEscaped, nullptr);
    EXPECT_STREQ(pszEscaped, "a%20b%26c");
    int nLength = 0;
    char* pszBack = CCurl::EasyUnescape(nullptr, pszEscaped, 0, &nLength);
    EXPECT_EQ(std::string(pszBack, static_cast<size_t>(nLength)), "a b&c");
    CCurl::Free(pszBack);
    CCurl::Free(pszEscaped);

    EXPECT_EQ(CCurl::Getdate("Sun, 06 Nov 1994 08:49:37 GMT"), 784111777);
    EXPECT_STREQ(CCurl::EasyStrerror(CURLE_OK), "No error");
}
