#include "panes/quote/BidAskPaneWnd.h"

#include "tests/panes/level2/BidAskPaneDesktop.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

// Copies the MFC array into a vector, which can be compared and printed whole.
std::vector<UINT> TypesOf(int nDataType)
{
    CUIntArray types;
    CBidAskPaneWnd::ParseDataTypes(nDataType, types);
    std::vector<UINT> values;
    for (INT_PTR i = 0; i < types.GetSize(); ++i)
        values.push_back(types[i]);
    return values;
}

// Seconds since midnight, the unit of the rows' times: At(9, 5, 10) is 32710.
int At(int h, int m, int s = 0)
{
    return h * 3600 + m * 60 + s;
}

class BidAskPaneWndTest : public CBidAskPaneDesktop {};

} // namespace

TEST(BidAskStatSeries, DataTypesReadTheDigitsFromTheRightAndNameTheirLists)
{
    // The digit at place p from the right stands for type 6 - p, so 1 gives 6, 10 gives 5 and
    // 1000000 gives 0. 110 gives 5 before 4, as the digits are read from the right. With no digit
    // set, type 0 is used.
    EXPECT_EQ(TypesOf(0), (std::vector<UINT> {0}));
    EXPECT_EQ(TypesOf(1), (std::vector<UINT> {6}));
    EXPECT_EQ(TypesOf(10), (std::vector<UINT> {5}));
    EXPECT_EQ(TypesOf(1000000), (std::vector<UINT> {0}));
    EXPECT_EQ(TypesOf(110), (std::vector<UINT> {5, 4}));
    // Types 5 and 6 share list 63, and type 7, past the known ones, falls back to list 33 like
    // type 0.
    const int lists[] = {33, 35, 36, 37, 34, 63, 63, 33};
    for (UINT nType = 0; nType < 8; ++nType)
        EXPECT_EQ(CBidAskPaneWnd::GetTickListOfType(nType), lists[nType]) << nType;
}

TEST_F(BidAskPaneWndTest, ModeSevenOpensThePaneAndRecordsCloseOnTheirFrequencysBoundaries)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(7), RUNTIME_CLASS(CBidAskPaneWnd));
    ASSERT_NE(Open(), nullptr);
    ASSERT_NE(m_pPane->GetStockKey(), nullptr);
    // Every five seconds from 09:00:00 to 09:05:10, then an earlier tick.
    std::vector<CStatRow> rows = Minutes(63, 5);
    rows.push_back({At(9, 3), 1, 1, 1, 1});
    PutList(33, rows);
    Deliver();
    EXPECT_EQ(Times(), (std::vector<int> {At(9, 0), At(9, 5), At(9, 5, 10), At(9, 3)}))
        << "replaced until a tick on a five-minute boundary is stored; an earlier tick appends";

    // At 101 a record closes on a whole minute: 09:05:00 is kept, 09:05:07 opens the next record,
    // and 09:05:14 replaces it.
    m_pPane->m_data.SetChartFreq(101);
    PutList(33, {{At(9, 5), 1, 1, 1, 1}, {At(9, 5, 7), 2, 1, 1, 1}, {At(9, 5, 14), 3, 1, 1, 1}});
    Deliver();
    EXPECT_EQ(Times(), (std::vector<int> {At(9, 5), At(9, 5, 14)}));
    EXPECT_EQ(m_pPane->GetStatValue(1, 1), 3) << "the newer tick replaced the open minute";

    // At 115 a tick replaces the last record when both have the same time, so the value 2 remains
    // for 09:00:01; a tick with a new time gets a record of its own.
    m_pPane->m_data.SetChartFreq(115);
    PutList(33, {{At(9, 0, 1), 1, 1, 1, 1}, {At(9, 0, 1), 2, 1, 1, 1}, {At(9, 0, 3), 3, 1, 1, 1}});
    Deliver();
    EXPECT_EQ(Times(), (std::vector<int> {At(9, 0, 1), At(9, 0, 3)}));
    EXPECT_EQ(m_pPane->GetStatValue(0, 1), 2);
    // INT_MIN marks a value that does not exist: here an unknown column, and below an index past
    // the two records.
    EXPECT_EQ(m_pPane->GetStatValue(0, 13), INT_MIN);
    EXPECT_EQ(m_pPane->GetStatValue(2, 0), INT_MIN);
}

TEST_F(BidAskPaneWndTest, ValuesSumOverTheKindsWithRatiosInHundredthsOfAPercent)
{
    ASSERT_NE(Open(), nullptr);
    CStatRow row = {At(9, 1), 150, 100, 300, 0, 40, 20};
    row.nBidAtLimit = 50;
    PutList(33, {row});
    Deliver();
    ASSERT_EQ(m_pPane->GetStatCount(), 1);
    EXPECT_EQ(m_pPane->GetStatValue(0, 1), 150) << "UpDownLimit keeps the limit-price part";
    // 150 / 100 is 1.5, or 150 percent, which is 15000 in hundredths of a percent. In the same way
    // 40 / 20 gives 20000.
    EXPECT_EQ(m_pPane->GetStatValue(0, 9), 15000);
    EXPECT_EQ(m_pPane->GetStatValue(0, 10), 0) << "no ask count";
    EXPECT_EQ(m_pPane->GetStatValue(0, 11), 20000);

    m_pPane->m_data.SetUpDownLimit(0);
    // The setting is applied while the series is built, so the series must be rebuilt before the
    // values change: 150 - 50 = 100.
    m_pPane->RebuildStatSeries();
    EXPECT_EQ(m_pPane->GetStatValue(0, 1), 100);
    EXPECT_EQ(m_pPane->GetStatValue(0, 2), 300) << "a missing limit field subtracts nothing";

    // Kinds 6 and 5 both read list 63.
    m_pPane->m_data.SetUpDownLimit(1);
    // 11 has digits for types 6 and 5. The pane keeps its own parsed types beside the setting, so
    // both are set before it subscribes again.
    m_pPane->m_data.SetDataType(11);
    m_pPane->SetDataTypes(11);
    m_pPane->SubscribeSymbol();
    PutList(63, {row});
    Deliver();
    ASSERT_EQ(m_pPane->GetStatCount(), 1);
    // The one row is counted once for each of the two types, 2 x 150. The ratio stays 15000
    // because it is taken from the sums, 300 / 200, and not added up.
    EXPECT_EQ(m_pPane->GetStatValue(0, 1), 300);
    EXPECT_EQ(m_pPane->GetStatValue(0, 5), 200);
    EXPECT_EQ(m_pPane->GetStatValue(0, 9), 15000);
}

TEST_F(BidAskPaneWndTest, ListTwoStandsInUntilTheStatisticsListHasEntries)
{
    // The subscription's answer names list 2 as grown (kind 5); the pane
    // reads it whole all the same.
    PutList(2, Minutes(3));
    ASSERT_NE(Open(1, 1, 400, 300, 101), nullptr);
    EXPECT_TRUE(m_pPane->IsUsingTickList2());
    EXPECT_EQ(m_pPane->GetStatCount(), 3);
    // Subscribed again while list 2 stands in, the key still asks for list
    // 33: its own first entries switch the pane over while list 2 stays still.
    m_pPane->SubscribeSymbol();
    Deliver();
    PutList(33, Minutes(5), FALSE);
    Deliver();
    EXPECT_FALSE(m_pPane->IsUsingTickList2());
    // Five and not eight: the three records from list 2 are replaced, not continued.
    EXPECT_EQ(m_pPane->GetStatCount(), 5);
}

TEST_F(BidAskPaneWndTest, ANotificationCountsOnlyForTheSymbolAndTheListsInForce)
{
    // List 33 has rows before the pane opens, so list 2 does not stand in and list 33 is the one
    // in force.
    PutList(33, Minutes(2));
    ASSERT_NE(Open(), nullptr);
    ASSERT_FALSE(m_pPane->IsUsingTickList2());
    struct Case {
        const char* pszSymbol;
        int nKind;
        int nCount;
        short nList;
        BOOL bForMe;
    } cases[] = {
        {"TSE.TW", 4, 0, 0, TRUE},
        {"tse.tw", 5, 1, 33, TRUE},
        {"TSE.TW", 4, 1, 8, FALSE},
        {"OTC.TW", 4, 0, 0, FALSE},
        {"TSE.TW", 6, 0, 33, TRUE},
        {"TSE.TW", 6, 0, 63, FALSE},
        {"TSE.TW", 3, 0, 0, TRUE},
        {"TSE.TW", 7, 0, 0, FALSE},
    };
    for (const Case& c : cases) {
        // The symbol stands at the start of the record. Kind 6 has its list number at byte 20; the
        // other kinds have a count there and the list number at byte 24.
        alignas(int) BYTE record[64] = {};
        std::strcpy(reinterpret_cast<char*>(record), c.pszSymbol);
        if (c.nKind == 6) {
            std::memcpy(record + 20, &c.nList, sizeof(short));
        } else {
            std::memcpy(record + 20, &c.nCount, sizeof(int));
            std::memcpy(record + 24, &c.nList, sizeof(short));
        }
        EXPECT_EQ(m_pPane->IsStatRecordForMe(c.nKind, record), c.bForMe) << c.pszSymbol << " " << c.nKind;
    }
}
