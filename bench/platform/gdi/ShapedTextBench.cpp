// The shaped-text cache as a repaint uses it: the texts of a quote row found
// again in the font they were shaped in, beside hashing the same texts.
#include "platform/gdi/GuiApplication.h"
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

} // namespace
