// A 40-row x 12-column quote table drawn into a backing image: through our GDI,
// and the same drawing done with QPainter directly.
#include "bench/platform/gdi/Scenes.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/SurfaceDC.h"

#include <QRegion>

#include <benchmark/benchmark.h>

namespace {

using scenes::CQuoteTable;

QImage TableImage() { return QImage(CQuoteTable::kWidth, CQuoteTable::kHeight, QImage::Format_RGB32); }

using Paint = void (*)(QImage&, const CQuoteTable&);
using Draw = void (*)(HDC, const scenes::CQuoteTableTools&, const CQuoteTable&);

void Painted(benchmark::State& state, Paint paint)
{
    ZulEnsureGuiApplication();
    QImage image = TableImage();
    CQuoteTable table;
    for (auto _ : state) {
        paint(image, table);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Into a window's backing image, as a pane paints.
void Drawn(benchmark::State& state, Draw draw)
{
    ZulEnsureGuiApplication();
    QImage image = TableImage();
    HDC dc = ZulCreateSurfaceDC(&image, POINT{0, 0}, QRegion(image.rect()), nullptr);
    CQuoteTable table;
    {
        scenes::CQuoteTableTools tools(dc);
        for (auto _ : state) {
            draw(dc, tools, table);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    ZulDeleteSurfaceDC(dc);
}

void WithQPainter(benchmark::State& state) { Painted(state, scenes::PaintTableWithDrawText); }
void ThroughGdi(benchmark::State& state) { Drawn(state, scenes::DrawTableWithDrawText); }
void ExtTextOutWithQPainter(benchmark::State& state) { Painted(state, scenes::PaintTableWithExtTextOut); }
void ExtTextOutThroughGdi(benchmark::State& state) { Drawn(state, scenes::DrawTableWithExtTextOut); }

} // namespace

BENCHMARK(WithQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughGdi)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtTextOutWithQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtTextOutThroughGdi)->Unit(benchmark::kMicrosecond);
