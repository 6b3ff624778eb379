// The split of a module chart's client rectangle into its areas.
#include "panes/tick/module/TickChartLayout.h"

#include "tests/panes/tick/module/ModuleChartDesktop.h"

namespace {

// The fixture hands one settings object to one layout, and each test reads the areas back through
// shared members. m_data is declared before m_layout, so the settings outlive the layout that was
// attached to them.
class TickChartLayoutTest : public CTickPaneDesktop {
protected:
    void SetUp() override
    {
        CTickPaneDesktop::SetUp();
        // The row heights come from the text height, so the font size is fixed before a test
        // computes areas.
        m_data.SetFontSize(12);
        m_layout.Attach(NULL, &m_data);
    }
    // A call that returns FALSE leaves the rectangles of the call before it in the members. A test
    // that cares must preset them first.
    BOOL Calc(CRect rcClient)
    {
        return m_layout.CalcAreas(
            NULL, rcClient, &m_rcPlot, &m_rcPrice, &m_rcPriceLabels, &m_rcVolume, &m_rcVolumeLabels, &m_rcSpare,
            &m_rcTime);
    }

    CTickModeData m_data;
    CTickChartLayout m_layout;
    CRect m_rcPlot, m_rcPrice, m_rcPriceLabels, m_rcVolume, m_rcVolumeLabels, m_rcSpare, m_rcTime;
};

TEST_F(TickChartLayoutTest, EmptyAndSmallClients)
{
    // A rectangle that is neither empty nor a plausible area, so an untouched output differs from
    // one that was cleared.
    const CRect marker(1, 2, 3, 4);
    m_rcPlot = m_rcTime = marker;
    EXPECT_FALSE(Calc(CRect()));
    EXPECT_EQ(m_rcPlot, marker) << "outputs untouched";
    EXPECT_EQ(m_rcTime, marker);

    CTickChartLayout bare;
    EXPECT_FALSE(bare.CalcAreas(NULL, CRect(0, 0, 300, 200), &m_rcPlot, &m_rcPrice, &m_rcPriceLabels, &m_rcVolume,
        &m_rcVolumeLabels, &m_rcSpare, &m_rcTime))
        << "no font without settings";

    // A few text heights: the plot alone, no time axis.
    int nPlotAlone = 0;
    // The height at which the time axis appears depends on the font, so the loop tries every
    // height and looks only at those that give a plot without an axis.
    for (int cy = 10; cy < 100; ++cy) {
        m_rcPrice.SetRectEmpty();
        // Starting from a non-empty value, an empty time axis after the call shows that this call
        // emptied it.
        m_rcTime = marker;
        if (!Calc(CRect(0, 0, 300, cy)) || !m_rcTime.IsRectEmpty() || m_rcPlot.Height() <= 0)
            continue;
        ++nPlotAlone;
        EXPECT_TRUE(m_rcPrice.IsRectEmpty()) << cy;
    }
    // Without this the test would pass even if the loop had skipped every height.
    EXPECT_GT(nPlotAlone, 0);
    ASSERT_TRUE(Calc(CRect(0, 0, 300, 100)));
    EXPECT_FALSE(m_rcTime.IsRectEmpty());
}

TEST_F(TickChartLayoutTest, PanelsSplit67To33BesideTheirLabelColumns)
{
    // Widths of 0 and 1 both come out as 2, the least width of a label column.
    for (int nWidth : {0, 1}) {
        m_layout.SetPriceLabelWidth(nWidth);
        m_layout.SetVolumeLabelWidth(nWidth);
        ASSERT_TRUE(Calc(CRect(0, 0, 400, 300)));
        EXPECT_EQ(m_rcPriceLabels.Width(), 2) << nWidth;
        EXPECT_EQ(m_rcVolumeLabels.Width(), 2) << nWidth;
    }
    m_layout.SetPriceLabelWidth(40);
    m_layout.SetVolumeLabelWidth(30);
    ASSERT_TRUE(Calc(CRect(0, 0, 400, 300)));
    // The columns are aligned at the right: with widths 40 and 30 the volume labels start 10
    // pixels further right than the price labels.
    EXPECT_EQ(m_rcPriceLabels.right, m_rcVolumeLabels.right);
    EXPECT_EQ(m_rcPriceLabels.Width(), 40);
    EXPECT_EQ(m_rcVolumeLabels.Width(), 30);
    // A gap of 3 pixels parts the labels from the panels. The two panels then share an edge and
    // fill the plot down to its bottom.
    EXPECT_EQ(m_rcPrice.left, m_rcPriceLabels.right + 3);
    EXPECT_EQ(m_rcPrice.bottom, m_rcVolume.top);
    EXPECT_EQ(m_rcVolume.bottom, m_rcPlot.bottom);
    EXPECT_TRUE(m_rcSpare.IsRectEmpty());
    EXPECT_LT(m_rcPlot.bottom, m_rcTime.top);
    EXPECT_EQ(m_rcTime.right, m_rcPlot.right);

    // Find the clients whose plots are 100 and 101 rows high.
    const struct {
        // 67 % of 101 rows is 67.67. The panels must still fill the plot, so the odd row goes to
        // the price: 68 + 33 = 101.
        int nPlot;
        int nPrice;
        int nVolume;
    } cases[] = {{100, 67, 33}, {101, 68, 33}};
    for (const auto& c : cases) {
        BOOL bFound = FALSE;
        // The rows taken by the time axis depend on the font, so the client height that yields a
        // given plot height is searched for, not computed.
        for (int cy = 100; cy < 300 && !bFound; ++cy) {
            ASSERT_TRUE(Calc(CRect(0, 0, 400, cy)));
            if (m_rcPlot.Height() != c.nPlot)
                continue;
            bFound = TRUE;
            EXPECT_EQ(m_rcPrice.Height(), c.nPrice);
            EXPECT_EQ(m_rcVolume.Height(), c.nVolume);
        }
        // Fails when no client height gave the wanted plot, in which case the panel checks above
        // never ran.
        EXPECT_TRUE(bFound) << c.nPlot;
    }
}

TEST_F(TickChartLayoutTest, AWindowsAreasOnlyWhenLaidOut)
{
    CWnd wnd;
    // A popup without a border has a client area as large as the window, so MoveWindow below sets
    // the client height directly.
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 400, 300, NULL, NULL));
    int nPlotAlone = 0;
    // Takes the smallest height with a plot but no time axis, the middle case between nothing and
    // both.
    for (int cy = 10; cy < 100 && nPlotAlone == 0; ++cy)
        if (Calc(CRect(0, 0, 400, cy)) && m_rcTime.IsRectEmpty() && !m_rcPlot.IsRectEmpty())
            nPlotAlone = cy;
    ASSERT_GT(nPlotAlone, 0);
    const struct {
        int cy;
        BOOL bPlot;
        BOOL bTimeAxis;
    } cases[] = {{0, FALSE, FALSE}, {nPlotAlone, TRUE, FALSE}, {300, TRUE, TRUE}};
    const CRect marker(1, 2, 3, 4);
    for (const auto& c : cases) {
        wnd.MoveWindow(0, 0, 400, c.cy);
        CRect rcClient;
        wnd.GetClientRect(&rcClient);
        // For the height 0 the calculation fails and writes nothing, so the areas left by an
        // earlier case are cleared first.
        m_rcPlot = m_rcTime = CRect();
        Calc(rcClient);
        CRect rcPlot = marker;
        CRect rcBoth = marker;
        CRect rcTime = marker;
        EXPECT_EQ(m_layout.GetPlotRect(NULL, &wnd, &rcPlot), c.bPlot) << c.cy;
        EXPECT_EQ(rcPlot, c.bPlot ? m_rcPlot : marker) << c.cy;
        // The combined query is all or nothing: at the height with a plot alone it returns FALSE
        // and leaves even the plot rectangle as it was.
        const BOOL bBoth = c.bPlot && c.bTimeAxis;
        EXPECT_EQ(m_layout.GetPlotAndTimeAxis(NULL, &wnd, &rcBoth, &rcTime), bBoth) << c.cy;
        EXPECT_EQ(rcBoth, bBoth ? m_rcPlot : marker) << c.cy;
        EXPECT_EQ(rcTime, bBoth ? m_rcTime : marker) << c.cy;
    }
    CRect rcPlot;
    EXPECT_FALSE(m_layout.GetPlotRect(NULL, NULL, &rcPlot));
    wnd.DestroyWindow();
}

} // namespace
