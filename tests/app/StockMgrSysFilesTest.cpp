/*
 * Runs the system-file part of a login against a temporary program root and checks what it leaves
 * on disk. SetUp builds the template container and points the process-wide path object at the
 * root, Login makes the calls in their fixed order, and the tests then look at the data folder and
 * ask the muRc functions for user copies. Folder and hub last for one test, so a second Login in
 * the same test acts as a later login on the files the first one left.
 */
#include "base/AppPaths.h"
#include "quotedata/StockMgr.h"

#include "outside/muRcFile/muRcFile.h"
#include "platform/core/PathMap.h"
#include "platform/test/ProgramFolder.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The tests compare the rewritten rule file with this text as a whole, so the indentation and the
// last line break count too.
const char kInitRule[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<Setting>\n"
                         "  <InitRule ver=\"1.0\" value=\"1\" />\n"
                         "</Setting>\n";

// A user's data folder beside a root that ships the template container: the
// four files the rule resets carry a user copy, and a fifth one that stays.
class StockMgrSysFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This is the path the path object must derive from the root when the user folder name is
        // empty; the last check of SetUp confirms it before a login writes there.
        m_data = m_root.Path() + "/User/Data";
        fs::create_directories(m_data);
        sqlite3* db = NULL;
        // The container is an ordinary SQLite database in spite of its file extension.
        ASSERT_EQ(sqlite3_open(m_root.File("muCommon.dll").c_str(), &db), SQLITE_OK);
        std::string sql = "CREATE TABLE SysFile(ID INTEGER, Lang TEXT, Name TEXT, Flags INTEGER, SysData BLOB,"
                          " RWData BLOB);";
        // For 2240 this adds the name File2240.xml with 'shipped' as SysData and 'user' as RWData,
        // so each of the five files starts out with a user copy.
        for (int nID = 2240; nID <= 2244; ++nID)
            sql += "INSERT INTO SysFile VALUES(" + std::to_string(nID) + ", '', 'File" + std::to_string(nID)
                + ".xml', 1, 'shipped', 'user');";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), NULL, NULL, NULL), SQLITE_OK);
        sqlite3_close(db);
        // The path object is shared by the whole process, so the old values are kept before they
        // are changed, and TearDown puts them back for the tests that follow.
        m_strOldRoot = GetAppPaths()->GetRootFolder();
        m_strOldUser = GetAppPaths()->GetUserFolderName();
        GetAppPaths()->SetRootFolder(ZulWindowsPath(m_root.Path()));
        GetAppPaths()->SetUserFolderName("");
        ASSERT_EQ(ZulNativePath(GetAppPaths()->GetDataFolder()), m_data);
    }
    void TearDown() override
    {
        GetAppPaths()->SetRootFolder(m_strOldRoot);
        GetAppPaths()->SetUserFolderName(m_strOldUser);
    }
    // Login steps 7, 10 and 11.
    void Login()
    {
        muRCSetPath(GetAppPaths()->GetDataFolder());
        // The result of this call is not checked; only the call after the store has been prepared
        // must succeed.
        muRCFileInit("TW");
        m_hub.PrepareSysFileStore();
        m_hub.ApplyInitRule();
        ASSERT_TRUE(muRCFileInit("TW"));
    }
    bool Exists(const char* pszName) const { return fs::exists(m_data + "/" + pszName); }
    std::string InitRule() const { return zultest::ReadAll(m_data + "/InitRule.xml"); }
    void WriteInitRule(const std::string& text) const { std::ofstream(m_data + "/InitRule.xml") << text; }
    static bool HasUserCopy(int nID)
    {
        CString strName;
        CString strText;
        // False can mean either that the ID has no file name or that the named file has no user
        // text.
        return muRcMapIDToFileName(nID, strName) && muRcLoadRWFile(strName, strText);
    }
    static void SaveUserCopy(int nID)
    {
        CString strName;
        CString strError;
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(muRcMapIDToFileName(nID, strName));
        CMemFile file;
        file.Write("mine", 4);
        ASSERT_TRUE(muRcSaveSysFile(strName, file, strError)) << strError.GetString();
    }

    zultest::CTempFolder m_root;
    std::string m_data;
    CString m_strOldRoot;
    CString m_strOldUser;
    CStockMgr m_hub;
};

} // namespace

TEST_F(StockMgrSysFilesTest, FirstLoginMigratesTheTemplateAndAppliesTheRule)
{
    Login();
    EXPECT_TRUE(Exists("muSysTitle.dll"));
    EXPECT_TRUE(Exists(MURC_DB_PREFIX "TW.db"));
    EXPECT_TRUE(Exists("OldmuSysFile.dll"));
    EXPECT_FALSE(Exists("muSysFile.dll"));
    // These four had a user copy in the template, so its absence shows that the rule reset them;
    // 2244 is the control.
    for (int nID = 2240; nID <= 2243; ++nID)
        EXPECT_FALSE(HasUserCopy(nID)) << nID;
    EXPECT_TRUE(HasUserCopy(2244));
    EXPECT_EQ(InitRule(), kInitRule);
}

TEST_F(StockMgrSysFilesTest, ARootWithoutATemplateTakesTheShippedPages)
{
    fs::remove(m_root.File("muCommon.dll"));
    Login();
    CString strName;
    EXPECT_TRUE(muRcMapIDToFileName(2201, strName));
    EXPECT_EQ(strName, "SymbolQuote");
}

TEST_F(StockMgrSysFilesTest, LaterLoginsFollowTheStoredRuleVersion)
{
    Login();
    struct {
        const char* name;
        std::string rule;
        bool bReset;
        std::string after;
    } cases[] = {
        {"applied already: nothing reset, the file not rewritten", "<Setting><InitRule value=\"1\"/></Setting>", false,
            "<Setting><InitRule value=\"1\"/></Setting>"},
        {"version 0: reset and rewritten", "<Setting><InitRule ver=\"1.0\" value=\"0\"/></Setting>", true, kInitRule},
        {"no value: reset and rewritten", "<Setting/>", true, kInitRule},
        {"unreadable: the rule is off", "not a document <", false, "not a document <"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row may have reset the copy, so each row saves a new one. With value 0, for
        // example, the copy is gone after Login and the file equals kInitRule; with value 1 both
        // stay.
        SaveUserCopy(2240);
        WriteInitRule(c.rule);
        Login();
        EXPECT_EQ(HasUserCopy(2240), !c.bReset);
        EXPECT_EQ(InitRule(), c.after);
    }
}

TEST_F(StockMgrSysFilesTest, ADeletedDatabaseIsRebuiltFromTheRetiredContainer)
{
    Login();
    SaveUserCopy(2244);
    // Only the database goes; the retired container stays as the source for the rebuild.
    fs::remove(m_data + "/" MURC_DB_PREFIX "TW.db");
    Login();
    EXPECT_TRUE(Exists(MURC_DB_PREFIX "TW.db"));
    EXPECT_TRUE(Exists("OldmuSysFile.dll"));
    EXPECT_FALSE(Exists("muSysFile.dll"));
    EXPECT_TRUE(HasUserCopy(2244)) << "the container's own user copy";
}
