#include "outside/MULog/MULog.h"

#include "outside/MULog/MULogCipher.h"
#include "platform/kernel/AppPaths.h"

#include "platform/core/Clock.h"
#include "platform/core/PathMap.h"
#include "platform/core/Time.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

LONGLONG WallAt(int year, int month, int day, int hour, int min, int sec)
{
    return static_cast<LONGLONG>(CTime(year, month, day, hour, min, sec).GetTime()) * 1000000;
}

class MULogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CProcessClock::SetWall(WallAt(2026, 12, 19, 9, 30, 0));
        m_folder = ZulWindowsPath(m_temp.Path());
        ASSERT_TRUE(MULogInit(m_folder, 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
        ASSERT_TRUE(CMULog::storage(m_folder, MULOG_CHANNEL_MU, "Mu", TRUE, FALSE));
    }
    void TearDown() override
    {
        MULogFini();
        CProcessClock::Reset();
    }

    std::string File(const std::string& name) const { return m_temp.File(name); }

    zultest::CTempFolder m_temp;
    CString m_folder;
};

} // namespace

TEST_F(MULogTest, LevelMaskDecidesWhichLinesAreWritten)
{
    static const CMULog log;
    log(MULOG_LEVEL_ERROR).Write("failure %d", 1);
    log(MULOG_LEVEL_TRACE).Write("trace %s", CString("two"));
    log(MULOG_LEVEL_SUMMARY).Write("summary");
    MULogInit(m_folder, 0, MULOG_LEVEL_SUMMARY, FALSE, FALSE, 0);
    log(MULOG_LEVEL_TRACE).Write("trace off");
    log(MULOG_LEVEL_SUMMARY).Write("summary on");

    std::vector<std::string> lines = ReadLines(File("MU20261219.log"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Mu 09:30:00.000 ERROR failure 1");
    EXPECT_EQ(lines[1], "Mu 09:30:00.000 INFO trace two");
    EXPECT_EQ(lines[2], "Mu 09:30:00.000 DEBUG summary on");
}

TEST_F(MULogTest, LineCarriesModuleAndKeepsTextLineBreaksInside)
{
    static const CMULog log;
    log(MULOG_LEVEL_TRACE, "Pane10").Write("price %d\n", 612);
    log.Write("CHttpFetcher::Download() - [End]");
    log.Write("reply %s", "a\r\nMu 09:30:00.000 ERROR forged\nb\n");
    std::vector<std::string> lines = ReadLines(File("MU20261219.log"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Pane10 09:30:00.000 INFO price 612");
    EXPECT_EQ(lines[1], "Mu 09:30:00.000 INFO CHttpFetcher::Download() - [End]");
    EXPECT_EQ(lines[2], "Mu 09:30:00.000 INFO reply a");
    EXPECT_EQ(lines[3], "\tMu 09:30:00.000 ERROR forged");
    EXPECT_EQ(lines[4], "\tb");
}

TEST_F(MULogTest, FilesAreReadableByTheOwnerOnly)
{
    std::string path = File("TS20261219.log");
    std::ofstream(path) << "older line\n";
    ::chmod(path.c_str(), 0644);
    ASSERT_TRUE(CMULog::storage(m_folder, MULOG_CHANNEL_TS, "Mu", TRUE, TRUE));
    CMULog(MULOG_CHANNEL_TS).Write("request");
    CMULog().Write("main");
    for (const char* name : { "TS20261219.log", "MU20261219.log" }) {
        struct stat st;
        ASSERT_EQ(::stat(File(name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "older line");
    EXPECT_NE(lines[1].find(" INFO ["), std::string::npos) << "request lines name their thread: " << lines[1];
}

TEST_F(MULogTest, DayChangeStartsANewFile)
{
    CProcessClock::SetWall(WallAt(2026, 12, 31, 23, 59, 59));
    static const CMULog log;
    log.Write("last of the year");
    CProcessClock::Advance(2 * 1000000);
    log.Write("first of the year");
    EXPECT_EQ(ReadLines(File("MU20261231.log")).size(), 1u);
    std::vector<std::string> lines = ReadLines(File("MU20270101.log"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Mu 00:00:01.000 INFO first of the year");
}

TEST_F(MULogTest, ThreadsNeverInterleaveInsideALine)
{
    const int kThreads = 4;
    const int kLines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            static const CMULog log;
            std::string body(300, static_cast<char>('a' + t));
            for (int i = 0; i < kLines; ++i)
                log.Write("<%s>", body.c_str());
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::vector<std::string> lines = ReadLines(File("MU20261219.log"));
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    for (const std::string& line : lines) {
        size_t open = line.find('<');
        ASSERT_NE(open, std::string::npos);
        std::string body = line.substr(open + 1, line.size() - open - 2);
        ASSERT_EQ(body, std::string(300, body[0])) << line;
        ASSERT_EQ(line.back(), '>');
    }
}

TEST_F(MULogTest, SecretFieldsReachTheFileRedacted)
{
    CMULog(MULOG_CHANNEL_MU)(MULOG_LEVEL_TRACE).Write("Dur=[%6d] Url=[%s?%s] Err=[%d]", 12,
        "https://broker/eOrder.aspx", "u0=A123&u4=c2VjcmV0&ca0=SIG&p0=1", 0);
    std::vector<std::string> lines = ReadLines(File("MU20261219.log"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("?u0=A123&u4=***&ca0=***&p0=1]"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("c2VjcmV0"), std::string::npos);
    EXPECT_EQ(lines[0].find("SIG"), std::string::npos);
}

TEST_F(MULogTest, PurgeDeletesOnlyTheChannelsOldDailyFiles)
{
    std::ofstream(File("MU20261211.log")) << "old\n";
    std::ofstream(File("MU20261211_1.log")) << "old\n";
    std::ofstream(File("MU20261212.log")) << "kept\n";
    std::ofstream(File("TS20261201.log")) << "another channel\n";
    std::ofstream(File("MUnotes.log")) << "not a daily file\n";
    ASSERT_TRUE(MULogInit(m_folder, 0, MULOG_DEFAULT_LEVELS, FALSE, TRUE, 7));
    CMULog().Write("today");

    EXPECT_FALSE(Exists(File("MU20261211.log")));
    EXPECT_FALSE(Exists(File("MU20261211_1.log")));
    EXPECT_TRUE(Exists(File("MU20261212.log")));
    EXPECT_TRUE(Exists(File("TS20261201.log")));
    EXPECT_TRUE(Exists(File("MUnotes.log")));
    EXPECT_TRUE(Exists(File("MU20261219.log")));
}

TEST_F(MULogTest, FullFileContinuesInANumberedOne)
{
    ASSERT_TRUE(MULogInit(m_folder, 1, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
    std::string body(1000, 'x');
    for (int i = 0; i < 1100; ++i)
        CMULog().Write("%s", body.c_str());
    struct stat st;
    ASSERT_EQ(::stat(File("MU20261219.log").c_str(), &st), 0);
    EXPECT_GE(st.st_size, 1 << 20);
    EXPECT_LT(st.st_size, (1 << 20) + 2000);
    size_t total = ReadLines(File("MU20261219.log")).size() + ReadLines(File("MU20261219_1.log")).size();
    EXPECT_EQ(total, 1100u);
}

TEST_F(MULogTest, UnboundChannelUsesTheStartFolderAndFiniStopsWriting)
{
    CMULog("XX").Write("to the default folder");
    EXPECT_EQ(ReadLines(File("XX20261219.log")).size(), 1u);
    EXPECT_EQ(CString(CMULog::GetFilePath("XX").GetString()), CString(File("XX20261219.log").c_str()));

    MULogFini();
    CMULog().Write("after the end");
    CMULog("XX").Write("after the end");
    EXPECT_EQ(ReadLines(File("XX20261219.log")).size(), 1u);
    EXPECT_FALSE(Exists(File("MU20261219.log")));
}

TEST_F(MULogTest, NamesCannotLeaveTheFolder)
{
    ASSERT_TRUE(CMULog::storage(m_folder, "../E", "a/../b", FALSE, FALSE));
    CMULog("../E").Write("contained");
    EXPECT_EQ(ReadLines(File(".._E.log")).size(), 1u);
}

TEST_F(MULogTest, EncryptedTextKeepsTagTimeAndLevelAndDecryptsWithTheUsersKey)
{
    std::string home = m_temp.File("home");
    ::setenv("ZUL_HOME", home.c_str(), 1);
    ZulResetAppPaths();
    ASSERT_TRUE(MULogInit(m_folder, 0, MULOG_DEFAULT_LEVELS, TRUE, FALSE, 0));
    CMULog().Write("order %s at %d", "2330.TW", 612);
    CMULog().Write("second");

    std::vector<std::string> lines = ReadLines(File("MU20261219.log"));
    ASSERT_EQ(lines.size(), 2u);
    const std::string head = "Mu 09:30:00.000 INFO ";
    ASSERT_EQ(lines[0].compare(0, head.size(), head), 0) << lines[0];
    EXPECT_EQ(lines[0].find("2330"), std::string::npos);
    CString field(lines[0].substr(head.size()).c_str());
    CString plain;
    ASSERT_TRUE(CMULogCipher::DecryptText(field, plain));
    EXPECT_EQ(plain, CString("order 2330.TW at 612"));
    EXPECT_NE(lines[0].substr(head.size()), lines[1].substr(head.size())) << "each line has its own nonce";

    CString tampered = field;
    tampered.SetAt(5, tampered[5] == 'A' ? 'B' : 'A');
    EXPECT_FALSE(CMULogCipher::DecryptText(tampered, plain));
    CString clear("not encrypted");
    ASSERT_TRUE(CMULogCipher::DecryptText(clear, plain));
    EXPECT_EQ(plain, clear);

    struct stat st;
    ASSERT_EQ(::stat(CMULogCipher::KeyPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::unsetenv("ZUL_HOME");
    ZulResetAppPaths();
}
