#include "outside/ZNProxy/ZNProxyConstants.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

int IntAt(const ZNSymbolNotify& record, int nOffset)
{
    int value = 0;
    memcpy(&value, reinterpret_cast<const BYTE*>(&record) + nOffset, sizeof(value));
    return value;
}

short ShortAt(const ZNSymbolNotify& record, int nOffset)
{
    short value = 0;
    memcpy(&value, reinterpret_cast<const BYTE*>(&record) + nOffset, sizeof(value));
    return value;
}

ZNSymbolNotify Blank(LPCSTR pszCode)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    return record;
}

} // namespace

// Each kind built through the header and read back at the offsets the
// windows read: the code at 0, the kind's fields from 20, ours from 76.
TEST(ZNProxyConstants, SymbolRecordsOfEachKindSitWhereTheirReadersLook)
{
    struct {
        int kind;
        int offset;
        int width;
        int value;
    } cases[] = {
        {ZNS_SymbolChange, 20, 4, 2},
        {ZNS_SymbolChange, 24, 2, ZN_TICKLIST_TRADES},
        {ZNS_SymbolChange, 26, 2, 9},
        {ZNS_SymbolTick, 20, 4, 1},
        {ZNS_SymbolTick, 24, 2, ZN_TICKLIST_TRADES},
        {ZNS_SymbolTickListChange, 20, 2, ZN_TICKLIST_TRADES},
        {ZNS_SymbolTickListChange, 24, 4, 17},
        {ZNS_SymbolTickListChange, 28, 4, 42},
        {ZNS_HistDataChange, 20, 2, 5},
        {ZNS_SymbolDayStart, 76, 2, ZN_EXCH_TWSE},
    };
    for (const auto& c : cases) {
        ZNSymbolNotify record = Blank("2330.TW");
        record.m_nExchID = ZN_EXCH_TWSE;
        switch (c.kind) {
        case ZNS_SymbolChange:
            ZNAddList(record, ZN_TICKLIST_TRADES);
            ZNAddList(record, 9);
            break;
        case ZNS_SymbolTick:
            ZNAddList(record, ZN_TICKLIST_TRADES);
            ZNAddList(record, ZN_TICKLIST_TRADES);
            break;
        case ZNS_SymbolTickListChange:
            record.m_rebuilt.m_nList = ZN_TICKLIST_TRADES;
            record.m_rebuilt.m_nFirst = 17;
            record.m_rebuilt.m_nCount = 42;
            break;
        case ZNS_HistDataChange:
            record.m_nFrequency = 5;
            break;
        }
        EXPECT_STREQ(reinterpret_cast<const char*>(&record), "2330.TW");
        const int value = c.width == 2 ? ShortAt(record, c.offset) : IntAt(record, c.offset);
        EXPECT_EQ(value, c.value) << "kind " << c.kind << " at " << c.offset;
    }
    EXPECT_EQ(sizeof(ZNSymbolNotify), static_cast<size_t>(ZN_NOTIFY_SIZE));
}

TEST(ZNProxyConstants, ListCountsAboveTwentyFiveAreRefusedAndAFullRecordStaysFull)
{
    struct {
        int count;
        BOOL valid;
        BOOL full;
    } cases[] = {{0, TRUE, FALSE}, {1, TRUE, FALSE}, {24, TRUE, FALSE}, {25, TRUE, TRUE}, {26, FALSE, TRUE}, {-1, FALSE, FALSE}};
    for (const auto& c : cases) {
        ZNSymbolNotify record = Blank("2330.TW");
        record.m_lists.m_nCount = c.count;
        EXPECT_EQ(ZNIsListCountValid(record), c.valid) << c.count;
        EXPECT_EQ(ZNAreListsFull(record), c.full) << c.count;
    }

    ZNSymbolNotify record = Blank("2330.TW");
    for (int list = 1; list <= ZN_TICKLIST_MAX + 3; ++list)
        ZNAddList(record, list);
    EXPECT_EQ(record.m_lists.m_nCount, ZN_TICKLIST_MAX);
    EXPECT_TRUE(ZNNamesList(record, ZN_TICKLIST_MAX));
    EXPECT_FALSE(ZNNamesList(record, ZN_TICKLIST_MAX + 1));
    // The kind-4 and kind-5 lists end before our own fields.
    EXPECT_EQ(record.m_nExchID, 0);
}
