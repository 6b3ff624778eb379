#include "outside/muStock/ParamParser.h"

#include <gtest/gtest.h>

namespace {

// Parts that are no "number,number" stay counted but give no pair, so a
// caller skips them and keeps the others.
TEST(ParamParserTest, PairsAndTheirFailures)
{
    CParamParser parser;
    ASSERT_TRUE(parser.fnParseParam("0,80; 160 , 3;x,1;5;;7,-2;9,"));
    struct Case {
        int nIndex;
        BOOL bPair;
        int nFirst;
        int nSecond;
    } const cases[] = {
        {0, TRUE, 0, 80}, {1, TRUE, 160, 3}, {2, FALSE, 0, 0}, {3, FALSE, 0, 0}, {4, TRUE, 7, -2}, {5, FALSE, 0, 0},
        {6, FALSE, 0, 0}, {-1, FALSE, 0, 0},
    };
    EXPECT_EQ(parser.fnGetLength(), 6);
    for (const Case& c : cases) {
        int nFirst = 0;
        int nSecond = 0;
        EXPECT_EQ(parser.fnGetParamPair(c.nIndex, nFirst, nSecond), c.bPair) << c.nIndex;
        if (c.bPair) {
            EXPECT_EQ(nFirst, c.nFirst) << c.nIndex;
            EXPECT_EQ(nSecond, c.nSecond) << c.nIndex;
        }
    }
    EXPECT_TRUE(parser.fnParseParam(""));
    EXPECT_EQ(parser.fnGetLength(), 0);
    EXPECT_FALSE(parser.fnParseParam(nullptr));
}

} // namespace
