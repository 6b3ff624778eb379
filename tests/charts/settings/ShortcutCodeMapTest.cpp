/*
 * Loads a CShortcutCodeMap with the code set of a kind and style and looks up typed codes in it.
 * Load picks the set and drops the one before; Lookup then turns a code into an index, and
 * LookupDigitCode turns it into a number as text. One code also depends on the trade type in the
 * application context.
 */
#include "charts/settings/ShortcutCodeMap.h"

#include "base/AppContext.h"
#include "tests/app/TestApp.h"

#include <gtest/gtest.h>

TEST(ShortcutCodeMap, EachKindLoadsItsCodeSetInItsStyle)
{
    // The style can change the leading sign: kind 3 knows "*00" in style 0 and "/23" in style 1,
    // but not the other sign. Kinds 1 and 2 keep the star in style 1, and kind 6 has no sign.
    struct {
        int nKind;
        int nStyle;
        const char* pszCode;
        BOOL bKnown;
        UINT nIndex;
    } const cases[] = {
        {1, 0, "*21", TRUE, 0},
        {1, 1, "*36", TRUE, 15},
        {1, 0, "*35", FALSE, 0},
        {2, 1, "*4", TRUE, 3},
        {3, 0, "*00", TRUE, 0},
        {3, 0, "/00", FALSE, 0},
        {3, 0, "*09", TRUE, 6},
        {3, 1, "/23", TRUE, 29},
        {3, 1, "/26", TRUE, 30},
        {3, 1, "*00", FALSE, 0},
        {3, 2, "/00", FALSE, 0},
        {4, 0, "*41", TRUE, 1},
        {4, 0, "*70", TRUE, 30},
        {4, 0, "*86", TRUE, 44},
        {4, 0, "*99", TRUE, 99},
        {4, 2, "/41", TRUE, 1},
        {4, 1, "*41", FALSE, 0},
        {5, 1, "*79", TRUE, 1},
        {6, 0, "89", TRUE, 1},
        {7, 0, "*1", FALSE, 0},
        {0, 0, "*1", FALSE, 0},
    };
    for (const auto& c : cases) {
        CShortcutCodeMap codes;
        codes.Load(c.nKind, c.nStyle);
        // No expected index is 1000, so a hit that fails to set the index is noticed. On a miss
        // the index is not checked.
        UINT nIndex = 1000;
        EXPECT_EQ(codes.Lookup(c.pszCode, &nIndex), c.bKnown) << c.nKind << " " << c.pszCode;
        if (c.bKnown) {
            EXPECT_EQ(nIndex, c.nIndex) << c.nKind << " " << c.pszCode;
        }
    }
}

TEST(ShortcutCodeMap, ALoadReplacesTheCodesBefore)
{
    CShortcutCodeMap codes;
    codes.Load(4, 0);
    codes.Load(2, 0);
    EXPECT_EQ(codes.GetCount(), 4);
    // The index pointer may be NULL when only the answer matters.
    EXPECT_FALSE(codes.Lookup("*41", NULL));
    // A kind without codes still empties the map.
    codes.Load(9, 0);
    EXPECT_EQ(codes.GetCount(), 0);
}

TEST(ShortcutCodeMap, Code34NeedsTheLoginsFunction14)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    CShortcutCodeMap codes;
    codes.Load(1, 0);
    UINT nIndex = 0;
    // The map is loaded once, before the trade type changes, so the test is made in Lookup and not
    // in Load.
    for (int nTradeType : {0, 4}) {
        GetAppContext()->SetTradeType(nTradeType);
        EXPECT_FALSE(codes.Lookup("*34", &nIndex)) << nTradeType;
    }
    GetAppContext()->SetTradeType(1);
    EXPECT_TRUE(codes.Lookup("*34", &nIndex));
    EXPECT_EQ(nIndex, 13u);
}

TEST(ShortcutCodeMap, DigitCodesGiveTheirNumbers)
{
    CShortcutCodeMap codes;
    codes.Load(6, 1);
    // Starts with some text, so that the last check shows a failed lookup emptying the string.
    CString strOut = "x";
    EXPECT_TRUE(codes.LookupDigitCode("89", strOut));
    EXPECT_EQ(strOut, "891");
    EXPECT_TRUE(codes.LookupDigitCode("98", strOut));
    EXPECT_EQ(strOut, "981");
    EXPECT_FALSE(codes.LookupDigitCode("981", strOut));
    EXPECT_EQ(strOut, "");
}
