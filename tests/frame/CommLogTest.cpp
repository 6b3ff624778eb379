/*
 * Checks that CCommLog logs a pending text once when the same id is flushed again, by reading the
 * entries back through LoadCommLog.
 */
#include "frame/CommLog.h"

#include "platform/test/ProgramFolder.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"

#include <gtest/gtest.h>

namespace {

class CommLogTest : public zultest::CProgramFolderTest {
protected:
    // The frame manager makes the folder as it starts.
    void SetUp() override { ASSERT_TRUE(CreateCommLogFolder()); }
};

TEST_F(CommLogTest, APendingTextOfTheSameIdIsLoggedOnce)
{
    CCommLog log;
    log.SetPendingCommLogText(3, "A");
    log.FlushPendingCommLogText();
    log.SetPendingCommLogText(3, "A");
    log.FlushPendingCommLogText();
    log.SetPendingCommLogText(4, "B");
    log.FlushPendingCommLogText();
    // This entry does not count among those loaded with 0, and neither does the second "A", so two
    // remain.
    log.AddCommLogEntry(1, "R", 0);
    // LoadCommLog fills the array with entries that the caller owns and has to delete.
    CPtrArray entries;
    LoadCommLog(0, entries);
    ASSERT_EQ(entries.GetSize(), 2);
    EXPECT_EQ(static_cast<CCommLogEntry*>(entries[0])->m_strDesc, "A");
    EXPECT_EQ(static_cast<CCommLogEntry*>(entries[1])->m_strDesc, "B");
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        delete static_cast<CCommLogEntry*>(entries[i]);
}

} // namespace
