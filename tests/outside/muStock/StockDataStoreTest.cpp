// Two terminals of one user keep their symbols' data in one folder: each
// save keeps what the other saved of other values.
#include "outside/muStock/StockDataStore.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

CStockDataStore* NewStore()
{
    return new CStockDataStore("StockData.xml", "StockData", "Symbol");
}

int ColorOf(CStockDataStore& store, const CString& strKey)
{
    int nColor = -1;
    return store.GetInt(strKey, "Color", nColor) ? nColor : -1;
}

CString Symbol(int n)
{
    CString strSymbol;
    strSymbol.Format("%04d.TW", 1000 + n);
    return strSymbol;
}

const int kSymbols = 100;

} // namespace

TEST(StockDataStore, EachTerminalsSaveKeepsTheValuesTheOtherSaved)
{
    zultest::CTempFolder folder;
    CStockDataStore::SetFolder(folder.Path().c_str());
    std::unique_ptr<CStockDataStore> first(NewStore());
    ASSERT_TRUE(first->SetInt("1101.TW", "Color", 7));
    ASSERT_TRUE(first->SetInt("2330.TW", "Color", 1));
    ASSERT_TRUE(first->Save());

    std::unique_ptr<CStockDataStore> second(NewStore());
    ASSERT_EQ(ColorOf(*second, "1101.TW"), 7);
    ASSERT_TRUE(first->SetInt("2330.TW", "Color", 3));
    ASSERT_TRUE(first->AddString("2330.TW", "Note", "first"));
    ASSERT_TRUE(second->AddString("2317.TW", "Note", "second"));
    ASSERT_TRUE(second->RemoveInt("1101.TW", "Color"));
    ASSERT_TRUE(second->SetInt("2454.TW", "Color", 4));
    ASSERT_TRUE(first->SetInt("2454.TW", "Color", 5));
    ASSERT_TRUE(first->Save());
    ASSERT_TRUE(second->Save());

    std::unique_ptr<CStockDataStore> reader(NewStore());
    CString strNote;
    EXPECT_EQ(ColorOf(*reader, "1101.TW"), -1);
    EXPECT_EQ(ColorOf(*reader, "2330.TW"), 3);
    EXPECT_TRUE(reader->GetString("2330.TW", "Note", 0, strNote) && strNote == "first");
    EXPECT_TRUE(reader->GetString("2317.TW", "Note", 0, strNote) && strNote == "second");
    // The same value set in both: the later save's stands.
    EXPECT_EQ(ColorOf(*reader, "2454.TW"), 4);
    // A save takes in what the other terminal saved.
    EXPECT_EQ(ColorOf(*second, "2330.TW"), 3);
    CStockDataStore::SetFolder(nullptr);
}

// Sets, saving after each, the colour of the symbols whose number has the
// parity it is given.
ZUL_TEST_CHILD(SetSymbolColors)
{
    CStockDataStore::SetFolder(args.at(0).c_str());
    std::unique_ptr<CStockDataStore> store(NewStore());
    int nFailed = 0;
    for (int n = std::stoi(args.at(1)); n < kSymbols; n += 2)
        nFailed += !store->SetInt(Symbol(n), "Color", n) || !store->Save();
    return nFailed;
}

TEST(StockDataStore, TwoTerminalsSavingAtOnceLoseNoValue)
{
    zultest::CTempFolder folder;
    const pid_t even = zultest::SpawnChild("SetSymbolColors", {folder.Path(), "0"});
    const pid_t odd = zultest::SpawnChild("SetSymbolColors", {folder.Path(), "1"});
    EXPECT_EQ(zultest::WaitChild(even), 0);
    EXPECT_EQ(zultest::WaitChild(odd), 0);
    CStockDataStore::SetFolder(folder.Path().c_str());
    std::unique_ptr<CStockDataStore> reader(NewStore());
    int nLost = 0;
    for (int n = 0; n < kSymbols; ++n)
        nLost += ColorOf(*reader, Symbol(n)) != n;
    EXPECT_EQ(nLost, 0);
    CStockDataStore::SetFolder(nullptr);
}
