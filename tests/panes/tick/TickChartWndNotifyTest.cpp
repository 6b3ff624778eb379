#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/MessageSpy.h"

namespace {

class TickChartWndNotifyTest : public CTickChartWindowDesktop {
protected:
    // Dispatches what is queued but paints: the invalid region stays to be read.
    static void PumpAllButPaints()
    {
        MSG msg;
        for (int i = 0; i < 10000; ++i) {
            if (!::PeekMessage(&msg, NULL, 0, WM_PAINT - 1, PM_REMOVE)
                && !::PeekMessage(&msg, NULL, WM_PAINT + 1, 0xFFFFFFFF, PM_REMOVE))
                return;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }
    // One trade of the key's symbol at a time of the test day, and the hub's
    // notice of its trade lists to the pane.
    void Trade(CStockKey* pKey, const char* pszCode, int nSeconds, int nPriceSteps)
    {
        CSimEvent event;
        event.m_nKind = SIM_EVENT_TICK;
        event.m_nSymbol = ZNSimFindSymbol(pszCode);
        event.m_nTime = SimUtcMillis(20240614, nSeconds * 1000LL);
        event.m_nPrice = pKey->GetField(MU_FIELD_LAST) + nPriceSteps * 5 * pKey->GetPriceFactor();
        event.m_nVolume = 3;
        event.m_nTotalVolume = pKey->GetField(MU_FIELD_TOTALVOL) + 3;
        ZNSimInjectEvent(event);
        ZNSimSync();
        pKey->LoadSnapshot();
        const ZNSymbolNotify record = SymbolRecord(pszCode, {1, 50});
        Notify(5, &record);
    }
};

TEST_F(TickChartWndNotifyTest, ATradeRepaintsOnlyItsStripGrownByHalfTheLineWidth)
{
    CTableTickChart* pChart = OpenTableChart("2330.TW", CRect(0, 0, 800, 500));
    ASSERT_NE(pChart, nullptr);
    static_cast<CTestTickPane*>(m_pPane)->m_data.SetLineWidth(4);
    PumpUntilIdle();
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    const int nBefore = pChart->GetTickCurrentIndex(pKey, 1);
    ASSERT_GT(nBefore, 0);
    CRect rcPlot;
    ASSERT_TRUE(pChart->GetPlotRect(NULL, &rcPlot));
    CRect rcClient;
    pChart->GetClientRect(&rcClient);

    // The first trade finds the trading state unknown and repaints the panel.
    Trade(pKey, "2330.TW", 10 * 3600 + 1, 0);
    PumpUntilIdle();
    // The pane's frames run out, so the next trade's strip is not held for one.
    EndFrames();
    CMessageSpy spy(pChart->GetSafeHwnd());
    Trade(pKey, "2330.TW", 10 * 3600 + 2, 0);
    PumpAllButPaints();
    ASSERT_GT(pChart->GetTickCurrentIndex(pKey, 1), nBefore);
    CRect rcStrip;
    ASSERT_TRUE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcStrip, FALSE));
    // The strip of the newest minute: its top two pixels above the plot.
    EXPECT_EQ(rcStrip.top, rcPlot.top - 2);
    EXPECT_LT(rcStrip.Width(), rcClient.Width() / 8);
    const int x = pChart->TimeToX(rcPlot.left + 10, rcPlot.top, rcPlot.right, rcPlot.bottom, 10 * 3600, FALSE);
    EXPECT_LE(rcStrip.left, x);
    EXPECT_GT(rcStrip.right, x);
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(WM_PAINT), 1);
    EXPECT_FALSE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcStrip, FALSE));
}

TEST_F(TickChartWndNotifyTest, ATradeHeldForTheFrameIsWorkedOutAndRepaintedAtItsEnd)
{
    CTableTickChart* pChart = OpenTableChart("2330.TW", CRect(0, 0, 800, 500));
    ASSERT_NE(pChart, nullptr);
    PumpUntilIdle();
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    Trade(pKey, "2330.TW", 10 * 3600 + 1, 0);
    PumpUntilIdle();
    EndFrames();
    // The first trade after quiet frames repaints at once and starts a
    // frame; the next holds its strip, and the one after leaves its work to
    // the frame's end.
    Trade(pKey, "2330.TW", 10 * 3600 + 2, 0);
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    Trade(pKey, "2330.TW", 10 * 3600 + 3, 0);
    Trade(pKey, "2330.TW", 10 * 3600 + 605, 0);
    CRect rcStrip;
    EXPECT_FALSE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcStrip, FALSE));
    PassFrame();
    ASSERT_TRUE(::GetUpdateRect(pChart->GetSafeHwnd(), &rcStrip, FALSE));
    CRect rcPlot;
    ASSERT_TRUE(pChart->GetPlotRect(NULL, &rcPlot));
    const int x = pChart->TimeToX(rcPlot.left + 10, rcPlot.top, rcPlot.right, rcPlot.bottom, 10 * 3600 + 600, FALSE);
    EXPECT_LE(rcStrip.left, x);
    EXPECT_GT(rcStrip.right, x);
}

} // namespace
