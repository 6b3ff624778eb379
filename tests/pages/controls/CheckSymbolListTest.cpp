/*
 * Tests the lists of symbols to compare with, each entry carrying a check mark: storing them in a
 * stock key and reading them back, carrying marks from one list to another, and filling them from
 * the hub. The kind given to a list's constructor decides which stored entries and which hub data
 * it uses. The fixture starts the simulated market, then a hub window over it, and publishes the
 * hub in g_pStockMgr for the time of the test.
 */
#include "pages/controls/CheckSymbolList.h"

#include "outside/muStock/StockKey.h"
#include "platform/test/TempFolder.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The hub over the simulated market and a data folder of the test's own.
class CheckSymbolListTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // Keeps what the keys store inside the test's temporary folder, so that nothing from an
        // earlier run is read.
        CStockKey::SetDataFolder((m_folder.Path() + "/Data").c_str());
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        // The hub is created as a child window and needs a parent; this popup is never shown.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_parent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        // Published only after Init has succeeded, so code that goes through the global finds a
        // working hub.
        g_pStockMgr = &m_hub;
    }
    void TearDown() override
    {
        // Cleared first, so nothing can reach the hub through the global while it is being ended.
        g_pStockMgr = NULL;
        m_hub.Term();
        m_parent.DestroyWindow();
        ZNFini();
        CStockKey::SetDataFolder(NULL);
        CLanguagePackDesktop::TearDown();
    }
    // A failed Setup is recorded as a test failure, but the key is still returned, so callers
    // never get null.
    std::unique_ptr<CStockKey> Key(const char* pszCode)
    {
        auto pKey = std::make_unique<CStockKey>();
        EXPECT_TRUE(pKey->Setup(pszCode, 0, nullptr, "ZUL", 1, FALSE)) << pszCode;
        return pKey;
    }
    // Turns the items into standard types, so one comparison covers symbols, order and marks, and
    // a failure prints readably.
    static std::vector<std::pair<std::string, int>> Entries(const CCheckSymbolList& list)
    {
        std::vector<std::pair<std::string, int>> entries;
        for (const CCheckSymbolList::Item& item : list.GetItems())
            entries.emplace_back(item.first.GetString(), item.second);
        return entries;
    }

    zultest::CTempFolder m_folder;
    CWnd m_parent;
    CStockMgr m_hub;
};

} // namespace

TEST_F(CheckSymbolListTest, ASavedListLoadsBackWithItsKindOrderAndMarks)
{
    CCheckSymbolList related(CHECKSYMBOLLIST_RELATED);
    related.Add("2454.TW", TRUE);
    related.Add("2317.TW", FALSE);
    related.Add("0050.TW", TRUE);
    CCheckSymbolList benchmarks(CHECKSYMBOLLIST_BENCHMARK);
    benchmarks.Add("TSE.TW", FALSE);
    std::unique_ptr<CStockKey> pKey = Key("2330.TW");
    related.SaveToStockKey(pKey.get());
    benchmarks.SaveToStockKey(pKey.get());
    // Saving again replaces what was stored.
    related.SaveToStockKey(pKey.get());

    // What the next start reads: the file alone.
    CStockKey::SetDataFolder((m_folder.Path() + "/Data").c_str());
    // A second key object for the same code, so the entries cannot come from the first object,
    // which is still alive.
    std::unique_ptr<CStockKey> pSame = Key("2330.TW");
    CCheckSymbolList loaded(CHECKSYMBOLLIST_RELATED);
    loaded.LoadFromStockKey(pSame.get());
    EXPECT_EQ(loaded.GetKind(), CHECKSYMBOLLIST_RELATED);
    EXPECT_EQ(Entries(loaded), Entries(related));
    // 2454.TW and 0050.TW are marked, 2317.TW is not.
    EXPECT_EQ(loaded.GetCheckedCount(), 2);
    CCheckSymbolList other(CHECKSYMBOLLIST_BENCHMARK);
    other.LoadFromStockKey(pSame.get());
    // Both kinds were saved to the same key, and each loads back without the other's entries.
    EXPECT_EQ(Entries(other), Entries(benchmarks));

    // A key whose store holds nothing under the name gives an empty list.
    std::unique_ptr<CStockKey> pBare = Key("2317.TW");
    // The list still holds three entries from the load above, so a count of 0 shows that loading
    // replaces them.
    loaded.LoadFromStockKey(pBare.get());
    EXPECT_EQ(loaded.GetCount(), 0);
    // Nothing is checked after these two calls: they show only that a null key can be passed.
    loaded.LoadFromStockKey(nullptr);
    related.SaveToStockKey(nullptr);
}

TEST_F(CheckSymbolListTest, MarksCarryOverToTheSameSymbolsOfAListOfTheSameKind)
{
    CCheckSymbolList shown(CHECKSYMBOLLIST_BENCHMARK);
    shown.Add("TSE.TW", FALSE);
    shown.Add("OTC.TW", TRUE);
    CCheckSymbolList fresh(CHECKSYMBOLLIST_BENCHMARK);
    // The same symbols in the opposite order and with opposite marks, so copying by position would
    // leave the marks wrong.
    fresh.Add("OTC.TW", FALSE);
    fresh.Add("TSE.TW", TRUE);
    fresh.Add("tse.TW", TRUE);
    EXPECT_TRUE(shown.CopyChecksTo(&fresh));
    // OTC.TW goes from 0 to 1 and TSE.TW from 1 to 0. "tse.TW" has no counterpart, because case
    // counts, and keeps its own mark. The order of the receiving list does not change.
    EXPECT_EQ(Entries(fresh), (std::vector<std::pair<std::string, int>>{{"OTC.TW", 1}, {"TSE.TW", 0}, {"tse.TW", 1}}));
    CCheckSymbolList related(CHECKSYMBOLLIST_RELATED);
    related.Add("OTC.TW", FALSE);
    // The kinds differ, so the call returns FALSE and the mark of OTC.TW stays off although both
    // lists hold that symbol.
    EXPECT_FALSE(shown.CopyChecksTo(&related));
    EXPECT_FALSE(related.IsChecked(0));
    EXPECT_FALSE(shown.CopyChecksTo(nullptr));
}

TEST_F(CheckSymbolListTest, TheBenchmarkListComesFromTheHubMarkedAsTheServerFlagsIt)
{
    std::unique_ptr<CStockKey> pKey = Key("2330.TW");
    CString strBench;
    ASSERT_TRUE(m_hub.GetBenchmarkSymbol("2330.TW", strBench));
    CCheckSymbolList list(CHECKSYMBOLLIST_BENCHMARK);
    // Must be gone afterwards: a build that finds symbols replaces the list and does not add to
    // it.
    list.Add("stale", FALSE);
    list.BuildFromStockMgr(pKey.get());
    EXPECT_EQ(Entries(list), (std::vector<std::pair<std::string, int>>{{strBench.GetString(), 1}}));
    // No related symbols are known: the list stays as it was.
    CCheckSymbolList related(CHECKSYMBOLLIST_RELATED);
    related.Add("kept", FALSE);
    related.BuildFromStockMgr(pKey.get());
    EXPECT_EQ(related.GetCount(), 1);
    // Once the hub knows related symbols, the same call replaces "kept" with them, in the order
    // given here and marked.
    m_hub.SetRelatedSymbols("2330.TW", 7, {"2317.TW", "2454.TW"});
    related.BuildFromStockMgr(pKey.get());
    EXPECT_EQ(Entries(related), (std::vector<std::pair<std::string, int>>{{"2317.TW", 1}, {"2454.TW", 1}}));
    // Another kind does nothing at all.
    CCheckSymbolList other(5);
    other.BuildFromStockMgr(pKey.get());
    other.SaveToStockKey(pKey.get());
    EXPECT_EQ(other.GetCount(), 0);
}
