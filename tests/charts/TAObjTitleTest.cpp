#include "tests/charts/ChartDrawFixture.h"

using namespace chartdraw;

namespace {

class TAObjQuoteTest : public CChartDrawTest {
protected:
    // Yesterday's and today's day bars of the key's quote, oldest first.
    void MakeBars()
    {
        const int nClose = m_key.GetField(48);
        m_bars[1] = Bar(20240614, 5000.0, nClose - 50, nClose - 40, nClose, nClose - 60);
        m_bars[1].lTradeDate = 20240614;
        m_bars[2] = Bar(20240617, 3000.0, nClose, nClose - 50, nClose + 10, nClose - 70);
        m_bars[2].lTradeDate = 20240617;
    }

    // The right edge of what was painted in rows y0 to y1.
    int PaintedRight(int cx, int y0, int y1)
    {
        int nRight = -1;
        for (int x = 0; x < cx; ++x) {
            for (int y = y0; y < y1 && nRight < x; ++y)
                nRight = m_dc.GetPixel(x, y) != PAPER ? x : nRight;
        }
        return nRight;
    }

    MUHistData m_bars[3] = {};
};

} // namespace

// The strip draws field after field while they fit: a narrow strip ends
// earlier and never paints past its right edge.
TEST_F(TAObjQuoteTest, FieldsAreDrawnWhileTheyFit)
{
    ConnectKey();
    MakeBars();
    MakeDC(1200, 30);
    CString strID;
    const CRect rcBox = m_chart.DrawQuote(&m_dc, &m_key, m_bars, CRect(0, 0, 1200, 30), FALSE, PLAIN, &strID);
    EXPECT_EQ(strID, "2330.TW");
    EXPECT_FALSE(rcBox.IsRectEmpty());
    EXPECT_GT(rcBox.left, 0);
    const int nWide = PaintedRight(1200, 0, 30);
    ASSERT_GT(nWide, rcBox.right);

    m_dc.FillSolidRect(0, 0, 1200, 30, PAPER);
    const int nNarrow = nWide / 2;
    m_chart.DrawQuote(&m_dc, &m_key, m_bars, CRect(0, 0, nNarrow, 30), FALSE, PLAIN, &strID);
    const int nDrawn = PaintedRight(1200, 0, 30);
    EXPECT_GT(nDrawn, rcBox.right);
    EXPECT_LT(nDrawn, nNarrow);
}

// Without a symbol from the key or the settings nothing is drawn; the
// settings' symbol names the strip without a key.
TEST_F(TAObjQuoteTest, TheSymbolComesFromTheKeyElseTheSettings)
{
    MakeDC(600, 30);
    CString strID;
    EXPECT_TRUE(m_chart.DrawQuote(&m_dc, nullptr, nullptr, CRect(0, 0, 600, 30), FALSE, PLAIN, &strID).IsRectEmpty());
    EXPECT_EQ(PaintedRight(600, 0, 30), -1);
    ASSERT_TRUE(m_settings.CheckSymbol("2317.TW", TRUE, FALSE));
    m_chart.DrawQuote(&m_dc, nullptr, nullptr, CRect(0, 0, 600, 30), TRUE, PLAIN, &strID);
    EXPECT_EQ(strID, "2317.TW");
    EXPECT_GT(PaintedRight(600, 0, 30), 0);
}
