// The K-line title line of nine fields over the simulated market's 2330.TW,
// beside its floor: the same nine texts drawn straight with DrawText. And a
// page of 200 bars back through 5,000 days of history, beside the key's own
// fetch of those 200 bars.
#include "base/ColorSet.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/TADataSeries.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/mfc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int WIDTH = 1600;
constexpr int HEIGHT = 30;
// Some 5,000 days of history lie before it.
constexpr LONG TODAY = 20290322;

class CDailySettings : public CKChartModeData {
public:
    // Makes the chart a daily one, whatever frequency the base class would report.
    int GetFreq() override { return FREQ_DAY; }
};

class CTitleColors : public CColorSet {
public:
    // The product is cut to a byte and wraps: index 7 gives 259, stored as 3. As 37 is odd,
    // indexes 0 to 255 still get 256 different reds.
    COLORREF GetColor(int nIndex) override { return RGB(static_cast<BYTE>(nIndex * 37), 80, 200); }
};

class CTitleScene {
public:
    // Runs through to the end even when the market, the key or the bars fail; the outcome is left
    // in bOk for the benchmark to test. The GUI application, the language pack and the settings
    // are set up before any title is drawn.
    CTitleScene()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ZulEnsureGuiApplication();
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        // The steps depend on each other and stop at the first failure: the connection, then the
        // key, then its snapshot.
        bOk = ZNSimConnect(7, SimUtcMillis(TODAY, 10 * 3600000LL)) && m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE)
            && m_key.LoadSnapshot();
        m_settings.SetFontSize(16);
        m_chart.SetModeData(&m_settings);
        m_chart.SetColorSet(&m_colors);
        int n = 0;
        // The caller owns the returned array and frees it with ::operator delete. The bars are
        // copied into m_bars, so drawing a title fetches nothing.
        MUHistData* pBars = m_key.GetNewKData(FREQ_DAY, -1, 0, 0, 3, TRUE, TRUE, n);
        bOk = bOk && n == 3;
        for (int i = 0; i < n; ++i)
            m_bars[i] = pBars[i];
        ::operator delete(pBars);
        HDC hScreen = ::CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        m_dc.Attach(::CreateCompatibleDC(hScreen));
        // Compatible with the screen DC, because a new memory DC would give a monochrome bitmap.
        m_bitmap.Attach(::CreateCompatibleBitmap(hScreen, WIDTH, HEIGHT));
        ::DeleteDC(hScreen);
        m_pOld = m_dc.SelectObject(&m_bitmap);
    }
    ~CTitleScene()
    {
        // The bitmap is released from the DC first: m_bitmap is destroyed before m_dc, and GDI
        // does not delete a selected bitmap.
        m_dc.SelectObject(m_pOld);
        m_chart.SetModeData(nullptr);
        ZNFini();
        // Reset before the library is freed, so that no handle to an unloaded module is left
        // behind.
        AfxSetResourceHandle(NULL);
        if (m_hPack != NULL)
            ::FreeLibrary(m_hPack);
    }
    CTitleScene(const CTitleScene&) = delete;
    CTitleScene& operator=(const CTitleScene&) = delete;

    void DrawTitle() { m_chart.DrawTitleLine(&m_dc, &m_key, m_bars, CRect(0, 0, WIDTH, HEIGHT), FALSE, RGB(0, 0, 200), FALSE); }

    // The nine texts one after the other, without measuring or fitting them.
    void DrawTexts()
    {
        static const char* const TEXTS[] = {"2330.TW", "2029/03/22", "683.00", "685.00", "680.00", "684.00", "25,000",
            "+1.00", "(+0.15%)"};
        CFont* pOld = m_dc.SelectObject(m_settings.GetLargerFont(1));
        CRect rc(0, 0, 0, HEIGHT);
        for (const char* pszText : TEXTS) {
            // Fixed cells of 120 pixels, each starting where the last one ended: nine of them take
            // 1,080 of the 1,600 pixels.
            rc.right = rc.left + 120;
            // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an
            // ampersand from being read as an underline mark.
            m_dc.DrawText(pszText, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            rc.left = rc.right;
        }
        m_dc.SelectObject(pOld);
    }

    // True only when the connection, the key, the snapshot and exactly three daily bars were all
    // obtained.
    bool bOk = false;

private:
    CStockKey m_key;
    CDailySettings m_settings;
    CTitleColors m_colors;
    CTAObj m_chart;
    MUHistData m_bars[3] = {};
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
    HMODULE m_hPack = nullptr;
};

void BM_TitleLineNineFields(benchmark::State& state)
{
    CTitleScene scene;
    if (!scene.bOk) {
        state.SkipWithError("no market");
        return;
    }
    for (auto _ : state)
        scene.DrawTitle();
}

void BM_FloorNineDrawTexts(benchmark::State& state)
{
    CTitleScene scene;
    for (auto _ : state)
        scene.DrawTexts();
}

// A 200-slot window at the end of the history, paged back 200 bars and put
// back at the end between the timed steps.
void BM_ScrollBackTwoHundredDays(benchmark::State& state)
{
    // Declared first and so destroyed last: its destructor calls ZNFini, which has to wait until
    // the local key and chart are gone.
    CTitleScene scene;
    CStockKey key;
    CDailySettings settings;
    CTAObj chart;
    chart.SetModeData(&settings);
    // Order matters, and the first failure ends the chain: the snapshot comes before the chart's
    // bars, and the count is tested before the 200-slot window is loaded.
    if (!scene.bOk || !key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE) || !key.LoadSnapshot()
        || !chart.InitBarData(nullptr, &key, 1, FALSE, FALSE) || chart.GetHistCount() < 5000
        || !chart.LoadBarData(&key, 200, 200, 0, 0, TRUE)) {
        state.SkipWithError("no history");
        chart.SetModeData(nullptr);
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(chart.ScrollBack(&key, 200, 200, 0, 200));
        // Only the way back is timed. Returning to the end untimed makes every iteration page over
        // the same 200 bars instead of running towards the start of the history.
        state.PauseTiming();
        chart.ScrollForward(&key, 200, 200, 0, 200);
        state.ResumeTiming();
    }
    chart.SetModeData(nullptr);
}

void BM_FloorKeyFetchOfTwoHundredDays(benchmark::State& state)
{
    CTitleScene scene;
    CStockKey key;
    if (!scene.bOk || !key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE) || !key.LoadSnapshot()) {
        state.SkipWithError("no market");
        return;
    }
    int n = 0;
    MUHistData* pNewest = key.GetNewKData(FREQ_DAY, -1, 0, 0, 200, TRUE, TRUE, n);
    if (n != 200) {
        ::operator delete(pNewest);
        state.SkipWithError("no daily history");
        return;
    }
    // Copied before the array is freed. Its date is where every timed fetch starts, so each one
    // asks for the same 200 bars.
    const MUHistData anchor = pNewest[0];
    ::operator delete(pNewest);
    for (auto _ : state) {
        // Each call allocates a new array, so the allocation and the delete below are part of the
        // measured cost.
        MUHistData* pBars = key.GetNewKData(FREQ_DAY, anchor.lDate, 0, 0, 200, TRUE, FALSE, n);
        benchmark::DoNotOptimize(pBars[n - 1].lClose);
        ::operator delete(pBars);
    }
}

} // namespace

BENCHMARK(BM_TitleLineNineFields)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorNineDrawTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollBackTwoHundredDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorKeyFetchOfTwoHundredDays)->Unit(benchmark::kMicrosecond);
