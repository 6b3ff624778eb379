#include "base/BrowserUtil.h"
#include "brokersim/BrokerSimFront.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "tests/frame/SymbolSearchFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace {

// The token service: its reply to /token, and the keys and paths it saw.
class MainFrameNewsEmbedTest : public CSymbolSearchFixture {
protected:
    MainFrameNewsEmbedTest() : m_front(CBrokerSimLimits()) {}
    void SetUp() override
    {
        CSymbolSearchFixture::SetUp();
        ASSERT_TRUE(m_front.Start(nullptr, [this](CBrokerSimRequest& request) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_paths.push_back(request.strPath);
            m_keys.push_back(request.Header("ZNKEY"));
            CBrokerSimWire wire;
            wire.strBody = m_strReply;
            wire.strHead = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                + std::to_string(wire.strBody.size()) + "\r\n\r\n";
            return wire;
        }));
        SetBrowserLauncher([this](const std::vector<std::string>& argv) {
            m_opened.push_back(argv.back());
            return TRUE;
        });
        MUSSetUserInfo(4, "KEY42", "");
    }
    void TearDown() override
    {
        SetBrowserLauncher(nullptr);
        MUSSetUserExtra("");
        MUSSetUserInfo(4, "", "");
        m_front.Stop();
        CSymbolSearchFixture::TearDown();
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(m_front.GetPort()); }
    void Run(const std::string& strApi, const std::string& strReply)
    {
        m_strReply = strReply;
        MUSSetUserExtra(("NewsEmbedAPI=" + strApi).c_str());
        m_pFrame->OnCmdMsg(26078, CN_COMMAND, nullptr, nullptr);
    }

    CBrokerSimFront m_front;
    std::mutex m_mutex;
    std::string m_strReply;
    std::vector<std::string> m_paths;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_opened;
};

// The token comes from the token address with the user's key and opens the
// page address made with it; the mark in the addresses may be in any case.
TEST_F(MainFrameNewsEmbedTest, TheTokenFetchedWithTheUsersKeyOpensTheEmbedPage)
{
    Run(R"({"NewsEmbed": ")" + Host()
            + R"(", "TokenAPI": "[ZUL.NEWSEMBED]/Token?app=%s", "TranferWeb": "[zul.NewsEmbed]/Web?t=%s"})",
        R"({"data": "TK1"})");
    ASSERT_EQ(m_paths.size(), 1u);
    EXPECT_EQ(m_paths[0].rfind("/Token?app=", 0), 0u) << m_paths[0];
    EXPECT_EQ(m_keys[0], "KEY42");
    EXPECT_EQ(m_opened, std::vector<std::string>{Host() + "/Web?t=TK1"});
}

// No JSON settings, a token address that is not http, an empty page address,
// or a reply that is no JSON: nothing opens.
TEST_F(MainFrameNewsEmbedTest, NothingOpensWithoutUsableSettingsOrToken)
{
    const std::string strGood = R"({"data": "TK"})";
    struct {
        std::string strApi;
        std::string strReply;
        size_t nRequests;
    } const cases[] = {
        {"not json", strGood, 0},
        {R"({"TokenAPI": "file:///etc/passwd", "TranferWeb": ")" + Host() + R"(/w?%s"})", strGood, 0},
        {R"({"TokenAPI": ")" + Host() + R"(/t", "TranferWeb": ""})", strGood, 0},
        {R"({"TokenAPI": ")" + Host() + R"(/t", "TranferWeb": ")" + Host() + R"(/w?%s"})", "<html>", 1},
    };
    for (const auto& c : cases) {
        m_paths.clear();
        Run(c.strApi, c.strReply);
        EXPECT_EQ(m_paths.size(), c.nRequests) << c.strApi;
    }
    EXPECT_TRUE(m_opened.empty());
}

} // namespace
