#include "panes/tick/TickQuoteWnd.h"

#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A board whose broker lists the test fills.
class CBrokerBoard : public CTickQuoteWnd {
public:
    void SetBrokers(int nBuy, int nSell)
    {
        for (int i = 0; i < nBuy; ++i)
            m_aBuyBroker[i].SetData("9800", 100.0 * (i + 1), 0);
        for (int i = 0; i < nSell; ++i)
            m_aSellBroker[i].SetData("9801", 7.0 * (i + 1), 0);
        m_nBuyBroker = nBuy;
        m_nSellBroker = nSell;
    }
};

class TickQuoteTablesTest : public CTickQuoteBoardDesktop {
protected:
    void Paint(CWnd* pWnd)
    {
        ::RedrawWindow(pWnd->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpUntilIdle();
    }
    BOOL Drew(CTickQuoteWnd* pBoard, int nField) { return Count(pBoard, nField) > 0; }
    long Count(CTickQuoteWnd* pBoard, int nField)
    {
        const auto& areas = pBoard->GetFieldAreas();
        return std::count_if(areas.begin(), areas.end(), [&](const auto& a) { return a.second == nField; });
    }
    // A key of the board's symbol recast as another symbol type.
    void UseType(int nType)
    {
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        attr.m_nSymbolType = nType;
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        m_pPane->UseKey(&m_key);
    }
    CStockKey m_key;
};

// The same before the session's first trade.
class TickQuoteOpeningTest : public TickQuoteTablesTest {
protected:
    void SetUp() override
    {
        m_nMarketStart = SimUtcMillis(20240614, (8 * 60 + 59) * 60000LL);
        m_nRunIn = 0;
        TickQuoteTablesTest::SetUp();
    }
};

} // namespace

TEST(TickQuoteWidths, SavedUpperWidthsComeBackAndSavingClearsThem)
{
    CTickQuoteWnd board;
    const int anWidths[4] = {40, 60, 41, 61};
    board.SetUpperWidths(anWidths);
    CArray<int, int> saved;
    board.SaveUpperWidths(saved);
    ASSERT_EQ(saved.GetSize(), 4);
    EXPECT_TRUE(std::all_of(board.GetUpperWidths(), board.GetUpperWidths() + 4, [](int w) { return w == 0; }));
    board.RestoreUpperWidths(saved);
    EXPECT_TRUE(std::equal(anWidths, anWidths + 4, board.GetUpperWidths()));
    CArray<int, int> shorter;
    shorter.Add(1);
    board.RestoreUpperWidths(shorter);
    EXPECT_TRUE(std::equal(anWidths, anWidths + 4, board.GetUpperWidths()));
}

TEST(TickQuoteWidths, BrokerGapsAreTwoOrAFifthOfTheRest)
{
    CTickQuoteWnd board;
    const int anWidths[6] = {30, 20, 20, 30, 20, 20};
    board.SetBrokerWidths(anWidths);
    const struct {
        int nWidth;
        int nGap;
    } cases[] = {{140, 2}, {150, 2}, {165, 5}, {240, 20}};
    for (const auto& c : cases) {
        int nGap = 5;
        EXPECT_EQ(board.FitBrokerColumns(CRect(0, 0, c.nWidth, 10), &nGap), 0);
        EXPECT_EQ(nGap, c.nGap) << c.nWidth;
    }
}

TEST_F(TickQuoteTablesTest, SumsTheBrokersInUse)
{
    CBrokerBoard board;
    double dBuy = -1;
    double dSell = -1;
    board.SumBrokerVolumes(&dBuy, &dSell);
    EXPECT_EQ(dBuy, 0);
    EXPECT_EQ(dSell, 0);
    board.SetBrokers(3, 2);
    board.SumBrokerVolumes(&dBuy, &dSell);
    EXPECT_EQ(dBuy, 600);
    EXPECT_EQ(dSell, 21);
}

TEST_F(TickQuoteTablesTest, StockLevelTableHasBarsOnlyWhenWide)
{
    CTickQuoteWnd* pBoard = Open("2330.TW", 420, 360);
    ASSERT_NE(pBoard, nullptr);
    ASSERT_GT(pBoard->GetMaxLevelVolume(), 0);
    Paint(pBoard);
    EXPECT_GE(pBoard->GetLowerWidths()[1], 50);
    EXPECT_GE(pBoard->GetLowerWidths()[4], 50);
    for (int nField : {106, 107, 17, 22, 27, 32, 21, 26, 31, 36})
        EXPECT_TRUE(Drew(pBoard, nField)) << nField;
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-stock-wide");

    pBoard->MoveWindow(0, 0, 230, 360, TRUE);
    Paint(pBoard);
    EXPECT_LT(std::min(pBoard->GetLowerWidths()[1], pBoard->GetLowerWidths()[4]), 50);
    EXPECT_TRUE(Drew(pBoard, 22));
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-stock-narrow");
}

TEST_F(TickQuoteTablesTest, IndexBoardDrawsItsSecondTable)
{
    CTickQuoteWnd* pBoard = Open("TSE.TW", 420, 360);
    ASSERT_NE(pBoard, nullptr);
    Paint(pBoard);
    EXPECT_TRUE(Drew(pBoard, 48));
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-index");
}

TEST_F(TickQuoteOpeningTest, NoFigureIsCutWhileTheOtherPairHasRoom)
{
    // Narrow enough that a split at the centre cuts the index.
    CTickQuoteWnd* pBoard = Open("TSE.TW", 320, 360);
    ASSERT_NE(pBoard, nullptr);
    auto checkUncut = [&](const char* pszStep, long nAtLeast) {
        Paint(pBoard);
        CClientDC dc(pBoard);
        long nValues = 0;
        for (const auto& [rcCell, nField] : pBoard->GetFieldAreas()) {
            CString strText;
            const int nValue = pBoard->FormatFieldValue(nField, strText);
            if (nValue == MU_NOVALUE)
                continue;
            ++nValues;
            EXPECT_GE(rcCell.Width(),
                      pBoard->GetTextWidth(&dc, 1, strText, FALSE) + pBoard->GetMarkWidth(&dc, nField, nValue))
                << pszStep << ": field " << nField << " " << strText.GetString();
        }
        EXPECT_GE(nValues, nAtLeast) << pszStep;
    };
    checkUncut("before the first trade", 0);
    // The first figures come after the layout: the pairs are laid out again.
    for (int i = 0; i < 5; ++i) {
        ZNSimAdvance(60000);
        Deliver();
    }
    checkUncut("five minutes on", 8);
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-index-narrow");
}

TEST_F(TickQuoteTablesTest, FieldRowsSkipTheLevelFieldsWithoutTakingRoom)
{
    CTickQuoteWnd* pBoard = Open("2330.TW", 420, 360);
    ASSERT_NE(pBoard, nullptr);
    UseType(16);
    pBoard->InitQDTTable();
    static const int s_anFields[14] = {48, 78, 79, 8, 9, 77, 22, 47, 51, 52, 13, 6, 7, 32};
    CClientDC dc(pBoard);
    const CRect rc(0, 0, 400, 300);
    const long n22 = Count(pBoard, 22);
    const long n32 = Count(pBoard, 32);
    const long n77 = Count(pBoard, 77);
    // Pairs drawn: seven rows of two, less the two level fields.
    EXPECT_EQ(pBoard->DrawFieldRows(&dc, 0, 14, rc, s_anFields, 5, 0, TRUE), 12);
    EXPECT_EQ(Count(pBoard, 22), n22);
    EXPECT_EQ(Count(pBoard, 32), n32);
    EXPECT_EQ(Count(pBoard, 77), n77 + 1);
    EXPECT_EQ(pBoard->DrawFieldRows(&dc, 0, 14, rc, s_anFields, 5, 0, FALSE), 14);
    EXPECT_EQ(Count(pBoard, 22), n22 + 1);
    // A row passing the bottom + 1 ends the table.
    const int h = pBoard->GetRowHeight();
    EXPECT_EQ(pBoard->DrawFieldRows(&dc, 0, 14, CRect(0, 0, 400, 2 * h - 1), s_anFields, 5, 0, FALSE), 4);
    EXPECT_EQ(pBoard->DrawFieldRows(&dc, 0, 14, CRect(0, 0, 400, 2 * h - 2), s_anFields, 5, 0, FALSE), 2);
}

TEST_F(TickQuoteTablesTest, HitTestMissesOffEveryValue)
{
    CTickQuoteWnd* pBoard = Open("2330.TW", 420, 360);
    ASSERT_NE(pBoard, nullptr);
    Paint(pBoard);
    ASSERT_FALSE(pBoard->GetFieldAreas().empty());
    const CRect first = pBoard->GetFieldAreas().front().first;
    EXPECT_EQ(pBoard->HitTestField(first.CenterPoint()), std::make_pair(true, pBoard->GetFieldAreas().front().second));
    EXPECT_EQ(pBoard->HitTestField(CPoint(-5, -5)), std::make_pair(false, 1));
}
