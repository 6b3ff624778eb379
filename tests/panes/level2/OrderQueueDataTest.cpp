/*
 * Checks how an order queue is read from a flat array of integers and how queues are compared and
 * copied. The array holds a price, a volume count, the volumes and then commands, each with a type
 * and mostly a count and data. The first test runs a table of arrays, many of them cut short or
 * with false counts, and compares what Load kept; the second changes one thing at a time and
 * clears the sources of copies.
 */
#include "panes/level2/OrderQueueData.h"

#include "tests/panes/level2/QueueArrayKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// nTotal is the volume count as the array states it, while vols lists the volumes really held, so
// the two can differ.
struct CLoadCase {
    const char* pszName;
    std::vector<int> array;
    BOOL bLoaded;
    const char* pszPrice;
    int nTotal;
    std::vector<int> vols;
    // Each command: type, count, then its data strings.
    std::vector<std::vector<std::string>> cmds;
};

// Walks the stored strings, not the stated count, because they can differ: a type 3 command of
// count 2 without its data gives the count 2 and no strings.
std::vector<std::vector<std::string>> CommandsOf(const COrderQueueData& q)
{
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < q.GetTotalUpdateCnt(); ++i) {
        std::vector<std::string> cmd = {std::to_string(q.GetCmdType(i)), std::to_string(q.GetCmdCount(i))};
        for (INT_PTR j = 0; j < q.GetCmd(i)->GetDataCount(); ++j)
            cmd.emplace_back(static_cast<LPCTSTR>(q.GetCmdData(i, static_cast<int>(j))));
        out.push_back(cmd);
    }
    return out;
}

TEST(OrderQueueDataTest, LoadReadsPriceVolumesAndCommandsAsTheArrayLaysThemOut)
{
    // The case of pairs reads as price 100, two volumes 7 and 8, then type 3 with one pair "1,5",
    // then type 4 with the two values 1 and 0. Type 2 has no count and takes one element, so
    // reading goes on right behind it.
    const std::vector<CLoadCase> cases = {
        {"price and a total of 0", {59500, 0}, FALSE, "595.00", 0, {}, {}},
        {"three volumes, no commands", {59500, 3, 10, 20, 30}, TRUE, "595.00", 3, {10, 20, 30}, {}},
        {"type 2 takes one element", {100, 1, 7, 2, 5, 9}, TRUE, "1.00", 1, {7}, {{"2", "0"}, {"5", "1", "9"}}},
        {"type 5 takes two", {100, 1, 7, 5, 12, 1, 1, 40}, TRUE, "1.00", 1, {7}, {{"5", "1", "12"}, {"1", "1", "40"}}},
        {"other type keeps empty strings", {100, 1, 7, 8, 4, 1, 1, 3}, TRUE, "1.00", 1, {7},
            {{"8", "4", "", "", "", ""}, {"1", "1", "3"}}},
        {"payload past the end ends the list", {100, 1, 7, 3, 2}, TRUE, "1.00", 1, {7}, {{"3", "2"}}},
        {"last value past the end is -1", {100, 1, 7, 1, 3, 40, 50}, TRUE, "1.00", 1, {7}, {{"1", "3", "40", "50", "-1"}}},
        {"pairs and removals", {100, 2, 7, 8, 3, 1, 1, 5, 4, 2, 1, 0}, TRUE, "1.00", 2, {7, 8},
            {{"3", "1", "1,5"}, {"4", "2", "1", "0"}}},
        {"a type of 0 ends the list", {100, 1, 7, 1, 1, 9, 0, 1, 1, 9}, TRUE, "1.00", 1, {7}, {{"1", "1", "9"}}},
        {"a negative count ends the list", {100, 1, 7, 1, -2, 9}, TRUE, "1.00", 1, {7}, {}},
        {"a sixth command is never read", {100, 1, 7, 2, 2, 2, 2, 2, 2}, TRUE, "1.00", 1, {7},
            {{"2", "0"}, {"2", "0"}, {"2", "0"}, {"2", "0"}, {"2", "0"}}},
        // Counts from outside never size anything past the array.
        {"a volume count far past the end", {100, 0x7FFFFFFF, 7}, TRUE, "1.00", 0x7FFFFFFF,
            {7, static_cast<int>(0x80000000), static_cast<int>(0x80000000)}, {}},
        {"a command count far past the end", {100, 1, 7, 1, 0x7FFFFFFF, 9}, TRUE, "1.00", 1, {7},
            {{"1", "6", "9", "-1", "-1", "-1", "-1", "-1"}}},
    };
    for (const CLoadCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQueueArrayKey key;
        key.SetArray(30, c.array);
        COrderQueueData q;
        EXPECT_EQ(q.Load(&key, 30), c.bLoaded);
        // The price is checked after a failed Load too: with a total of 0 Load returns FALSE but
        // has already read 595.00 from 59500.
        EXPECT_STREQ(q.GetPrice(), c.pszPrice);
        EXPECT_EQ(q.GetTotalVolCnt(), c.nTotal);
        std::vector<int> vols;
        // A count of 0x7FFFFFFF in an array of three elements leaves three volumes, the two past
        // the end being 0x80000000. Command data is held to the array's length likewise, with -1
        // for what is missing.
        for (int i = 0; i < q.GetVolCount(); ++i)
            vols.push_back(q.GetVol(i));
        EXPECT_EQ(vols, c.vols);
        EXPECT_EQ(CommandsOf(q), c.cmds);
    }
    COrderQueueData q;
    EXPECT_FALSE(q.Load(NULL, 30));
}

TEST(OrderQueueDataTest, ComparisonSeesOrderAndDataAndCopiesOwnTheirCommands)
{
    CQueueArrayKey key;
    // The three arrays share price and counts. The second swaps the volumes and the third changes
    // the command's value, so each inequality below has one cause.
    key.SetArray(30, {100, 2, 7, 8, 1, 1, 40});
    key.SetArray(31, {100, 2, 8, 7, 1, 1, 40});
    key.SetArray(32, {100, 2, 7, 8, 1, 1, 41});
    COrderQueueData a, swapped, otherData;
    a.Load(&key, 30);
    swapped.Load(&key, 31);
    otherData.Load(&key, 32);
    EXPECT_TRUE(a == a);
    EXPECT_TRUE(a != swapped);
    EXPECT_TRUE(a != otherData);

    COrderQueueData copy;
    copy = a;
    EXPECT_TRUE(copy == a);
    // Clearing the source shows that the assigned copy has commands of its own; the copy
    // constructor is tested the same way below.
    a.Clear();
    ASSERT_EQ(copy.GetTotalUpdateCnt(), 1);
    EXPECT_STREQ(copy.GetCmdData(0, 0), "40");
    const COrderQueueData second(copy);
    copy.Clear();
    EXPECT_STREQ(second.GetCmdData(0, 0), "40");
    // Indexes past the end give 0 or an empty string: there are two volumes and one command here.
    EXPECT_EQ(second.GetVol(9), 0);
    EXPECT_STREQ(second.GetCmdData(3, 0), "");
}

} // namespace
