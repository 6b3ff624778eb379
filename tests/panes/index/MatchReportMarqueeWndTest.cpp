/*
 * Tests the layout of one fill item on its own and then the refill path through the marquee
 * window's source. Both tests parse the same fixed fill text, and the fixture keeps a real window
 * up because measuring texts needs its device context.
 */
#include "panes/index/MatchReportMarqueeWnd.h"

#include "base/FontRef.h"
#include "panes/index/MatchReportMarqueeItem.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fields are joined without separators, 75 characters in all, so the blanks behind the symbol
// and the fourteen in a row hold the later fields in place.
std::string StockFill()
{
    // Record "10", market 1, account, order, kind, side, symbol, price, quantity, reserved, date and time.
    return std::string("1001") + "1111111" + "Y1111" + "00B2330  " + "00061000" + "000002" + std::string(14, ' ')
        + "20260105" + "090101" + "00000001";
}

class MatchReportMarqueeTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 600, 40);
        ASSERT_TRUE(m_marquee.Create(CWnd::FromHandle(m_hParent), CMatchReportMarqueeWnd::MARQUEE_ID));
    }
    void TearDown() override
    {
        // Child first, then parent, then the desktop: the reverse of SetUp.
        m_marquee.DestroyWindow();
        ::DestroyWindow(m_hParent);
        CLanguagePackDesktop::TearDown();
    }

    HWND m_hParent = NULL;
    CMatchReportMarqueeWnd m_marquee;
};

TEST_F(MatchReportMarqueeTest, AFillsPartsLineUpFromTheLeadInTheirFontsAndThePriceCarriesTheQuantityMark)
{
    CMatchReportLine line;
    ASSERT_TRUE(line.ParseStockReport(StockFill().c_str(), 0, "RPT"));
    CMatchReportMarqueeItem item;
    item.SetRecord(&line);
    item.SetRecord(nullptr);
    EXPECT_EQ(item.GetSymbolID(), line.GetSymbol()) << "a NULL record changes nothing";
    EXPECT_STREQ(item.GetPartText(6), line.GetPriceText() + " *");
    EXPECT_STREQ(item.GetPartText(7), line.GetQtyText());
    EXPECT_TRUE(CMatchReportMarqueeItem::IsDigitPart(1) && CMatchReportMarqueeItem::IsDigitPart(6));
    EXPECT_FALSE(CMatchReportMarqueeItem::IsDigitPart(3) || CMatchReportMarqueeItem::IsDigitPart(8));

    EXPECT_EQ(item.GetWidth(), 200) << "nothing measured: twenty times the least height";
    CClientDC dc(&m_marquee);
    CFontRef font(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    item.Measure(&dc, &font, nullptr);
    EXPECT_EQ(item.GetWidth(), 200) << "without both fonts nothing is measured";
    item.Measure(&dc, &font, &font);
    // With both fonts the parts get their places behind a lead of 50 pixels, which GetWidth counts
    // and GetTextWidth leaves out. x = 10 lies inside that lead, and HitTest answers it with 0.
    const CRect rcName = item.GetPartRect(1);
    EXPECT_GT(rcName.left, 50) << "time and account come first";
    EXPECT_EQ(item.HitTest(rcName.left + 1, rcName.top + 1), 1);
    EXPECT_EQ(item.HitTest(10, 1), 0) << "the lead is no part";
    EXPECT_GT(item.GetWidth(), rcName.right);
    EXPECT_EQ(item.GetTextWidth(), item.GetWidth() - 50);

    CMatchReportMarqueeItem copy;
    // The copy is never measured, so its rectangles and width can only come from CopyFrom.
    copy.CopyFrom(item);
    EXPECT_EQ(copy.GetPartRect(1), rcName);
    EXPECT_EQ(copy.GetWidth(), item.GetWidth());
}

TEST_F(MatchReportMarqueeTest, WithoutFillsARefillStillGivesTheNoReportLineAndResetEmptiesTheSource)
{
    CMatchReportLine line;
    ASSERT_TRUE(line.ParseStockReport(StockFill().c_str(), 0, "RPT"));
    CMatchReportLine next;
    // No fill was given to the source, yet the call succeeds and hands out a line with a note.
    ASSERT_TRUE(m_marquee.GetSource().GetNextLine(&next));
    EXPECT_FALSE(next.GetNote().IsEmpty()) << "the placeholder";
    m_marquee.Reload();
    EXPECT_EQ(m_marquee.GetRow(0).GetSize(), 1);
    m_marquee.ResetData();
    EXPECT_EQ(m_marquee.GetSource().GetRecentCount(), 0);
    // Both calls run on the emptied source; the test asks only that they return.
    m_marquee.ApplySpeed();
    m_marquee.RemeasureAll();
}

} // namespace
