// What the chart drawing tests share: a chart over a window of bars, its
// settings with fonts, known colours, a memory DC to paint into, and a key
// of the simulated market for the steps that need a symbol.
#pragma once

#include "charts/TAObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/TADataSeries.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/charts/ChartFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace chartdraw {

constexpr COLORREF PAPER = RGB(255, 255, 255);
constexpr COLORREF UP = RGB(200, 0, 0);
constexpr COLORREF DOWN = RGB(0, 150, 0);
constexpr COLORREF PLAIN = RGB(0, 0, 200);
constexpr COLORREF FRAME = RGB(90, 90, 90);

// Bars 1 day apart from 2 January 2024 on, each with one price.
inline std::vector<MUHistData> FlatBars(const std::vector<int>& prices)
{
    std::vector<MUHistData> bars;
    for (size_t i = 0; i < prices.size(); ++i) {
        const int p = prices[i];
        MUHistData bar = Bar(20240102 + static_cast<int>(i), 1000.0, p, p, p, p);
        bar.lTradeDate = bar.lDate;
        bars.push_back(bar);
    }
    return bars;
}

class CChartDrawTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The label formats and the no-value text come from the language pack.
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        m_settings.SetFontSize(20);
        m_chart.SetModeData(&m_settings);
        m_colors.Set(0, PAPER);
        m_colors.Set(21, PLAIN);
        m_colors.Set(257, UP);
        m_colors.Set(277, DOWN);
        m_colors.Set(275, PLAIN);
        m_colors.Set(20, RGB(0, 0, 0));
        m_colors.Set(73, RGB(180, 180, 180));
        m_chart.SetColorSet(&m_colors);
    }
    void TearDown() override
    {
        if (m_bitmap.GetSafeHandle() != NULL) {
            m_dc.SelectObject(m_pOldBitmap);
            m_dc.DeleteDC();
            m_bitmap.DeleteObject();
        }
        m_chart.SetModeData(nullptr);
        if (m_bConnected)
            ZNFini();
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        AfxSetResourceHandle(NULL);
        if (m_hPack != NULL)
            ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    // bars from index 0; the window shows nSlots slots from nLookBack on.
    void SetBars(std::vector<MUHistData> bars, int nSlots, int nLookBack = 0)
    {
        const int nShown = static_cast<int>(bars.size()) - nLookBack;
        bars.resize(std::max(bars.size(), static_cast<size_t>(nLookBack + nSlots)));
        ASSERT_TRUE(m_chart.CreateDataSet(nullptr, 0, "", bars.data(), static_cast<int>(bars.size()), 0, nSlots,
            nShown, nLookBack));
        m_chart.SetBarCount(nLookBack + nShown);
    }

    void MakeDC(int cx, int cy)
    {
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateBitmap(cx, cy, 1, 32, nullptr));
        m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, cx, cy, PAPER);
    }

    // 2330.TW on a simulated trading morning, its quote loaded.
    void ConnectKey()
    {
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240617, 10 * 3600000LL)));
        m_bConnected = true;
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(m_key.LoadSnapshot());
        ASSERT_TRUE(m_key.IsQuoteValid());
    }

    // Colours of a light theme, so a picture reads like the terminal's.
    void UseLightColors()
    {
        const COLORREF arLines[] = {RGB(230, 140, 0), RGB(200, 0, 200), RGB(0, 140, 200), RGB(120, 120, 0),
            RGB(0, 160, 120), RGB(160, 80, 40)};
        for (int i = 0; i < 24; ++i)
            m_colors.Set(216 + i, arLines[i % 6]);
        m_colors.Set(41, PAPER);
        m_colors.Set(20, PAPER);
        m_colors.Set(73, RGB(200, 200, 200));
    }
    // A window of cx by cy on paper, painted by paint(pDC, its rectangle) and
    // saved as NAME.png.
    template <class PaintCall>
    void PaintOnScreen(const char* pszName, int cx, int cy, PaintCall paint)
    {
        UseLightColors();
        HWND hwnd = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, cx, cy);
        ASSERT_NE(hwnd, nullptr);
        HDC hdc = ::GetDC(hwnd);
        CDC* pDC = CDC::FromHandle(hdc);
        pDC->FillSolidRect(0, 0, cx, cy, PAPER);
        paint(pDC, CRect(0, 0, cx, cy));
        ::ReleaseDC(hwnd, hdc);
        const std::string strPath = SaveWindowPng(hwnd, pszName);
        EXPECT_TRUE(std::filesystem::exists(strPath)) << strPath;
        ::DestroyWindow(hwnd);
    }
    // The pixels of a row or column painted in cr.
    int CountInRow(int y, int x0, int x1, COLORREF cr)
    {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += m_dc.GetPixel(x, y) == cr ? 1 : 0;
        return n;
    }
    int CountInColumn(int x, int y0, int y1, COLORREF cr)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            n += m_dc.GetPixel(x, y) == cr ? 1 : 0;
        return n;
    }

    CTAObj m_chart;
    CFreqModeData m_settings{8};
    CTestColorSet m_colors;
    CStockKey m_key;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    bool m_bConnected = false;
    HMODULE m_hPack = nullptr;
};

} // namespace chartdraw
