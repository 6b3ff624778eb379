#include "outside/muCommon/JsonParse.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Nested(size_t nDepth, bool bClosed)
{
    return std::string(nDepth, '[') + (bClosed ? std::string(nDepth, ']') : std::string());
}

} // namespace

TEST(JsonParse, BadDeepOrHugeTextIsRefusedWithoutAThrow)
{
    const struct {
        std::string text;
        bool bRead;
    } cases[] = {
        {R"({"a":[1,{"b":"c"}]})", true},
        {Nested(32, true), true},
        {Nested(kJsonDepthLimit + 8, true), false},
        {Nested(1000, false), false},
        {Nested(1000, true), false},
        {Nested(3000, true), false},
        {"{\"a\":", false},
        {"", false},
        // Past the size bound: refused before it is read.
        {"\"" + std::string(kJsonSizeLimit, 'x') + "\"", false},
    };
    for (const auto& c : cases) {
        Json::Value root(17);
        std::string strWhy;
        bool bRead = false;
        ASSERT_NO_THROW(bRead = MuParseJson(c.text, &root, &strWhy)) << c.text.substr(0, 40);
        EXPECT_EQ(bRead, c.bRead) << c.text.substr(0, 40);
        if (!c.bRead) {
            EXPECT_TRUE(root.isNull()) << c.text.substr(0, 40);
            EXPECT_FALSE(strWhy.empty()) << c.text.substr(0, 40);
        }
    }
}

TEST(JsonParse, AFileIsReadWhole)
{
    const zultest::CTempFolder folder;
    const std::filesystem::path path = folder.File("JsonParseTest.json");
    {
        std::ofstream out(path, std::ios::binary);
        out << R"({"alerts": [ {"id": "a"} ]})";
    }
    Json::Value root;
    ASSERT_TRUE(MuParseJsonFile(path.string(), &root));
    EXPECT_EQ(root["alerts"][0]["id"].asString(), "a");
    std::filesystem::remove(path);
    std::string strWhy;
    EXPECT_FALSE(MuParseJsonFile(path.string(), &root, &strWhy));
    EXPECT_FALSE(strWhy.empty());
}
