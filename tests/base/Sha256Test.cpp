#include "base/Sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Hex(const uint8_t* p)
{
    std::string s;
    char sz[3];
    for (int i = 0; i < 32; ++i) {
        std::snprintf(sz, sizeof sz, "%02X", p[i]);
        s += sz;
    }
    return s;
}

} // namespace

TEST(Sha256Test, KnownDigestsInOneOrManyUpdates)
{
    const struct {
        std::string text;
        size_t step;
        const char* digest;
    } cases[] = {
        {"abc", 3, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
        {"", 1, "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 5,
            "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1"},
        {std::string(1000, 'a'), 64, "41EDECE42D63E8D9BF515A9BA6932E1C20CBC9F5A5D134645ADB5DB1B9737EA3"},
    };
    for (const auto& c : cases) {
        SHA256_CONTEXT ctx;
        Sha256Init(&ctx);
        for (size_t i = 0; i < c.text.size(); i += c.step)
            Sha256Update(&ctx, c.text.data() + i, std::min(c.step, c.text.size() - i));
        uint8_t digest[32];
        Sha256Final(&ctx, digest);
        EXPECT_EQ(Hex(digest), c.digest) << c.text.size();
        const SHA256_CONTEXT zero {};
        EXPECT_EQ(std::memcmp(&ctx, &zero, sizeof ctx), 0) << "the context is wiped";
    }
}
