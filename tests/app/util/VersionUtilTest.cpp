/*
 * Runs IsNewerVersion over a table of version pairs and checks both its return value and the
 * equality flag it writes through its third argument.
 */
#include "app/util/VersionUtil.h"

#include <gtest/gtest.h>

namespace {

// Dots become "0" and the texts compare as texts, so "1.10" is not newer
// than "1.9".
TEST(VersionUtilTest, VersionsCompareAsTextsWithDotsAsZeros)
{
    // "1.0" turns into "100" and so equals that plain text, while "1.10" turns into "1010", which
    // sorts below "109".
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
    };
    for (const Case& c : cases) {
        // Starts as neither TRUE nor FALSE, so a call that leaves the flag unwritten fails every
        // row.
        BOOL bEqual = -1;
        EXPECT_EQ(IsNewerVersion(c.a, c.b, &bEqual), c.newer) << c.a << " " << c.b;
        EXPECT_EQ(bEqual, c.equal) << c.a << " " << c.b;
    }
    EXPECT_TRUE(IsNewerVersion("9", "1", NULL));
}

} // namespace
