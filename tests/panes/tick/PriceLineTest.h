// What the price-area line tests share: the table chart, its settings, and
// the plot a canvas of 340 by 220 gives the lines.
#pragma once

#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/muStock/StockKey.h"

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

    CTableTickChart* m_pChart = nullptr;
};
