/*
 * Checks that a key set up for a fixed text page describes that page and reads spans of it, while
 * refusing codes that are not such pages.
 */
#include "outside/muStock/StockKey.h"

#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"

#include <gtest/gtest.h>

#include <string>

TEST(StockKeyFixPage, APageKeyDescribesAndReadsItsOwnPageOnly)
{
    CStockKey key;
    FixPageAttr attr;
    EXPECT_FALSE(key.GetFixPageAttr(attr));
    EXPECT_FALSE(key.SetupFixPage("0113.HK", "ZUL"));
    EXPECT_FALSE(key.SetupFixPage("2330.TW", "ZUL"));
    ASSERT_TRUE(key.SetupFixPage("0105.HK", "ZUL"));
    ASSERT_TRUE(key.GetFixPageAttr(attr));
    EXPECT_EQ(attr.m_bText, 1);
    EXPECT_EQ(attr.m_nPageID, 105);
    EXPECT_EQ(attr.m_nColumns, 80);
    EXPECT_EQ(attr.m_nRows, 23);
    EXPECT_EQ(attr.m_nLength, 80 * 23);

    const char* pData = nullptr;
    ASSERT_EQ(key.ReadFixPageField(105, 0, attr.m_nLength, &pData), attr.m_nLength);
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(std::string(pData, 7), "0105.HK");
    // The second argument is an offset: skipping 2 characters of "0105.HK" leaves "05.HK". The
    // result is a pointer and a length, so the text is built from both, and a refused read sets
    // the pointer to null.
    EXPECT_EQ(key.ReadFixPageField(105, 2, 5, &pData), 5);
    EXPECT_EQ(std::string(pData, 5), "05.HK");
    EXPECT_EQ(key.ReadFixPageField(104, 0, 5, &pData), 0);
    EXPECT_EQ(pData, nullptr);
    EXPECT_EQ(key.ReadFixPageField(105, 0, 0, &pData), 0);
    EXPECT_EQ(key.ReadFixPageField(105, 0, 5, nullptr), 0);
    ZNFini();
}
