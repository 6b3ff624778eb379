/*
 * Checks the display order of the frequencies, in which 14 comes between 5 and 6, and where the
 * walk ends.
 */
#include "base/FrequencyIter.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FrequencyIter, WalksTheDisplayOrder)
{
    std::vector<int> visited;
    for (CFrequencyIter it = CFrequencyIter::Begin(); it != CFrequencyIter::End(); ++it)
        visited.push_back(*it);
    EXPECT_EQ(visited, (std::vector<int> {1, 2, 3, 4, 5, 14, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17}));

    EXPECT_EQ(CFrequencyIter(14).GetIndex(), 5);
    EXPECT_EQ(CFrequencyIter(17).GetIndex(), 16);
    EXPECT_EQ(CFrequencyIter(18).GetIndex(), 17);
    EXPECT_EQ(CFrequencyIter(0).GetIndex(), 17);
    // The last frequency and the unknown ones all step to the end, whose value is 18.
    for (int nFreq : {17, 18, 0, 99}) {
        CFrequencyIter it(nFreq);
        EXPECT_EQ(*++it, 18) << nFreq;
    }
}
