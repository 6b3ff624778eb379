// The inspector's rows of the module tick chart: the trade under a point,
// its minute, the value under the cursor and the benchmarks at its time.
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TickRowColors.h"
#include "tests/panes/tick/module/ModuleChartDesktop.h"

#include <vector>

namespace {

// Asks the chart for the inspector's rows at chosen table rows and checks their count, order,
// texts and colours. A full answer is nine rows for the trade, a tenth for the value under the
// cursor where the sub-chart has one, then three for each benchmark key that exists. Tests edit
// the table's rows, the volume scale or the benchmark keys in place and ask again. Colours are
// compared as slot numbers: 27 is neutral, 28 up, 29 down, and benchmarks start at 79. The last
// test checks when a point counts as lying on the data.
class TickChartHKModuleWndRowsTest : public CModuleChartDesktop {
protected:
    // The rows of a point on a row, in an array of the inspector's size.
    std::vector<CInfoRow> RowsAt(CTestModuleChart* pChart, int nSubChart, int nRow, double dValue, int* pCount)
    {
        // The chart gets a bare pointer without a length, so the array must have the full
        // TICK_INFO_ROWS entries whatever count comes back.
        std::vector<CInfoRow> rows(TICK_INFO_ROWS);
        CToolPoint p;
        // Position and time both carry the row index here, not a time of day.
        p.nPos = p.nTime = nRow;
        p.dValue = dValue;
        *pCount = pChart->GetDataWindowRows(nSubChart, &p, rows.data());
        return rows;
    }
    // The settings' benchmarks checked, and the chart made anew over them.
    void Benchmarks(CTestModuleChart* pChart, std::initializer_list<const char*> symbols)
    {
        CCheckSymbolList* pList = m_pModulePane->m_data.GetBenchmarkList(0);
        pList->RemoveAll();
        for (const char* psz : symbols)
            pList->Add(psz, TRUE);
        // The list and the show flag are set before the status call, because that call makes the
        // keys from them.
        m_pModulePane->m_data.SetShowBenchmark(TRUE);
        pChart->OnWindowStatus(TRUE);
    }
    static CPtrArray& KeysOf(CTestModuleChart* pChart) { return const_cast<CPtrArray&>(pChart->GetBenchmarkKeys()); }
    static COLORREF Slot(int n) { return CSlotColorSet::Of(n); }
};

TEST_F(TickChartHKModuleWndRowsTest, ATradesRowsComeInOrderAndTheCursorRowByItsSubChart)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    int n = 0;
    std::vector<CInfoRow> rows = RowsAt(pChart, 0, 7, kRef + 400, &n);
    ASSERT_EQ(n, 10);
    // Captions by position: index 1 is the trade's time, 2 its price, 7 its minute and 9 the
    // cursor row. The later checks rely on these places.
    const UINT captions[] = {39016, 39132, 39001, 40001, 40002, 39005, 39006, 39135, 39136, 39018};
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(rows[i].m_strCaption, CStrUtil::LoadResourceString(captions[i])) << i;
    const CTableRow& trade = m_table->m_rows[7];
    CString strTime;
    strTime.Format("%02d:%02d:%02d", trade.nTime / 3600, trade.nTime / 60 % 60, trade.nTime % 60);
    EXPECT_EQ(rows[1].m_strValue, strTime);
    // Row 7 names the minute the trade belongs to, so its seconds are 00 whatever second the trade
    // has.
    EXPECT_EQ(rows[7].m_strValue.Right(2), "00");
    EXPECT_EQ(rows[2].m_crValue, Slot(TickColorByReference(kRef, trade.nPrice)));
    // The cursor value is kRef + 400, so its row takes the up colour independently of the trade's
    // own price.
    EXPECT_EQ(rows[9].m_crValue, Slot(28)) << "above the reference";
    EXPECT_EQ(rows[0].m_crValue, Slot(27));

    RowsAt(pChart, 1, 7, 100, &n);
    EXPECT_EQ(n, 10) << "the volume under the cursor";
    RowsAt(pChart, 2, 7, 0, &n);
    EXPECT_EQ(n, 9) << "no cursor row";
    m_pModulePane->m_data.SetVolumeScale(0);
    RowsAt(pChart, 1, 7, 100, &n);
    EXPECT_EQ(n, 9) << "no volume value off the linear scale";
    RowsAt(pChart, 3, 7, 0, &n);
    EXPECT_EQ(n, 0);

    // No trade under the point: the blank text, and "--:--:--" for its times.
    rows = RowsAt(pChart, 0, -1, kRef, &n);
    const CString strBlank = CStrUtil::LoadResourceString(39129);
    EXPECT_EQ(rows[1].m_strValue, "--:--:--");
    EXPECT_EQ(rows[2].m_strValue, strBlank);
    EXPECT_EQ(rows[8].m_strValue, strBlank);
}

TEST_F(TickChartHKModuleWndRowsTest, AMidnightTradeHasNoTimeButAMinute)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    // A time of 0 is read as missing in the time row but is a valid minute, so the same trade
    // shows "--:--:--" at index 1 and "00:00:00" at index 7.
    m_table->m_rows[3].nTime = 0;
    int n = 0;
    const std::vector<CInfoRow> rows = RowsAt(pChart, 2, 3, 0, &n);
    ASSERT_EQ(n, 9);
    std::vector<CInfoRow> at = RowsAt(pChart, 0, 3, kRef, &n);
    EXPECT_EQ(at[1].m_strValue, "--:--:--");
    EXPECT_EQ(at[7].m_strValue, "00:00:00");
}

TEST_F(TickChartHKModuleWndRowsTest, ValuesTakeTheirColoursByReferenceSignAndDirection)
{
    struct {
        int nRef;
        int nValue;
        int nSlot;
    } const byRef[] = {{100, 101, 28}, {100, 100, 27}, {100, 99, 29}, {0, 99, 27}};
    for (const auto& c : byRef)
        EXPECT_EQ(TickColorByReference(c.nRef, c.nValue), c.nSlot) << c.nRef << " " << c.nValue;
    EXPECT_EQ(TickColorBySign(MU_NOVALUE), 27);
    EXPECT_EQ(TickColorBySign(-3), 29);

    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    // A stock goes by its trade's side mark.
    ASSERT_NE(m_table->GetSymbolType(), 2);
    // The side is stored as a character code, not as the number 2. Mark '2' gives the up colour
    // and '1' the down colour.
    m_table->m_rows[4].nSide = '2';
    m_table->m_rows[5].nSide = '1';
    EXPECT_EQ(TickColorByTickDirection(m_table.get(), 1, 4), 28);
    EXPECT_EQ(TickColorByTickDirection(m_table.get(), 1, 5), 29);
    // Row 6 keeps the default side 0, which the table key reports as MU_NOVALUE, so it stays
    // neutral.
    EXPECT_EQ(TickColorByTickDirection(m_table.get(), 1, 6), 27);
    int n = 0;
    EXPECT_EQ(RowsAt(pChart, 0, 4, kRef, &n)[5].m_crValue, Slot(28));
}

TEST_F(TickChartHKModuleWndRowsTest, BenchmarksAddThreeRowsEachInTheirColours)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    Benchmarks(pChart, {"HSI.HK", "0005.HK"});
    ASSERT_EQ(pChart->GetBenchmarkKeys().GetSize(), 2);
    // A key that could not be made keeps its place.
    KeysOf(pChart).InsertAt(1, static_cast<void*>(NULL));
    int n = 0;
    std::vector<CInfoRow> rows = RowsAt(pChart, 0, 7, kRef, &n);
    // The keys are now HSI.HK, NULL and 0005.HK. The NULL gives no rows, so the count is 10 + 2 *
    // 3 = 16.
    ASSERT_EQ(n, 16);
    EXPECT_EQ(rows[10].m_crValue, Slot(79));
    // The colour follows the key's place in the list, not the number of keys shown: 0005.HK stands
    // at index 2 and gets 79 + 2 = 81, though its rows come right after those of index 0.
    EXPECT_EQ(rows[13].m_crValue, Slot(81));
    EXPECT_EQ(rows[12].m_strCaption, CStrUtil::LoadResourceString(40002));

    m_pModulePane->m_data.SetShowBenchmark(FALSE);
    RowsAt(pChart, 0, 7, kRef, &n);
    EXPECT_EQ(n, 10) << "hidden benchmarks give no rows";
    m_pModulePane->m_data.SetShowBenchmark(TRUE);

    // The tenth and later benchmarks share one colour, and the rows stop
    // at the inspector's array however many there are.
    KeysOf(pChart).RemoveAt(1);
    // The same symbol is added again and again without being merged. With the two keys left this
    // makes 62, which would need 10 + 62 * 3 = 196 rows.
    for (int i = 0; i < 60; ++i)
        CTickBenchmarkKeys::AddKey("0005.HK", &KeysOf(pChart));
    rows = RowsAt(pChart, 0, 7, kRef, &n);
    ASSERT_EQ(n, TICK_INFO_ROWS);
    // Benchmark i starts at row 10 + 3 * i. Index 9 is the tenth and takes 79 + 9 = 88; index 8
    // below still has its own 87, and index 40 is held at 88.
    EXPECT_EQ(rows[10 + 3 * 9].m_crValue, Slot(88));
    EXPECT_EQ(rows[10 + 3 * 8].m_crValue, Slot(87));
    EXPECT_EQ(rows[10 + 3 * 40].m_crValue, Slot(88));
}

TEST_F(TickChartHKModuleWndRowsTest, APointIsOnTheDataByItsRowsColumnAndItsValue)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    const int nRows = static_cast<int>(m_table->m_rows.size());
    CRect rc;
    pChart->GetClientRect(&rc);
    CRect rcPlot, rcPrice, rcPriceLabels, rcVolume, rcVolumeLabels, rcSpare, rcTime;
    // The volume panel's rectangle is needed because the cases for sub-chart 1 give their value as
    // a pixel height in it, while those for sub-chart 0 give a price.
    ASSERT_TRUE(pChart->GetLayout().CalcAreas(
        NULL, rc, &rcPlot, &rcPrice, &rcPriceLabels, &rcVolume, &rcVolumeLabels, &rcSpare, &rcTime));
    struct {
        int nSubChart;
        int nRow;
        double dValue;
        int nFrequency;
        BOOL bInside;
    } const cases[] = {
        // Early rows hold indices far left of the span's pixel columns.
        {0, 0, kRef, FREQ_TICK, TRUE}, {0, 3, kRef, FREQ_TICK, TRUE}, {0, nRows - 1, kRef, FREQ_TICK, TRUE},
        {0, nRows, kRef, FREQ_TICK, FALSE}, {0, 3, kRef, FREQ_TICK + 1, FALSE},
        {0, 3, pChart->GetPriceMax() + 5.0, FREQ_TICK, FALSE},
        {1, 3, rcVolume.top + 2.0, FREQ_TICK, TRUE}, {1, 3, static_cast<double>(rcVolume.top), FREQ_TICK, FALSE},
        {2, 3, 5.0, FREQ_TICK, FALSE},
    };
    // Row nRows is one past the newest trade and is refused, as are another frequency, a price
    // above the range and the volume panel's top pixel row. Sub-chart 2 refuses a point whose row
    // and frequency are good.
    for (const auto& c : cases) {
        CToolPoint p;
        p.nPos = p.nTime = c.nRow;
        p.dValue = c.dValue;
        EXPECT_EQ(pChart->IsPointInValueRange(&p, c.nFrequency, c.nSubChart), c.bInside)
            << c.nSubChart << " " << c.nRow << " " << c.dValue;
    }
}

} // namespace
