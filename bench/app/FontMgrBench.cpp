// The font look-ups every paint makes: a window's slot hit, the manager's
// cache hit beside an unordered_map look-up of the same key, and a cached
// text extent beside measuring it again.
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/FontSetting.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <unordered_map>

namespace {

const int kSize = 16;

void BM_FontSettingSlotHit(benchmark::State& state)
{
    CFontSetting setting;
    setting.SetFontSize(kSize);
    if (setting.GetFont(1, FALSE) == nullptr) {
        state.SkipWithError("no font");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(setting.GetFont(1, FALSE));
}
BENCHMARK(BM_FontSettingSlotHit);

void BM_GetFontRefCacheHit(benchmark::State& state)
{
    CFontRef* pFont = nullptr;
    if (!GetFontMgr2()->GetFontRef(0, "", kSize, &pFont)) {
        state.SkipWithError("no font");
        return;
    }
    for (auto _ : state) {
        GetFontMgr2()->GetFontRef(0, "", kSize, &pFont);
        benchmark::DoNotOptimize(pFont);
    }
}
BENCHMARK(BM_GetFontRefCacheHit);

// The floor of a keyed cache hit: the key built as the manager builds it and looked up.
void BM_UnorderedMapLookup(benchmark::State& state)
{
    std::unordered_map<std::string, void*> cache;
    for (int size : {10, 11, 12, 13, 14, 15, 16, 18, 20})
        for (int bold = 0; bold < 2; ++bold)
            cache["Zul Text," + std::to_string(size) + "," + std::to_string(bold)] = &cache;
    const std::string strFace = "Zul Text";
    for (auto _ : state) {
        char szTail[16] = {','};
        char* pEnd = std::to_chars(szTail + 1, szTail + sizeof szTail - 2, kSize).ptr;
        *pEnd++ = ',';
        *pEnd++ = '0';
        std::string strKey = strFace;
        strKey.append(szTail, static_cast<size_t>(pEnd - szTail));
        benchmark::DoNotOptimize(cache.find(strKey));
    }
}
BENCHMARK(BM_UnorderedMapLookup);

// A price label measured in the digit font, through the cache or not.
void MeasureLabel(benchmark::State& state, bool bCached)
{
    CFontRef* pFont = nullptr;
    if (!GetFontMgr2()->GetFontRef(1, "", kSize, &pFont)) {
        state.SkipWithError("no font");
        return;
    }
    const CString strText = "1,234,567.89";
    for (auto _ : state)
        benchmark::DoNotOptimize(bCached ? pFont->CalcTextSizeCached(nullptr, strText) : pFont->CalcTextSize(nullptr, strText));
}

void BM_CalcTextSizeCached(benchmark::State& state) { MeasureLabel(state, true); }
BENCHMARK(BM_CalcTextSizeCached);

void BM_CalcTextSize(benchmark::State& state) { MeasureLabel(state, false); }
BENCHMARK(BM_CalcTextSize);

} // namespace
