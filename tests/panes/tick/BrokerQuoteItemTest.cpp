#include "panes/tick/BrokerQuoteItem.h"

#include "tests/panes/tick/TickPaneDesktop.h"

#include <climits>
#include <string>

namespace {

class BrokerQuoteItemTest : public CTickPaneDesktop {};

TEST_F(BrokerQuoteItemTest, ColoursFollowLimitsAndTheReferencePrice)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CStockKey* pKey = pPane->GetStockKey();
    const int nRef = pKey->GetField(6);
    ASSERT_GT(nRef, 0);
    CColorSet colors;
    colors.SetStyle(0);
    struct Case {
        const char* pszWhat;
        int nPrice;
        int nText;
        int nBack;
    };
    const Case kCases[] = {
        {"at the upper limit", pKey->GetField(10), 347, 31},
        {"at the lower limit", pKey->GetField(11), 348, 33},
        {"above the reference", nRef + 1, 28, 20},
        {"below the reference", nRef - 1, 29, 20},
        {"at the reference", nRef, 27, 20},
        {"without a price", INT_MIN, 27, 20},
    };
    for (const Case& c : kCases) {
        CBrokerQuoteItem item;
        item.Set("9800", 12, c.nPrice);
        COLORREF crText = 0;
        COLORREF crBack = 0;
        item.GetColors(&colors, pKey, &crText, &crBack);
        EXPECT_EQ(crText, colors.GetColor(c.nText)) << c.pszWhat;
        EXPECT_EQ(crBack, colors.GetColor(c.nBack)) << c.pszWhat;
    }
}

TEST_F(BrokerQuoteItemTest, ANamedQuoteWithoutNamesShowsItsCodeAndPrice)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CBrokerQuoteItem item;
    item.SetInfoKind(5).Set("ABCD", 1500, pPane->GetStockKey()->GetField(6));
    item.LoadNames(pPane->GetStockKey(), TRUE);
    CString texts[4];
    item.GetTexts(texts, FALSE, pPane->GetStockKey());
    EXPECT_EQ(std::string(texts[0]), "ABCD");
    EXPECT_EQ(std::string(texts[1]), "1500");
    EXPECT_FALSE(texts[2].IsEmpty());
    item.Reset();
    EXPECT_EQ(item.GetInfoKind(), 1);
    EXPECT_EQ(item.GetPrice(), INT_MIN);
}

} // namespace
