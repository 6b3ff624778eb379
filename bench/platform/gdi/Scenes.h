// The scenes the drawing benchmarks time, each drawn through our GDI and the
// same drawn with QPainter directly; the tests check that both give the same pixels.
#pragma once

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace scenes {

// A chart's back buffer: a memory DC over a bitmap compatible with the display.
class CBackBuffer {
public:
    CBackBuffer(int width, int height) : m_width(width), m_height(height)
    {
        HDC display = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        m_dc = CreateCompatibleDC(display);
        m_bitmap = CreateCompatibleBitmap(display, width, height);
        DeleteDC(display);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~CBackBuffer()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    CBackBuffer(const CBackBuffer&) = delete;
    CBackBuffer& operator=(const CBackBuffer&) = delete;

    HDC Dc() const { return m_dc; }
    // The pixels as a QImage of the same size holds them (a new bitmap is black).
    QImage Pixels() const
    {
        QImage image(m_width, m_height, QImage::Format_RGB32);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = m_width;
        info.bmiHeader.biHeight = -m_height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        GetDIBits(m_dc, m_bitmap, 0, static_cast<UINT>(m_height), image.bits(), &info, DIB_RGB_COLORS);
        for (int y = 0; y < m_height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < m_width; ++x)
                line[x] |= 0xFF000000u;
        }
        return image;
    }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// A 40-row x 12-column quote table: a name column, then prices.
class CQuoteTable {
public:
    static const int kRows = 40;
    static const int kColumns = 12;
    static const int kCellWidth = 80;
    static const int kCellHeight = 20;
    static const int kWidth = kColumns * kCellWidth;
    static const int kHeight = kRows * kCellHeight;

    CQuoteTable()
    {
        const char* names[] = {"台積電", "聯發科", "鴻海", "國泰金", "富邦金", "中華電", "台達電", "廣達"};
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                char text[32];
                if (column == 0)
                    std::snprintf(text, sizeof(text), "%s", names[row % 8]);
                else
                    std::snprintf(text, sizeof(text), "%d.%02d", 100 + row * 7 + column * 3, (row * 13 + column) % 100);
                m_cells.emplace_back(text);
            }
        }
    }
    const std::string& At(int row, int column) const { return m_cells[static_cast<size_t>(row * kColumns + column)]; }
    static COLORREF TextColour(int row, int column)
    {
        return (row + column) % 3 == 0 ? RGB(255, 0, 0) : (row + column) % 3 == 1 ? RGB(0, 160, 0) : RGB(255, 255, 255);
    }
    static COLORREF Background(int row) { return row % 2 ? RGB(24, 24, 48) : RGB(0, 0, 0); }
    static RECT Cell(int row, int column)
    {
        return RECT{column * kCellWidth, row * kCellHeight, (column + 1) * kCellWidth, (row + 1) * kCellHeight};
    }

private:
    std::vector<std::string> m_cells;
};

inline QColor QtColour(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// The font both sides draw with: what CreateFont(-12, ..., "新細明體") gives.
inline QFont QuoteFont()
{
    QFont font(QStringLiteral("新細明體"));
    font.setPixelSize(12);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return font;
}

inline HFONT CreateQuoteFont()
{
    return CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "新細明體");
}

// The brushes and font a GDI drawing of the table selects, made once.
class CQuoteTableTools {
public:
    explicit CQuoteTableTools(HDC dc)
        : m_dc(dc), m_font(CreateQuoteFont()), m_even(CreateSolidBrush(CQuoteTable::Background(0))),
          m_odd(CreateSolidBrush(CQuoteTable::Background(1)))
    {
        m_old = SelectObject(dc, m_font);
        SetBkMode(dc, TRANSPARENT);
    }
    ~CQuoteTableTools()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_font);
        DeleteObject(m_even);
        DeleteObject(m_odd);
    }
    CQuoteTableTools(const CQuoteTableTools&) = delete;
    CQuoteTableTools& operator=(const CQuoteTableTools&) = delete;
    HBRUSH Brush(int row) const { return row % 2 ? m_odd : m_even; }

private:
    HDC m_dc;
    HFONT m_font;
    HBRUSH m_even;
    HBRUSH m_odd;
    HGDIOBJ m_old;
};

// Each cell filled, then its text drawn by DrawText: names left, prices right.
inline void DrawTableWithDrawText(HDC dc, const CQuoteTableTools& tools, const CQuoteTable& table)
{
    for (int row = 0; row < CQuoteTable::kRows; ++row) {
        for (int column = 0; column < CQuoteTable::kColumns; ++column) {
            RECT cell = CQuoteTable::Cell(row, column);
            FillRect(dc, &cell, tools.Brush(row));
            SetTextColor(dc, CQuoteTable::TextColour(row, column));
            const std::string& text = table.At(row, column);
            DrawText(dc, text.c_str(), static_cast<int>(text.size()), &cell,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (column == 0 ? DT_LEFT : DT_RIGHT));
        }
    }
}

// What GDI reports for the quote font: a 13-pixel cell, its baseline 12 pixels
// down (the cell's spare row above the ideographs).
const int kQuoteCellHeight = 13;
const int kQuoteAscent = 12;

// Fills each cell with its row's colour and takes the cell's text colour; TEXT
// then draws the cell's text with PAINTER.
template <class Text>
void PaintCells(QImage& image, const CQuoteTable& table, Text text)
{
    QPainter painter(&image);
    painter.setFont(QuoteFont());
    for (int row = 0; row < CQuoteTable::kRows; ++row) {
        for (int column = 0; column < CQuoteTable::kColumns; ++column) {
            QRect cell(column * CQuoteTable::kCellWidth, row * CQuoteTable::kCellHeight, CQuoteTable::kCellWidth,
                CQuoteTable::kCellHeight);
            painter.fillRect(cell, QtColour(CQuoteTable::Background(row)));
            painter.setPen(QtColour(CQuoteTable::TextColour(row, column)));
            const std::string& string = table.At(row, column);
            text(painter, cell, column, QString::fromUtf8(string.data(), static_cast<int>(string.size())));
        }
    }
}

inline void PaintTableWithDrawText(QImage& image, const CQuoteTable& table)
{
    // Qt centres its own line box; DrawText centres the font's cell, so the text sits where GDI puts it.
    QFontMetrics metrics(QuoteFont());
    int gdiBaseline = (CQuoteTable::kCellHeight - kQuoteCellHeight) / 2 + kQuoteAscent;
    int qtBaseline = (CQuoteTable::kCellHeight - metrics.height()) / 2 + metrics.ascent();
    int shift = gdiBaseline - qtBaseline;
    PaintCells(image, table, [shift](QPainter& painter, const QRect& cell, int column, const QString& text) {
        Qt::Alignment across = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
        painter.drawText(cell.translated(0, shift), Qt::AlignVCenter | across, text);
    });
}

// Each cell by one ExtTextOut, its background filled by ETO_OPAQUE, the text at
// the cell's baseline, prices aligned right by TA_RIGHT.
const int kTextInset = 2;
const int kBaseline = 15;

// The tools' font is selected already; the rest is set per cell.
inline void DrawTableWithExtTextOut(HDC dc, const CQuoteTableTools&, const CQuoteTable& table)
{
    for (int row = 0; row < CQuoteTable::kRows; ++row) {
        SetBkColor(dc, CQuoteTable::Background(row));
        for (int column = 0; column < CQuoteTable::kColumns; ++column) {
            RECT cell = CQuoteTable::Cell(row, column);
            SetTextColor(dc, CQuoteTable::TextColour(row, column));
            SetTextAlign(dc, TA_BASELINE | (column == 0 ? TA_LEFT : TA_RIGHT));
            int x = column == 0 ? cell.left + kTextInset : cell.right - kTextInset;
            const std::string& text = table.At(row, column);
            ExtTextOut(dc, x, cell.top + kBaseline, ETO_OPAQUE | ETO_CLIPPED, &cell, text.c_str(),
                static_cast<UINT>(text.size()), nullptr);
        }
    }
}

inline void PaintTableWithExtTextOut(QImage& image, const CQuoteTable& table)
{
    QFontMetrics metrics(QuoteFont());
    PaintCells(image, table, [&metrics](QPainter& painter, const QRect& cell, int column, const QString& text) {
        int x = column == 0 ? cell.left() + kTextInset
                            : cell.left() + CQuoteTable::kCellWidth - kTextInset - metrics.horizontalAdvance(text);
        painter.drawText(QPoint(x, cell.top() + kBaseline), text);
    });
}

// 1,000 daily candles: a one-pixel wick from high to low, a body from open to close,
// red when the close is up and green when down; the chart's background is not part of it.
class CCandles {
public:
    static const int kCount = 1000;
    static const int kSlot = 4;
    static const int kBody = 3;
    static const int kWidth = kCount * kSlot;
    static const int kHeight = 400;

    struct Candle {
        int open;
        int high;
        int low;
        int close;
    };

    CCandles()
    {
        // A fixed walk in pixel rows, so that both sides draw the same and nothing rounds.
        unsigned seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
        };
        int price = kHeight / 2;
        for (int i = 0; i < kCount; ++i) {
            int open = price;
            int close = std::clamp(open + next(41) - 20, 30, kHeight - 30);
            int high = std::min(open, close) - next(20);
            int low = std::max(open, close) + next(20);
            m_candles.push_back(Candle{open, high, low, close});
            price = close;
        }
    }
    const std::vector<Candle>& All() const { return m_candles; }
    static bool Up(const Candle& candle) { return candle.close <= candle.open; }
    static COLORREF Colour(const Candle& candle) { return Up(candle) ? RGB(255, 60, 60) : RGB(0, 200, 80); }

private:
    std::vector<Candle> m_candles;
};

// What a chart selects for its candles, made once.
class CCandleTools {
public:
    explicit CCandleTools(HDC dc) : m_dc(dc)
    {
        CCandles::Candle up{1, 0, 0, 0};
        CCandles::Candle down{0, 0, 0, 1};
        m_upPen = CreatePen(PS_SOLID, 1, CCandles::Colour(up));
        m_downPen = CreatePen(PS_SOLID, 1, CCandles::Colour(down));
        m_upBrush = CreateSolidBrush(CCandles::Colour(up));
        m_downBrush = CreateSolidBrush(CCandles::Colour(down));
        m_old = SelectObject(dc, m_upPen);
    }
    ~CCandleTools()
    {
        SelectObject(m_dc, m_old);
        for (HGDIOBJ object : {static_cast<HGDIOBJ>(m_upPen), static_cast<HGDIOBJ>(m_downPen),
                 static_cast<HGDIOBJ>(m_upBrush), static_cast<HGDIOBJ>(m_downBrush)})
            DeleteObject(object);
    }
    CCandleTools(const CCandleTools&) = delete;
    CCandleTools& operator=(const CCandleTools&) = delete;

    HPEN Pen(const CCandles::Candle& candle) const { return CCandles::Up(candle) ? m_upPen : m_downPen; }
    HBRUSH Brush(const CCandles::Candle& candle) const { return CCandles::Up(candle) ? m_upBrush : m_downBrush; }

private:
    HDC m_dc;
    HPEN m_upPen;
    HPEN m_downPen;
    HBRUSH m_upBrush;
    HBRUSH m_downBrush;
    HGDIOBJ m_old;
};

inline void DrawCandles(HDC dc, const CCandleTools& tools, const CCandles& candles)
{
    int x = 0;
    for (const CCandles::Candle& candle : candles.All()) {
        SelectObject(dc, tools.Pen(candle));
        int middle = x + CCandles::kBody / 2;
        MoveToEx(dc, middle, candle.high, nullptr);
        LineTo(dc, middle, candle.low + 1);
        RECT body{x, std::min(candle.open, candle.close), x + CCandles::kBody, std::max(candle.open, candle.close) + 1};
        FillRect(dc, &body, tools.Brush(candle));
        x += CCandles::kSlot;
    }
}

inline void PaintCandles(QImage& image, const CCandles& candles)
{
    QPainter painter(&image);
    int x = 0;
    for (const CCandles::Candle& candle : candles.All()) {
        QColor colour = QtColour(CCandles::Colour(candle));
        painter.setPen(QPen(colour, 0));
        int middle = x + CCandles::kBody / 2;
        painter.drawLine(middle, candle.high, middle, candle.low);
        int top = std::min(candle.open, candle.close);
        painter.fillRect(QRect(x, top, CCandles::kBody, std::max(candle.open, candle.close) + 1 - top), colour);
        x += CCandles::kSlot;
    }
}

} // namespace scenes
