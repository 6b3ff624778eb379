/*
 * Runs an information item over a simulated pane and reads back the texts and colours it gives. An
 * item is told its type, then its symbol, value and price; LoadInfo then picks its names from the
 * strings put into m_info, and GetTexts and GetColors answer for an owner's key. The order
 * matters, as a load goes by the type and symbol already set. The owner also decides number
 * format, price and colours, so the same item is asked with different keys.
 */
#include "panes/tick/TickInfoItem.h"

#include "base/QuoteFieldUtil.h"
#include "tests/panes/tick/TextGridWnd.h"
#include "tests/panes/tick/TickPaneDesktop.h"
#include "tests/quotedata/InfoListRows.h"

#include <climits>
#include <string>

namespace {

class TickInfoItemTest : public CTickPaneDesktop {
protected:
    // The key comes from the opened pane. It is null when the pane could not be opened, so each
    // test asserts it before use.
    CStockKey* OpenKey()
    {
        CTestTickPane* pPane = Open("2330.TW", 4);
        return pPane != nullptr ? pPane->GetStockKey() : nullptr;
    }
    // The library's information strings: [1] the name, [2] the symbol, [3] a third text.
    CInfoListRows m_info;
};

TEST_F(TickInfoItemTest, LoadsAndGivesTheTextsOfItsInformationType)
{
    CStockKey* pKey = OpenKey();
    ASSERT_NE(pKey, nullptr);
    // The number in front is the information type, and the second string after it is matched with
    // the symbol given to SetData.
    m_info.Add(5, {"g", "台積電路公司", "W6"});
    m_info.Add(5, {"g", "ABCDEFGHIJ", "A10"});
    m_info.Add(5, {"g", "AB台積CD電路EF", "MIX"});
    m_info.Add(1, {"g", "Three", "T3"});
    m_info.Add(1, {"g", "Yuanta", "Y4", "Taipei"});
    struct Case {
        const char* pszWhat;
        int nType;
        const char* pszSymbol;
        BOOL bFlag;
        const char* apszOut[4];
    };
    // The cut counts double-byte characters only: AB台積CD電路EF holds four, and the text ends after
    // the fourth, so EF goes too, while ten letters count as none. An unknown symbol of type 5
    // falls back to the symbol itself, but a type 1 row of three strings leaves the name empty.
    const Case kCases[] = {
        {"six double-byte characters, cut to four", 5, "W6", FALSE, {"台積電路", "1500", "*", "*"}},
        {"the whole name with bFlag", 5, "W6", TRUE, {"台積電路公司", "1500", "*", "*"}},
        {"ten letters stay whole", 5, "A10", FALSE, {"ABCDEFGHIJ", "1500", "*", "*"}},
        {"letters between do not count", 5, "MIX", FALSE, {"AB台積CD電路", "1500", "*", "*"}},
        {"no strings: the symbol", 5, "NONE", FALSE, {"NONE", "1500", "*", "*"}},
        {"three strings change nothing", 1, "T3", TRUE, {"", "", "", "1500"}},
        {"four strings, all texts", 1, "Y4", TRUE, {"Yuanta", "Y4", "Taipei", "1500"}},
        {"without bFlag only two texts", 1, "Y4", FALSE, {"Yuanta", "1500", "*", "*"}},
    };
    for (const Case& c : kCases) {
        CTickInfoItem item;
        item.SetInfoType(c.nType);
        item.SetData(c.pszSymbol, 1500, QUOTE_NOVALUE);
        item.LoadInfo(pKey, TRUE);
        // A star marks a slot GetTexts did not write, which tells a slot left alone from one set
        // to an empty text.
        CString astrOut[4] = {"*", "*", "*", "*"};
        // Without a key named quotes show no price.
        item.GetTexts(astrOut, c.bFlag, c.nType == 5 ? nullptr : pKey);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(std::string(astrOut[i]), c.apszOut[i]) << c.pszWhat << " [" << i << "]";
    }
}

TEST_F(TickInfoItemTest, AnItemWithoutASymbolKeepsItsTextsAndClearStartsOver)
{
    CStockKey* pKey = OpenKey();
    ASSERT_NE(pKey, nullptr);
    CTickInfoItem item;
    item.SetInfoType(5);
    item.SetData("ABCD", 1500, pKey->GetField(6));
    item.LoadInfo(pKey, TRUE);
    // The empty symbol finds nothing to load, and the names from the first load must survive it.
    item.SetData("", 10, QUOTE_NOVALUE);
    item.LoadInfo(pKey, TRUE);
    EXPECT_EQ(std::string(item.GetName()), "ABCD");
    EXPECT_EQ(std::string(item.GetShortName()), "ABCD");
    // With a key, a type 5 item also writes its price as the third text; the table above passes
    // null for this type and keeps the star there.
    item.SetData("ABCD", 10, pKey->GetField(6));
    CString astrOut[4];
    item.GetTexts(astrOut, FALSE, pKey);
    EXPECT_EQ(std::string(astrOut[2]), std::string(item.GetPriceText(pKey)));
    EXPECT_FALSE(astrOut[2].IsEmpty());
    item.Clear();
    EXPECT_EQ(item.GetInfoType(), 1);
    EXPECT_EQ(item.GetPrice(), QUOTE_NOVALUE);
    EXPECT_TRUE(item.GetName().IsEmpty());
    EXPECT_TRUE(item.GetPriceText(pKey).IsEmpty());
    EXPECT_EQ(CTickInfoItem::InfoTypeOf(pKey), 1);
}

TEST_F(TickInfoItemTest, AnEmergingOwnerShowsTheValueInItsBoardsFormat)
{
    CStockKey* pShown = OpenKey();
    ASSERT_NE(pShown, nullptr);
    BaseAttr attr = pShown->GetBaseAttr();
    // The attributes are a copy of the shown key's with the symbol type alone changed, so type 12
    // must be what turns 1500 into 1500.50.
    attr.m_nSymbolType = 12;
    CStockKey key;
    ASSERT_TRUE(key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
    CTickInfoItem item;
    item.SetData("9800", 1500.5, QUOTE_NOVALUE);
    CString astrOut[4];
    item.GetTexts(astrOut, FALSE, &key);
    EXPECT_EQ(std::string(astrOut[1]), "1500.50");
    item.GetTexts(astrOut, FALSE, pShown);
    EXPECT_EQ(std::string(astrOut[1]), "1500");
}

TEST_F(TickInfoItemTest, ColoursFollowLimitsAndTheReferencePrice)
{
    CStockKey* pKey = OpenKey();
    ASSERT_NE(pKey, nullptr);
    const int nRef = pKey->GetField(6);
    const int nUp = pKey->GetField(10);
    const int nDown = pKey->GetField(11);
    ASSERT_GT(nRef, 0);
    CColorSet colors;
    ASSERT_TRUE(colors.SelectStyle(0));
    // If these two slots had one colour, a limit case could pass with the plain background.
    ASSERT_NE(colors.GetColor(31), colors.GetColor(20));
    // A key holding no quote: no reference price, no limits.
    CStockKey noRef;
    ASSERT_EQ(noRef.GetField(6), QUOTE_NOVALUE);
    struct Case {
        const char* pszWhat;
        CStockKey* pOwner;
        int nPrice;
        int nText;
        int nBack;
    };
    // A limit wins over the comparison with the reference: nUp also lies above nRef, yet gives 347
    // on 31 and not 28 on 20. A missing or zero price, a null key and a key without a reference
    // end at the neutral pair 27 on 20.
    const Case kCases[] = {
        {"at the upper limit", pKey, nUp, 347, 31},
        {"at the lower limit", pKey, nDown, 348, 33},
        {"above the reference", pKey, nRef + 1, 28, 20},
        {"below the reference", pKey, nRef - 1, 29, 20},
        {"at the reference", pKey, nRef, 27, 20},
        {"without a price", pKey, QUOTE_NOVALUE, 27, 20},
        {"priced 0", pKey, 0, 27, 20},
        {"without a key", nullptr, nRef + 1, 27, 20},
        {"without a reference", &noRef, nRef + 1, 27, 20},
    };
    CTextGridWnd grid;
    grid.m_nCellWidth = 150;
    for (const Case& c : kCases) {
        CTickInfoItem item;
        // The value 12 is far from the prices, so the colours can only follow the third argument.
        item.SetData("9800", 12, c.nPrice);
        COLORREF crText = 0;
        COLORREF crBack = 0;
        item.GetColors(&colors, c.pOwner, &crText, &crBack);
        EXPECT_EQ(crText, colors.GetColor(c.nText)) << c.pszWhat;
        EXPECT_EQ(crBack, colors.GetColor(c.nBack)) << c.pszWhat;
        CString astrOut[4];
        item.GetTexts(astrOut, FALSE, c.pOwner);
        grid.m_rows.push_back({{c.pszWhat, colors.GetColor(21), colors.GetColor(20)},
            {astrOut[1], crText, crBack}, {item.GetPriceText(pKey), crText, crBack}});
    }
    // Three columns of 150 make 450, and the nine cases take 22 pixels each; another case needs a
    // higher grid.
    ASSERT_TRUE(grid.Show(450, 22 * 9));
    PumpUntilIdle();
    SaveWindowPng(grid.GetSafeHwnd(), "tick/info-items");
    grid.DestroyWindow();
}

} // namespace
