// 1,000 candles (FillRect, MoveToEx/LineTo) drawn into a memory DC, and the same
// drawn with QPainter into a QImage.
#include "bench/platform/gdi/Scenes.h"
#include "platform/gdi/GuiApplication.h"

#include <benchmark/benchmark.h>

namespace {

using scenes::CCandles;

void WithQPainter(benchmark::State& state)
{
    ZulEnsureGuiApplication();
    QImage image(CCandles::kWidth, CCandles::kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    CCandles candles;
    for (auto _ : state) {
        scenes::PaintCandles(image, candles);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void ThroughGdi(benchmark::State& state)
{
    ZulEnsureGuiApplication();
    scenes::CBackBuffer buffer(CCandles::kWidth, CCandles::kHeight);
    CCandles candles;
    scenes::CCandleTools tools(buffer.Dc());
    for (auto _ : state) {
        scenes::DrawCandles(buffer.Dc(), tools, candles);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(WithQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughGdi)->Unit(benchmark::kMicrosecond);
