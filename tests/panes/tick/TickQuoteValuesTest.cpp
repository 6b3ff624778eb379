/*
 * Draws single quote fields into an off-screen bitmap and judges them by counting pixels of given
 * colour slots. SetUp opens a board for 2330.TW and puts the test's own key behind its pane; a
 * test then sets fields on the key, draws a cell with Draw and reads the result back with Count or
 * CountDrawn. The bitmap is refilled with slot 20 before each drawing, so that colour stands for
 * nothing drawn. Pure text formatting is checked on strings instead. TearDown releases the bitmap
 * and the key before the desktop itself goes down.
 */
#include "panes/tick/TickQuoteWnd.h"

#include "base/ColorSet.h"
#include "base/AppContext.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/DirectoryExchAuthUtil.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/tick/TickQuoteTexts.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A board that draws single values into a bitmap of the test's own.
class CValueBoard : public CTickQuoteWnd {
public:
    using CTickQuoteWnd::DrawFieldValue;
};

class TickQuoteValuesTest : public CTickQuoteBoardDesktop {
protected:
    void SetUp() override
    {
        CTickQuoteBoardDesktop::SetUp();
        m_pBoard = Open<CValueBoard>("2330.TW", 420, 360);
        ASSERT_NE(m_pBoard, nullptr);
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        // The reference of 5000 lies between the limits, so a price such as 5100 is a plain rise,
        // while 5500 and 4500 hit a limit exactly.
        m_key.SetField(MU_FIELD_REF, 5000);
        m_key.SetField(MU_FIELD_LIMITUP, 5500);
        m_key.SetField(MU_FIELD_LIMITDOWN, 4500);
        m_pPane->UseKey(&m_key);
        CClientDC dc(m_pBoard);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(&dc));
        // The bitmap is made from the window's DC: a new memory DC holds a monochrome bitmap of
        // one pixel, and one compatible with that would have no colours to count.
        ASSERT_TRUE(m_bitmap.CreateCompatibleBitmap(&dc, 200, 40));
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_pColors = GetColorSetOf(m_pBoard);
        ASSERT_NE(m_pColors, nullptr);
    }
    void TearDown() override
    {
        // A bitmap must not be deleted while it is selected into a DC. The pointer is still NULL
        // if SetUp stopped early, because TearDown runs even then.
        if (m_pOld != NULL)
            m_dc.SelectObject(m_pOld);
        // The pane lets go of m_key here, while both still exist.
        if (m_pPane != NULL)
            m_pPane->UseKey(NULL);
        CTickQuoteBoardDesktop::TearDown();
    }
    // Draws one field into a cell nWidth wide on a fresh background.
    void Draw(int nField, int nWidth)
    {
        m_dc.FillSolidRect(0, 0, 200, 40, m_pColors->GetColor(20));
        // A width of 120 covers x from 10 to 129, which leaves a margin inside the 200 by 40
        // bitmap where stray drawing would be counted too.
        m_rcCell.SetRect(10, 10, 10 + nWidth, 10 + m_pBoard->GetRowHeight());
        m_pBoard->DrawFieldValue(&m_dc, m_rcCell, CRect(0, 0, 200, 40), nField, 2);
    }
    CString Text(int nField)
    {
        CString strText;
        FormatQuoteBoardValue(&m_key, 1, nField, strText);
        return strText;
    }
    // The match is exact, so blended pixels at the edges of glyphs don't count. That is why the
    // tests ask for more than 0 and not for a fixed number.
    int Count(int nSlot) { return CountWhere([&](COLORREF cr) { return cr == m_pColors->GetColor(nSlot); }); }
    int CountDrawn() { return CountWhere([&](COLORREF cr) { return cr != m_pColors->GetColor(20); }); }
    template <class F> int CountWhere(F match)
    {
        int n = 0;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 40; ++y)
                n += match(m_dc.GetPixel(x, y)) ? 1 : 0;
        return n;
    }
    CValueBoard* m_pBoard = NULL;
    CValueKey m_key;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = NULL;
    CColorSet* m_pColors = NULL;
    CRect m_rcCell;
};

} // namespace

TEST_F(TickQuoteValuesTest, TheLastPriceCarriesTheMarkOfItsDataOrItsTick)
{
    // The last price stays at 5100 for all cases. In the closed ones it is above a previous 5000,
    // which expects slot 28, or below 5200, which expects slot 29.
    m_key.SetField(48, 5100);
    const struct {
        int nState;
        int nAuth;
        int nPrevious;
        int nSlot;
    } cases[] = {
        {'3', EXCHAUTH_EOD, 5000, 546},
        {'3', EXCHAUTH_DELAY, 5000, 545},
        {'3', EXCHAUTH_TWCLOSE, 5000, 547},
        {'2', EXCHAUTH_REALTIME, 5000, 470},
        // Outside a session the data's kind gives way to the tick's arrow.
        {TRADESTATE_CLOSED, EXCHAUTH_DELAY, 5000, 28},
        {TRADESTATE_CLOSED, EXCHAUTH_REALTIME, 5200, 29},
    };
    for (const auto& c : cases) {
        m_key.SetField(MU_FIELD_STATE, c.nState);
        m_key.SetField(714, c.nAuth);
        m_key.SetField(MU_FIELD_PREVLAST, c.nPrevious);
        Draw(48, 120);
        EXPECT_GT(Count(c.nSlot), 0) << c.nState << " " << c.nAuth;
    }
    // The width kept for the mark ignores the session.
    CClientDC dc(m_pBoard);
    m_key.SetField(MU_FIELD_STATE, TRADESTATE_CLOSED);
    m_key.SetField(714, EXCHAUTH_DELAY);
    EXPECT_EQ(m_pBoard->GetMarkWidth(&dc, 48, 5100), m_pBoard->GetTextWidthCached(&dc, 1, "d", FALSE) + 2);
    m_key.SetField(714, EXCHAUTH_REALTIME);
    // Real-time data has no letter, and with a previous price of 0 no arrow is reserved either, so
    // the width drops to 0.
    m_key.SetField(MU_FIELD_PREVLAST, 0);
    EXPECT_EQ(m_pBoard->GetMarkWidth(&dc, 48, 5100), 0);
}

TEST_F(TickQuoteValuesTest, AMarkWithoutRoomLeavesTheCellEmpty)
{
    m_key.SetField(MU_FIELD_STATE, TRADESTATE_CLOSED);
    m_key.SetField(48, 5100);
    m_key.SetField(MU_FIELD_PREVLAST, 5100);
    Draw(48, 120);
    EXPECT_GT(Count(27), 0);
    // Areas add up from one drawing to the next, so the count is taken just before the narrow
    // cell. That cell must still add its area although it paints nothing.
    const size_t nAreas = m_pBoard->GetFieldAreas().size();
    Draw(48, 1);
    EXPECT_EQ(CountDrawn(), 0);
    EXPECT_EQ(m_pBoard->GetFieldAreas().size(), nAreas + 1);
}

TEST_F(TickQuoteValuesTest, TheChangeDrawsItsTriangleOnlyWithRoomForADigit)
{
    m_key.SetField(MU_FIELD_CHANGE, 100);
    Draw(MU_FIELD_CHANGE, 120);
    const int nUp = Count(28);
    EXPECT_GT(nUp, 0);
    m_key.SetField(MU_FIELD_CHANGE, -100);
    Draw(MU_FIELD_CHANGE, 120);
    EXPECT_GT(Count(29), 0);
    // A cell only as wide as the font size has to stay blank altogether, without a lone triangle.
    Draw(MU_FIELD_CHANGE, m_pBoard->GetModeData()->GetFontSize());
    EXPECT_EQ(CountDrawn(), 0);
}

TEST_F(TickQuoteValuesTest, PricesAtTheLimitsShowOnTheLimitColours)
{
    // Both prices equal the limits given in SetUp, and the slots are those of the limit up and the
    // limit down.
    for (const auto& [nPrice, nSlot] : {std::pair {5500, 31}, std::pair {4500, 33}}) {
        m_key.SetField(MU_FIELD_BID1, nPrice);
        Draw(MU_FIELD_BID1, 120);
        EXPECT_GT(Count(nSlot), 0) << nPrice;
    }
}

TEST_F(TickQuoteValuesTest, TotalsShowInParentheses)
{
    m_key.SetField(106, 1234);
    CString strText;
    CTickQuoteWnd::FormatTotal(&m_key, 106, strText);
    EXPECT_EQ(strText.Left(1), "(");
    EXPECT_EQ(strText.Right(1), ")");
    // More than two characters means there is a figure between the parentheses.
    EXPECT_GT(strText.GetLength(), 2);
    m_key.SetField(107, MU_NOVALUE);
    // Emptied first, or the text of field 106 would still be there and hide that a missing total
    // writes nothing.
    strText.Empty();
    CTickQuoteWnd::FormatTotal(&m_key, 107, strText);
    EXPECT_TRUE(strText.IsEmpty());
}

TEST_F(TickQuoteValuesTest, HongKongBooksWithoutRightsShowNoTotalsNorBars)
{
    BaseAttr attr = m_key.GetBaseAttr();
    attr.m_nSymbolType = 16;
    attr.m_nSubType = 2;
    attr.m_info.m_nExchID = ZN_EXCH_HKEX;
    CValueKey key;
    ASSERT_TRUE(key.Setup("0700.HK", 0, &attr, "ZUL", 1, FALSE));
    // The pane now points at a local key. From here on the test uses EXPECT only, since an ASSERT
    // would return before the pane is given m_key back.
    m_pPane->UseKey(&key);
    key.SetField(106, 1234);
    Draw(106, 120);
    const int nShown = CountDrawn();
    EXPECT_GT(nShown, 0);
    for (int i = 0; i < 5; ++i) {
        // The five levels have consecutive field numbers. Bids run from 100 to 500 and asks from
        // 50 to 250, so there are volumes for the bars.
        key.SetField(MU_FIELD_BIDVOL1 + i, 100 * (i + 1));
        key.SetField(MU_FIELD_ASKVOL1 + i, 50 * (i + 1));
    }
    const int anWidths[6] = {40, 60, 50, 50, 60, 40};
    m_pBoard->SetLowerWidths(anWidths);
    auto drawLevels = [&]() {
        m_dc.FillSolidRect(0, 0, 200, 40, m_pColors->GetColor(20));
        m_pBoard->DrawLevelsWithBar(&m_dc, CRect(0, 0, 200, 40), 2, 0, 2);
    };
    drawLevels();
    EXPECT_GT(Count(306), 0);
    // The same two drawings are repeated with only the exchange list changed, so a difference in
    // the counts comes from the rights alone.
    CDirectoryExchAuthUtil::SetRealtimeExchanges("1");
    Draw(106, 120);
    const int nWithoutRights = CountDrawn();
    drawLevels();
    const int nBars = Count(306);
    // The exchange list outlives this test and is reset for the ones that follow; the local key is
    // taken off the pane before it goes out of scope.
    CDirectoryExchAuthUtil::SetRealtimeExchanges(NULL);
    m_pPane->UseKey(&m_key);
    EXPECT_EQ(nWithoutRights, 0);
    EXPECT_EQ(nBars, 0);
}

TEST_F(TickQuoteValuesTest, TheBoardDrawsFiguresItsTextsLeaveEmpty)
{
    for (int nField : {16, 63, 64}) {
        CString strText;
        m_key.SetField(nField, MU_NOVALUE);
        EXPECT_TRUE(Text(nField).IsEmpty()) << nField;
        // The same missing value goes through both formatters: the plain text stays empty, while
        // the one for drawing gives two dashes.
        FormatDrawnBoardValue(&m_key, 1, nField, strText);
        EXPECT_EQ(strText, "--") << nField;
        m_key.SetField(nField, 1234);
        Draw(nField, 120);
        EXPECT_GT(CountDrawn(), 0) << nField;
    }
}
