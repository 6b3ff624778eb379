/*
 * Draws the centred price axis of a chart into an off-screen canvas and counts pixels by colour to
 * see which grid lines appear. The pane is made to create a chart class whose labels can be set,
 * so one label can be put right beside the base line. The rows to look at are not fixed numbers:
 * they come from the chart's own scale, through GetPriceScale and PriceToY, so they follow the
 * plot height the window gives.
 */
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/muStock/StockKey.h"

namespace {

// A table chart whose price labels can be set.
class CLabelTableChart : public CTableTickChart {
    DECLARE_DYNCREATE(CLabelTableChart)
public:
    void SetLabels(std::initializer_list<int> labels)
    {
        // Every slot is emptied first, so labels of an earlier call cannot remain behind a shorter
        // list. The list must not be longer than the array, since the copy has no bound of its
        // own.
        std::fill(std::begin(m_nPriceLabel), std::end(m_nPriceLabel), MU_NOVALUE);
        std::copy(labels.begin(), labels.end(), std::begin(m_nPriceLabel));
    }
};

IMPLEMENT_DYNCREATE(CLabelTableChart, CTableTickChart)

class CLabelChartPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CLabelTableChart)
                                                : CTestTickPane::GetChildClass(nIndex);
    }
};

class TickChartWndAxesTest : public CTickChartWindowDesktop {};

TEST_F(TickChartWndAxesTest, TheCentredAxisKeepsGridLinesOffTheBaseLine)
{
    // The chart takes symbol type 1 for index values, whose grid lines may
    // run beside the base line; other symbols keep two pixels clear.
    const struct {
        const char* pszSymbol;
        BOOL bBesideBase;
    } cases[] = {{"2330.TW", TRUE}, {"TSE.TW", FALSE}};
    for (const auto& c : cases) {
        // The pane deletes itself with its window.
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        auto* pPane = Open<CLabelChartPane>(c.pszSymbol, 4, CRect(0, 0, 600, 400));
        ASSERT_NE(pPane, nullptr);
        auto* pChart = dynamic_cast<CLabelTableChart*>(pPane->GetChild(0));
        ASSERT_NE(pChart, nullptr);
        pChart->UseOwnColors();
        pChart->m_quote[MU_FIELD_REF] = 1000;
        pChart->m_quote[MU_FIELD_LIMITUP] = 1100;
        pChart->m_quote[MU_FIELD_LIMITDOWN] = 900;
        pChart->SetPriceRange(1100, 900);
        CRect rcPrice;
        ASSERT_TRUE(pChart->GetPriceChartRect(NULL, &rcPrice));
        CStockKey* pKey = pChart->GetStockKey();
        CRect rcUpper;
        CRect rcLower;
        int nHigh = 0;
        int nLow = 0;
        BOOL bSingle = TRUE;
        ASSERT_TRUE(pChart->GetPriceScale(pKey, rcPrice, 1000, &rcUpper, &rcLower, &nHigh, &nLow, &bSingle));
        ASSERT_FALSE(bSingle);
        auto y = [&](int p) { return CTickChartWnd::PriceToY(p, rcUpper, rcLower, 1000, nHigh, nLow, FALSE); };
        const int ySplit = rcLower.top;
        // The first price above the base drawn within two rows of the split.
        int nNear = 1001;
        // Rows are whole numbers, so 1001 may land on the row of the split itself. The loop climbs
        // until a price is drawn at least one row above it.
        while (ySplit - y(nNear) < 1)
            ++nNear;
        // A price more than two rows up would lie outside the zone in question, and the case would
        // prove nothing.
        ASSERT_LE(ySplit - y(nNear), 2);
        // 1050, half way up the upper part, is the control: its grid line must show for both
        // symbols.
        pChart->SetLabels({1000, nNear, 1050});
        CRect rcClient;
        pChart->GetClientRect(&rcClient);
        CCanvas canvas(rcClient.Width(), rcClient.Height(), RGB(1, 2, 3));
        pChart->DrawCenteredPriceAxis(canvas.DC(), CRect(0, rcPrice.top, rcPrice.left, rcPrice.bottom), rcPrice, 2);
        auto gridIn = [&](int row) {
            int n = 0;
            for (int x = rcPrice.left + 1; x < rcPrice.right; ++x)
                n += canvas.At(x, row) == Color(pChart, 73) ? 1 : 0;
            return n;
        };
        EXPECT_GT(gridIn(y(1050)), 0) << c.pszSymbol;
        EXPECT_EQ(gridIn(y(nNear)) > 0, c.bBesideBase) << c.pszSymbol << " " << ySplit - y(nNear) << " rows off";
        int nBaseLine = 0;
        for (int x = rcPrice.left + 1; x < rcPrice.right; ++x)
            nBaseLine += canvas.At(x, ySplit) == Color(pChart, 90) ? 1 : 0;
        EXPECT_GT(nBaseLine, 0) << "the base line at the split";
    }
}

} // namespace
