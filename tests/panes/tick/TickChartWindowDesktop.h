// What the chart window's tests share: the table chart inside a tick pane
// over the simulated market, and the pixels it draws.
#pragma once

#include "tests/panes/tick/TableTickChart.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <vector>

class CTableChartPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CTableTickChart) : CTestTickPane::GetChildClass(nIndex);
    }
};

// A memory DC of a size, filled with one colour, to draw a routine into.
class CCanvas {
public:
    CCanvas(int cx, int cy, COLORREF crBack)
    {
        CClientDC screen(NULL);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, cx, cy);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, cx, cy, crBack);
        m_size = CSize(cx, cy);
        m_crBack = crBack;
    }
    ~CCanvas() { m_dc.SelectObject(m_pOld); }
    CDC* DC() { return &m_dc; }
    COLORREF At(int x, int y) { return m_dc.GetPixel(x, y) & 0xFFFFFF; }
    // How many pixels have that colour, in a column range.
    int Count(COLORREF cr, int left = 0, int right = -1)
    {
        right = right < 0 ? m_size.cx : right;
        int n = 0;
        for (int x = left; x < right; ++x)
            for (int y = 0; y < m_size.cy; ++y)
                n += At(x, y) == (cr & 0xFFFFFF) ? 1 : 0;
        return n;
    }
    // The rightmost column that is not the background; -1 for none.
    int RightmostDrawn()
    {
        for (int x = m_size.cx - 1; x >= 0; --x)
            for (int y = 0; y < m_size.cy; ++y)
                if (At(x, y) != (m_crBack & 0xFFFFFF))
                    return x;
        return -1;
    }
    // Rows holding anything but the background.
    std::vector<int> DrawnRows()
    {
        std::vector<int> rows;
        for (int y = 0; y < m_size.cy; ++y)
            for (int x = 0; x < m_size.cx; ++x)
                if (At(x, y) != (m_crBack & 0xFFFFFF)) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
    CSize m_size;
    COLORREF m_crBack;
};

class CTickChartWindowDesktop : public CTickPaneDesktop {
protected:
    // The chart of a pane showing a symbol (2330.TW: sessions 09:00 to 13:30).
    template <class TPane = CTableChartPane>
    CTableTickChart* OpenTableChart(const char* pszSymbol = "2330.TW", CRect rc = CRect(0, 0, 600, 400))
    {
        TPane* pPane = Open<TPane>(pszSymbol, 4, rc);
        auto* pChart = pPane != nullptr ? dynamic_cast<CTableTickChart*>(pPane->GetChild(0)) : nullptr;
        if (pChart != nullptr) {
            pChart->UseOwnColors();
            pChart->Invalidate();
        }
        return pChart;
    }
    static COLORREF Color(CTickChildWnd* pWnd, int nIndex) { return pWnd->GetColorSet()->GetColor(nIndex) & 0xFFFFFF; }
};
