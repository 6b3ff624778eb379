// Painting 1000 x 600 through the toolkit's buffer DCs, beside the one plain
// BitBlt of that size that is their floor: the buffers should cost no more
// than half a BitBlt more.
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/kit.h"

#include <benchmark/benchmark.h>

namespace {

const CRect kArea(0, 0, 1000, 600);

// A DC over a bitmap of the area: the window's backing surface, or a source.
class CSurface {
public:
    CSurface()
    {
        ZulEnsureGuiApplication();
        m_hDC = ::CreateCompatibleDC(nullptr);
        m_hBitmap = ::CreateBitmap(kArea.Width(), kArea.Height(), 1, 32, nullptr);
        m_hOld = ::SelectObject(m_hDC, m_hBitmap);
        ::PatBlt(m_hDC, 0, 0, kArea.Width(), kArea.Height(), WHITENESS);
    }
    ~CSurface()
    {
        ::SelectObject(m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hDC);
    }
    HDC m_hDC;

private:
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

void PlainBitBlt(benchmark::State& state)
{
    CSurface target;
    CSurface source;
    for (auto _ : state)
        ::BitBlt(target.m_hDC, 0, 0, kArea.Width(), kArea.Height(), source.m_hDC, 0, 0, SRCCOPY);
}

void ThroughBufferDC(benchmark::State& state)
{
    CSurface target;
    for (auto _ : state) {
        CXTPBufferDC dc(target.m_hDC, kArea);
        benchmark::DoNotOptimize(dc.GetSafeHdc());
    }
}

void ThroughMemDC(benchmark::State& state)
{
    CSurface target;
    CDC* pTarget = CDC::FromHandle(target.m_hDC);
    for (auto _ : state) {
        CXTMemDC dc(pTarget, kArea, RGB(225, 245, 255));
        benchmark::DoNotOptimize(dc.GetSafeHdc());
    }
}

} // namespace

BENCHMARK(PlainBitBlt)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughBufferDC)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughMemDC)->Unit(benchmark::kMicrosecond);
