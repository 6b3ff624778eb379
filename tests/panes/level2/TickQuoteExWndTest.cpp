/*
 * Checks which field template the extended quote board picks for a symbol and login, and that a
 * logged-in future's board draws its extra quote fields. The template table is read from a bare
 * object, while the drawing test needs a live pane, a login and a market advanced until the
 * ten-level book has arrived.
 */
#include "panes/level2/TickQuoteExWnd.h"

#include "outside/muStock/StockKey.h"
#include "tests/panes/level2/Level2BoardDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TickQuoteExWndTest : public CLevel2BoardDesktop {};

} // namespace

TEST_F(TickQuoteExWndTest, TheDisplayTypeFollowsTheSymbolTypeAndTheLevel2Entitlement)
{
    struct Case {
        const char* pszSymbol;
        BOOL bLoggedIn;
        int nType;
    } cases[] = {{"2330.TW", FALSE, 4}, {"TSE.TW", FALSE, 3}, {"0700.HK", FALSE, 6}, {kLevel2Future, FALSE, 6},
        {kLevel2Future, TRUE, 8}};
    for (const Case& c : cases) {
        if (c.bLoggedIn)
            LogIn();
        auto* pBoard = Open<CTickQuoteExWnd>(c.pszSymbol);
        ASSERT_NE(pBoard, nullptr) << c.pszSymbol;
        int nType = -1;
        EXPECT_TRUE(pBoard->GetQDTType(pBoard->GetStockKey(), &nType));
        EXPECT_EQ(nType, c.nType) << c.pszSymbol << " logged in " << c.bLoggedIn;
        Close();
    }
    int nUpper = 0;
    int nLower = 0;
    // The table needs no window, but InitQDTTable has to run before a template is read.
    CTickQuoteExWnd board;
    board.InitQDTTable();
    const int* pRow = board.GetTemplate(QDT_EXTRA_ROW, &nUpper, &nLower);
    EXPECT_EQ(nUpper, 18);
    EXPECT_EQ(nLower, 0);
    // Index 17 is the last of the 18 upper fields, so these two checks fix the end of the row as
    // well as its middle.
    EXPECT_EQ(pRow[7], 260);
    EXPECT_EQ(pRow[17], 251);
    board.GetTemplate(16, &nUpper, &nLower);
    EXPECT_EQ(nLower, 2) << "row 16 counts two lower fields";
}

TEST_F(TickQuoteExWndTest, TheEntitledFuturesBoardShowsEachSidesExtraQuote)
{
    LogIn();
    auto* pBoard = Open<CTickQuoteExWnd>(kLevel2Future, 360, 420);
    ASSERT_NE(pBoard, nullptr);
    CStockKey* pKey = pBoard->GetStockKey();
    for (int i = 0; i < 3 && pKey->GetField(251) == MU_NOVALUE; ++i) {
        ZNSimAdvance(5000);
        Deliver();
    }
    ASSERT_NE(pKey->GetField(251), MU_NOVALUE) << "the ten-level book gives the extra bid";
    EXPECT_NE(pKey->GetField(235), MU_NOVALUE) << "and the tenth bid level";
    // The field areas are read after a forced paint, so that they describe the levels that have
    // just arrived.
    pBoard->Invalidate();
    pBoard->UpdateWindow();
    SaveWindowPng(pBoard->GetSafeHwnd(), "level2/quote-ex-board");
    const auto& areas = pBoard->GetFieldAreas();
    for (int nField : {251, 252, 259, 260})
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const auto& a) { return a.second == nField; }))
            << nField;
    CString strText;
    CString strKey;
    // The board must show the extra bid exactly as the key formats it.
    pBoard->FormatFieldValue(251, strText);
    pKey->GetFieldString(251, strKey);
    EXPECT_STREQ(strText, strKey);
    EXPECT_FALSE(pBoard->GetFieldTitle(252).IsEmpty());
}
