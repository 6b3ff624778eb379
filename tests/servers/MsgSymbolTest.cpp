/*
 * Checks how a symbol copies ranges of message records from the simulated library and notes which
 * ones changed. Hold plants the records, and UpdateData is then told a range by a start index
 * counted from 1 and a count. The outcome is read from the symbol's record array, its list of
 * changed indexes and the range in m_nFirst and m_nCount, which count from 0.
 */
#include "outside/ZKProxy2/ZKObj.h"
#include "servers/MsgSymbol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The records the library holds, and the range of them that UpdateData is told about.
struct Delivery {
    std::vector<std::string> held;
    int nIndex;
    int nCount;
};

void Hold(const std::vector<std::string>& texts, long nLength)
{
    CStringArray records;
    for (const std::string& text : texts)
        records.Add(CString(text));
    // Each record is nLength wide: "ABCDEF" held at length 4 is read back as "ABCD".
    ZKSimSetMsgRecords("M1", "K1", nLength, records);
}

std::vector<std::string> Records(const CMsgSymbol& symbol)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < symbol.m_arRecords.GetSize(); ++i)
        texts.push_back(symbol.m_arRecords[i].GetString());
    return texts;
}

std::vector<UINT> Changed(const CMsgSymbol& symbol)
{
    std::vector<UINT> changed;
    for (INT_PTR i = 0; i < symbol.m_arChanged.GetSize(); ++i)
        changed.push_back(symbol.m_arChanged[i]);
    return changed;
}

} // namespace

TEST(MsgSymbolTest, UpdateDataStoresOnlyRangesTheLibraryHolds)
{
    // Index 3 with count 2 means records 2 and 3 counted from 0. With three records held the whole
    // range is refused; with four the array grows to four, and the two in front stay empty. An
    // empty text that gets its first value makes the result TRUE but isn't listed as changed, so A
    // to X is listed and "" to B is not.
    struct Case {
        const char* name;
        long nLength;
        Delivery before;  // nCount 0: none
        Delivery update;
        BOOL bResult;
        std::vector<std::string> records;
        std::vector<UINT> changed;
        int nFirst;
        int nCount;
    } cases[] = {
        { "range past the held records", 8, {}, { { "A", "B", "C" }, 3, 2 }, FALSE, {}, {}, 0, 0 },
        { "range grows the array", 8, {}, { { "A", "B", "C", "D" }, 3, 2 }, TRUE, { "", "", "C", "D" }, {}, 2, 2 },
        { "index 0 is record -1", 8, {}, { { "A" }, 0, 1 }, FALSE, {}, {}, 0, 0 },
        { "negative index", 8, {}, { { "A" }, -3, 2 }, FALSE, {}, {}, 0, 0 },
        { "no count", 8, {}, { { "A" }, 1, 0 }, FALSE, {}, {}, 0, 0 },
        { "the same texts again", 8, { { "A", "B" }, 1, 2 }, { { "A", "B" }, 1, 2 }, FALSE, { "A", "B" }, {}, 0, 2 },
        { "a replaced text is changed, a first one is not", 8, { { "A", "" }, 1, 2 }, { { "X", "B" }, 1, 2 }, TRUE,
            { "X", "B" }, { 0 }, 0, 2 },
        { "a record filling its length has no terminator", 4, {}, { { "ABCDEF" }, 1, 1 }, TRUE, { "ABCD" }, {}, 0,
            1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMsgSymbol symbol(0, 1, "M1", "K1", "T1", 1);
        ASSERT_TRUE(symbol.Open());
        if (c.before.nCount != 0) {
            Hold(c.before.held, c.nLength);
            // This delivery only sets the scene; the expectations apply to the next one.
            symbol.UpdateData(c.before.nIndex, c.before.nCount);
        }
        Hold(c.update.held, c.nLength);
        EXPECT_EQ(symbol.UpdateData(c.update.nIndex, c.update.nCount), c.bResult);
        EXPECT_EQ(Records(symbol), c.records);
        EXPECT_EQ(Changed(symbol), c.changed);
        EXPECT_EQ(symbol.m_nFirst, c.nFirst);
        EXPECT_EQ(symbol.m_nCount, c.nCount);
        symbol.Close();
    }
}

TEST(MsgSymbolTest, ASymbolThatCannotOpenHoldsNoHandleAndUpdatesNothing)
{
    Hold({ "A" }, 8);
    CMsgSymbol symbol(0, -1, "M1", "", "", 0);
    EXPECT_FALSE(symbol.Open());
    EXPECT_EQ(symbol.m_hSymbol, nullptr);
    // The library does hold record 1 here, so the refusal comes from the missing handle. Closing
    // still succeeds.
    EXPECT_FALSE(symbol.UpdateData(1, 1));
    EXPECT_TRUE(symbol.Close());
}

TEST(MsgSymbolTest, MarkAllChangedListsEveryRecordHeld)
{
    Hold({ "A", "B", "C", "D", "E" }, 8);
    CMsgSymbol symbol(0, 1, "M1", "K1", "T1", 1);
    ASSERT_TRUE(symbol.Open());
    // Fills only records 3 and 4 of five. Marking then lists the three empty ones too and widens
    // the range to start 0, count 5.
    ASSERT_TRUE(symbol.UpdateData(4, 2));
    symbol.MarkAllChanged();
    EXPECT_EQ(Changed(symbol), (std::vector<UINT> { 0, 1, 2, 3, 4 }));
    EXPECT_EQ(symbol.m_nFirst, 0);
    EXPECT_EQ(symbol.m_nCount, 5);
    EXPECT_TRUE(symbol.IsChanged(4));
    // The symbol lives on the stack and is closed afterwards, so the last release must not delete
    // it.
    symbol.Release();
    symbol.Release();
    EXPECT_EQ(symbol.GetRefCount(), 0);
    symbol.Close();
}
