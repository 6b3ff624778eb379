#include "outside/muUtil/MuLogMgr.h"

#include "outside/MULog/MULog.h"
#include "platform/core/Clock.h"
#include "platform/core/PathMap.h"
#include "platform/core/Time.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class MuLogMgrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CProcessClock::SetWall(static_cast<LONGLONG>(CTime(2026, 12, 19, 10, 0, 0).GetTime()) * 1000000);
        CString folder = ZulWindowsPath(m_temp.Path());
        ASSERT_TRUE(MULogInit(folder, 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
        ASSERT_TRUE(CMULog::storage(folder, MULOG_CHANNEL_TS, "Mu", TRUE, FALSE));
        ASSERT_TRUE(CMuLogMgr::Init(MULOG_CHANNEL_TS));
    }
    void TearDown() override
    {
        MULogFini();
        CProcessClock::Reset();
    }

    // The texts of the lines, without their time and level.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        std::ifstream in(m_temp.File("TS20261219.log"));
        for (std::string line; std::getline(in, line);)
            texts.push_back(line.substr(std::string("Mu 10:00:00.000 INFO ").size()));
        return texts;
    }

    zultest::CTempFolder m_temp;
};

} // namespace

TEST_F(MuLogMgrTest, EntryTextIsWrittenAsItStands)
{
    CMuLogMgr::WriteLog("CViewTradeM", "CHECK_PRICE", "100% off %s %d");
    CMuLogMgr::WriteLog("CDlgLogin", "Login", "AuthID=u1&AuthPwd=secret");
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "CViewTradeM - [CHECK_PRICE] 100% off %s %d");
    EXPECT_EQ(texts[1], "CDlgLogin - [Login] AuthID=u1&AuthPwd=***");
}

TEST_F(MuLogMgrTest, SectionEndShowsItsDurationOnTheSameThread)
{
    CMuLogMgr::WriteProcStart("Query");
    CProcessClock::Advance(250 * 1000);
    CMuLogMgr::WriteProcEnd("Query");
    CMuLogMgr::WriteProcEnd("Cancel");
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Query - [Start]");
    EXPECT_EQ(texts[1], "Query - [End] 250 ms");
    EXPECT_EQ(texts[2], "Cancel - [End]");
}

TEST_F(MuLogMgrTest, EmptyChannelIsRefused)
{
    EXPECT_FALSE(CMuLogMgr::Init(""));
    EXPECT_FALSE(CMuLogMgr::Init(NULL));
}
