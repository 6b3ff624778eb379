#include "outside/muRcFile/muRcFile.h"

#include "platform/core/MemFile.h"
#include "platform/core/PathMap.h"
#include "platform/core/UIntArray.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A container as older installations kept it: the store's own table.
void WriteContainer(const std::string& path, const char* rows)
{
    std::filesystem::remove(path);
    sqlite3* db = NULL;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string sql = "CREATE TABLE SysFile(ID INTEGER, Lang TEXT, Name TEXT, Flags INTEGER, SysData BLOB, RWData BLOB);";
    sql += rows;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), NULL, NULL, NULL), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

const char* const kShipped =
    "INSERT INTO SysFile VALUES(2240, '', 'Home.xml', 1, '<Page FileDate=\"5\"/>', NULL);"
    "INSERT INTO SysFile VALUES(2241, 'TW', 'Quote.xml', 1, 'tw quote', NULL);"
    "INSERT INTO SysFile VALUES(2241, 'CN', 'Quote.xml', 1, 'cn quote', NULL);"
    "INSERT INTO SysFile VALUES(3000, '', 'Layout1.xml', 0, 'shipped layout', 'user layout');";

std::string Contents(CMemFile& file)
{
    std::string text(static_cast<size_t>(file.GetLength()), '\0');
    file.SeekToBegin();
    if (!text.empty())
        file.Read(text.data(), static_cast<UINT>(text.size()));
    return text;
}

// What muRcLoadFile gives, or "ERR:<last error>".
std::string Load(LPCTSTR name)
{
    CMemFile file;
    if (!muRcLoadFile(name, file))
        return "ERR:" + std::to_string(GetLastError());
    return Contents(file);
}

std::string Err(DWORD code)
{
    return "ERR:" + std::to_string(code);
}

BOOL Save(LPCTSTR name, const std::string& text, CString& error)
{
    CMemFile file;
    file.Write(text.data(), static_cast<UINT>(text.size()));
    return muRcSaveSysFile(name, file, error);
}

class MuRcFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        muRCSetPath(ZulWindowsPath(m_temp.Path()) + "\\");
        ASSERT_TRUE(muRCFileInit("tw"));
    }
    void Migrate(const char* rows = kShipped)
    {
        WriteContainer(m_temp.File(MURC_CONTAINER_FILENAME), rows);
        ASSERT_TRUE(muCopyDllInfoToDB()) << muRcGetLastError().GetString();
    }
    bool HasDatabase() const { return std::filesystem::exists(m_temp.File(MURC_DB_PREFIX "TW.db")); }

    zultest::CTempFolder m_temp;
};

} // namespace

TEST_F(MuRcFile, NothingIsThereBeforeTheFirstMigration)
{
    CString text, error;
    EXPECT_FALSE(muRcIsLoadFromRC());
    EXPECT_EQ(Load("Home.xml"), Err(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(muRcLoadSysFile(2240, text));
    EXPECT_FALSE(Save("Home.xml", "x", error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(muRcDoResetSysFileAll());
    EXPECT_FALSE(HasDatabase()) << "reads must not make the database, or the login would never migrate";
}

TEST_F(MuRcFile, MigrationFillsTheStoreForTheLanguage)
{
    Migrate();
    EXPECT_TRUE(muRcIsLoadFromRC());

    CString name, text;
    EXPECT_TRUE(muRcMapIDToFileName(2241, name));
    EXPECT_EQ(name, "Quote.xml");
    EXPECT_FALSE(muRcMapIDToFileName(9999, name));
    EXPECT_TRUE(name.IsEmpty());

    CUIntArray ids;
    ASSERT_TRUE(muRcGetRWFileArr(ids));
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(ids[0], 2240u);
    EXPECT_EQ(ids[1], 2241u);

    EXPECT_EQ(Load("quote.XML"), "tw quote");
    EXPECT_EQ(Load("Home.xml"), "<Page FileDate=\"5\"/>") << "a neutral row serves every language";
    EXPECT_EQ(Load("Layout1.xml"), "user layout") << "the container's user copy comes along";
    EXPECT_TRUE(muRcLoadSysFile(3000, text));
    EXPECT_EQ(text, "shipped layout");
    EXPECT_FALSE(muRcLoadRWFile("Home.xml", text));
    EXPECT_EQ(Load("Missing.xml"), Err(ERROR_FILE_NOT_FOUND));

    // Each language has a database of its own, made from the same container.
    ASSERT_TRUE(muRCFileInit("CN"));
    Migrate();
    EXPECT_EQ(Load("Quote.xml"), "cn quote");
}

TEST_F(MuRcFile, SavedCopiesWinUntilReset)
{
    Migrate();
    CString error, text;
    const std::string binary("<Page>\0\xA4\xA4</Page>", 16);
    ASSERT_TRUE(Save("home.xml", binary, error)) << error.GetString();
    EXPECT_EQ(Load("Home.xml"), binary);
    EXPECT_TRUE(muRcLoadRWFile("HOME.xml", text));
    EXPECT_EQ(std::string(text.GetString(), text.GetLength()), binary);
    EXPECT_TRUE(muRcLoadSysFile(2240, text));
    EXPECT_EQ(text, "<Page FileDate=\"5\"/>");

    Migrate();
    EXPECT_EQ(Load("Home.xml"), binary) << "migrating again keeps what the user saved";

    EXPECT_TRUE(muRcDoResetSysFileByName("Home.xml"));
    EXPECT_EQ(Load("Home.xml"), "<Page FileDate=\"5\"/>");
    EXPECT_FALSE(muRcDoResetSysFileByName("Unknown.xml"));

    ASSERT_TRUE(Save("Quote.xml", "mine", error));
    ASSERT_TRUE(muRcDoResetSysFileAll());
    EXPECT_EQ(Load("Quote.xml"), "tw quote");
    EXPECT_EQ(Load("Layout1.xml"), "shipped layout");
}

TEST_F(MuRcFile, BadInputIsRefusedAndChangesNothing)
{
    CString error;
    std::ofstream(m_temp.File(MURC_CONTAINER_FILENAME)) << "MZ this is not a container";
    EXPECT_FALSE(muCopyDllInfoToDB());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_FALSE(HasDatabase());

    WriteContainer(m_temp.File(MURC_CONTAINER_FILENAME),
                   "INSERT INTO SysFile VALUES(1, '', 'Good.xml', 0, 'g', NULL);"
                   "INSERT INTO SysFile VALUES(2, '', '', 0, 'nameless', NULL);");
    EXPECT_FALSE(muCopyDllInfoToDB()) << "one bad row refuses the container whole";
    EXPECT_FALSE(HasDatabase());

    Migrate();
    EXPECT_FALSE(Save("New.xml", "x", error)) << "only known system files are stored";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_NE(CString(error).Find("New.xml"), -1);
    EXPECT_EQ(Load("New.xml"), Err(ERROR_FILE_NOT_FOUND));

    const std::string tooLong(300, 'a');
    for (LPCTSTR name : {static_cast<LPCTSTR>(NULL), "", tooLong.c_str()}) {
        EXPECT_EQ(Load(name), Err(ERROR_INVALID_NAME));
        EXPECT_FALSE(Save(name, "x", error));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));
    }
}

TEST_F(MuRcFile, ADamagedDatabaseFailsInitialisation)
{
    std::ofstream(m_temp.File(MURC_DB_PREFIX "TW.db")) << "not a database at all, not at all";
    EXPECT_FALSE(muRCFileInit("TW"));
    EXPECT_FALSE(muRcIsLoadFromRC());
    muRCSetPath(NULL);
    EXPECT_FALSE(muRCFileInit("TW"));
}

// A store made by an earlier program takes the files shipped since, and
// keeps every row and user copy it already has.
TEST_F(MuRcFile, InitialisationAddsTheTemplatesNewRowsOnly)
{
    Migrate();
    CString error, text;
    ASSERT_TRUE(Save("Home.xml", "mine", error)) << error.GetString();
    const std::string templatePath = ZulWritableRoot() + "/" MURC_TEMPLATE_FILENAME;
    WriteContainer(templatePath,
                   "INSERT INTO SysFile VALUES(2240, '', 'Home.xml', 1, 'newer home', NULL);"
                   "INSERT INTO SysFile VALUES(2241, 'TW', 'Renamed.xml', 1, 'renamed', NULL);"
                   "INSERT INTO SysFile VALUES(2290, 'TW', 'quote.XML', 1, 'same name', NULL);"
                   "INSERT INTO SysFile VALUES(2250, '', 'New.xml', 1, 'new page', 'not a user copy');");
    ASSERT_TRUE(muRCFileInit("TW"));
    std::filesystem::remove(templatePath);

    EXPECT_EQ(Load("New.xml"), "new page");
    EXPECT_FALSE(muRcLoadRWFile("New.xml", text)) << "a template never brings a user copy";
    EXPECT_EQ(Load("Home.xml"), "mine");
    EXPECT_TRUE(muRcLoadSysFile(2240, text));
    EXPECT_EQ(text, "<Page FileDate=\"5\"/>");
    EXPECT_EQ(Load("Quote.xml"), "tw quote");
    EXPECT_EQ(Load("Renamed.xml"), Err(ERROR_FILE_NOT_FOUND));
    CString name;
    EXPECT_FALSE(muRcMapIDToFileName(2290, name)) << "a name the store has keeps its own row";
}
