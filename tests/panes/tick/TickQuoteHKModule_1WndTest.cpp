/*
 * Tests the scrolling list of field rows for a Hong Kong stock, with the window at heights that
 * show all rows or just a few. Scroll messages are sent straight to the list and the top row is
 * read back, while the texts are looked up by field number and compared with sums made from the
 * list's own stock key. Negative field numbers are rows worked out from several values. The last
 * test follows the redraw flag over successive paints.
 */
#include "panes/tick/TickQuoteHKModule_1Wnd.h"

#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/HKModuleDesktop.h"

#include <cstdlib>

namespace {

class TickQuoteHKModule_1WndTest : public CHKModuleDesktop {
protected:
    // Finds the row by its field number, so the tests don't depend on the order of the rows. A
    // field no row shows gives an empty string, which fails a comparison with an expected text
    // instead of reading a wrong row.
    CString Row(CTickQuoteHKModule_1Wnd* pList, int nField)
    {
        for (int i = 0; i < HK_FIELD_ROWS; ++i) {
            if (CTickQuoteHKModule_1Wnd::GetRowField(i) == nField) {
                CString strText;
                pList->GetRowText(i, &strText);
                return strText;
            }
        }
        return CString();
    }
    // SendMessage returns after the list has handled the code, so the top row can be read right
    // away.
    void Scroll(CTickQuoteHKModule_1Wnd* pList, UINT nCode)
    {
        pList->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), 0);
    }
};

TEST_F(TickQuoteHKModule_1WndTest, AWindowTallEnoughForEveryRowHasNoScrollBar)
{
    auto* pList = OpenModule<CTickQuoteHKModule_1Wnd>("0700.HK", 220, 900);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetVisibleRows(), HK_FIELD_ROWS);
    EXPECT_FALSE(pList->NeedsScrollBar());
    Scroll(pList, SB_LINEDOWN);
    EXPECT_EQ(pList->GetTopRow(), 0);
    EXPECT_TRUE(pList->GetScrollBar() == nullptr || !pList->GetScrollBar()->IsWindowVisible());
}

// Scrolling down stops with the last row at the bottom, by line and by page.
TEST_F(TickQuoteHKModule_1WndTest, ScrollingStopsWithTheLastRowAtTheBottom)
{
    auto* pList = OpenModule<CTickQuoteHKModule_1Wnd>("0700.HK", 220, 160);
    ASSERT_NE(pList, nullptr);
    const int v = pList->GetVisibleRows();
    ASSERT_GT(v, 1);
    // The page-up step below expects the top row at HK_FIELD_ROWS - 2 * v, which can't be reached
    // if it is negative, so the view has to be short.
    ASSERT_LT(v, 12);
    ASSERT_NE(pList->GetScrollBar(), nullptr);
    EXPECT_TRUE(pList->GetScrollBar()->IsWindowVisible());
    CRect rcBar;
    pList->GetScrollBar()->GetWindowRect(&rcBar);
    EXPECT_EQ(rcBar.Width(), 16);
    // The end is reached if thirty steps are at least HK_FIELD_ROWS - v; surplus steps must leave
    // the top row where it is.
    for (int i = 0; i < 30; ++i)
        Scroll(pList, SB_LINEDOWN);
    EXPECT_EQ(pList->GetTopRow(), HK_FIELD_ROWS - v);
    Scroll(pList, SB_PAGEUP);
    EXPECT_EQ(pList->GetTopRow(), HK_FIELD_ROWS - 2 * v);
    // The first page takes back the page up just made; the second has nowhere left to go and must
    // not pass the end.
    Scroll(pList, SB_PAGEDOWN);
    Scroll(pList, SB_PAGEDOWN);
    EXPECT_EQ(pList->GetTopRow(), HK_FIELD_ROWS - v);
    for (int i = 0; i < 30; ++i)
        Scroll(pList, SB_LINEUP);
    EXPECT_EQ(pList->GetTopRow(), 0);
    pList->Invalidate(FALSE);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("tick/hk-field-list-short.png")), "PNG");
}

// In borderless full screen rows may be cut off, but no bar shows.
TEST_F(TickQuoteHKModule_1WndTest, BorderlessFullScreenNeverHasABar)
{
    auto* pList = OpenModule<CTickQuoteHKModule_1Wnd>("0700.HK", 220, 160);
    ASSERT_NE(pList, nullptr);
    ASSERT_TRUE(pList->NeedsScrollBar());
    m_pFrame->SetDispMode(2);
    // The height changes from 160 to 150, so the list gets a size message after the change of
    // mode, and the bar's state is read after that.
    pList->MoveWindow(0, 0, 220, 150);
    EXPECT_LT(pList->GetVisibleRows(), HK_FIELD_ROWS);
    EXPECT_FALSE(pList->NeedsScrollBar());
    EXPECT_FALSE(pList->GetScrollBar()->IsWindowVisible());
    EXPECT_EQ(pList->GetTopRow(), 0);
    m_pFrame->SetDispMode(0);
}

// The worked-out rows against the same sums made here from the key.
TEST_F(TickQuoteHKModule_1WndTest, TheComputedRowsFollowTheQuoteAndTheDailyCloses)
{
    auto* pList = OpenModule<CTickQuoteHKModule_1Wnd>("0700.HK", 220, 900);
    ASSERT_NE(pList, nullptr);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("tick/hk-field-list.png")), "PNG");
    CStockKey* pKey = pList->GetStockKey();
    CString strLast;
    pKey->GetFieldString(MU_FIELD_LAST, strLast);
    const float fLast = static_cast<float>(std::atof(strLast));
    // A new trading day: the last price and nine closes.
    ASSERT_NE(pKey->GetDBDataDate(16, ""), pKey->GetTradingDate());
    // With a last price of 320 and nine closes of 310 the sum is 3110 and the row shows 311.000.
    // The check above matters because daily data already dated today could bring today's price
    // into the sum twice.
    float fSum = fLast;
    for (int i = 0; i < 9; ++i) {
        const CStringArray* pItem = pKey->GetDBItemStringArrayAt(16, i, "");
        ASSERT_NE(pItem, nullptr);
        fSum += static_cast<float>(std::atof(pItem->GetAt(0)));
    }
    CString strAverage;
    strAverage.Format("%.3f", fSum / 10);
    EXPECT_EQ(Row(pList, -3), strAverage);
    // 19.560 a share.
    CString strRatio;
    // Price over earnings per share: at a price of 391.2 this gives 391.2 / 19.56, shown as
    // 20.000.
    strRatio.Format("%.3f", fLast / 19.56f);
    EXPECT_EQ(Row(pList, -5), strRatio);
    EXPECT_EQ(Row(pList, 130), "19.560");
    // 0700.HK trades in steps of 0.200 at its price.
    EXPECT_EQ(Row(pList, -6), "0.200/0.200");
    CString strTicks;
    strTicks.Format("%d", pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES));
    EXPECT_EQ(Row(pList, -2), strTicks);
    EXPECT_EQ(Row(pList, 81), "HKD");
}

// The year's range holds the day's price, the industry is the market's
// classification and the lot is the listing's, as every page gives it.
TEST_F(TickQuoteHKModule_1WndTest, TheYearsRangeTheIndustryAndTheLotComeFromTheMarket)
{
    auto* pList = OpenModule<CTickQuoteHKModule_1Wnd>("0700.HK", 220, 900);
    ASSERT_NE(pList, nullptr);
    CString strLast;
    pList->GetStockKey()->GetFieldString(MU_FIELD_LAST, strLast);
    const double dLast = std::atof(strLast);
    ASSERT_GT(dLast, 0);
    const CString strHigh = Row(pList, 188);
    const CString strLow = Row(pList, 189);
    EXPECT_GE(std::atof(strHigh), dLast) << strHigh.GetString();
    EXPECT_GT(std::atof(strLow), 0) << strLow.GetString();
    EXPECT_LE(std::atof(strLow), dLast) << strLow.GetString();
    // In "320.000" the point is at index 3 and the length is 7, so three decimals put it at the
    // length less 4.
    EXPECT_EQ(strHigh.Find('.'), strHigh.GetLength() - 4) << "three decimals, as the price";
    EXPECT_EQ(Row(pList, 191), "資訊科技業 軟件服務");
    EXPECT_EQ(Row(pList, 186), "100股");
}

// A stock without earnings, or without daily closes, shows "--".
TEST_F(TickQuoteHKModule_1WndTest, MissingEarningsAndClosesShowDashes)
{
    auto* pList = OpenModule<CTickQuoteHKModule_1Wnd>("0016.HK", 220, 900);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(Row(pList, -5), "--");
    EXPECT_EQ(Row(pList, 130), "--");
    // An average over 0 days has nothing to divide by, and one over 1000 days lacks the closes it
    // needs; both give the dashes instead of a number.
    EXPECT_EQ(pList->FormatDailyAverage(0), "--");
    EXPECT_EQ(pList->FormatDailyAverage(1000), "--");
}

// The flag lasts for one paint: the first draws the dashes and clears it, the second draws the
// values. No quote arrives in between, so the third paint has to match the second pixel for pixel.
TEST_F(TickQuoteHKModule_1WndTest, ARefreshPaintsDashesOnce)
{
    auto* pList = OpenModule<CTickQuoteHKModule_1Wnd>("0700.HK", 220, 900);
    ASSERT_NE(pList, nullptr);
    pList->SetFullRedraw(TRUE);
    const QImage dashes = Paint();
    EXPECT_FALSE(pList->GetFullRedraw());
    const QImage values = Paint();
    EXPECT_NE(dashes, values);
    EXPECT_EQ(Paint(), values);
}

} // namespace
