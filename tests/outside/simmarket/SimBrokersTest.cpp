#include "outside/simmarket/SimBrokers.h"

#include <gtest/gtest.h>

#include <string>

// The broker queue shows the firms beside the Chinese of the rest of the
// terminal, so a firm's name is Chinese: no Latin letter in it.
TEST(SimBrokers, EveryFirmHasAChineseNameAndARangeOfItsOwn)
{
    int nLast = 0;
    for (const CSimBrokerRange& range : SimBrokerRanges()) {
        const std::string name = range.m_pszName;
        EXPECT_EQ(name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos) << name;
        EXPECT_FALSE(name.empty());
        EXPECT_LE(range.m_nFirst, range.m_nLast) << name;
        EXPECT_GT(range.m_nFirst, nLast) << name << " overlaps the range before it";
        nLast = range.m_nLast;
    }
}
