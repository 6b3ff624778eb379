#include "base/SymbolHistory.h"
#include "base/SymbolInput.h"

#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The simulated universe behind the quote server and the symbol table.
class SymbolInputTest : public CStockMgrOverMarketTest {};

}

TEST_F(SymbolInputTest, TypedTextResolvesCodesAndNames)
{
    struct {
        const char* input;
        const char* symbol;
    } cases[] = {
        {"2330.TW", "2330.TW"},
        {"  2330.TW 台積電 ", "2330.TW"},
        {"2330", "2330.TW"},
        {"2330 台積電", "2330.TW"},
        {"鴻海", "2317.TW"},
        {"聯電", "2303.TW"},
        {"0700.HK", "0700.HK"},
    };
    for (const auto& c : cases) {
        CString strSymbol = "untouched";
        EXPECT_TRUE(LookupSymbolInput(NULL, c.input, strSymbol)) << c.input;
        EXPECT_EQ(strSymbol, c.symbol) << c.input;
    }
    for (const char* input : {"NOSUCH", ".TW", "2330.HK", ""}) {
        CString strSymbol = "untouched";
        EXPECT_FALSE(LookupSymbolInput(NULL, input, strSymbol)) << input;
        EXPECT_EQ(strSymbol, "untouched") << input;
    }

    g_pStockMgr = NULL;
    CString strSymbol;
    EXPECT_FALSE(LookupSymbolInput(NULL, "2330.TW", strSymbol));
    EXPECT_FALSE(IsKnownSymbol(NULL, "2330.TW"));
}

TEST_F(SymbolInputTest, TitlesAndDisplayNames)
{
    CString strSymbol, strTitle;
    ASSERT_TRUE(LookupSymbolAndTitle(NULL, "2330", strSymbol, strTitle));
    EXPECT_EQ(strSymbol, "2330.TW");
    EXPECT_EQ(strTitle, "2330 台積電");
    ASSERT_TRUE(GetSymbolTitle("0700.HK", strTitle));
    EXPECT_TRUE(strTitle.Find("0700.HK ") == 0) << strTitle.GetString();
    EXPECT_FALSE(GetSymbolTitle("NOSUCH.TW", strTitle));

    EXPECT_TRUE(IsKnownSymbol(m_pStockMgr.get(), "2330.TW"));
    EXPECT_FALSE(IsKnownSymbol(m_pStockMgr.get(), ""));
    EXPECT_EQ(GetSymbolDisplayNameEx("2330.TW", "", FALSE, FALSE), "2330.TW");
    EXPECT_EQ(GetSymbolDisplayNameEx("2330.TW", "", FALSE, TRUE), "台積電");
    EXPECT_EQ(GetSymbolDisplayNameEx("2330.TW", "", TRUE, TRUE), "台積電(2330)");
    EXPECT_EQ(GetSymbolDisplayNameEx("NOSUCH.TW", "", TRUE, TRUE), "NOSUCH.TW");
}

TEST_F(SymbolInputTest, HistorySurvivesARestart)
{
    CWinApp app("ZulSymbolHistoryApp");
    app.SetRegistryKey("ZulTest");
    {
        CSymbolHistory history;
        EXPECT_FALSE(history.Add(""));
        EXPECT_TRUE(history.Add("2330.TW"));
        EXPECT_TRUE(history.Add("2317.TW"));
        EXPECT_TRUE(history.Add("NOSUCH.TW"));
        EXPECT_TRUE(history.Add("TSMC"));
        EXPECT_TRUE(history.Add("2330.TW"));
        // The same symbol in another case moves to the front.
        EXPECT_TRUE(history.Add("tsmc"));
        EXPECT_EQ(history.GetCount(), 4);
        EXPECT_EQ(history.GetAt(0), "tsmc");
        EXPECT_EQ(history.GetAt(1), "2330.TW");
    }
    CSymbolHistory restarted;
    restarted.Load();
    // Codes with an exchange come back only while the table knows them.
    ASSERT_EQ(restarted.GetCount(), 3);
    EXPECT_EQ(restarted.GetAt(0), "tsmc");
    EXPECT_EQ(restarted.GetAt(1), "2330.TW");
    EXPECT_EQ(restarted.GetAt(2), "2317.TW");
    restarted.Clear();
    EXPECT_EQ(restarted.GetCount(), 0);

    EXPECT_EQ(CSymbolHistory::GetSymbolWindowHeight(), -1);
    CSymbolHistory::SaveSymbolWindowHeight(240);
    EXPECT_EQ(CSymbolHistory::GetSymbolWindowHeight(), 240);
}

// A start reads the history before anything is typed: with none stored it
// leaves the settings store as it was.
TEST_F(SymbolInputTest, ReadingNoHistoryWritesNothing)
{
    CWinApp app("ZulSymbolNoHistoryApp");
    app.SetRegistryKey("ZulTest");
    CSymbolHistory history;
    history.Load();
    EXPECT_EQ(history.GetCount(), 0);
    HKEY hSection = NULL;
    EXPECT_EQ(::RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\ZulTest\\ZulSymbolNoHistoryApp\\ZulSymbolEntry", 0,
                  KEY_READ, &hSection),
        ERROR_FILE_NOT_FOUND);
    if (hSection != NULL)
        ::RegCloseKey(hSection);
}
