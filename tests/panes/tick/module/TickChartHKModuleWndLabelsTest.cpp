// The labels that follow a drawing tool's point on the module tick chart,
// and the point's line in the status bar.
#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/ToolPoint.h"
#include "quotedata/QuoteFieldFormat.h"
#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

// Places a tool point on a known row of the table day and checks what the chart derives from it:
// two label windows, a cursor text and a status line. The points come from the chart's own
// conversion, and label rectangles are brought into the parent's client coordinates so that they
// compare directly with the layout's rectangles. Strings preset to "kept" show whether a call
// wrote to them. Tests change the table's rows or the volume scale between two calls to compare
// the answers.
class TickChartHKModuleWndLabelsTest : public CModuleChartDesktop {
protected:
    CToolPoint PointAt(CTestModuleChart* pChart, int nSubChart, int nRow, double dValue)
    {
        CToolPoint p;
        BOOL bExact = FALSE;
        pChart->MakeToolPoint(
            nSubChart, 0, CTickChartHKModuleWnd::GetTradingDate(m_table.get()), nRow, dValue, &p, &bExact);
        return p;
    }
    static CRect RectOf(CWnd* pLabel)
    {
        CRect rc;
        pLabel->GetWindowRect(&rc);
        pLabel->GetParent()->ScreenToClient(&rc);
        return rc;
    }
};

TEST_F(TickChartHKModuleWndLabelsTest, TheLabelsStandOnTheAxesAtThePoint)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    CRect rcPlot;
    CRect rcTimeAxis;
    ASSERT_TRUE(pChart->GetLayout().GetPlotAndTimeAxis(NULL, pChart, &rcPlot, &rcTimeAxis));
    // The value is row 300's own price, so the point lies on a real trade and its pixel position
    // can be worked out independently below.
    const CToolPoint point = PointAt(pChart, 0, 300, m_table->m_rows[300].nPrice);
    POINT pt = {0, 0};
    ASSERT_TRUE(pChart->ToolPointToPoint(0, &point, &pt));
    pChart->UseShippedColors();
    // The POINT passed is the corner (0, 0), yet the labels are expected at the tool point, so
    // their place must come from the point's row and value.
    pChart->ShowToolValueLabels(POINT {0, 0}, 0, point, 0, TRUE);
    CWnd& time = pChart->GetTimeLabel();
    CWnd& value = pChart->GetValueLabel();
    ASSERT_TRUE(time.IsWindowVisible());
    ASSERT_TRUE(value.IsWindowVisible());
    const CRect rcTime = RectOf(&time);
    const CRect rcValue = RectOf(&value);
    EXPECT_EQ(rcValue.right, rcPlot.left - 3);
    // One pixel of slack allows for the rounding when the label's height is halved to find its
    // centre.
    EXPECT_NEAR(rcValue.CenterPoint().y, pt.y, 1);
    EXPECT_EQ(rcTime.top, rcTimeAxis.top);
    EXPECT_NEAR(rcTime.CenterPoint().x, pt.x, 1);
    EXPECT_EQ(pChart->GetLastToolPoint(), point);
    Repaint(pChart);
    SaveWindowPng(pChart->GetSafeHwnd(), "tick/hk-module-tool");

    // A hidden label comes back where it was.
    time.ShowWindow(SW_HIDE);
    pChart->ShowToolValueLabels(POINT {0, 0}, 0, point, 0, TRUE);
    EXPECT_TRUE(time.IsWindowVisible());
    EXPECT_EQ(RectOf(&time), rcTime);

    // The index test comes first: an unknown sub-chart hides nothing.
    pChart->ShowToolValueLabels(POINT {0, 0}, 5, point, 0, FALSE);
    EXPECT_TRUE(value.IsWindowVisible());
    pChart->ShowToolValueLabels(POINT {0, 0}, 0, point, 0, FALSE);
    EXPECT_FALSE(value.IsWindowVisible());
    EXPECT_FALSE(time.IsWindowVisible());
}

TEST_F(TickChartHKModuleWndLabelsTest, TheVolumePanelsBottomReadsNoVolume)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    CRect rcVolume;
    ASSERT_TRUE(pChart->GetLayout().GetVolumeRect(NULL, pChart, &rcVolume));
    CString strValue;
    CString strTime;
    // A rectangle's bottom lies just outside it, so bottom - 1 is the lowest pixel row of the
    // volume panel, where the text must equal a formatted volume of 0.
    ASSERT_TRUE(pChart->FormatCursorValue(1, m_table.get(), rcVolume.bottom - 1, 4, &strValue, &strTime, FALSE));
    CString strZero;
    FormatKeyFieldValue(m_table.get(), &strZero, 0, MU_FIELD_TICKVOL, NULL, FALSE);
    EXPECT_EQ(strValue, strZero);
    EXPECT_FALSE(strTime.IsEmpty());
    // With the volume scale at 0 a height in the panel no longer converts to a volume, so the call
    // must fail instead of giving a text.
    m_pModulePane->m_data.SetVolumeScale(0);
    EXPECT_FALSE(pChart->FormatCursorValue(1, m_table.get(), rcVolume.top, 4, &strValue, &strTime, FALSE));
}

TEST_F(TickChartHKModuleWndLabelsTest, TheStatusLineTakesAMissingVolumeAsNone)
{
    CTestModuleChart* pChart = OpenTableDay();
    ASSERT_NE(pChart, nullptr);
    CToolPoint point = PointAt(pChart, 0, 5, kRef);
    CString strMissing = "kept";
    m_table->m_rows[5].nVolume = MU_NOVALUE;
    pChart->FormatTimeLabel(0, &point, &strMissing);
    CString strZero;
    // The same row with a real 0 gives the text to compare with: a volume of MU_NOVALUE must read
    // exactly like it, not as the raw marker number.
    m_table->m_rows[5].nVolume = 0;
    pChart->FormatTimeLabel(0, &point, &strZero);
    EXPECT_EQ(strMissing, strZero);
    EXPECT_NE(strZero.Find(m_table->GetName()), -1);
    CString strNone = "kept";
    // Sub-chart 3 has no status line, and the caller's string must come back untouched, not
    // emptied.
    pChart->FormatTimeLabel(3, &point, &strNone);
    EXPECT_EQ(strNone, "kept");
}

} // namespace
