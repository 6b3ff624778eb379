#include "panes/tick/TickQuoteTexts.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

const int kNone = MU_NOVALUE;

// A key of a shipped symbol, given another symbol type where a case needs
// one, with a quote the case sets.
class TickQuoteTextsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ZNSimConfigure(7, SimUtcMillis(20240617, 10 * 3600000LL), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    }
    void TearDown() override
    {
        m_keys.clear();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }

    CStockKey* Key(const char* pszCode, int nType = 0, int nSubType = 0)
    {
        CStockKey probe;
        EXPECT_TRUE(probe.Setup(pszCode, 0, nullptr, "ZUL", 1, FALSE));
        BaseAttr attr = probe.GetBaseAttr();
        if (nType != 0) {
            attr.m_nSymbolType = nType;
            attr.m_nSubType = nSubType;
        }
        m_keys.push_back(std::make_unique<CStockKey>());
        EXPECT_TRUE(m_keys.back()->Setup(pszCode, 0, &attr, "ZUL", 1, FALSE));
        return m_keys.back().get();
    }
    // Prices in raw units; every other value absent.
    static void SetQuote(CStockKey* pKey, int nRef, int nLast, int nBid1, int nTotal)
    {
        int values[ZNF_COUNT];
        for (int& value : values)
            value = ZN_NOVALUE;
        values[ZNF_REF] = nRef;
        values[ZNF_PRICE] = nLast;
        values[ZNF_BID1] = nBid1;
        values[ZNF_TOTALVOLUME] = nTotal;
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        memcpy(pData, values, sizeof(values));
        ASSERT_TRUE(pKey->SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    }
    static CString Text(CStockKey* pKey, int nField, int nMode = 1, int* pValue = nullptr)
    {
        CString strText;
        const int nValue = FormatQuoteBoardValue(pKey, nMode, nField, strText);
        if (pValue != nullptr)
            *pValue = nValue;
        return strText;
    }
    static CString String(UINT nID)
    {
        CString str;
        str.LoadString(nID);
        return str;
    }

    std::vector<std::unique_ptr<CStockKey>> m_keys;
};

TEST(TickQuoteTexts, TenThousandthsTakeTheirDecimalsByMagnitude)
{
    const struct {
        int nValue;
        const char* pszText;
    } cases[] = {{99999, "10.00"}, {100000, "10"}, {999, "0.0999"}, {-5000, "-0.50"}, {-999, "-0.0999"}, {-150000, "-15"}, {1000, "0.10"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatTenThousandths(c.nValue), c.pszText) << c.nValue;
}

TEST_F(TickQuoteTextsTest, ValueTexts)
{
    CStockKey* pStock = Key("2330.TW");
    SetQuote(pStock, 68600, 0, 999999999, 7170);
    CStockKey* pBidAsLast = Key("2330.TW", 17);
    SetQuote(pBidAsLast, 68600, 68300, 68200, 10);
    CStockKey* pIndex = Key("TSE.TW");
    SetQuote(pIndex, 1902303, 1903052, kNone, 302361);

    const struct {
        CStockKey* pKey;
        int nMode;
        int nField;
        const char* pszText;
        int nValue;
    } cases[] = {
        {pStock, 1, 48, "--", 0},                 // no last price yet
        {pStock, 1, 106, "0", kNone},             // a missing total shows 0
        {pStock, 1, 6, "686.00", 68600},
        {pStock, 1, 17, "9999999.99", 999999999}, // the marker is formatted like any price
        {pStock, 1, 52, "7170", 7170},
        {pStock, 1, 22, "--", kNone},
        {pStock, 1, 47, "--", kNone},             // no trades yet
        {pStock, 1, 300, "", kNone},              // a field in no rule
        {pStock, 1, 99, "--", kNone},
        {pBidAsLast, 1, 48, "682.00", 68200},     // type 17 shows the best bid
        {pIndex, 1, 48, "19030.52", 190305200},
        {pIndex, 2, 37, "--", kNone},             // market mode 2 has no such figure
        {pIndex, 2, 14, "--", kNone},             // nor series to read it from
        {pIndex, 1, 56, "--", kNone},
    };
    for (const auto& c : cases) {
        int nValue = 0;
        EXPECT_EQ(Text(c.pKey, c.nField, c.nMode, &nValue), c.pszText) << c.nField << " mode " << c.nMode;
        EXPECT_EQ(nValue, c.nValue) << c.nField << " mode " << c.nMode;
    }
    // An index's amounts are ten-thousandths, none the pack's "no figure".
    EXPECT_EQ(Text(pIndex, 40), String(39128));
    EXPECT_EQ(Text(pIndex, 115, 2), String(39128));

    CString strUntouched = "x";
    EXPECT_EQ(FormatQuoteBoardValue(nullptr, 1, 48, strUntouched), kNone);
    EXPECT_EQ(strUntouched, "x");
}

TEST_F(TickQuoteTextsTest, CaptionsFollowTheSymbolType)
{
    CStockKey* pStock = Key("2330.TW");
    CStockKey* pIndex = Key("TSE.TW");
    EXPECT_EQ(GetQuoteBoardFieldTitle(pStock, 48), String(39001));
    EXPECT_EQ(GetQuoteBoardFieldTitle(pIndex, 48), String(39004));
    EXPECT_EQ(GetQuoteBoardFieldTitle(pIndex, 56), String(40045) + "/" + String(40021));
    EXPECT_EQ(GetQuoteBoardFieldTitle(pStock, 56), String(40017));
    EXPECT_EQ(GetQuoteBoardFieldTitle(pIndex, 1000), String(39011) + "/" + String(39012));
    EXPECT_EQ(GetQuoteBoardFieldTitle(pStock, 1000), "");
    EXPECT_EQ(GetQuoteBoardFieldTitle(pStock, 300), "");
    EXPECT_EQ(GetQuoteBoardFieldTitle(nullptr, 48), "");
    // Every caption of the shipped pack is there.
    for (int nField : {6, 7, 8, 9, 13, 14, 15, 47, 51, 52, 77, 78, 79, 96, 158, 206, 225})
        EXPECT_FALSE(GetQuoteBoardFieldTitle(pStock, nField).IsEmpty()) << nField;
}

TEST_F(TickQuoteTextsTest, TemplateRowsAndMarkers)
{
    EXPECT_EQ(GetTemplateRow(Key("TSE.TW", 15, 1)), 4);
    EXPECT_EQ(GetTemplateRow(Key("TSE.TW", 15, 2)), 4);
    EXPECT_EQ(GetTemplateRow(Key("TSE.TW", 15, 3)), 15);
    EXPECT_EQ(GetTemplateRow(Key("TSE.TW")), 2);
    EXPECT_EQ(GetTemplateRow(nullptr), 0);

    CStockKey* pStock = Key("2330.TW");
    for (int nField : {17, 27, 49, 50})
        EXPECT_TRUE(IsPriceMarkerValue(pStock, nField, 999999999)) << nField;
    EXPECT_FALSE(IsPriceMarkerValue(pStock, 48, 999999999));
    EXPECT_FALSE(IsPriceMarkerValue(pStock, 17, 999999998));
    EXPECT_FALSE(IsPriceMarkerValue(nullptr, 17, 999999999));
}

} // namespace
