#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/muStock/StockKey.h"

namespace {

class TickChartWndOddLotTest : public CTickChartWindowDesktop {};

TEST_F(TickChartWndOddLotTest, DifferencesReachTheStripsEdgesAroundItsMiddle)
{
    const CRect rc(0, 100, 10, 200);
    const struct {
        double dValue;
        int y;
    } cases[] = {{0, 150}, {5, 124}, {10, 100}, {20, 100}, {-5, 175}, {-10, 199}, {-20, 199}};
    for (const auto& c : cases)
        EXPECT_EQ(CTickChartWnd::ValueToBarY(c.dValue, rc, 10), c.y) << c.dValue;
}

TEST_F(TickChartWndOddLotTest, OnlyTheOddLotSessionAfterTheBoardLotsIsAppended)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_EQ(pKey->GetOddTradeTime(0), 9101330);
    const int ext = pChart->GetCloseExtension(pKey, pChart->GetModeData());
    pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800 + ext * 60}});
    pChart->MergeOddLotSessions();
    ASSERT_EQ(pChart->GetSessionCount(), 2);
    EXPECT_EQ(pChart->SessionStart(1), 13u * 3600 + 40 * 60);
    EXPECT_EQ(pChart->SessionEnd(1), static_cast<UINT>(14 * 3600 + 30 * 60 + ext * 60));
    pChart->MergeOddLotSessions();
    EXPECT_EQ(pChart->GetSessionCount(), 2) << "a session is appended once";
}

} // namespace
