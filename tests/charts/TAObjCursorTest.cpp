#include "charts/TAObj.h"

#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three bars in a window of ten slots.
class TAObjCursorTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        SetBars({Bar(20240617, 1, 100, 95, 105, 90), Bar(20240618, 1, 110, 100, 115, 98),
                    Bar(20240619, 1, 120, 110, 125, 108)},
            10);
        m_chart.SetValueHigh(0, 200.0);
        m_chart.SetValueLow(0, 0.0);
        m_rcPlot = CTAObj::CalcPlotRect(m_rcChart, 0);
    }

    CToolPoint Read(int x, int y, BOOL* pBeyond)
    {
        CToolPoint cursor;
        *pBeyond = FALSE;
        EXPECT_TRUE(m_chart.GetCursorInfo(nullptr, 0, m_rcChart, 0, FALSE, POINT{x, y}, &cursor, pBeyond));
        return cursor;
    }
    int SlotX(int nSlot) { return CTAObj::IndexToX(m_rcPlot, nSlot, 0, 9); }

    const CRect m_rcChart{0, 0, 200, 100};
    CRect m_rcPlot;
};

} // namespace

// Each slot reads its bar; left of the plot the first bar shown, right of
// the bars the last with the beyond-last flag; values stay in the range.
TEST_F(TAObjCursorTest, TheCursorReadsTheBarAndValueUnderIt)
{
    const int yMid = m_rcPlot.CenterPoint().y;
    struct Case {
        int x, y;
        int nPos, nDate, nClose;
        BOOL bBeyond;
        double dValue;
    } const cases[] = {
        {SlotX(0), yMid, 0, 20240617, 100, FALSE, CTAObj::YToValue(m_rcPlot, yMid, 200.0, 0.0, FALSE)},
        {SlotX(1), m_rcPlot.top, 1, 20240618, 110, FALSE, 200.0},
        {SlotX(2), m_rcPlot.bottom + 30, 2, 20240619, 120, FALSE, 0.0},
        {SlotX(6), yMid, 2, 20240619, 120, TRUE, CTAObj::YToValue(m_rcPlot, yMid, 200.0, 0.0, FALSE)},
        {m_rcPlot.right + 5, m_rcPlot.top - 20, 2, 20240619, 120, TRUE, 200.0},
        {m_rcPlot.left - 5, yMid, 0, 20240617, 100, FALSE, CTAObj::YToValue(m_rcPlot, yMid, 200.0, 0.0, FALSE)},
    };
    for (const Case& c : cases) {
        BOOL bBeyond = FALSE;
        const CToolPoint cursor = Read(c.x, c.y, &bBeyond);
        EXPECT_EQ(cursor.nPos, c.nPos) << c.x;
        EXPECT_EQ(cursor.nDate, c.nDate) << c.x;
        EXPECT_EQ(cursor.nClose, c.nClose) << c.x;
        EXPECT_EQ(bBeyond, c.bBeyond) << c.x;
        EXPECT_DOUBLE_EQ(cursor.dValue, c.dValue) << c.x << " " << c.y;
    }

    // The range markers of an empty chart read as 0.
    m_chart.SetValueHigh(0, 1000000000.0);
    m_chart.SetValueLow(0, -1000000000.0);
    BOOL bBeyond = FALSE;
    EXPECT_EQ(Read(SlotX(1), m_rcPlot.top, &bBeyond).dValue, 0.0);
}

// The newest bar and the first bar shown for the windows that follow the
// live bar; a bar not held leaves the last-bar flag as it was.
TEST_F(TAObjCursorTest, TheNewestAndFirstShownBarsAreReported)
{
    int nClose = 0, nDate = 0, nTime = -1;
    ASSERT_TRUE(m_chart.GetInstantBarInfo(nullptr, &nClose, &nDate, &nTime, TRUE));
    EXPECT_EQ(nClose, 120);
    EXPECT_EQ(nDate, 20240619);
    EXPECT_EQ(nTime, 0);
    ASSERT_TRUE(m_chart.GetInstantBarInfo(nullptr, &nClose, &nDate, &nTime, FALSE));
    EXPECT_EQ(nDate, 20240617);

    BOOL bLast = 2;
    m_chart.IsLastBarAt(nullptr, 20240619, 0, &bLast);
    EXPECT_TRUE(bLast);
    m_chart.IsLastBarAt(nullptr, 20240617, 0, &bLast);
    EXPECT_FALSE(bLast);
    bLast = 2;
    m_chart.IsLastBarAt(nullptr, 20240614, 0, &bLast);
    EXPECT_EQ(bLast, 2);

    m_chart.SelectLastBar();
    EXPECT_EQ(m_chart.GetSelectedBar(), 2);

    // No sub-chart indicators: nothing to read.
    double dValue = 1.0;
    EXPECT_FALSE(m_chart.GetSubChartValue(nullptr, 0, &dValue, &nDate, &nTime, TRUE));
}

// The labels of a cursor record: the price on the value axis at the value's
// height and the bar's date under its slot.
TEST_F(TAObjCursorTest, TheLabelsFollowTheCursorBar)
{
    ConnectKey();
    CString strValue, strDate;
    CTAObj::CompareReadout r{};
    r.pKey = &m_key;
    r.cursor.nPos = 1;
    r.cursor.dValue = 100.0;
    r.rcPlot = m_rcPlot;
    r.rcValueLabel = CRect(205, 0, 250, 100);
    r.rcDateLabel = CRect(0, 110, 200, 130);
    r.pValueText = &strValue;
    r.pDateText = &strDate;
    m_chart.CalcCursorLabels(r);
    EXPECT_EQ(std::string(strDate.GetString()), "2024/06/18");
    EXPECT_EQ(r.ptDate, CPoint(SlotX(1), 112));
    EXPECT_EQ(r.ptValue, CPoint(205, CTAObj::ValueToY(100.0, m_rcPlot, 200.0, 0.0, FALSE)));
    EXPECT_EQ(m_chart.GetCursorChart(), 0);

    // A position past the bars shown labels nothing.
    strDate.Empty();
    r.cursor.nPos = 3;
    m_chart.CalcCursorLabels(r);
    EXPECT_TRUE(strDate.IsEmpty());
}
