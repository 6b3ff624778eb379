/*
 * Checks the hub's read-only look-ups over the simulated market: the catalogue of symbols in
 * information list 17, the symbols the quote server relates to a code, and the trade names from
 * the login data. Each test puts in or fetches its source data itself, calls the hub, and compares
 * the filled string arrays or pairs with it.
 */
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "tests/quotedata/InfoListRows.h"
#include "tests/quotedata/StockMgrOverMarket.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

class StockMgrLookUpsTest : public CStockMgrOverMarketTest {};

// Copies the array into standard strings, so that whole results can be compared at once and
// printed when they differ.
std::vector<std::string> Texts(const CStringArray& ar)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        texts.emplace_back(ar.GetAt(i).GetString());
    return texts;
}

} // namespace

// Only rows of five or more columns count: the first row of a key, each
// kind once with its name, the sub-kinds of a kind once each, the items of a
// kind and sub-kind in table order.
TEST_F(StockMgrLookUpsTest, InformationTableLookUpsReadOnlyFullRows)
{
    // After the market's own rows.
    CInfoListRows rows;
    // The columns are the key, the kind, the sub-kind, the item and its code. These look-ups use
    // the kind's name from the second column, not its key.
    rows.Add(17, {"K1", "電子", "半導體", "台積電", "2330.TW"});
    rows.Add(17, {"K1", "電子", "半導體", "聯發科", "2454.TW"});
    rows.Add(17, {"K1", "電子", "組裝", "鴻海", "2317.TW"});
    // 2330.TW comes a second time here, in a row of six columns. The look-up by code must still
    // give the K1 row, which stands earlier.
    rows.Add(17, {"K2", "金融", "銀行", "台積電", "2330.TW", "extra"});
    rows.Add(17, {"K3", "短", "列", "2881.TW"});

    CStringArray row;
    ASSERT_TRUE(m_pStockMgr->FindCatalogueRow("2330.TW", &row));
    EXPECT_EQ(Texts(row), (std::vector<std::string> {"K1", "電子", "半導體", "台積電", "2330.TW"}));
    CStringArray missing;
    EXPECT_FALSE(m_pStockMgr->FindCatalogueRow("2881.TW", &missing)) << "a short row is not read";
    EXPECT_EQ(missing.GetSize(), 0);

    CStringArray kinds;
    CStringArray names;
    EXPECT_TRUE(m_pStockMgr->GetCatalogueGroups(&kinds, &names));
    const std::vector<std::string> kindTexts = Texts(kinds);
    const std::vector<std::string> nameTexts = Texts(names);
    ASSERT_EQ(kindTexts.size(), nameTexts.size());
    // The market's own rows are in the result too, so just the pairs whose key begins with K are
    // compared, in their order.
    std::vector<std::pair<std::string, std::string>> ours;
    for (size_t i = 0; i < kindTexts.size(); ++i) {
        if (kindTexts[i].rfind("K", 0) == 0)
            ours.emplace_back(kindTexts[i], nameTexts[i]);
    }
    const std::vector<std::pair<std::string, std::string>> expected {{"K1", "電子"}, {"K2", "金融"}};
    EXPECT_EQ(ours, expected) << "each kind once, the short row's not at all";

    CStringArray subs;
    EXPECT_TRUE(m_pStockMgr->GetCatalogueSubgroups("電子", &subs));
    // 半導體 stands in two rows and comes out once, at the place where it was first seen.
    EXPECT_EQ(Texts(subs), (std::vector<std::string> {"半導體", "組裝"}));

    CStringArray items;
    CStringArray keys;
    EXPECT_TRUE(m_pStockMgr->GetCatalogueItems("電子", "半導體", &items, &keys));
    EXPECT_EQ(Texts(items), (std::vector<std::string> {"台積電", "聯發科"}));
    EXPECT_EQ(Texts(keys), (std::vector<std::string> {"2330.TW", "2454.TW"}));
}

// The related IDs are the quote server's related symbols, trimmed; a kind
// outside 1 to 7 or an empty code asks nothing.
TEST_F(StockMgrLookUpsTest, RelatedSymbolIDsAreTheServersRelatedSymbols)
{
    CStringArray ids;
    // The old entry shows that a refused request empties the caller's array instead of leaving
    // earlier IDs in it.
    ids.Add("stale");
    // 0 and 8 lie just outside the two ends of the accepted range.
    for (int nRelation : {0, 8})
        EXPECT_FALSE(m_pStockMgr->GetRelatedSymbolIDs("2330.TW", nRelation, &ids)) << nRelation;
    EXPECT_FALSE(m_pStockMgr->GetRelatedSymbolIDs("", 3, &ids));
    EXPECT_EQ(ids.GetSize(), 0);

    ASSERT_TRUE(m_pStockMgr->GetRelatedSymbolIDs("2330.TW", 3, &ids));
    std::vector<std::string> expected;
    const ZNHANDLE hSymbol = ZNGetSymbol("2330.TW");
    char* pRecords = NULL;
    int nCount = 0;
    // The expected list is asked of the server directly, so the test follows whatever relations
    // the market holds; the check that it is not empty keeps two empty lists from passing as
    // equal.
    ASSERT_TRUE(ZNGetSymbolRelation(hSymbol, 3, &pRecords, &nCount));
    for (int i = 0; i < nCount; ++i) {
        const ZNSymbolInfo& info = reinterpret_cast<const ZNSymbolInfo*>(pRecords)[i];
        // strnlen stops at the size of the field, so a code that fills it without a terminator is
        // still read within its bounds.
        expected.emplace_back(info.m_szCode, strnlen(info.m_szCode, sizeof info.m_szCode));
    }
    // The codes are copied into strings by now. The record buffer and the symbol handle are given
    // back separately.
    ZNFreeBuffer(pRecords);
    ZNReleaseSymbol(hSymbol);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(Texts(ids), expected);
}

// The login's trade names are copied per market; another market gives
// nothing.
TEST_F(StockMgrLookUpsTest, TradeNamesAreCopiedPerMarket)
{
    // The second stock entry has no TradeName, and 9A02 is absent from the pairs expected below.
    ASSERT_TRUE(MUSSetUserInfo(24,
        "<Source><Stock><T TradeID=\"9A01\" TradeName=\"證一\"/><T TradeID=\"9A02\"/></Stock>"
        "<Future><T TradeID=\"F01\" TradeName=\"期一\"/></Future></Source>",
        NULL));
    ASSERT_TRUE(m_pStockMgr->LoadTradeNames());
    std::vector<std::pair<CString, CString>> pairs;
    EXPECT_FALSE(m_pStockMgr->CopyTradeNames(2, &pairs));
    EXPECT_TRUE(pairs.empty());
    ASSERT_TRUE(m_pStockMgr->CopyTradeNames(0, &pairs));
    // Market 0 reads the Stock part and market 1 the Future part. The second copy adds to the
    // pairs already there, so the vector ends with one pair from each.
    ASSERT_TRUE(m_pStockMgr->CopyTradeNames(1, &pairs));
    const std::vector<std::pair<CString, CString>> expected {{"9A01", "證一"}, {"F01", "期一"}};
    EXPECT_EQ(pairs, expected);
}
