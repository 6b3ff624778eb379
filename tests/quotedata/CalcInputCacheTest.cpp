/*
 * Checks the cache of calculation inputs, whose entries are sets stored under a text-and-number
 * key. An entry stored as valid matches a current set that holds all of its inputs with exactly
 * equal values; further inputs in the current set do not count. Both tests fill a cache of their
 * own and probe it with sets built by one helper.
 */
#include "quotedata/CalcInputCache.h"

#include <gtest/gtest.h>

namespace {

CalcInputSet Inputs(std::map<int, double> inputs, bool bValid = false)
{
    CalcInputSet set;
    set.bValid = bValid;
    set.inputs = std::move(inputs);
    return set;
}

TEST(CalcInputCacheTest, AStoredValidSetMatchesCurrentSetsHoldingItsExactInputs)
{
    CCalcInputCache cache;
    const CalcInputKey key {"TXO18000C4", 183};
    EXPECT_FALSE(cache.Matches(key, Inputs({})));
    cache.Set(key, Inputs({{3, 10.5}, {183, 2.0}}, true));

    struct Case {
        std::map<int, double> current;
        BOOL bMatches;
    } const cases[] = {
        {{{3, 10.5}, {183, 2.0}, {268, 7.0}}, TRUE},
        {{{3, 10.5}, {183, 2.0}}, TRUE},
        {{{3, 10.5}}, FALSE},
        {{{3, 10.5}, {183, 2.0000001}}, FALSE},
        {{}, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cache.Matches(key, Inputs(c.current, true)), c.bMatches) << c.current.size();

    // Set replaces the entry, and one stored as invalid does not match even its own inputs.
    cache.Set(key, Inputs({{3, 10.5}}, false));
    EXPECT_FALSE(cache.Matches(key, Inputs({{3, 10.5}})));
    // With no inputs to compare, a valid entry matches a set it shares nothing with.
    cache.Set(key, Inputs({}, true));
    EXPECT_TRUE(cache.Matches(key, Inputs({{9, 1.0}})));
}

TEST(CalcInputCacheTest, KeysDifferByFieldAndByLetterCase)
{
    CCalcInputCache cache;
    cache.Set({"abc", 1}, Inputs({{3, 1.0}}, true));
    EXPECT_TRUE(cache.Contains({"abc", 1}));
    EXPECT_FALSE(cache.Contains({"abc", 2}));
    EXPECT_FALSE(cache.Contains({"ABC", 1}));
    cache.Set({"ABC", 1}, Inputs({{3, 2.0}}, true));
    EXPECT_TRUE(cache.Matches({"abc", 1}, Inputs({{3, 1.0}})));
    EXPECT_TRUE(cache.Matches({"ABC", 1}, Inputs({{3, 2.0}})));
    cache.Remove({"abc", 1});
    EXPECT_FALSE(cache.Contains({"abc", 1}));
    EXPECT_TRUE(cache.Contains({"ABC", 1}));
    cache.Clear();
    EXPECT_FALSE(cache.Contains({"ABC", 1}));
}

} // namespace
