// What the chart window's tests share: a chart whose minutes, trades and
// quote fields can be small tables instead of its key's, inside a tick pane
// over the simulated market, and the pixels it draws.
#pragma once

#include "panes/tick/TickChartWnd.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <map>
#include <vector>

struct CTestMinute {
    int nTime;
    int nOpen;
    int nHigh;
    int nLow;
    int nClose;
    int nVolume;
};

// The shipped sets draw the chart's four line colours alike: these tell
// them apart.
class CChartColorSet : public CColorSet {
public:
    COLORREF GetColor(int nIndex) override
    {
        switch (nIndex) {
        case 75: return RGB(90, 90, 200);
        case 76: return RGB(230, 40, 40);
        case 77: return RGB(40, 200, 40);
        case 78: return RGB(240, 240, 240);
        default: return CColorSet::GetColor(nIndex);
        }
    }
};

class CTableTickChart : public CTickChartWnd {
    DECLARE_DYNCREATE(CTableTickChart)
public:
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        if (!m_bOwnData)
            return CTickChartWnd::GetTickCurrentIndex(pKey, nTickKind);
        if (pKey == NULL)
            return 0;
        return nTickKind == 50 ? static_cast<int>(m_minutes.size())
            : nTickKind == 1   ? static_cast<int>(m_trades.size())
                               : 0;
    }
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override
    {
        if (!m_bOwnData)
            return CTickChartWnd::GetTickField(pKey, nTickKind, nIndex, nFieldID);
        if (nTickKind == 1 && nIndex >= 0 && nIndex < static_cast<int>(m_trades.size())) {
            const CTestMinute& t = m_trades[static_cast<size_t>(nIndex)];
            return nFieldID == 47 ? t.nTime : nFieldID == 48 ? t.nClose : nFieldID == 51 ? t.nVolume : MU_NOVALUE;
        }
        if (nTickKind != 50 || nIndex < 0 || nIndex >= static_cast<int>(m_minutes.size()))
            return MU_NOVALUE;
        const CTestMinute& m = m_minutes[static_cast<size_t>(nIndex)];
        switch (nFieldID) {
        case 47: return m.nTime;
        case 511: return m.nOpen;
        case 512: return m.nHigh;
        case 513: return m.nLow;
        case 514: return m.nClose;
        case 515: return m.nVolume;
        default: return MU_NOVALUE;
        }
    }
    int GetQuoteField(CStockKey* pKey, int nFieldID) override
    {
        auto it = m_quote.find(nFieldID);
        return it != m_quote.end() ? it->second : CTickChartWnd::GetQuoteField(pKey, nFieldID);
    }
    int GetMaxMonitorWidth() override { return 1920; }

    void SetMinutes(std::vector<CTestMinute> minutes)
    {
        m_minutes = std::move(minutes);
        m_bOwnData = TRUE;
    }
    void SetTrades(std::vector<CTestMinute> trades)
    {
        m_trades = std::move(trades);
        m_bOwnData = TRUE;
    }
    // The colours of a main window, which a pane outside a frame has not.
    void UseOwnColors()
    {
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
    }
    void SetTickStep(BOOL bTickStep) { m_bTickStep = bTickStep; }
    void SetUpdateStart(int nStart) { m_nUpdateStart = nStart; }
    CRect MarkLabel(int i) const { return m_rcMarkLabel[i]; }
    UINT SessionStart(int i) const { return m_arrSessionStart[i]; }
    UINT SessionEnd(int i) const { return m_arrSessionEnd[i]; }

    std::vector<CTestMinute> m_minutes;
    std::vector<CTestMinute> m_trades;
    std::map<int, int> m_quote;
    BOOL m_bOwnData = FALSE;
    CChartColorSet m_colors;
};

IMPLEMENT_DYNCREATE(CTableTickChart, CTickChartWnd)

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
    CTableTickChart* OpenTableChart(const char* pszSymbol = "2330.TW", CRect rc = CRect(0, 0, 600, 400))
    {
        CTableChartPane* pPane = Open<CTableChartPane>(pszSymbol, 4, rc);
        auto* pChart = pPane != nullptr ? dynamic_cast<CTableTickChart*>(pPane->GetChild(0)) : nullptr;
        if (pChart != nullptr) {
            pChart->UseOwnColors();
            pChart->Invalidate();
        }
        return pChart;
    }
    static COLORREF Color(CTickChildWnd* pWnd, int nIndex) { return pWnd->GetColorSet()->GetColor(nIndex) & 0xFFFFFF; }
};
