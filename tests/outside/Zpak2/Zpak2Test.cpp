#include "outside/Zpak2/Zpak2.h"

#include "platform/kernel/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<BYTE> Gzip(const std::string& text)
{
    LPBYTE out = NULL;
    DWORD length = A2Zpak(reinterpret_cast<const BYTE*>(text.data()), static_cast<DWORD>(text.size()), &out);
    EXPECT_NE(length, 0u);
    std::vector<BYTE> body(out, out + length);
    Zpak2Free(out);
    return body;
}

// The inflated text, or "ERR:<last error>".
std::string Inflate(const std::vector<BYTE>& body, DWORD maxSize = ZPAK2_DEFAULT_MAX_SIZE)
{
    LPBYTE out = reinterpret_cast<LPBYTE>(1);
    DWORD length = Zpak2A(body.data(), static_cast<DWORD>(body.size()), &out, maxSize);
    if (length == 0) {
        EXPECT_EQ(out, nullptr);
        return "ERR:" + std::to_string(GetLastError());
    }
    EXPECT_EQ(out[length], 0) << "a reply is text: the buffer ends with a NUL";
    std::string text(reinterpret_cast<const char*>(out), length);
    Zpak2Free(out);
    return text;
}

std::string Err(DWORD code)
{
    return "ERR:" + std::to_string(code);
}

} // namespace

TEST(Zpak2, RoundTripsTextAndBinary)
{
    std::string binary;
    for (unsigned i = 0; i < 300000; ++i)
        binary.push_back(static_cast<char>((i * 7919u) >> 3));
    const std::string cases[] = {"x", "<Result><Row a='1'/></Result>", "\xA4\xA4\xA4\xE5 Big5", binary};
    for (const std::string& text : cases)
        EXPECT_EQ(Inflate(Gzip(text)), text) << text.size();
}

TEST(Zpak2, JoinsMembersAndIgnoresPaddingAfterTheLast)
{
    std::vector<BYTE> body = Gzip("first,");
    std::vector<BYTE> second = Gzip("second");
    body.insert(body.end(), second.begin(), second.end());
    EXPECT_EQ(Inflate(body), "first,second");
    body.insert(body.end(), 16, 0);
    EXPECT_EQ(Inflate(body), "first,second");
}

TEST(Zpak2, RefusesDamagedBodies)
{
    std::vector<BYTE> good = Gzip("a reply long enough to be worth compressing, compressing, compressing");

    std::vector<BYTE> cut(good.begin(), good.end() - 6);
    std::vector<BYTE> badCrc = good;
    badCrc[badCrc.size() - 6] ^= 0xFF;
    std::vector<BYTE> headerOnly(good.begin(), good.begin() + 10);
    // A zlib stream without the gzip wrapper is "deflate", which the connector never inflates.
    const std::vector<BYTE> zlibStream = {0x78, 0x9c, 0x4b, 0x04, 0x00, 0x00, 0x62, 0x00, 0x62};
    const std::vector<BYTE> plain = {'<', 'R', 'e', 's', 'u', 'l', 't', '>'};

    for (const auto& body : {cut, badCrc, headerOnly, zlibStream, plain})
        EXPECT_EQ(Inflate(body), Err(ERROR_INVALID_DATA));
}

TEST(Zpak2, StopsAtTheSizeCap)
{
    const std::string big(8 * 1024 * 1024, '0');
    std::vector<BYTE> bomb = Gzip(big);
    ASSERT_LT(bomb.size(), 64u * 1024u);
    EXPECT_EQ(Inflate(bomb, 1024 * 1024), Err(ERROR_FILE_TOO_LARGE));

    std::vector<BYTE> exact = Gzip(std::string(1000, 'a'));
    EXPECT_EQ(Inflate(exact, 1000).size(), 1000u);
    EXPECT_EQ(Inflate(exact, 999), Err(ERROR_FILE_TOO_LARGE));
}

TEST(Zpak2, EmptyResultsAndMissingArgumentsFail)
{
    EXPECT_EQ(Inflate(Gzip("")), Err(ERROR_NO_DATA));

    LPBYTE out = NULL;
    BYTE byte = 0;
    EXPECT_EQ(Zpak2A(NULL, 10, &out), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Zpak2A(&byte, 0, &out), 0u);
    EXPECT_EQ(Zpak2A(&byte, 1, NULL), 0u);
    EXPECT_EQ(A2Zpak(NULL, 5, &out), 0u);
    EXPECT_EQ(out, nullptr);
}
