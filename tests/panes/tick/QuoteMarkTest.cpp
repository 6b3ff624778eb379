/*
 * Checks which symbols have an odd-lot session, that a symbol without a trading state gets no
 * mark, and which tip text belongs to a state and flag. The first two tests use keys from the
 * simulated market, the last only a table of characters.
 */
#include "panes/tick/QuoteMark.h"

#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/muStock/StockKey.h"

namespace {

class QuoteMarkTest : public CTickChartWindowDesktop {};

TEST_F(QuoteMarkTest, StocksHaveOddLotSessionsAndIndexesNot)
{
    CStockKey* pKey = NULL;
    ASSERT_TRUE(m_pStockMgr->CreateStockKey("2330.TW", &pKey, TRUE));
    // CreateStockKey hands back a raw pointer that the test must free; pKey stays valid as long as
    // this owner lives.
    std::unique_ptr<CStockKey> key(pKey);
    EXPECT_TRUE(HasOddTradeTime(pKey));
    CStockKey* pIndex = NULL;
    ASSERT_TRUE(m_pStockMgr->CreateStockKey("TSE.TW", &pIndex, TRUE));
    std::unique_ptr<CStockKey> index(pIndex);
    EXPECT_FALSE(HasOddTradeTime(pIndex));
    EXPECT_FALSE(HasOddTradeTime(NULL));
}

TEST_F(QuoteMarkTest, ASymbolWithoutAStateHasNoMark)
{
    CStockKey* pKey = NULL;
    ASSERT_TRUE(m_pStockMgr->CreateStockKey("2330.TW", &pKey, TRUE));
    std::unique_ptr<CStockKey> key(pKey);
    // The simulated market gives no trading state: the mark's fields are the state's.
    EXPECT_EQ(pKey->GetField(872), pKey->GetField(MU_FIELD_STATE));
    EXPECT_EQ(pKey->GetField(826), pKey->GetField(MU_FIELD_FLAG));
    CChartColorSet colors;
    colors.SelectStyle(0);
    CCanvas canvas(200, 40, RGB(1, 2, 3));
    CRect rc(10, 0, 200, 30);
    DrawQuoteMark(canvas.DC(), &rc, pKey, &colors);
    DrawQuoteMark(canvas.DC(), &rc, pKey, NULL);
    // An unmoved left edge and an untouched canvas show that neither call, with colours or
    // without, drew or reserved space.
    EXPECT_EQ(rc.left, 10);
    EXPECT_EQ(canvas.RightmostDrawn(), -1);
}

TEST_F(QuoteMarkTest, TipTextsByStateThenFlag)
{
    const struct {
        char cState;
        char cFlag;
        UINT nID;
    } cases[] = {{'2', '0', 40114}, {'3', '1', 40115}, {'7', '2', 40118}, {'0', '1', 64795}, {'0', '2', 64796},
        {'0', '0', 0}};
    // The state decides first: '3' with flag '1' gives 40115, not 64795. The flag counts when the
    // state is '0'.
    for (const auto& c : cases) {
        // Starting from a filled string shows that the case without a tip empties it.
        CString tip = "old";
        EXPECT_EQ(GetQuoteMarkTipText(c.cState, c.cFlag, tip), c.nID != 0) << c.cState << c.cFlag;
        CString expected;
        if (c.nID != 0)
            expected.LoadString(c.nID);
        EXPECT_EQ(tip, expected) << c.cState << c.cFlag;
    }
}

} // namespace
