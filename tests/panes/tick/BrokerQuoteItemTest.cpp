/*
 * Checks how one broker quote item chooses its colours and its texts. The fixture starts the quote
 * simulator, sets up a key for one stock and gives it a reference of 100 with limits of 110 and
 * 90. Each test fills an item with a code, a volume and a price and asks it for colours or texts
 * against that key.
 */
#include "panes/tick/BrokerQuoteItem.h"

#include "app/util/ColorSet.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class BrokerQuoteItemTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
        m_colors.SetStyle(0);
        // The simulator's seed and start time are set before ZNInit starts it, and the key is set
        // up after that.
        ZNSimConfigure(7, SimUtcMillis(20240617, 10 * 3600000LL), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        int values[ZNF_COUNT];
        // Fields the tests do not set must read as having no value; a 0 would pass for a real
        // number.
        for (int& value : values)
            value = ZN_NOVALUE;
        values[ZNF_REF] = 100;
        values[ZNF_LIMITUP] = 110;
        values[ZNF_LIMITDOWN] = 90;
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        memcpy(pData, values, sizeof(values));
        ASSERT_TRUE(m_key.SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    }
    void TearDown() override
    {
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }
    // Turns whole units into the key's scaled prices: with a factor of 100, 110 becomes 11000.
    int Price(int nUnits) const { return nUnits * m_key.GetPriceFactor(); }

    CColorSet m_colors;
    CStockKey m_key;
};

TEST_F(BrokerQuoteItemTest, PricesAreColouredAgainstTheReferenceAndTheLimits)
{
    // Each limit has its own text and background. Between them just the text shows the side of the
    // reference, and the background stays 20.
    const struct {
        int nPrice;
        int nText;
        int nBack;
    } cases[] = {{110, 347, 31}, {90, 348, 33}, {105, 28, 20}, {95, 29, 20}, {100, 27, 20}};
    for (const auto& c : cases) {
        CBrokerQuoteItem item;
        item.Set("1020", 5, Price(c.nPrice));
        COLORREF crText = 0;
        COLORREF crBack = 0;
        item.GetColors(&m_colors, &m_key, &crText, &crBack);
        EXPECT_EQ(crText, m_colors.GetColor(c.nText)) << c.nPrice;
        EXPECT_EQ(crBack, m_colors.GetColor(c.nBack)) << c.nPrice;
    }
    // An item that was never given a price takes the same text colour as one at the reference.
    CBrokerQuoteItem unpriced;
    COLORREF crText = 0;
    COLORREF crBack = 0;
    unpriced.GetColors(&m_colors, &m_key, &crText, &crBack);
    EXPECT_EQ(crText, m_colors.GetColor(27));
}

TEST_F(BrokerQuoteItemTest, AQueueItemWithoutItsTableIsNamedByItsCode)
{
    CBrokerQuoteItem item;
    item.SetInfoKind(5).Set("9A00", 1234, Price(101));
    item.LoadNames(&m_key, FALSE);
    CString texts[4];
    item.GetTexts(texts, FALSE, &m_key);
    EXPECT_EQ(texts[0], "9A00");
    EXPECT_EQ(texts[1], "1234");
    EXPECT_FALSE(texts[2].IsEmpty());

    item.Reset();
    EXPECT_EQ(item.GetCode(), "");
    EXPECT_EQ(item.GetVolume(), 0);
    EXPECT_EQ(item.GetPrice(), MU_NOVALUE);
    // A kind-1 item keeps no name without its table.
    item.Set("1020", 1, MU_NOVALUE);
    // The name stays empty here, unlike the kind-5 item above, whose first text falls back to its
    // code.
    item.LoadNames(&m_key, TRUE);
    EXPECT_EQ(item.GetName(), "");
}

} // namespace
