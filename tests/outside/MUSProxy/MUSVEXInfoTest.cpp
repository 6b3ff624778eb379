#include "outside/MUSProxy/MUSObj.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace {

DWORD EntriesHandle(const BYTE* pRecord)
{
    DWORD hEntries = 0;
    memcpy(&hEntries, pRecord + MUS_VEX_ENTRIES_OFFSET, sizeof(hEntries));
    return hEntries;
}

// The message servers of a query-server record are a buffer its handle names
// until the record is released; each record has a buffer of its own.
TEST(MUSVEXInfoTest, TheMessageServersAreABufferUntilTheRecordIsReleased)
{
    std::vector<BYTE> entries(2 * MUS_VEX_ENTRY_SIZE, 0);
    strcpy(reinterpret_cast<char*>(entries.data() + MUS_VEX_ENTRY_SIZE + MUS_VEX_ENTRY_NAME_OFFSET), "M2");
    MUSSimSetMsgServers(entries.data(), 2);
    BYTE record[MUS_VEX_RECORD_SIZE] = {};
    EXPECT_FALSE(MUSGetVEXInfo(record));
    EXPECT_EQ(EntriesHandle(record), 0u);
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("u1");
    }

    ASSERT_TRUE(MUSGetVEXInfo(record));
    BYTE second[MUS_VEX_RECORD_SIZE] = {};
    ASSERT_TRUE(MUSGetVEXInfo(second));
    int nCount = 0;
    memcpy(&nCount, record + MUS_VEX_COUNT_OFFSET, sizeof(nCount));
    EXPECT_EQ(nCount, 2);
    const DWORD hEntries = EntriesHandle(record);
    ASSERT_NE(hEntries, EntriesHandle(second));
    const BYTE* pEntries = MUSGetVEXBuffer(hEntries);
    ASSERT_NE(pEntries, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(pEntries + MUS_VEX_ENTRY_SIZE + MUS_VEX_ENTRY_NAME_OFFSET), "M2");

    MUSFreeVEXInfo(record);
    EXPECT_EQ(MUSGetVEXBuffer(hEntries), nullptr);
    EXPECT_EQ(EntriesHandle(record), 0u);
    EXPECT_NE(MUSGetVEXBuffer(EntriesHandle(second)), nullptr);
    MUSFreeVEXInfo(second);
    EXPECT_EQ(MUSGetVEXBuffer(0), nullptr);

    // Without message servers, the query server's own four entries again.
    MUSSimSetMsgServers(NULL, 0);
    ASSERT_TRUE(MUSGetVEXInfo(record));
    memcpy(&nCount, record + MUS_VEX_COUNT_OFFSET, sizeof(nCount));
    EXPECT_EQ(nCount, 4);
    MUSFreeVEXInfo(record);
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.EndSession();
}

// A login is told of the simulated broker's query server, as a trading
// edition is; state 0 names none, as to an edition without trading.
TEST(MUSVEXInfoTest, ALoginNamesTheSimulatedBrokersQueryServerUnlessSetOff)
{
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("u1");
    }
    struct Case {
        int nState;
        const char* pszBranch;
    } cases[] = {{MUS_SIM_VEX_MODE, MUS_SIM_VEX_BRANCH}, {0, ""}, {2, MUS_SIM_VEX_BRANCH}};
    for (const Case& c : cases) {
        if (c.nState != MUS_SIM_VEX_MODE)
            MUSSimSetQueryServer(NULL, c.nState);
        BYTE record[MUS_VEX_RECORD_SIZE] = {};
        ASSERT_TRUE(MUSGetVEXInfo(record));
        EXPECT_STREQ(reinterpret_cast<const char*>(record + MUS_VEX_BRANCH_OFFSET), c.pszBranch) << c.nState;
        int nMode = -1;
        memcpy(&nMode, record + MUS_VEX_MODE_OFFSET, sizeof(nMode));
        EXPECT_EQ(nMode, c.nState);
        MUSFreeVEXInfo(record);
    }
    MUSSimSetQueryServer(NULL, MUS_SIM_VEX_MODE);
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.EndSession();
}

// Without message servers set, the simulated query server lists its branch
// as type 0, the match reports' message id as type 1, the futures and
// options fills' as type 2 and its branch again as the futures account's
// type 3.
TEST(MUSVEXInfoTest, TheSimulatedQueryServerListsItsEntriesByType)
{
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.StartSession("u1");
    }
    BYTE record[MUS_VEX_RECORD_SIZE] = {};
    ASSERT_TRUE(MUSGetVEXInfo(record));
    int nCount = 0;
    memcpy(&nCount, record + MUS_VEX_COUNT_OFFSET, sizeof(nCount));
    ASSERT_EQ(nCount, 4);
    const BYTE* pEntries = MUSGetVEXBuffer(EntriesHandle(record));
    ASSERT_NE(pEntries, nullptr);
    const char* kNames[] = {MUS_SIM_VEX_BRANCH, MUS_SIM_VEX_REPORT_ID, MUS_SIM_VEX_FUTOPT_FILL_ID, MUS_SIM_VEX_BRANCH};
    const short kTypes[] = {0, 1, 2, 3};
    for (short i = 0; i < 4; ++i) {
        const BYTE* pEntry = pEntries + i * MUS_VEX_ENTRY_SIZE;
        EXPECT_STREQ(reinterpret_cast<const char*>(pEntry + MUS_VEX_ENTRY_NAME_OFFSET), kNames[i]);
        short nType = -1;
        memcpy(&nType, pEntry + MUS_VEX_ENTRY_TYPE_OFFSET, sizeof(nType));
        EXPECT_EQ(nType, kTypes[i]);
    }
    MUSFreeVEXInfo(record);

    MUSSimSetQueryServer(NULL, 0);
    ASSERT_TRUE(MUSGetVEXInfo(record));
    EXPECT_EQ(EntriesHandle(record), 0u) << "no query server, no entries";
    MUSFreeVEXInfo(record);
    MUSSimSetQueryServer(NULL, MUS_SIM_VEX_MODE);
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.EndSession();
}

}
