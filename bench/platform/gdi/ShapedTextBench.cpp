// The shaped-text cache as a repaint uses it: the texts of a quote row found
// again in the font they were shaped in, beside hashing the same texts; and a
// tick's new numbers, shaped or laid out from their font's glyphs.
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/NumberGlyphs.h"
#include "platform/gdi/ShapedText.h"

#include <QFont>
#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

QStringList RowTexts()
{
    return {"2330", "TSMC", "612.00", "+4.00", "0.66%", "611.00", "612.00", "18,254", "37,809", "608.00", "615.00",
        "606.00"};
}

void BM_FindCachedRow(benchmark::State& state)
{
    ZulEnsureGuiApplication();
    QFont font("Sans");
    font.setPixelSize(13);
    const QStringList texts = RowTexts();
    for (const QString& text : texts)
        CShapedText::Find(font, text);
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(CShapedText::Find(font, text)->Pixels());
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_FindCachedRow);

// The floor: hashing the row's texts.
void BM_FloorHashRow(benchmark::State& state)
{
    const QStringList texts = RowTexts();
    for (auto _ : state) {
        for (const QString& text : texts)
            benchmark::DoNotOptimize(qHash(text, 0));
    }
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_FloorHashRow);

// A tick's numbers: prices and volumes that were not drawn before.
QStringList NewNumbers()
{
    QStringList texts;
    for (int i = 0; i < 1000; ++i)
        texts << QString::number(61200 + i * 5) << QString::number(1825400 + i * 37) << QString::number(i % 200 - 100);
    return texts;
}

QFont RowFont()
{
    QFont font("Sans");
    font.setPixelSize(13);
    return font;
}

// Each iteration measures the next new number.
template <class Measure>
void EachNewNumber(benchmark::State& state, Measure measure)
{
    ZulEnsureGuiApplication();
    const QFont font = RowFont();
    const QStringList texts = NewNumbers();
    qsizetype n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(measure(font, texts[n]));
        n = (n + 1) % texts.size();
    }
}

void BM_ShapeNewNumber(benchmark::State& state)
{
    EachNewNumber(state, [](const QFont& font, const QString& text) { return CShapedText(font, text).Pixels(); });
}
BENCHMARK(BM_ShapeNewNumber);

void BM_NumberFromGlyphs(benchmark::State& state)
{
    EachNewNumber(state, [](const QFont& font, const QString& text) { return CNumberGlyphs::Find(font)->Width(text); });
}
BENCHMARK(BM_NumberFromGlyphs);

} // namespace
