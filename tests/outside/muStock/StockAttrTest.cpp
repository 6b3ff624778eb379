#include "outside/muStock/StockAttr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

CStockAttr Attr(int nType, int nDecimals)
{
    BaseAttr attr;
    memset(&attr, 0, sizeof(attr));
    strcpy(attr.m_info.m_szCode, "ZZZZ.TW");
    attr.m_nSymbolType = nType;
    attr.m_nDecimals = nDecimals;
    CStockAttr stock;
    stock.SetAttr(attr);
    return stock;
}

// What "%.*f" of the price over its scale gives.
CString Printed(const CStockAttr& attr, int nPrice)
{
    char text[64];
    snprintf(text, sizeof(text), "%.*f", attr.GetDecimals(), static_cast<double>(nPrice) / attr.GetScale());
    return text;
}

struct CTexts : CStockAttr {
    using CStockAttr::FixedPointText;
};

} // namespace

// Prices are written from their digits where the scale allows; every form must
// read as the formatter writes it, signs, zeros and the widest values included,
// and an index (ten-thousandths shown to two decimals) still rounds.
TEST(StockAttr, PriceTextsReadAsTheFormatterWritesThem)
{
    const int prices[] = {0, 1, 5, 9, 10, 99, 100, 101, 61200, 123456, -1, -5, -50, -61200, 999999999, 2147483647,
        -2147483647, 12345675, 12345685};
    const CStockAttr attrs[] = {Attr(MU_TYPE_STOCK, 0), Attr(MU_TYPE_STOCK, 1), Attr(MU_TYPE_STOCK, 2),
        Attr(MU_TYPE_STOCK, 4), Attr(MU_TYPE_STOCK, 9), Attr(MU_TYPE_INDEX, 2), Attr(MU_TYPE_INDEX, 0)};
    for (const CStockAttr& attr : attrs) {
        for (int nPrice : prices) {
            EXPECT_STREQ(attr.FormatPrice(nPrice), Printed(attr, nPrice))
                << nPrice << " at " << attr.GetDecimals() << " of " << attr.GetDecimalPt();
        }
    }
    EXPECT_STREQ(Attr(MU_TYPE_STOCK, 2).FormatPrice(MU_NOVALUE), "--");
}

// Whole values and hundredths (a change ratio) as "%d" and "%.2f" of the value
// over 100 write them.
TEST(StockAttr, WholeValuesAndHundredthsReadAsTheFormatterWritesThem)
{
    const int values[] = {0, 7, -7, 10, 99, 100, -100, 123456, -123456, 2147483647, -2147483647 - 1};
    for (int nValue : values) {
        char text[64];
        snprintf(text, sizeof(text), "%d", nValue);
        EXPECT_STREQ(CTexts::FixedPointText(nValue, 0, 0), text);
        snprintf(text, sizeof(text), "%.2f", nValue / 100.0);
        EXPECT_STREQ(CTexts::FixedPointText(nValue, 2, 2), text) << nValue;
    }
}

// The currency and the trade unit come from the attributes; a symbol is named
// by its code with or without the suffix, never by a part of it.
TEST(StockAttr, CurrencyTradeUnitAndOwnIDs)
{
    BaseAttr base;
    memset(&base, 0, sizeof(base));
    strcpy(base.m_info.m_szCode, "2330.TW");
    strcpy(base.m_szCurrency, "TWD");
    base.m_nLotSize = 1000;
    CStockAttr attr;
    attr.SetAttr(base);
    CString strText;
    EXPECT_EQ(attr.GetCurrency(strText), 3);
    EXPECT_STREQ(strText, "TWD");
    ASSERT_TRUE(attr.GetStockInfoString(186, strText));
    EXPECT_STREQ(strText, "1000");
    EXPECT_FALSE(attr.GetStockInfoString(176, strText));
    EXPECT_STREQ(strText, "");
    const struct {
        const char* pszText;
        BOOL bMine;
    } cases[] = {{"2330.TW", TRUE}, {"2330.tw", TRUE}, {"2330", TRUE}, {"233", FALSE}, {"2330.TWO", FALSE},
        {"12330.TW", FALSE}, {"", FALSE}, {nullptr, FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(attr.IsMyID(c.pszText), c.bMine) << (c.pszText != nullptr ? c.pszText : "NULL");
    CStockAttr bare;
    EXPECT_EQ(bare.GetCurrency(strText), 0);
    EXPECT_FALSE(bare.GetStockInfoString(186, strText));
    EXPECT_FALSE(bare.IsMyID("2330.TW"));
}
