// Quote cells drawn through DrawQuoteCell into a pane's backing image: one
// last price with its state mark on the limit-up background, and the 40 x 12
// grid of mixed fields, beside the same grid of plain texts (ThroughGdi).
#include "bench/platform/gdi/Scenes.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/mfc.h"
#include "quotedata/QuoteCellDraw.h"

#include "base/ColorSet.h"

#include <QRegion>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using scenes::CQuoteTable;

// The lowest 32-bit int marks a field the key does not hold; GetFieldString shows it as "--".
constexpr int kNoValue = static_cast<int>(0x80000000);

// A quote at the limit up, its state '1', every field a plain number.
class CBenchKey : public CStockKey {
public:
    CBenchKey()
    {
        BaseAttr attr {};
        attr.m_nSymbolType = 1;
        SetAttr(attr);
        m_fields = {{5, '1'}, {6, 1000}, {10, 1100}, {11, 900}, {48, 1100}, {82, 1090}, {78, 100}, {80, 4500},
                    {714, EXCHAUTH_REALTIME}, {13, 1100}, {49, 1095}, {50, 1100}, {7, 1010}, {8, 1100}, {9, 990}};
    }
    // Fields missing from the map give kNoValue; of the grid's columns these are 2 and 126.
    int GetField(int nFieldID) const override
    {
        const auto it = m_fields.find(nFieldID);
        return it != m_fields.end() ? it->second : kNoValue;
    }
    // Values are whole hundredths: 1095 splits into 10 and 95 and reads "10.95". Field 126 is
    // tested before kNoValue because the map does not hold it and it would otherwise read "--"; it
    // returns 0, while other fields return their number.
    int GetFieldString(int nFieldID, CString& strText, int) const override
    {
        const int nValue = GetField(nFieldID);
        if (nFieldID == 126)
            strText = "UUDEUDDUEUUD";
        else if (nValue == kNoValue)
            strText = "--";
        else
            strText.Format("%d.%02d", nValue / 100, nValue % 100);
        return nFieldID == 126 ? 0 : nValue;
    }

private:
    std::map<int, int> m_fields;
};

class CBenchColors : public CColorSet {
public:
    // Derives the colour from the index alone, so no colour settings are needed: index 300 gives
    // RGB(44, 37, 90).
    COLORREF GetColor(int nIndex) override { return RGB(nIndex & 0xFF, (nIndex >> 3) & 0xFF, 90); }
};

// The grid's columns: name, last, change, side share, trend, bid, ask,
// open, high, low, volume, reference.
constexpr int kGridFields[CQuoteTable::kColumns] = {2, 48, 78, 80, 126, 49, 50, 7, 8, 9, 13, 6};

// An image with a device context drawing into it. The image is declared first because the context
// keeps drawing into its pixels and must be gone before it.
struct CSurface {
    CSurface() : image(CQuoteTable::kWidth, CQuoteTable::kHeight, QImage::Format_RGB32)
    {
        ZulEnsureGuiApplication();
        dc = ZulCreateSurfaceDC(&image, POINT {0, 0}, QRegion(image.rect()), nullptr);
        cdc.Attach(dc);
        font.Attach(scenes::CreateQuoteFont());
    }
    ~CSurface()
    {
        // Detached first, so that the CDC's destructor does not delete a context that
        // ZulDeleteSurfaceDC has already released.
        cdc.Detach();
        ZulDeleteSurfaceDC(dc);
    }
    QImage image;
    HDC dc = nullptr;
    CDC cdc;
    CFont font;
};

// The arguments hold plain pointers to the surface, colours and key, so all three must outlive the
// result. Text and fill share the cell's whole rectangle.
CQuoteCellArgs CellArgs(CSurface& surface, CBenchColors* pColors, CBenchKey* pKey, int nField, int nRow, int nCol)
{
    CQuoteCellArgs args;
    args.pDC = &surface.cdc;
    args.pColorSet = pColors;
    args.nField = nField;
    args.pKey = pKey;
    args.pFont = &surface.font;
    RECT cell = CQuoteTable::Cell(nRow, nCol);
    args.rcText = cell;
    args.rcFill = cell;
    args.nRow = nRow;
    args.nCol = nCol;
    return args;
}

void LastPriceCell(benchmark::State& state)
{
    CSurface surface;
    CBenchColors colors;
    CBenchKey key;
    // Field 48 at row 0, column 1 is the place it has in the grid; built once, so only the drawing
    // is timed.
    const CQuoteCellArgs args = CellArgs(surface, &colors, &key, 48, 0, 1);
    for (auto _ : state) {
        DrawQuoteCell(args);
        // constBits gives the pixels without detaching the image; bits() could copy them if the
        // image were shared.
        benchmark::DoNotOptimize(surface.image.constBits());
    }
}

void MixedGrid(benchmark::State& state)
{
    CSurface surface;
    CBenchColors colors;
    CBenchKey key;
    // Two brushes serve the alternating rows: 0, 2, 4 take the first and 1, 3, 5 the second. They
    // are made outside the loop and deleted after it, as nothing else owns them.
    HBRUSH brushes[2] = {CreateSolidBrush(CQuoteTable::Background(0)), CreateSolidBrush(CQuoteTable::Background(1))};
    for (auto _ : state) {
        for (int row = 0; row < CQuoteTable::kRows; ++row) {
            for (int col = 0; col < CQuoteTable::kColumns; ++col) {
                const CQuoteCellArgs args = CellArgs(surface, &colors, &key, kGridFields[col], row, col);
                // The background goes down before the cell, and the transparent mode keeps text
                // from painting a box of its own over it. Both calls and the building of the
                // arguments are part of the measured time.
                FillRect(surface.dc, &args.rcFill, brushes[row % 2]);
                SetBkMode(surface.dc, TRANSPARENT);
                DrawQuoteCell(args);
            }
        }
        benchmark::DoNotOptimize(surface.image.constBits());
    }
    DeleteObject(brushes[0]);
    DeleteObject(brushes[1]);
}

// The floor: the same grid's plain texts through our GDI.
void ThroughGdi(benchmark::State& state)
{
    CSurface surface;
    CQuoteTable table;
    // The table and its tools are made before the loop, so a pass holds only the drawing.
    scenes::CQuoteTableTools tools(surface.dc);
    for (auto _ : state) {
        scenes::DrawTableWithDrawText(surface.dc, tools, table);
        benchmark::DoNotOptimize(surface.image.constBits());
    }
}

} // namespace

BENCHMARK(LastPriceCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(MixedGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughGdi)->Unit(benchmark::kMicrosecond);
