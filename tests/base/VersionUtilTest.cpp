/*
 * Runs pairs of version texts through CompareVersion and checks both answers, newer as the result
 * and equal through the optional pointer.
 */
#include "base/VersionUtil.h"

#include <gtest/gtest.h>

namespace {

// Dots become "0" and the texts compare as texts, so "1.10" is not newer
// than "1.9".
TEST(VersionUtilTest, VersionsCompareAsTextsWithDotsAsZeros)
{
    // For example "5.1.2" becomes "50102" and "5.1.10" becomes "501010"; the fifth characters, 2
    // and 1, make the first one newer.
    struct Case {
        const char* a;
        const char* b;
        BOOL newer;
        BOOL equal;
    } cases[] = {
        {"2.0", "1.9", TRUE, FALSE},
        {"1.9", "2.0", FALSE, FALSE},
        {"1.0.1", "1.0", TRUE, FALSE},
        {"1.10", "1.9", FALSE, FALSE},
        {"1.0", "100", FALSE, TRUE},
        {"3.2", "3.2", FALSE, TRUE},
        {"0.1", "", TRUE, FALSE},
        {"2.0.1", "2.0.1", FALSE, TRUE},
        {"2.0.2", "2.0.1", TRUE, FALSE},
        {"5.1.2", "5.1.10", TRUE, FALSE},
    };
    for (const Case& c : cases) {
        // Neither TRUE nor FALSE, so an output left unwritten fails the check.
        BOOL bEqual = -1;
        EXPECT_EQ(CompareVersion(c.a, c.b, &bEqual), c.newer) << c.a << " " << c.b;
        EXPECT_EQ(bEqual, c.equal) << c.a << " " << c.b;
    }
    EXPECT_TRUE(CompareVersion("9", "1", NULL));
}

} // namespace
