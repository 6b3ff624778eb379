/*
 * Runs the SQLite wrapper classes against small databases and checks values, fallbacks and the
 * exact text of their exceptions. Thrown turns an exception into its message, so refusals can be
 * compared like any other result. The fixture opens a new in-memory database for each test, with
 * one full row and one whose a is NULL. Statements depend on the connection: one left unfinished
 * keeps it from closing.
 */
#include "pages/store/CppSQLite3Connection.h"
#include "pages/store/CppSQLite3Exception.h"

#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

// The message of what fn throws; empty when it throws nothing.
std::string Thrown(const std::function<void()>& fn, int* pCode = nullptr)
{
    try {
        fn();
    } catch (const CppSQLite3Exception& e) {
        // The code is written only when something was thrown, so callers set their variable
        // beforehand.
        if (pCode != nullptr)
            *pCode = e.GetErrorCode();
        return e.GetErrorMessage();
    }
    return "";
}

class CppSQLite3ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db.Open(":memory:");
        m_db.ExecUpdate("create table t(a int, b text);");
        m_db.ExecUpdate("insert into t values (1, 'one'), (NULL, 'none');");
    }

    CppSQLite3Connection m_db;
};

} // namespace

TEST(CppSQLite3Exception, NamesTheCodeAndFormatsTheMessage)
{
    EXPECT_STREQ("SQLITE_ERROR[1]: no such table", CppSQLite3Exception(1, "no such table").GetErrorMessage());
    EXPECT_STREQ("SQLITE_DONE[101]: ", CppSQLite3Exception(101, static_cast<LPCTSTR>(NULL)).GetErrorMessage());
    // A code without a known name still yields a message, with the number kept in brackets.
    EXPECT_STREQ("UNKNOWN_ERROR[30]: x", CppSQLite3Exception(30, "x").GetErrorMessage());
    CppSQLite3Exception copy(CppSQLite3Exception(1000, "y"));
    EXPECT_STREQ("CPPSQLITE_ERROR[1000]: y", copy.GetErrorMessage());
    EXPECT_EQ(1000, copy.GetErrorCode());
}

TEST_F(CppSQLite3ConnectionTest, ScalarsTablesAndFieldsFollowTheirRules)
{
    EXPECT_TRUE(m_db.HasTable("t"));
    // The quotes belong to the name looked for and must not end a literal in the query.
    EXPECT_FALSE(m_db.HasTable("t' or '1'='1"));
    EXPECT_EQ(2, m_db.ExecScalar("select count(*) from t"));
    // A NULL value gives the fallback, here -5, whereas a query without any row, as in the next
    // check, is an error.
    EXPECT_EQ(-5, m_db.ExecScalar("select a from t where b = 'none'", -5));
    EXPECT_EQ("CPPSQLITE_ERROR[1000]: Invalid scalar query", Thrown([&] { m_db.ExecScalar("select a from t where 0"); }));

    CppSQLite3Cursor cursor = m_db.ExecQuery("select a, b from t");
    EXPECT_EQ(1, cursor.GetIntField("a"));
    EXPECT_STREQ("one", cursor.GetStringField(1));
    // Field names are matched with regard to case, and with two fields the valid indices are 0 and
    // 1.
    EXPECT_EQ("CPPSQLITE_ERROR[1000]: Invalid field name requested", Thrown([&] { cursor.GetIntField("A"); }));
    EXPECT_EQ("CPPSQLITE_ERROR[1000]: Invalid field index requested", Thrown([&] { cursor.GetFieldValue(2); }));
    cursor.NextRow();
    EXPECT_TRUE(cursor.IsFieldNull(0));
    cursor.NextRow();
    EXPECT_TRUE(cursor.IsAtEnd());

    int nCode = 0;
    EXPECT_EQ("SQLITE_ERROR[1]: no such column: c", Thrown([&] { m_db.Prepare("select c from t"); }, &nCode));
    EXPECT_EQ(1, nCode);
}

TEST_F(CppSQLite3ConnectionTest, CommandsBindByIndexAndName)
{
    CppSQLite3Command cmd = m_db.Prepare("insert into t values (:a, :b)");
    cmd.Bind(":a", 7);
    cmd.Bind(":b", "it's");
    EXPECT_EQ(1, cmd.ExecUpdate());
    EXPECT_EQ("CPPSQLITE_ERROR[1000]: Parameter ':c' is not valid for this statement",
        Thrown([&] { cmd.GetParamIndex(":c"); }));
    // A bound value is stored as it is; only the literal in this query needs its apostrophe
    // doubled.
    EXPECT_EQ(7, m_db.ExecScalar("select a from t where b = 'it''s'"));

    CppSQLite3Command moved = std::move(cmd);
    // The move hands the statement to the new object, and the old one refuses use instead of
    // sharing it.
    EXPECT_EQ("CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer", Thrown([&] { cmd.Bind(1, 1); }));
    moved.Finish();
}

TEST_F(CppSQLite3ConnectionTest, TheGridHoldsTheWholeResult)
{
    // Descending order puts "one" before "none", so row 0 is the row with a = 1 and row 1 has the
    // NULL.
    CppSQLite3Grid grid = m_db.GetGrid("select a, b from t order by b desc");
    ASSERT_EQ(2, grid.GetRowCount());
    EXPECT_STREQ("b", grid.GetFieldName(1));
    EXPECT_EQ(1, grid.GetIntField("a"));
    grid.SetRow(1);
    EXPECT_TRUE(grid.IsFieldNull(0));
    EXPECT_EQ(9, grid.GetIntField(0, 9));
    EXPECT_EQ("CPPSQLITE_ERROR[1000]: Invalid row index requested", Thrown([&] { grid.SetRow(2); }));
}

TEST_F(CppSQLite3ConnectionTest, AnOpenStatementKeepsTheDatabaseOpen)
{
    CppSQLite3Command cmd = m_db.Prepare("select 1");
    EXPECT_EQ("CPPSQLITE_ERROR[1000]: Unable to close database", Thrown([&] { m_db.Close(); }));
    // The failed Close must leave the connection usable, so that finishing the statement and
    // closing again works.
    EXPECT_TRUE(m_db.IsOpen());
    cmd.Finish();
    m_db.Close();
    EXPECT_FALSE(m_db.IsOpen());
}

TEST(CppSQLite3Connection, WithoutAHandleEveryOperationRefuses)
{
    CppSQLite3Connection db;
    EXPECT_EQ("CPPSQLITE_ERROR[1000]: Database not open", Thrown([&] { db.ExecUpdate("select 1"); }));
    // Closing a connection that was never opened does nothing and is no error.
    EXPECT_EQ("", Thrown([&] { db.Close(); }));
}

TEST(CppSQLite3Connection, OpeningInAFolderLeavesTheCurrentFolderAlone)
{
    zultest::CTempFolder folder;
    char before[4096];
    // The folder is compared before and after, because changing into it to open the file would
    // affect every relative path in the process.
    ASSERT_NE(nullptr, getcwd(before, sizeof before));
    CppSQLite3Connection db;
    db.Open(folder.Path().c_str(), "x.db");
    db.ExecUpdate("create table k(v);");
    char after[4096];
    ASSERT_NE(nullptr, getcwd(after, sizeof after));
    EXPECT_STREQ(before, after);
    EXPECT_EQ(0, access(folder.File("x.db").c_str(), F_OK));
}
