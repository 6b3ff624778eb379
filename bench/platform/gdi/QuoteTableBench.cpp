// A 40-row x 12-column quote table drawn into a backing image: through our GDI,
// and the same drawing done with QPainter directly.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/gdi/Text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kRows = 40;
const int kColumns = 12;
const int kCellWidth = 80;
const int kCellHeight = 20;

struct Table {
    std::vector<std::string> cells;
    Table()
    {
        const char* names[] = {"台積電", "聯發科", "鴻海", "國泰金", "富邦金", "中華電", "台達電", "廣達"};
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                char text[32];
                if (column == 0)
                    std::snprintf(text, sizeof(text), "%s", names[row % 8]);
                else
                    std::snprintf(text, sizeof(text), "%d.%02d", 100 + row * 7 + column * 3, (row * 13 + column) % 100);
                cells.emplace_back(text);
            }
        }
    }
    const std::string& At(int row, int column) const { return cells[static_cast<size_t>(row * kColumns + column)]; }
};

COLORREF TextColourOf(int row, int column)
{
    return (row + column) % 3 == 0 ? RGB(255, 0, 0) : (row + column) % 3 == 1 ? RGB(0, 160, 0) : RGB(255, 255, 255);
}

void ThroughGdi(benchmark::State& state)
{
    ZulEnsureGuiApplication();
    QImage image(kColumns * kCellWidth, kRows * kCellHeight, QImage::Format_RGB32);
    HDC dc = ZulCreateSurfaceDC(&image, POINT{0, 0}, QRegion(image.rect()), nullptr);
    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "新細明體");
    HBRUSH even = CreateSolidBrush(RGB(0, 0, 0));
    HBRUSH odd = CreateSolidBrush(RGB(24, 24, 48));
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    Table table;
    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                RECT cell{column * kCellWidth, row * kCellHeight, (column + 1) * kCellWidth, (row + 1) * kCellHeight};
                FillRect(dc, &cell, row % 2 ? odd : even);
                SetTextColor(dc, TextColourOf(row, column));
                const std::string& text = table.At(row, column);
                DrawText(dc, text.c_str(), static_cast<int>(text.size()), &cell,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (column == 0 ? DT_LEFT : DT_RIGHT));
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    SelectObject(dc, old);
    ZulDeleteSurfaceDC(dc);
    DeleteObject(font);
    DeleteObject(even);
    DeleteObject(odd);
}

void WithQPainter(benchmark::State& state)
{
    ZulEnsureGuiApplication();
    QImage image(kColumns * kCellWidth, kRows * kCellHeight, QImage::Format_RGB32);
    QFont font(QStringLiteral("新細明體"));
    font.setPixelSize(12);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    QColor even(0, 0, 0);
    QColor odd(24, 24, 48);
    Table table;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(font);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                QRect cell(column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
                painter.fillRect(cell, row % 2 ? odd : even);
                COLORREF colour = TextColourOf(row, column);
                painter.setPen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
                const std::string& text = table.At(row, column);
                painter.drawText(cell, Qt::AlignVCenter | (column == 0 ? Qt::AlignLeft : Qt::AlignRight),
                    QString::fromUtf8(text.data(), static_cast<int>(text.size())));
            }
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(WithQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughGdi)->Unit(benchmark::kMicrosecond);
