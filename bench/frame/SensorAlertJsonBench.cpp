// A full sensor alert read into its record, beside jsoncpp parsing the same
// text alone (the floor: the reader adds only the member look-ups).
#include "frame/SensorAlertJson.h"
#include "platform/mfc.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <memory>
#include <string>

namespace {

const std::string kAlert = R"({"Symbol":"2330.TW","SensorID":"S-17","Time":"20240614-93015","Price":612.5,"Vol":30,
"Ratio":1.25,"RatioChange":-0.5,"PreClose":605,"Bid":612,"Ask":613,"TotalVol":18000,"CurrentK_Volume":120,
"Uplimit":665.5,"Downlimit":544.5,"Msg":"breakout","BSType":3,"WS":3.7,"TriggerTime_ms":"20240614-34215999",
"GIndex":4})";

// The buy/sell and WS texts come from the language pack, as in the program.
void UseLanguagePack()
{
    static HMODULE s_hPack = ::LoadLibrary("muVersion");
    AfxSetResourceHandle(s_hPack);
}

void BM_ParseSensorAlertJson(benchmark::State& state)
{
    UseLanguagePack();
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseSensorAlertJson(kAlert));
}
BENCHMARK(BM_ParseSensorAlertJson);

void BM_JsonCppParseAlone(benchmark::State& state)
{
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> pReader(builder.newCharReader());
    for (auto _ : state) {
        Json::Value root;
        benchmark::DoNotOptimize(pReader->parse(kAlert.data(), kAlert.data() + kAlert.size(), &root, nullptr));
    }
}
BENCHMARK(BM_JsonCppParseAlone);

} // namespace
