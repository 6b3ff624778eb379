// What the price-area line tests share: the table chart, its settings, and
// the plot a canvas of 340 by 220 gives the lines.
#pragma once

#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/muStock/StockKey.h"

#include <memory>

namespace pricelines {

const COLORREF kBack = RGB(1, 2, 3);
const CRect kPrice(20, 10, 320, 210);
// The price rectangle once the lead-in has taken its 10 pixels.
const CRect kLine(30, 10, 320, 210);
const int kBase = 1000;
const int N = MU_NOVALUE;

} // namespace pricelines

class CPriceLineTest : public CTickChartWindowDesktop {
protected:
    void SetUp() override
    {
        CTickChartWindowDesktop::SetUp();
        m_pChart = OpenTableChart();
        ASSERT_NE(m_pChart, nullptr);
        m_pChart->m_quote[MU_FIELD_REF] = pricelines::kBase;
    }
    CTickModeData& Data() { return static_cast<CTestTickPane*>(m_pPane)->m_data; }
    int X(int t)
    {
        const CRect& rc = pricelines::kLine;
        return m_pChart->TimeToX(rc.left, rc.top, rc.right, rc.bottom, t, FALSE);
    }
    COLORREF C(int nIndex) { return Color(m_pChart, nIndex); }
    // The price series painted, the whole plot or only the strip from x on.
    std::unique_ptr<CCanvas> Paint(int xFrom = -1)
    {
        auto canvas = std::make_unique<CCanvas>(340, 220, pricelines::kBack);
        CRgn rgn;
        if (xFrom >= 0) {
            rgn.CreateRectRgn(xFrom, 0, 340, 220);
            canvas->DC()->SelectClipRgn(&rgn);
        }
        m_pChart->DrawPriceSeries(canvas->DC(), pricelines::kPrice);
        canvas->DC()->SelectClipRgn(NULL);
        return canvas;
    }
    // How many pixels from x on two paints drew differently.
    static int Differences(CCanvas& a, CCanvas& b, int xFrom)
    {
        int n = 0;
        for (int x = xFrom; x < 340; ++x)
            for (int y = 0; y < 220; ++y)
                n += a.At(x, y) != b.At(x, y) ? 1 : 0;
        return n;
    }

    CTableTickChart* m_pChart = nullptr;
};
