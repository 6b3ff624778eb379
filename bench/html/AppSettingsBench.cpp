// The settings store's load and save of everything it keeps, beside its
// floor: the same count of raw registry reads and writes in its section.
#include "html/AppSettings.h"

#include "base/AppRegConfig.h"

#include "bench/ScratchHome.h"

#include <benchmark/benchmark.h>

namespace {

// The values one load reads and one save writes, in round figures.
constexpr int kRegistryValues = 30;

CScratchHome& Home()
{
    static CScratchHome* pHome = new CScratchHome("zul-appsettings-bench");
    return *pHome;
}

void BM_AppSettingsLoad(benchmark::State& state)
{
    Home();
    CAppSettings settings;
    settings.GetSetName("alice");
    settings.GetSetExchID("1,2,3");
    settings.ExchangeRegistry(FALSE);
    for (auto _ : state)
        settings.ExchangeRegistry(TRUE);
}
BENCHMARK(BM_AppSettingsLoad);

void BM_AppSettingsSave(benchmark::State& state)
{
    Home();
    CAppSettings settings;
    settings.GetSetName("alice");
    settings.GetSetExchID("1,2,3");
    for (auto _ : state)
        settings.ExchangeRegistry(FALSE);
}
BENCHMARK(BM_AppSettingsSave);

void BM_RawRegistryFloor(benchmark::State& state)
{
    Home();
    CAppRegConfig* pReg = GetUserRegConfig();
    for (auto _ : state) {
        for (int i = 0; i < kRegistryValues; ++i) {
            CString strName;
            strName.Format("Bench%d", i);
            pReg->SaveString("Settings", strName, "YWxpY2U=");
            benchmark::DoNotOptimize(pReg->LoadString("Settings", strName, ""));
        }
    }
}
BENCHMARK(BM_RawRegistryFloor);

} // namespace
