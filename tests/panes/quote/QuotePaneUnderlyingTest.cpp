/*
 * Tests how a quote pane ties its rows to the underlyings they follow: the list and index of
 * underlyings, the calculation groups holding them, the recalculation and redraw a trade sets off,
 * and the value ratio computed from them. The first tests call the pane's static helpers without
 * opening a window. The others open a pane on a comma-separated code list and a
 * semicolon-separated field list, then read groups and cell texts back through the service
 * GetCellMarks returns. Trades arrive through the hub, or go straight to a key when a test must
 * hold the pane's own reaction apart.
 */
#include "tests/panes/quote/QuotePaneFixture.h"

#include "panes/option/calc/CalcFieldService.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockList.h"
#include "quotedata/StockTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

// List indexes passed to these helpers follow the order of the codes given to Open, so index 0 is
// the first code.
class QuotePaneUnderlyingTest : public CQuotePaneFixture {
protected:
    // The symbols of the calculation group of the row of list index nIndex.
    std::vector<CString> GroupOf(int nIndex)
    {
        CCalcFieldService* pService = m_pPane->GetCellMarks();
        std::vector<CString> symbols;
        // The symbols of each group with this list index are joined; a row without a group gives
        // an empty vector.
        for (int g = 0; g < pService->GetGroupCount(); ++g) {
            if (pService->GetGroupListIndex(g) != nIndex)
                continue;
            CStringArray arr;
            pService->GetGroupSymbols(g, arr);
            for (int i = 0; i < static_cast<int>(arr.GetSize()); ++i)
                symbols.push_back(arr[i]);
        }
        return symbols;
    }

    // Drops the number GetFieldText returns beside the text; the value ratio test calls the
    // service itself to get it.
    CString CellText(int nIndex, int nField)
    {
        CString strText;
        m_pPane->GetCellMarks()->GetFieldText(nIndex, nField, strText);
        return strText;
    }
};

// Both futures follow the index; the stock follows nothing.
const char kFutures[] = "FITX202406.TF,FITX202407.TF,2330.TW";

TEST(QuotePaneGroupFields, TheGroupFieldsAreThoseOfTheirTable)
{
    const int group[] = {226, 229, 832, 842, 847, 849, 851, 852, 857, 860, 864, 873};
    // Mostly close neighbours of group fields: 850 lies between 849 and 851, so a range check in
    // place of exact numbers would fail here. 0 and -1 stand for numbers that belong to no group
    // field.
    const int other[] = {225, 230, 831, 833, 846, 850, 853, 856, 858, 859, 865, 872, 874, 48, 0, -1};
    for (int nField : group)
        EXPECT_TRUE(CQuotePaneWnd::IsGroupCalcField(nField)) << nField;
    for (int nField : other)
        EXPECT_FALSE(CQuotePaneWnd::IsGroupCalcField(nField)) << nField;
}

TEST(QuotePaneGroupFields, OnlyATickNamesTheFieldsItChanged)
{
    ZNSymbolNotify record = zultest::TradeRecord("2330.TW", 600000);
    // A count of 2 takes in slots 0 and 1. Slot 0 keeps what TradeRecord wrote, and slot 1 gets
    // field 58.
    record.m_lists.m_nCount = 2;
    record.m_lists.m_nLists[1] = 58;
    EXPECT_TRUE(CQuotePaneWnd::IsFieldInTick(ZNS_SymbolTick, &record, 58));
    EXPECT_TRUE(CQuotePaneWnd::IsFieldInTick(ZNS_SymbolTick, &record, 1));
    EXPECT_FALSE(CQuotePaneWnd::IsFieldInTick(ZNS_SymbolTick, &record, 48));
    // The same record under another notification kind names no field, so the kind must be checked
    // before the list is read.
    EXPECT_FALSE(CQuotePaneWnd::IsFieldInTick(ZNS_SymbolChange, &record, 58));
    EXPECT_FALSE(CQuotePaneWnd::IsFieldInTick(ZNS_SymbolTick, nullptr, 58));
    // A count past the record's room names nothing.
    record.m_lists.m_nCount = 26;
    // Field 58 still stands in slot 1, so the false answer comes from the count alone.
    EXPECT_FALSE(CQuotePaneWnd::IsFieldInTick(ZNS_SymbolTick, &record, 58));
}

TEST(QuotePaneGroupFields, TheTablesValuesAreThoseOfItsFirstLevel)
{
    CStockTable table;
    table.AddSymbol("2330.TW", 0);
    table.AddSymbol("2317.TW", 1);
    table.AddSymbol("2330.TW", 2);
    CArray<int> values;
    // The 9 is there beforehand to show that collecting replaces the array's old contents and does
    // not append to them.
    values.Add(9);
    CQuotePaneWnd::CollectTableValues(table, values);
    std::vector<int> got(values.GetData(), values.GetData() + values.GetSize());
    // Sorted because the order in which the table hands out its values is not part of the check.
    std::sort(got.begin(), got.end());
    // 2330.TW was added with 0 and again with 2. The second value lies below the first level, so 2
    // is missing here.
    EXPECT_EQ(got, (std::vector<int> {0, 1}));
}

TEST_F(QuotePaneUnderlyingTest, AnUnderlyingSharedByRowsIsListedOnceAndHeldByTheirGroups)
{
    ASSERT_NE(Open(kFutures, 1, 1, "1;2;159;48"), nullptr);
    CStockList* pList = m_pPane->GetUnderlyingList();
    ASSERT_NE(pList, nullptr);
    // Two futures share the index, yet the list has one entry, and the lookup below must give that
    // entry's position, 0.
    ASSERT_EQ(pList->GetCount(), 1);
    CString strSymbol;
    pList->GetSymbolStr(0, strSymbol, FALSE);
    EXPECT_EQ(strSymbol, "TSE.TW");
    int nAt = -1;
    EXPECT_TRUE(m_pPane->GetUnderlyingIndex().Lookup("TSE.TW", nAt));
    EXPECT_EQ(nAt, 0);
    EXPECT_EQ(GroupOf(0), (std::vector<CString> {"TSE.TW"}));
    EXPECT_EQ(GroupOf(1), (std::vector<CString> {"TSE.TW"}));
    EXPECT_TRUE(GroupOf(2).empty());
}

TEST_F(QuotePaneUnderlyingTest, ATitleWithoutUnderlyingFieldsKeepsNoUnderlyingList)
{
    // Only field 159 is gone compared with the title above; the futures are the same, so it is the
    // title's fields that call for the list.
    ASSERT_NE(Open(kFutures, 1, 1, "1;2;48"), nullptr);
    EXPECT_EQ(m_pPane->GetUnderlyingList(), nullptr);
    EXPECT_EQ(m_pPane->GetUnderlyingIndex().GetCount(), 0);
}

TEST_F(QuotePaneUnderlyingTest, AChangedUnderlyingComputesOnlyTheRowsOfItsGroupsAgain)
{
    // The underlying's price column reads the index's last price.
    ASSERT_NE(Open(kFutures, 1, 1, "1;2;159;268"), nullptr);
    CStockKey* pIndex = m_pPane->GetSpotKey("FITX202406.TF");
    ASSERT_NE(pIndex, nullptr);
    const CString strBefore = CellText(0, 268);
    const CString strStock = CellText(2, 268);
    // The index trades higher, told to its key alone, not to the pane.
    CStockkeyPoolMgr pool;
    // The pool must hold TSE.TW before the trade is given to it, and UpdateQuote then brings the
    // new price to pIndex. Read earlier, strNow would still be the old text.
    pool.Init(ZUL_KEYPOOL_NAME);
    ASSERT_TRUE(pool.AddPoolStockKey("TSE.TW", TRUE, FALSE, TRUE));
    // The server gives an index's points in hundredths of the key's.
    ZNSymbolNotify record = zultest::TradeRecord("TSE.TW", pIndex->GetField(MU_FIELD_LAST) / 100 + 500);
    pool.DoZNSDataNotify(ZNS_SymbolTick, &record);
    pIndex->UpdateQuote();
    CString strNow;
    pIndex->GetFieldString(MU_FIELD_LAST, strNow, 1);
    // If the price text had not changed, the comparisons below would prove nothing.
    ASSERT_NE(strNow, strBefore);

    // 2330.TW is a row here but no group's underlying, so row 0 keeps its old text although the
    // index's key already has the new price.
    m_pPane->RecalcUnderlyingRows("2330.TW");
    EXPECT_EQ(CellText(0, 268), strBefore);
    m_pPane->RecalcUnderlyingRows("TSE.TW");
    EXPECT_NE(CellText(0, 268), strBefore);
    EXPECT_EQ(CellText(0, 268), strNow);
    EXPECT_EQ(CellText(1, 268), strNow);
    EXPECT_EQ(CellText(2, 268), strStock);
}

TEST_F(QuotePaneUnderlyingTest, AGroupFieldIsRedrawnByTheGroupsTradeAlone)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48;228"), nullptr);
    HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    CStockKey* pKey = m_pPane->GetRowKey("2317.TW");
    ASSERT_NE(pKey, nullptr);
    Mark(hGrid);
    SendTrade("2317.TW");
    EXPECT_EQ(Redrawn(hGrid, 2, 4)[1][3], '.');
    // Marked afresh so that redraws left from the first trade cannot count for the second.
    Mark(hGrid);
    ZNSymbolNotify record = zultest::TradeRecord("2317.TW", pKey->GetField(MU_FIELD_LAST) + 1000);
    record.m_lists.m_nCount = 2;
    record.m_lists.m_nLists[1] = 58;
    // SendMessage returns after the hub has handled the message, so a record on the stack lives
    // long enough.
    m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    const std::vector<std::string> redrawn = Redrawn(hGrid, 2, 4);
    EXPECT_EQ(redrawn[1][3], 'x');
    EXPECT_EQ(redrawn[0], "....");
}

TEST_F(QuotePaneUnderlyingTest, TheValueRatioIsTheRowsPartOfItsUnderlyingsTradedValue)
{
    ASSERT_NE(Open("0056.TW,00878.TW,0050.TW,FITX202406.TF,2330.TW", 1, 1, "1;2;159;160"), nullptr);
    CStockList* pUnderlyings = m_pPane->GetUnderlyingList();
    ASSERT_NE(pUnderlyings, nullptr);
    struct {
        const char* code;
        const char* underlying;
    } cases[] = {
        {"0056.TW", "TSE.TW"}, {"00878.TW", "TSE.TW"}, {"0050.TW", "TW50.TW"},
        // A future has no traded value of its own here, a stock no underlying.
        {"FITX202406.TF", nullptr}, {"2330.TW", nullptr},
    };
    // The case number is also the row's list index, so the table must keep the order of the codes
    // given to Open.
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].code);
        const CString strText = CellText(i, 159);
        if (cases[i].underlying == nullptr) {
            EXPECT_EQ(strText, "--");
            continue;
        }
        CStockKey* pKey = m_pPane->GetRowKey(cases[i].code);
        ASSERT_NE(pKey, nullptr);
        double dValue = 0;
        ASSERT_TRUE(pKey->GetStockValue(dValue));
        int nAt = -1;
        ASSERT_TRUE(m_pPane->GetUnderlyingIndex().Lookup(cases[i].underlying, nAt));
        const int nIndexValue = pUnderlyings->GetStockKey(nAt)->GetField(52);
        // The value is a divisor below, so zero has to stop the test here.
        ASSERT_GT(nIndexValue, 0);
        // A percentage, to four places, of the index's value in ten thousands.
        const double dPercent = dValue / (nIndexValue * 10000.0) * 100;
        // A point and four digits make five characters: "2.0000" has length 6 and its point at
        // position 1.
        EXPECT_EQ(strText.GetLength() - strText.Find('.'), 5);
        EXPECT_NEAR(std::atof(strText), dPercent, 1e-4);
        // The bounds catch a slip in units: a ratio between 0.01 and 20 that is off by a factor of
        // 10000 falls outside them.
        EXPECT_GT(dPercent, 0.01);
        EXPECT_LT(dPercent, 20);
        CString strBar;
        const long nShare = m_pPane->GetCellMarks()->GetFieldText(i, 160, strBar);
        // Both fields return the same number, the percentage times 10000. A row value of 500000000
        // against an index value of 2500000 ten thousands is 2 percent, shown as "2.0000" and
        // returned as 20000.
        EXPECT_EQ(nShare, m_pPane->GetCellMarks()->GetFieldText(i, 159, strBar));
        EXPECT_NEAR(nShare / 10000.0, std::atof(strText), 1e-9);
    }
}

TEST_F(QuotePaneUnderlyingTest, APaneBuiltBeforeTheQuoteConnectionShowsTheValueRatioOnceConnected)
{
    // As at start-up: the page's panes are made before the login connects,
    // when the server knows no symbol yet.
    ZNFini();
    // 10 * 3600000 milliseconds is ten hours, the time of day that goes with the date.
    ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    TakeServerRecords();
    ASSERT_TRUE(m_hub.GetSymbolListMgr()->AddSymbolList("U_FUNDS", 1, "Funds", "0056.TW,00878.TW", FALSE));
    ASSERT_NE(Open("0056.TW,00878.TW", 1, 1, "1;2;159;48"), nullptr);
    CListID id;
    // The pane changes from explicit codes to a named list with the same two codes, so its rows
    // now come through the symbol list manager.
    id.SetData(1, "U_FUNDS", 0);
    m_pPane->m_data.SetListID(id);
    m_pPane->InitialUpdate();
    PumpUntilIdle();
    // Field 159 is in the title, but before the connection no underlying is found and so no list
    // is made.
    EXPECT_EQ(m_pPane->GetUnderlyingList(), nullptr);

    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    ASSERT_TRUE(ZNRTConnect(&info));
    // The server's records reach the pane through the hub, in their order.
    MSG msg;
    // The filter takes just the notification messages off the queue; others stay for
    // PumpUntilIdle.
    while (::PeekMessage(&msg, m_hParent, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
        // The bytes are passed on as a record with int members, so the buffer needs an int's
        // alignment, which a plain BYTE array does not promise.
        alignas(int) BYTE record[ZN_NOTIFY_SIZE] = {};
        int nKind = ZNS_Invalid;
        if (ZNGetNotify(msg.lParam, record, &nKind))
            m_hub.SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
    }
    PumpUntilIdle();
    CStockList* pList = m_pPane->GetUnderlyingList();
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetCount(), 1);
    // Both funds share the single underlying, and each row must still get its own ratio.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CString strText = CellText(i, 159);
        EXPECT_NE(strText, "--");
        EXPECT_GT(std::atof(strText), 0);
    }
}

} // namespace
