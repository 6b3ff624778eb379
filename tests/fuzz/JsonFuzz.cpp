// The JSON readers: a text from outside (a server's reply, a file a user
// edits) is read or refused, never thrown out of a reader or read into a
// value no int holds.
#include "frame/SensorAlertJson.h"
#include "outside/muCommon/JsonParse.h"
#include "outside/simmarket/SimAlerts.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/test/TempFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The file the two file readers are given, for the whole run.
const std::string& FilePath()
{
    static zultest::CTempFolder s_folder;
    static const std::string s_path = s_folder.File("fuzz.json");
    return s_path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string strText(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    std::string strWhy;
    if (!MuParseJson(strText, &root, &strWhy) && strWhy.empty()) {
        std::fprintf(stderr, "a refused text without its reason\n");
        std::abort();
    }
    ParseSensorAlertJson(strText);
    {
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out.write(strText.data(), static_cast<std::streamsize>(strText.size()));
    }
    std::vector<CSimAlertRule> rules;
    SimLoadAlertRules(FilePath(), rules);
    CSimUniverse universe;
    universe.Load(FilePath());
    return 0;
}
