#include "platform/core/Map.h"
#include "platform/core/MapPtrToPtr.h"
#include "platform/core/MapStringToString.h"
#include "platform/core/MapWordToPtr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

template <class MAP>
Keys StringKeysInOrder(const MAP& map)
{
    Keys keys;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL) {
        CString key;
        decltype(map.PGetFirstAssoc()->value) value{};
        map.GetNextAssoc(pos, key, value);
        keys.push_back(key.GetString());
    }
    return keys;
}

// Inserted in this order. String hashes (h = h*33 + signed byte, mod 2^32;
// 2^32 is 1 mod 17 and 4 mod 31):
//   "a" 97 -> 12 | 4;  "b" 98 -> 13 | 5;  "s" 115 -> 13 | 22;  "ab" 3299 -> 1 | 13
//   "\xA5\x5C": 2^32 - 91*33 + 92 = 2^32 - 2911 -> 14 | 7   (unsigned bytes: 12 | 19)
//   "\xA1\x40": 2^32 - 95*33 + 64 = 2^32 - 3071 -> 7 | 2    (unsigned bytes: 5 | 14)
//   "2317": 1854061 -> 7 | 13
// Later insertions go to the head of their bucket's chain.
const Keys kStringKeys = {"a", "b", "s", "ab", "\xA5\x5C", "\xA1\x40", "2317"};

struct StringOrderCase {
    UINT hashSize;
    Keys expected;
};

const StringOrderCase kStringOrders[] = {
    // buckets 1: ab | 7: 2317, A140 | 12: a | 13: s, b | 14: A55C
    {17, {"ab", "2317", "\xA1\x40", "a", "s", "b", "\xA5\x5C"}},
    // buckets 2: A140 | 4: a | 5: b | 7: A55C | 13: 2317, ab | 22: s
    {31, {"\xA1\x40", "a", "b", "\xA5\x5C", "2317", "ab", "s"}},
};

TEST(MapTest, StringMapsIterateInMfcOrder)
{
    for (const StringOrderCase& c : kStringOrders) {
        SCOPED_TRACE(c.hashSize);
        CMapStringToString strings;
        CMap<CString, LPCTSTR, int, int&> byPointerArg;
        CMap<CString, const CString&, int, int> byStringArg;
        if (c.hashSize != 17) {
            strings.InitHashTable(c.hashSize);
            byPointerArg.InitHashTable(c.hashSize);
            byStringArg.InitHashTable(c.hashSize, FALSE);
        }
        int n = 0;
        for (const std::string& key : kStringKeys) {
            strings.SetAt(key.c_str(), ("v" + key).c_str());
            byPointerArg.SetAt(key.c_str(), n);
            byStringArg[CString(key.c_str())] = n++;
        }
        EXPECT_EQ(c.hashSize, strings.GetHashTableSize());
        EXPECT_EQ(c.expected, StringKeysInOrder(strings));
        EXPECT_EQ(c.expected, StringKeysInOrder(byPointerArg));
        EXPECT_EQ(c.expected, StringKeysInOrder(byStringArg));

        Keys viaPairs;
        for (const auto* pair = byPointerArg.PGetFirstAssoc(); pair != NULL; pair = byPointerArg.PGetNextAssoc(pair))
            viaPairs.push_back(pair->key.GetString());
        EXPECT_EQ(c.expected, viaPairs);
    }
}

// Integral keys hash to key >> 4. With 17 buckets: 16 -> 1, 0 -> 0, 272 -> 17 -> 0,
// 48 -> 3, 5 -> 0. With 7: 16 -> 1, 0 -> 0, 272 -> 3, 48 -> 3, 5 -> 0.
TEST(MapTest, IntegralKeysIterateInMfcOrder)
{
    const int inserted[] = {16, 0, 272, 48, 5};
    struct {
        UINT hashSize;
        std::vector<int> expected;
    } cases[] = {
        {17, {5, 272, 0, 16, 48}},
        {7, {5, 0, 16, 48, 272}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hashSize);
        CMap<int, int, int, int> map;
        map.InitHashTable(c.hashSize);
        for (int key : inserted)
            map[key] = key * 10;
        std::vector<int> order;
        POSITION pos = map.GetStartPosition();
        while (pos != NULL) {
            int key = -1, value = -1;
            map.GetNextAssoc(pos, key, value);
            EXPECT_EQ(key * 10, value);
            order.push_back(key);
        }
        EXPECT_EQ(c.expected, order);
    }

    // Pointer and WORD keys use the same hash: 0x110 >> 4 = 17 -> 0, 0x20 >> 4 = 2.
    CMapPtrToPtr pointers;
    pointers.SetAt(reinterpret_cast<void*>(0x20), NULL);
    pointers.SetAt(reinterpret_cast<void*>(0x110), NULL);
    POSITION pos = pointers.GetStartPosition();
    void* key = NULL;
    void* value = NULL;
    pointers.GetNextAssoc(pos, key, value);
    EXPECT_EQ(reinterpret_cast<void*>(0x110), key);
    CMapWordToPtr words;
    words[0x20] = NULL;
    words[0x110] = NULL;
    POSITION wpos = words.GetStartPosition();
    WORD wkey = 0;
    words.GetNextAssoc(wpos, wkey, value);
    EXPECT_EQ(0x110, wkey);
}

TEST(MapTest, RemovingVisitedKeysKeepsTheWalkOfTheOthers)
{
    CMapStringToString map;
    for (const std::string& key : kStringKeys)
        map.SetAt(key.c_str(), key.c_str());

    // Remove what the walk just returned ("s" sits mid-chain in bucket 13) and
    // one visited earlier; the walk still sees every key once, in order.
    Keys walked;
    POSITION pos = map.GetStartPosition();
    while (pos != NULL) {
        CString key, value;
        map.GetNextAssoc(pos, key, value);
        walked.push_back(key.GetString());
        if (key == "s" || key == "2317") {
            EXPECT_TRUE(map.RemoveKey(key));
        }
        if (key == "b") {
            EXPECT_TRUE(map.RemoveKey("ab"));
        }
    }
    EXPECT_EQ(kStringOrders[0].expected, walked);
    EXPECT_EQ((Keys{"\xA1\x40", "a", "b", "\xA5\x5C"}), StringKeysInOrder(map));
    EXPECT_FALSE(map.RemoveKey("ab"));

    // Re-inserting a removed key puts it back at the head of its chain.
    map.SetAt("s", "again");
    EXPECT_EQ((Keys{"\xA1\x40", "a", "s", "b", "\xA5\x5C"}), StringKeysInOrder(map));
}

TEST(MapTest, LookupSetAtAndRemoval)
{
    CMapStringToString map;
    CString value = "untouched";
    EXPECT_EQ(NULL, map.GetStartPosition());
    EXPECT_FALSE(map.Lookup("x", value));
    EXPECT_EQ(NULL, map.PLookup("x"));
    EXPECT_EQ(NULL, map.PGetFirstAssoc());
    EXPECT_FALSE(map.RemoveKey("x"));
    EXPECT_EQ("untouched", value);

    map.SetAt("x", "1");
    map.SetAt("x", "2");
    map["y"] += "3";
    EXPECT_EQ(2, map.GetCount());
    EXPECT_TRUE(map.Lookup(CString("x"), value));
    EXPECT_EQ("2", value);
    ASSERT_NE(nullptr, map.PLookup("y"));
    EXPECT_EQ("3", map.PLookup("y")->value);
    EXPECT_EQ(BEFORE_START_POSITION, map.GetStartPosition());

    // Emptying the map keeps its hash table size, as MFC does.
    map.InitHashTable(31);
    EXPECT_EQ(17u, map.GetHashTableSize());
    EXPECT_TRUE(map.RemoveKey("x"));
    EXPECT_TRUE(map.RemoveKey("y"));
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(NULL, map.GetStartPosition());
    map.InitHashTable(31);
    map.SetAt("z", "");
    map.RemoveAll();
    EXPECT_EQ(0, map.GetSize());
    EXPECT_EQ(31u, map.GetHashTableSize());
    map["z"] = "back";
    EXPECT_TRUE(map.Lookup("z", value));
    EXPECT_EQ("back", value);
}

} // namespace
