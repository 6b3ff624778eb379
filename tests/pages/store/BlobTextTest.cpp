/*
 * Encodes bytes as zero-terminated text that holds no zero and no apostrophe, and decodes them
 * back. The text opens with an offset byte picked to keep escapes few, and the decoder answers an
 * unknown escape with -1. CppSQLite3Blob is tested on the same text form, converting when the
 * other form is asked for.
 */
#include "pages/store/BlobText.h"
#include "pages/store/CppSQLite3Blob.h"
#include "pages/store/CppSQLite3Exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

std::vector<BYTE> RoundTrip(const std::vector<BYTE>& in, std::string* pText = nullptr)
{
    // Room for the worst case plus the offset byte and terminator: 4096 bytes get 4096 * 257 / 254
    // + 3 = 4147, and an empty input still gets 3.
    std::vector<BYTE> text(in.size() * 257 / 254 + 3);
    int nLen = EncodeBlobText(in.data(), static_cast<int>(in.size()), text.data());
    EXPECT_EQ(static_cast<size_t>(nLen), std::strlen(reinterpret_cast<char*>(text.data())));
    if (pText != nullptr)
        pText->assign(reinterpret_cast<char*>(text.data()), static_cast<size_t>(nLen));
    // The extra byte keeps the output buffer from being empty when there is nothing to decode.
    std::vector<BYTE> out(in.size() + 1);
    int nOut = DecodeBlobText(text.data(), out.data());
    EXPECT_GE(nOut, 0);
    out.resize(static_cast<size_t>(nOut));
    return out;
}

} // namespace

TEST(BlobText, NoBytesAreTheTextX)
{
    std::string text;
    EXPECT_TRUE(RoundTrip({}, &text).empty());
    EXPECT_EQ("x", text);
}

TEST(BlobText, EveryByteValueAndRandomBuffersComeBackWithoutZeroOrApostrophe)
{
    std::vector<std::vector<BYTE>> inputs;
    std::vector<BYTE> all;
    for (int i = 0; i < 256; i++)
        all.push_back(static_cast<BYTE>(i));
    inputs.push_back(all);
    inputs.push_back({0x00, 0x01, 0x27});
    // A fixed seed gives the same buffers on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int n : {1, 2, 3, 100, 4096}) {
        std::vector<BYTE> buf(static_cast<size_t>(n));
        for (BYTE& b : buf)
            b = static_cast<BYTE>(rng());
        inputs.push_back(buf);
    }
    for (const auto& in : inputs) {
        std::string text;
        EXPECT_EQ(in, RoundTrip(in, &text)) << in.size();
        EXPECT_EQ(std::string::npos, text.find('\''));
        EXPECT_EQ(std::string::npos, text.find('\0'));
    }
}

TEST(BlobText, TheOffsetAvoidsTheBytesPresent)
{
    // 0x00, 0x01 and 0x27 rule out offset 1 (0x01 would need escaping), so
    // the first offset of cost 0 is 2.
    BYTE in[] = {0x00, 0x01, 0x27};
    BYTE text[16];
    EncodeBlobText(in, 3, text);
    EXPECT_EQ(2, text[0]);
}

TEST(BlobText, AnUnknownEscapeIsRefused)
{
    // After the offset 0x05 and one letter, 0x01 starts an escape, and 0x04 is no code the decoder
    // knows.
    BYTE text[] = {0x05, 'a', 0x01, 0x04, 'b', 0};
    BYTE out[8];
    EXPECT_EQ(-1, DecodeBlobText(text, out));

    CppSQLite3Blob blob;
    // Setting bad text does not throw; the error comes only when the binary form is asked for.
    blob.SetEncoded(text);
    try {
        blob.GetBinary();
        FAIL();
    } catch (const CppSQLite3Exception& e) {
        EXPECT_STREQ("CPPSQLITE_ERROR[1000]: Cannot decode binary", e.GetErrorMessage());
    }
}

TEST(BlobText, TheBlobSwitchesFormsOnDemand)
{
    const BYTE bytes[] = {0x27, 0x00, 0xff};
    CppSQLite3Blob blob;
    blob.SetBinary(bytes, 3);
    std::string text = reinterpret_cast<const char*>(blob.GetEncoded());
    CppSQLite3Blob back;
    back.SetEncoded(reinterpret_cast<const BYTE*>(text.c_str()));
    ASSERT_EQ(3, back.GetBinaryLength());
    EXPECT_EQ(0, std::memcmp(bytes, back.GetBinary(), 3));
}

// The terminator of an empty text is no offset byte: nothing after it is read.
TEST(BlobText, AnEmptyTextDecodesToNothing)
{
    const BYTE text[] = {0, 'a', 'b', 0};
    BYTE out[4] = {};
    EXPECT_EQ(0, DecodeBlobText(text, out));

    CppSQLite3Blob blob;
    blob.SetEncoded(text);
    EXPECT_EQ(0, blob.GetBinaryLength());
}
