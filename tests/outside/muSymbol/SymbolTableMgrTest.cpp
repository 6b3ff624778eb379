/*
 * Checks the symbol table that a list manager hands out: look-ups by text, number and name,
 * exchange names and entitlements, removal and rebuilding, and use from several threads. Each test
 * starts with a fresh manager and reaches the table through the pointer taken from it, so changes
 * made by one test do not reach the next. The threaded tests let their workers count results in
 * atomics, and the main thread does the checking.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// m_pTable is borrowed from m_lists and is not deleted here, so it may be used only while m_lists
// lives.
class SymbolTableMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_lists.Init("", 0, 1, FALSE, nullptr, 0, FALSE));
        m_pTable = m_lists.GetSymbolTableMgr();
        ASSERT_NE(m_pTable, nullptr);
    }
    CMUSymbolListMgr m_lists;
    CSymbolTableMgr* m_pTable = nullptr;
};

TEST_F(SymbolTableMgrTest, TextLookUpsByKind)
{
    // A bare code is completed to the full id, and extra narrows it to an exchange given by name
    // or by number: "2330" with "TWSE" or "1" gives 2330.TW, with "HKEX" nothing. An unknown
    // symbol, an empty one and an unknown kind such as 999 all answer FALSE.
    struct {
        int kind;
        LPCSTR symbol;
        LPCSTR extra;
        BOOL found;
        LPCSTR text;
    } cases[] = {
        {MU_LOOKUP_SYMBOLID, "2330", "", TRUE, "2330.TW"},
        {MU_LOOKUP_SYMBOLID, "2330", "TWSE", TRUE, "2330.TW"},
        {MU_LOOKUP_SYMBOLID, "2330", "1", TRUE, "2330.TW"},
        {MU_LOOKUP_SYMBOLID, "2330", "HKEX", FALSE, ""},
        {MU_LOOKUP_SYMBOLID, "6488", "", TRUE, "6488.TW"},
        {MU_LOOKUP_SYMBOLID, "0700", "", TRUE, "0700.HK"},
        {MU_LOOKUP_SYMBOLID, "2330.TW", "", TRUE, "2330.TW"},
        {MU_LOOKUP_SYMBOLID, "9999.TW", "", FALSE, ""},
        {MU_LOOKUP_SYMBOLID, "", "", FALSE, ""},
        {MU_LOOKUP_NAME, "2330.TW", "", TRUE, "台積電"},
        {MU_LOOKUP_NAME, "2330", "", TRUE, "台積電"},
        {MU_LOOKUP_EXCH, "6488.TW", "", TRUE, "TPEx"},
        {MU_LOOKUP_BOARD, "6488.TW", "", TRUE, "O"},
        {MU_LOOKUP_TRADEUNIT, "2330.TW", "", TRUE, "1000"},
        {999, "2330.TW", "", FALSE, ""},
    };
    for (const auto& c : cases) {
        CString text;
        EXPECT_EQ(m_pTable->LookUpSymbolGetString(c.kind, c.symbol, c.extra, text), c.found) << c.kind << " " << c.symbol;
        // The text is compared only after a hit; what a miss leaves in it is not fixed here.
        if (c.found) {
            EXPECT_EQ(text, c.text) << c.kind << " " << c.symbol;
        }
    }
}

// The lists' start puts the table off: the first look-ups, from several
// threads at once, find it whole, with the entitlements it gives.
TEST_F(SymbolTableMgrTest, ThePutOffTableIsWholeAtTheFirstLookUpOfAnyThread)
{
    std::vector<std::thread> workers;
    // Workers only count their successes, and the one check is made after they have all ended.
    std::atomic<int> nWhole{0};
    const int nWorkers = 4;
    for (int i = 0; i < nWorkers; ++i)
        workers.emplace_back([&] {
            SymbolInfo info = {};
            // One symbol, one entitlement and one exchange id must all be there at once, so a
            // table that shows itself half built is not counted.
            if (m_pTable->GetSymbolInfo("6488.TW", &info) && m_pTable->IsAuthorizedExch("HKEX")
                && !m_pTable->FindExchID(ZN_EXCH_TPEX).IsEmpty())
                ++nWhole;
        });
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(nWhole.load(), nWorkers);
    const int nCount = m_pTable->GetCount();
    // The look-ups above have already built the table, and the call answers TRUE all the same.
    EXPECT_TRUE(m_pTable->BuildPending());
    ASSERT_TRUE(m_pTable->RebuildSymbolTable("", -1));
    // A rebuild replaces the symbols and does not add them a second time.
    EXPECT_EQ(m_pTable->GetCount(), nCount);
}

TEST_F(SymbolTableMgrTest, NumberLookUpsByKind)
{
    // The same kind can have a text and a number form: MU_LOOKUP_EXCH gives the exchange's id
    // here, but its name in the text look-up.
    struct {
        int kind;
        LPCSTR symbol;
        long value;
    } cases[] = {
        {MU_LOOKUP_SYMBOLTYPE, "2330.TW", MU_TYPE_STOCK}, {MU_LOOKUP_SYMBOLTYPE, "0700.HK", MU_TYPE_HKSTOCK},
        {MU_LOOKUP_SYMBOLTYPE, "TSE.TW", MU_TYPE_INDEX},  {MU_LOOKUP_SUBTYPE, "0050.TW", MU_SUBTYPE_ETF},
        {MU_LOOKUP_EXCH, "0700.HK", ZN_EXCH_HKEX},        {MU_LOOKUP_TRADEUNIT, "0700.HK", 100},
        {MU_LOOKUP_PRICESCALE, "0700.HK", 3},             {MU_LOOKUP_LISTGROUP, "2330.TW", 1},
        {MU_LOOKUP_LISTGROUP, "2603.TW", 0},
    };
    for (const auto& c : cases) {
        // Starting from -7 and not 0 shows that the 0 expected for 2603.TW was really written.
        long value = -7;
        ASSERT_TRUE(m_pTable->LookUpSymbolGetValue(c.kind, c.symbol, "", value)) << c.kind << " " << c.symbol;
        EXPECT_EQ(value, c.value) << c.kind << " " << c.symbol;
    }
    // A failed look-up must leave the caller's value alone.
    long untouched = -7;
    EXPECT_FALSE(m_pTable->LookUpSymbolGetValue(MU_LOOKUP_SYMBOLTYPE, "NOSUCH.TW", "", untouched));
    EXPECT_EQ(untouched, -7);
    int exch = 0;
    // The number look-ups complete a bare code too: "2330" is found as 2330.TW.
    EXPECT_TRUE(m_pTable->LookUpSymbolGetInt(MU_LOOKUP_EXCH, "2330", "", exch));
    EXPECT_EQ(exch, ZN_EXCH_TWSE);
}

TEST_F(SymbolTableMgrTest, ExchangesNamesDefaultsAndEntitlements)
{
    CString names;
    // Spaces are skipped and the unknown id 99 is left out, so "1, 7,99" gives two names. One
    // known id is enough for TRUE.
    EXPECT_TRUE(m_pTable->MapExchIDsToExchName("1, 7,99", names));
    EXPECT_EQ(names, "TWSE,HKEX");
    // With no known id the answer is FALSE, and the names from the call before are cleared.
    EXPECT_FALSE(m_pTable->MapExchIDsToExchName("99", names));
    EXPECT_TRUE(names.IsEmpty());

    // The suffix is dropped only for the default exchange, which is TWSE at first.
    EXPECT_EQ(m_pTable->HandleDefaultExchangeSymbol("2330.TW"), "2330");
    EXPECT_EQ(m_pTable->HandleDefaultExchangeSymbol("0700.HK"), "0700.HK");
    std::pair<CString, int> split = m_pTable->GetSymbolAndExchID("0700.HK");
    EXPECT_EQ(split.first, "0700");
    EXPECT_EQ(split.second, ZN_EXCH_HKEX);
    EXPECT_EQ(m_pTable->GetSymbolAndExchID(".TW").first, "");

    // Changing the default turns both results round: 0700.HK now loses its suffix and 2330.TW
    // keeps it. An unknown exchange name is refused.
    ASSERT_TRUE(m_lists.UpdateDefaultExch("HKEX"));
    EXPECT_EQ(m_pTable->HandleDefaultExchangeSymbol("0700.HK"), "0700");
    EXPECT_EQ(m_pTable->HandleDefaultExchangeSymbol("2330.TW"), "2330.TW");
    EXPECT_FALSE(m_lists.UpdateDefaultExch("NOWHERE"));

    EXPECT_TRUE(m_pTable->IsAuthorizedExch("HKEX"));
    // The new ids replace the old entitlements. HKEX is 7, as the mapping above shows, so it is no
    // longer in the set.
    m_pTable->SetAuthorizedExchIDs("1,2");
    EXPECT_TRUE(m_pTable->IsAuthorizedExch("TWSE"));
    EXPECT_FALSE(m_pTable->IsAuthorizedExch("HKEX"));
    EXPECT_FALSE(m_pTable->IsAuthorizedExch(""));

    CString id;
    EXPECT_TRUE(m_pTable->LookUpNameGetSymbolID("台積電", id));
    EXPECT_EQ(id, "2330.TW");
}

TEST_F(SymbolTableMgrTest, RemovedSymbolsAreGoneUntilRebuilt)
{
    int before = m_pTable->GetCount();
    // The last argument is the number of codes in the list.
    EXPECT_TRUE(m_pTable->RemoveSymbols(ZN_EXCH_TWSE, "2330.TW,2317.TW", 2));
    EXPECT_EQ(m_pTable->GetCount(), before - 2);
    CString text;
    EXPECT_FALSE(m_pTable->LookUpSymbolGetString(MU_LOOKUP_NAME, "2330.TW", "", text));
    EXPECT_TRUE(m_pTable->LookUpSymbolGetString(MU_LOOKUP_NAME, "2454.TW", "", text));
    // Adding by code brings the name back as well, without a rebuild.
    EXPECT_TRUE(m_pTable->AddSymbols(ZN_EXCH_TWSE, "2330.TW", 1));
    EXPECT_TRUE(m_pTable->LookUpSymbolGetString(MU_LOOKUP_NAME, "2330.TW", "", text));
    // 2317.TW is still gone at this point; the rebuild brings it back, so the count is the first
    // one again.
    EXPECT_TRUE(m_pTable->RebuildSymbolTable("", -1));
    EXPECT_EQ(m_pTable->GetCount(), before);
}

TEST_F(SymbolTableMgrTest, NamesOfManySymbolsComeInOrderEmptyWhereUnknown)
{
    // Makes 2317.TW unknown, so that a gap falls in the middle of the results.
    EXPECT_TRUE(m_pTable->RemoveSymbols(ZN_EXCH_TWSE, "2317.TW", 1));
    CStringArray symbols;
    for (LPCSTR symbol : {"0700.HK", "2317.TW", "2330", "2330.TW"})
        symbols.Add(symbol);
    std::vector<CString> names;
    m_pTable->LookUpNames(symbols, names);
    ASSERT_EQ(names.size(), 4u);
    // The expected name comes from the single look-up, so the two ways must agree.
    CString expected;
    ASSERT_TRUE(m_pTable->LookUpSymbolGetString(MU_LOOKUP_NAME, "0700.HK", "", expected));
    EXPECT_EQ(names[0], expected);
    EXPECT_EQ(names[1], "");
    // Many names are looked up by full id only: the bare "2330" stays empty here, though the
    // single look-up completes it.
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[3], "台積電");
}

TEST_F(SymbolTableMgrTest, AWorkerLooksUpWhileTheTableIsRebuilt)
{
    std::atomic<bool> stop {false};
    std::atomic<int> missed {0};
    std::atomic<int> done {0};
    std::thread worker([&] {
        while (!stop) {
            CString id, name;
            // Both symbols must be found at every moment, also in the middle of a rebuild.
            if (!m_pTable->LookUpSymbolGetString(MU_LOOKUP_SYMBOLID, "2330", "TWSE", id)
                || !m_pTable->LookUpSymbolGetString(MU_LOOKUP_NAME, "0050.TW", "", name) || id != "2330.TW")
                ++missed;
            ++done;
        }
    });
    for (int i = 0; i < 20; ++i) {
        // Even rounds rebuild with -1, odd ones for TWSE alone. The check must not be a fatal one:
        // returning with the worker still joinable would end the program.
        EXPECT_TRUE(m_pTable->RebuildSymbolTable("", i % 2 == 0 ? -1 : ZN_EXCH_TWSE));
        // Waits until the worker has done 5 look-up rounds for each rebuild so far, 5 after the
        // first and 100 after the last. Otherwise the rebuilds could all be over before the worker
        // had started.
        while (done < (i + 1) * 5)
            std::this_thread::yield();
    }
    // Must come before join, since the worker loops until it sees the flag.
    stop = true;
    worker.join();
    EXPECT_EQ(missed, 0);
    EXPECT_GT(m_pTable->GetCount(), 0);
}
