/*
 * Checks how log entries are written to the day's XML files and read back. Each test starts with
 * an empty CommLog folder, saves entries built here or through AddCommLogNotice, then looks at the
 * raw bytes or loads the file again. List 1 has a file of its own while the other lists share a
 * second one, so the type stored with each entry is what tells those lists apart.
 */
#include "platform/test/ProgramFolder.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The fixed time makes the saved bytes predictable, and the value 42 differs from the 0 expected
// after loading. The caller owns the entry.
CCommLogEntry* Entry(int nList, const char* pszDesc)
{
    auto* pEntry = new CCommLogEntry;
    pEntry->m_nCommLogType = nList;
    pEntry->m_time = COleDateTime(2024, 1, 2, 9, 0, 0);
    pEntry->m_strDesc = pszDesc;
    pEntry->m_nValue = 42;
    return pEntry;
}

// Null slots need no check, as deleting a null pointer does nothing. The array is left empty for
// the next save or load.
void DeleteAll(CPtrArray& ar)
{
    for (INT_PTR i = 0; i < ar.GetSize(); ++i)
        delete static_cast<CCommLogEntry*>(ar[i]);
    ar.RemoveAll();
}

class CommLogStoreTest : public zultest::CProgramFolderTest {
protected:
    void SetUp() override
    {
        // Files are named by day and saves append, so entries left by an earlier test would show
        // up in this one.
        std::filesystem::remove_all(Folder());
        ASSERT_TRUE(CreateCommLogFolder());
    }
    static std::string Folder() { return File("CommLog"); }
    // Files are named after the day of saving, not the entry's time: an entry of 2024-01-02 still
    // lands in today's file.
    static std::string Today() { return COleDateTime::GetCurrentTime().Format("%Y%m%d").GetString(); }
};

} // namespace

TEST_F(CommLogStoreTest, EntriesAppendToTodaysFileOfTheirListWithoutTheValue)
{
    CPtrArray ar;
    ar.Add(Entry(1, "連線成功"));
    // A null slot is skipped: three slots give two Log lines.
    ar.Add(nullptr);
    ar.Add(Entry(1, "斷線"));
    SaveCommLog(1, ar);
    DeleteAll(ar);
    ar.Add(Entry(5, "其他"));
    SaveCommLog(5, ar);
    DeleteAll(ar);

    EXPECT_EQ(zultest::ReadAll(Folder() + "/CommActRpt" + Today() + ".xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<CommLog>\n"
        "\t<Log CommLogType=\"1\" Time=\"2024-01-02 09:00:00\" Desc=\"連線成功\" />\n"
        "\t<Log CommLogType=\"1\" Time=\"2024-01-02 09:00:00\" Desc=\"斷線\" />\n"
        "</CommLog>\n");
    EXPECT_TRUE(std::filesystem::exists(Folder() + "/CommRT" + Today() + ".xml"));

    LoadCommLog(1, ar);
    ASSERT_EQ(ar.GetSize(), 2);
    auto* pSecond = static_cast<CCommLogEntry*>(ar[1]);
    EXPECT_EQ(pSecond->m_nCommLogType, 1);
    EXPECT_EQ(pSecond->m_strDesc, "斷線");
    EXPECT_EQ(pSecond->m_nValue, 0);
    DeleteAll(ar);
}

TEST_F(CommLogStoreTest, AMissingListTypeLoadsAsMinusOneAndAMissingFileAsNothing)
{
    CPtrArray ar;
    // Loading empties the array even when there is no file, so old contents never mix with the
    // result.
    ar.Add(Entry(0, "stale"));
    LoadCommLog(0, ar);
    EXPECT_EQ(ar.GetSize(), 0);

    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the load. Without a CommLogType the entry gets -1, which cannot be mistaken for list 0.
    std::ofstream(Folder() + "/CommRT" + Today() + ".xml") << "<CommLog><Log Desc=\"x\"/></CommLog>";
    LoadCommLog(0, ar);
    ASSERT_EQ(ar.GetSize(), 1);
    EXPECT_EQ(static_cast<CCommLogEntry*>(ar[0])->m_nCommLogType, -1);
    DeleteAll(ar);
}

TEST_F(CommLogStoreTest, ANoticeIsSavedAtOnceAndHandedBackWithItsValue)
{
    // The returned entry belongs to the caller and keeps its value 7, while the copy loaded from
    // the file has 0.
    std::unique_ptr<CCommLogEntry> pFirst(AddCommLogNotice(0, "報價連線", 7));
    std::unique_ptr<CCommLogEntry> pSecond(AddCommLogNotice(3, "交易連線", 8));
    EXPECT_EQ(pFirst->m_nValue, 7);
    EXPECT_EQ(pSecond->m_nCommLogType, 3);

    // Any list but 1 is the real-time log's file.
    CPtrArray ar;
    LoadCommLog(0, ar);
    ASSERT_EQ(ar.GetSize(), 2);
    EXPECT_EQ(static_cast<CCommLogEntry*>(ar[0])->m_strDesc, "報價連線");
    EXPECT_EQ(static_cast<CCommLogEntry*>(ar[1])->m_nCommLogType, 3);
    EXPECT_EQ(static_cast<CCommLogEntry*>(ar[1])->m_nValue, 0);
    DeleteAll(ar);
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/CommActRpt" + Today() + ".xml"));
}

// A notice goes in before the closing tag, byte for byte as a whole save
// writes it; a file that does not end in that tag is read and written whole.
TEST_F(CommLogStoreTest, EntriesJoinTheEndOfTodaysFileAsAWholeSaveWouldWriteThem)
{
    const std::string strFile = Folder() + "/CommRT" + Today() + ".xml";
    CPtrArray ar;
    ar.Add(Entry(0, "first"));
    SaveCommLog(0, ar);
    DeleteAll(ar);
    ar.Add(Entry(0, "a \"quoted\" <b> & 斷線"));
    ar.Add(nullptr);
    ar.Add(Entry(0, "third"));
    SaveCommLog(0, ar);
    DeleteAll(ar);
    const std::string strAppended = zultest::ReadAll(strFile);

    // Without this the three entries would join the three already there, and the file would hold
    // six.
    std::filesystem::remove(strFile);
    ar.Add(Entry(0, "first"));
    ar.Add(Entry(0, "a \"quoted\" <b> & 斷線"));
    ar.Add(Entry(0, "third"));
    SaveCommLog(0, ar);
    DeleteAll(ar);
    EXPECT_EQ(strAppended, zultest::ReadAll(strFile));

    // The first text has no closing tag at all; the second has one, but without the newline a save
    // puts after it.
    for (const char* pszFile : {"<CommLog />\n", "<CommLog><Log Desc=\"x\"/></CommLog>"}) {
        std::ofstream(strFile, std::ios::trunc) << pszFile;
        ar.Add(Entry(0, "added"));
        SaveCommLog(0, ar);
        DeleteAll(ar);
        LoadCommLog(0, ar);
        ASSERT_FALSE(ar.IsEmpty()) << pszFile;
        // The new entry must come last: the first file then holds one entry, the second "x"
        // followed by "added".
        EXPECT_EQ(static_cast<CCommLogEntry*>(ar[ar.GetSize() - 1])->m_strDesc, "added") << pszFile;
        DeleteAll(ar);
    }
}
