// The benchmarks' scenes drawn through our GDI give the pixels QPainter gives
// drawing the same, on the first paint and on repaints served from caches.
#include "bench/platform/gdi/Scenes.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/SurfaceDC.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using scenes::CCandles;
using scenes::CQuoteTable;

int RowsDiffering(const QImage& a, const QImage& b)
{
    int rows = 0;
    for (int y = 0; y < a.height(); ++y)
        rows += std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<size_t>(a.bytesPerLine())) != 0;
    return rows;
}

TEST(QPainterParity, CandlesInAMemoryDC)
{
    ZulEnsureGuiApplication();
    CCandles candles;
    QImage expected(CCandles::kWidth, CCandles::kHeight, QImage::Format_RGB32);
    expected.fill(Qt::black);
    scenes::PaintCandles(expected, candles);
    scenes::CBackBuffer buffer(CCandles::kWidth, CCandles::kHeight);
    scenes::CCandleTools tools(buffer.Dc());
    for (int paint = 0; paint < 2; ++paint) {
        scenes::DrawCandles(buffer.Dc(), tools, candles);
        EXPECT_EQ(RowsDiffering(buffer.Pixels(), expected), 0) << "paint " << paint;
    }
}

struct TableCase {
    const char* name;
    void (*draw)(HDC, const scenes::CQuoteTableTools&, const CQuoteTable&);
    void (*paint)(QImage&, const CQuoteTable&);
};

const TableCase kTables[] = {
    {"DrawText", scenes::DrawTableWithDrawText, scenes::PaintTableWithDrawText},
    {"ExtTextOut", scenes::DrawTableWithExtTextOut, scenes::PaintTableWithExtTextOut},
};

TEST(QPainterParity, QuoteTableOnASurface)
{
    ZulEnsureGuiApplication();
    CQuoteTable table;
    for (const TableCase& scene : kTables) {
        QImage expected(CQuoteTable::kWidth, CQuoteTable::kHeight, QImage::Format_RGB32);
        scene.paint(expected, table);
        QImage image(CQuoteTable::kWidth, CQuoteTable::kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        HDC dc = ZulCreateSurfaceDC(&image, POINT{0, 0}, QRegion(image.rect()), nullptr);
        {
            scenes::CQuoteTableTools tools(dc);
            for (int paint = 0; paint < 2; ++paint) {
                scene.draw(dc, tools, table);
                EXPECT_EQ(RowsDiffering(image, expected), 0) << scene.name << " paint " << paint;
            }
        }
        ZulDeleteSurfaceDC(dc);
    }
}

} // namespace
