/*
 * Runs the SQLite page store against a real database in a temporary folder, passing contents in
 * and out as in-memory files. The fixture opens the database and creates the table, two helpers
 * wrap loading and writing, and a separate connection on the same file counts or plants rows when
 * the store's own answer would not show them. The last test hooks SQLite itself, so that a second
 * connection creates the table in the middle of the store's own attempt.
 */
#include "pages/store/SqlCloth.h"
#include "pages/store/CppSQLite3Connection.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

namespace {

// Loads into a fresh file and returns its bytes as text, so a load that writes nothing gives an
// empty string. Callers that care about the outcome or the error text pass pointers for them.
CString Read(CSqlCloth& store, LPCTSTR pszID, BOOL* pbFound = nullptr, CString* pErr = nullptr)
{
    CMemFile file;
    CString strErr;
    BOOL bFound = store.LoadFile(pszID, &file, strErr);
    if (pbFound != nullptr)
        *pbFound = bFound;
    if (pErr != nullptr)
        *pErr = strErr;
    CString strText;
    UINT n = static_cast<UINT>(file.GetLength());
    // The read below does no seek, so it depends on the load leaving the position at the start.
    EXPECT_EQ(0u, file.GetPosition());
    if (n > 0) {
        file.Read(strText.GetBuffer(static_cast<int>(n)), n);
        // Giving the length keeps bytes after an embedded zero; without it the text would end at
        // the first one.
        strText.ReleaseBuffer(static_cast<int>(n));
    }
    return strText;
}

// The file is handed over with its position at the end, so the store has to take the contents from
// the start by itself. The error text is dropped.
BOOL Write(CSqlCloth& store, LPCTSTR pszID, const std::string& bytes, BOOL bInsert)
{
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    CString strErr;
    return bInsert ? store.InsertFile(pszID, &file, strErr) : store.UpdateFile(pszID, &file, strErr);
}

class SqlClothTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_store.Open(m_folder.Path().c_str(), "t.db"));
        ASSERT_TRUE(m_store.CreateTable());
        // Creating a table that is already there must succeed as well.
        ASSERT_TRUE(m_store.CreateTable());
    }

    // Counts by the exact id, without the trim the store's load applies, so duplicates hidden
    // behind a single answer show up.
    int Rows(LPCTSTR pszID)
    {
        CppSQLite3Connection db;
        db.Open(m_folder.File("t.db").c_str());
        CppSQLite3Command cmd = db.Prepare("select count(*) from tn_string_data where id = ?");
        cmd.Bind(1, pszID);
        return cmd.ExecQuery().GetIntField(0);
    }

    // Members are destroyed in reverse order, so the store goes before the folder that holds its
    // file.
    zultest::CTempFolder m_folder;
    CSqlCloth m_store;
};

} // namespace

TEST_F(SqlClothTest, ContentsComeBackByteForByte)
{
    // The length is given because the second byte is zero; built from the literal alone, the
    // string would be just "a". The fourth byte is a single quote, as in the id, which would end
    // an SQL literal if it were not escaped or bound.
    const std::string bytes("a\x00\x01\x27z", 5);
    ASSERT_TRUE(Write(m_store, "it's \\Config\\0.TMP", bytes, TRUE));
    CString strBack = Read(m_store, "it's \\Config\\0.TMP");
    EXPECT_EQ(bytes, std::string(strBack, static_cast<size_t>(strBack.GetLength())));
    EXPECT_TRUE(m_store.FileExists("it's \\Config\\0.TMP"));
}

TEST_F(SqlClothTest, EmptyMissingAndTrimmedIdsAsTheStoreDefinesThem)
{
    BOOL bFound = TRUE;
    CString strErr;

    ASSERT_TRUE(Write(m_store, "empty", "", TRUE));
    // Storing no bytes succeeds, yet the load reports the id as not found, with its query in the
    // error text.
    Read(m_store, "empty", &bFound, &strErr);
    EXPECT_FALSE(bFound);
    EXPECT_STREQ("sqlcloth err : sqlcmd: select FileContent from tn_string_data where trim(id) = 'empty' fail", strErr);

    ASSERT_TRUE(Write(m_store, " padded ", "old", TRUE));
    // The load compares trim(id), so the row stored as " padded " answers to "padded". Update and
    // delete do not reach that row, yet both report success.
    EXPECT_EQ("old", Read(m_store, "padded", &bFound));
    EXPECT_TRUE(bFound);
    EXPECT_TRUE(Write(m_store, "padded", "new", FALSE));
    EXPECT_EQ("old", Read(m_store, "padded"));
    CString strDelErr;
    EXPECT_TRUE(m_store.DeleteFile("padded", strDelErr));
    EXPECT_EQ("old", Read(m_store, "padded"));

    // An update that matches no row still returns TRUE and creates nothing.
    EXPECT_TRUE(Write(m_store, "never stored", "x", FALSE));
    EXPECT_FALSE(m_store.FileExists("never stored"));

    // Inserting does not replace: both rows stay, and the load passes over the empty first one to
    // reach "second".
    ASSERT_TRUE(Write(m_store, "twice", "", TRUE));
    ASSERT_TRUE(Write(m_store, "twice", "second", TRUE));
    EXPECT_EQ(2, Rows("twice"));
    EXPECT_EQ("second", Read(m_store, "twice"));
}

TEST_F(SqlClothTest, SavingTwiceLeavesOneRow)
{
    CMemFile file;
    file.Write("one", 3);
    CString strErr;
    ASSERT_TRUE(m_store.SaveFile("p", &file, strErr));
    // Cutting the file to zero also pulls its position back, so "two" replaces "one" instead of
    // following it.
    file.SetLength(0);
    file.Write("two", 3);
    ASSERT_TRUE(m_store.SaveFile("p", &file, strErr));
    EXPECT_EQ(1, Rows("p"));
    EXPECT_EQ("two", Read(m_store, "p"));
    // Saving puts the position back where the caller had it, here after three bytes.
    EXPECT_EQ(3u, file.GetPosition());
}

TEST_F(SqlClothTest, WithoutADatabaseOrTableTheStoreSaysWhich)
{
    CSqlCloth closed;
    CString strErr = "untouched";
    CMemFile file;
    EXPECT_FALSE(closed.LoadFile("a", &file, strErr));
    EXPECT_STREQ("sqlcloth err : database not exists", strErr);
    // Only the load fills in the error text when no database is open; insert and delete return
    // FALSE and leave it alone.
    strErr = "untouched";
    EXPECT_FALSE(closed.InsertFile("a", &file, strErr));
    EXPECT_FALSE(closed.DeleteFile("a", strErr));
    EXPECT_STREQ("untouched", strErr);
    EXPECT_FALSE(closed.Close());
    // A failed open leaves the object in the same state as one that was not opened.
    EXPECT_FALSE(closed.Open("/proc/no-such-folder", "x.db"));
    EXPECT_FALSE(closed.LoadFile("a", &file, strErr));
    EXPECT_STREQ("sqlcloth err : database not exists", strErr);

    CSqlCloth bare;
    // Opening creates no table, so this store gets past the database check and stops at the next
    // one.
    ASSERT_TRUE(bare.Open(m_folder.Path().c_str(), "bare.db"));
    EXPECT_FALSE(bare.LoadFile("a", &file, strErr));
    EXPECT_STREQ("sqlcloth err : table not exists", strErr);
    EXPECT_TRUE(bare.Close());
}

// A content stored as an empty text, not as the "x" the store writes for no
// bytes, holds nothing: the id's next row answers.
TEST_F(SqlClothTest, AnEmptyStoredTextIsSkipped)
{
    {
        // The inner block ends this connection's life before the store is used again.
        CppSQLite3Connection db;
        db.Open(m_folder.File("t.db").c_str());
        db.ExecUpdate("insert into tn_string_data (id, FileContent) values ('blank', '')");
    }
    BOOL bFound = TRUE;
    Read(m_store, "blank", &bFound);
    EXPECT_FALSE(bFound);
    // The blank row is still first under this id, so the load has to go past it.
    ASSERT_TRUE(Write(m_store, "blank", "after", TRUE));
    EXPECT_EQ("after", Read(m_store, "blank"));
}

namespace {

// Plays a second process that creates the table the moment this one compiles
// its own create, after any look it took before.
std::string g_strRaceFile;
// Stops the hook from acting twice and proves afterwards that the race took place.
bool g_bRaced = false;

// SQLite calls this while it compiles a statement, and for a table creation the third argument is
// the table's name. Returning SQLITE_OK lets the store's own statement carry on into the changed
// database.
int CreateTheTableFirst(void*, int nAction, const char* pszTable, const char*, const char*, const char*)
{
    if (nAction == SQLITE_CREATE_TABLE && !g_bRaced && pszTable != nullptr
        && std::strcmp(pszTable, "tn_string_data") == 0) {
        // Set before the second connection opens: that connection gets the same hook, and its own
        // create would otherwise start another round.
        g_bRaced = true;
        sqlite3* pOther = nullptr;
        sqlite3_open(g_strRaceFile.c_str(), &pOther);
        sqlite3_exec(pOther, "CREATE TABLE tn_string_data(id char(128), FileContent blob);", nullptr, nullptr,
            nullptr);
        sqlite3_close(pOther);
    }
    return SQLITE_OK;
}

// Runs for each connection opened while registered; any result but SQLITE_OK would make that
// opening fail.
int WatchCreates(sqlite3* pDB, char**, const sqlite3_api_routines*)
{
    sqlite3_set_authorizer(pDB, CreateTheTableFirst, nullptr);
    return SQLITE_OK;
}

} // namespace

TEST(SqlClothRace, ATableAnotherProcessCreatesMeanwhileServes)
{
    zultest::CTempFolder folder;
    g_strRaceFile = folder.File("race.db");
    g_bRaced = false;
    auto pWatch = reinterpret_cast<void (*)()>(WatchCreates);
    ASSERT_EQ(sqlite3_auto_extension(pWatch), SQLITE_OK);
    CSqlCloth store;
    BOOL bCreated = store.Open(folder.Path().c_str(), "race.db") && store.CreateTable();
    // Unregistered before any later assertion can leave the test, or connections of other tests
    // would get the hook too.
    sqlite3_cancel_auto_extension(pWatch);
    // Without this check the test could pass with no race at all.
    EXPECT_TRUE(g_bRaced);
    EXPECT_TRUE(bCreated);
    ASSERT_TRUE(Write(store, "p", "page", TRUE));
    EXPECT_EQ("page", Read(store, "p"));
}
