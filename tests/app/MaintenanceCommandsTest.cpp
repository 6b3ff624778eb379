/*
 * Runs the program's maintenance command lines against a headless desktop and checks what they
 * leave in the registry, in files and in the page database. The fixture points the share at a
 * temporary folder, opens a machine hive there and takes the registry key names from the app
 * object. A test then seeds keys with Write, sends a command line through Run to the parser and
 * the manager, and looks at the result with Read or KeyExists. Two tests also call the manager
 * directly. The paths and the registry must be set up before the app object is created.
 */
#include "app/CmdLineParser.h"
#include "app/MucMgr.h"
#include "app/muApp.h"
#include "outside/muRcFile/muRcFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/RegistryStore.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <memory>

namespace {

class MaintenanceCommandsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The machine hive is writable where the installer may write it.
        setenv("ZUL_SHARE", m_share.Path().c_str(), 1);
        // The reset follows the change of ZUL_SHARE, here and in TearDown, so that paths are
        // worked out from the variable as it now stands.
        ZulResetAppPaths();
        ZulCreateFolderTree((m_share.Path() + "/Registry").c_str());
        CRegistryStore::Open(m_share.Path() + "/Registry/HKLM.db", true);
        m_app = std::make_unique<CmuApp>();
        m_app->LoadLanguageResources(1);
        m_app->LoadVersionInfo(NULL);
        // No hive is part of this path, so the same string serves under both HKEY_LOCAL_MACHINE
        // and HKEY_CURRENT_USER.
        m_strProduct = "Software\\" + m_app->GetRegCompanyName() + "\\" + m_app->GetRegProductName();
        m_strMus = m_strProduct + "\\" + CmuApp::GetAppId() + "\\Mus";
    }
    void TearDown() override
    {
        // The app object goes first, while the share and its paths are still those it was created
        // with.
        m_app.reset();
        unsetenv("ZUL_SHARE");
        ZulResetAppPaths();
        CHeadlessDesktop::TearDown();
    }

    // The program name is put in front because the parser is given a whole command line. TRUE
    // means that a maintenance command was carried out, FALSE that a normal start should go on.
    BOOL Run(LPCTSTR lpszArguments)
    {
        CCmdLineParser parser(CString("zulKOR ") + lpszArguments);
        return m_mgr.ProcessMaintenanceCommands(parser);
    }
    static CString Read(HKEY hRoot, const CString& strPath, LPCTSTR lpszName)
    {
        HKEY hKey = NULL;
        if (::RegOpenKeyEx(hRoot, strPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return "<none>";
        char value[256] = {};
        DWORD size = sizeof(value) - 1;
        LSTATUS status = ::RegQueryValueEx(hKey, lpszName, NULL, NULL, reinterpret_cast<LPBYTE>(value), &size);
        ::RegCloseKey(hKey);
        return status == ERROR_SUCCESS ? CString(value) : CString("<none>");
    }
    static void Write(HKEY hRoot, const CString& strPath, LPCTSTR lpszName, LPCTSTR lpszValue)
    {
        HKEY hKey = NULL;
        // A failed assertion here leaves only this helper, and the calling test runs on.
        ASSERT_EQ(::RegCreateKeyEx(hRoot, strPath, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL), ERROR_SUCCESS);
        ::RegSetValueEx(hKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
            static_cast<DWORD>(strlen(lpszValue) + 1));
        ::RegCloseKey(hKey);
    }
    static BOOL KeyExists(HKEY hRoot, const CString& strPath)
    {
        HKEY hKey = NULL;
        if (::RegOpenKeyEx(hRoot, strPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return FALSE;
        ::RegCloseKey(hKey);
        return TRUE;
    }

    zultest::CTempFolder m_share;
    std::unique_ptr<CmuApp> m_app;
    CMucMgr m_mgr;
    CString m_strProduct;
    CString m_strMus;
};

TEST_F(MaintenanceCommandsTest, SetMusSetsPrimaryAndClearsBackupWhateverTheCase)
{
    Write(HKEY_LOCAL_MACHINE, m_strMus, "Backup", "10.9.9.9");
    EXPECT_TRUE(Run("/SetMus 10.0.0.1"));
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Primary"), "10.0.0.1");
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Backup"), "");
    EXPECT_TRUE(Run("-setmus 10.0.0.2"));
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Primary"), "10.0.0.2");
}

TEST_F(MaintenanceCommandsTest, UnknownFlagsAndEmbeddingLetStartUpGoOn)
{
    EXPECT_FALSE(Run(""));
    EXPECT_FALSE(Run("/Embedding"));
    EXPECT_FALSE(Run("/NoSuchCommand x plain"));
}

TEST_F(MaintenanceCommandsTest, CommitKeepsAnExistingPrimaryAndDropsEmptyTokens)
{
    Write(HKEY_LOCAL_MACHINE, m_strMus, "Primary", "kept");
    // The empty token is dropped, so the list is a, b, c. The first would be Primary, but "kept"
    // is already there and a is lost; b still goes to Backup and c to Attribute1, with no shift.
    EXPECT_TRUE(Run("/Commit a,,b,c"));
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Primary"), "kept");
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Backup"), "b");
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Attribute1"), "c");
}

TEST_F(MaintenanceCommandsTest, CommitMovesTheStagingSubKeysAndDeletesTheStagingKey)
{
    Write(HKEY_LOCAL_MACHINE, m_strProduct + "\\MUC\\Settings", "Theme", "dark");
    // No server list is given, and the staging key is moved all the same.
    EXPECT_TRUE(Run("/Commit"));
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strProduct + "\\" + CmuApp::GetAppId() + "\\Settings", "Theme"), "dark");
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, m_strProduct + "\\MUC"));
}

TEST_F(MaintenanceCommandsTest, SecondFlagIsTheValueOfTheFirst)
{
    // /SetApPath stands where the value of /CopyReg is expected, so it is consumed as text and not
    // run, and ApPath stays unset.
    EXPECT_TRUE(Run("/CopyReg /SetApPath"));
    EXPECT_EQ(Read(HKEY_CURRENT_USER, m_strProduct + "\\" + CmuApp::GetAppId() + "\\Setting", "ApPath"), "<none>");
    EXPECT_TRUE(Run("/SetApPath x"));
    EXPECT_NE(Read(HKEY_CURRENT_USER, m_strProduct + "\\" + CmuApp::GetAppId() + "\\Setting", "ApPath"), "<none>");
}

TEST_F(MaintenanceCommandsTest, MultiServerListWritesPrimariesAttributesBackupAndCount)
{
    struct Case {
        const char* value;
        const char* primary;
        const char* primary1;
        const char* primary2;
        const char* attribute1;
        const char* backup;
        const char* count;
    };
    // The number after the colon says how many names are primaries. In "a,b,c?d:2" a and b are
    // primaries, c is left over as the attribute, and d after the question mark is the backup.
    // With 0 all three names are primaries. Without a colon nothing is split and the whole text
    // lands in PrimaryServerCnt.
    const Case cases[] = {
        {"a,b,c?d:2", "a", "b", "<none>", "c", "d", "2"},
        {"a,b,c:0", "a", "b", "c", "<none>", "<none>", "0"},
        {"a,b", "<none>", "<none>", "<none>", "<none>", "<none>", "a,b"},
    };
    for (const Case& c : cases) {
        ::RegDeleteTree(HKEY_LOCAL_MACHINE, m_strMus);
        EXPECT_TRUE(Run(CString("/SetMultiMus ") + c.value));
        EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Primary"), c.primary) << c.value;
        EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Primary1"), c.primary1) << c.value;
        EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Primary2"), c.primary2) << c.value;
        EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Attribute1"), c.attribute1) << c.value;
        EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "Backup"), c.backup) << c.value;
        EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, m_strMus, "PrimaryServerCnt"), c.count) << c.value;
    }
}

TEST_F(MaintenanceCommandsTest, UninstallRemovesTheProductKeyWithEverySubKey)
{
    Write(HKEY_LOCAL_MACHINE, m_strMus, "Primary", "a");
    Write(HKEY_LOCAL_MACHINE, m_strProduct + "\\Deep\\Deeper", "x", "y");
    EXPECT_TRUE(Run("/Uninstall"));
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, m_strProduct));
}

TEST_F(MaintenanceCommandsTest, PreviousVersionGoesToTheNextHistorySlotOnce)
{
    CString strRecord = m_strProduct + "\\AppList\\" + CmuApp::GetAppId();
    Write(HKEY_LOCAL_MACHINE, strRecord, "InstallDate", "20260101");
    Write(HKEY_LOCAL_MACHINE, strRecord, "Version", "1.2");
    Write(HKEY_LOCAL_MACHINE, strRecord, "Lang", "TW");
    Write(HKEY_LOCAL_MACHINE, strRecord + "\\History", "Hist0", "old0");
    Write(HKEY_LOCAL_MACHINE, strRecord + "\\History", "Hist1", "old1");
    EXPECT_TRUE(m_mgr.AddPreviousVersionToHistory());
    // Hist0 and Hist1 are taken, so the record goes to Hist2, joined as install date, version and
    // language.
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, strRecord + "\\History", "Hist2"), "20260101,1.2,TW");
    // Once the user hive holds a Version for the same record, the next call returns FALSE and adds
    // no Hist3.
    Write(HKEY_CURRENT_USER, strRecord, "Version", "1.3");
    EXPECT_FALSE(m_mgr.AddPreviousVersionToHistory());
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, strRecord + "\\History", "Hist3"), "<none>");
}

TEST_F(MaintenanceCommandsTest, LoginServersExportToLoginXml)
{
    CString strPath = ZulWritableRootWindows() + "\\Login.xml";
    ::DeleteFile(strPath);
    // With no server stored the command still counts as handled, but writes no file.
    EXPECT_TRUE(Run("/BackUpLogin"));
    EXPECT_FALSE(CFileFind().FindFile(strPath));

    Write(HKEY_LOCAL_MACHINE, m_strMus, "Primary", "o'host");
    Write(HKEY_LOCAL_MACHINE, m_strMus, "Attribute1", "a=1&b=2");
    EXPECT_TRUE(Run("/BackUpLogin"));
    CFile file;
    ASSERT_TRUE(file.Open(strPath, CFile::modeRead));
    CString strText;
    UINT nLength = static_cast<UINT>(file.GetLength());
    file.Read(strText.GetBuffer(static_cast<int>(nLength)), nLength);
    // The length is passed because Read adds no terminator to the buffer.
    strText.ReleaseBuffer(static_cast<int>(nLength));
    EXPECT_EQ(strText.Find("<?xml"), 0);
    EXPECT_GT(strText.Find("><MusInfo "), 0) << strText.GetString();
    EXPECT_GT(strText.Find(" Primary='o&apos;host' "), 0) << strText.GetString();
    // In attributes an equals sign becomes a colon and an ampersand an underscore, so a=1&b=2 is
    // written as a:1_b:2.
    EXPECT_GT(strText.Find(" Attribute1='a:1_b:2' "), 0) << strText.GetString();
    EXPECT_EQ(strText.Right(2), "/>");
}

TEST_F(MaintenanceCommandsTest, OldUserListsBecomeOldHarloList)
{
    CString strOld = ZulWritableRootWindows() + "\\Old\\";
    ASSERT_TRUE(ZulCreateFolderTree(ZulNativePath(strOld + "config\\elf").c_str()));
    ASSERT_TRUE(ZulCreateFolderTree(ZulNativePath(ZulWritableRootWindows() + "\\user\\data").c_str()));
    Write(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quendrel", "UninstallString",
        strOld + "unwise.exe  ");
    // A 100-byte list holds one record; the trailing 44 bytes are ignored.
    std::string list0(100, '\0');
    list0.replace(0, 6, "2330  ");
    list0.replace(56, 4, "9999");
    // Two records of 56 bytes make 112. ABCD in the first does not reach the output, 2317 in the
    // second does.
    std::string list2(112, '\0');
    list2.replace(0, 4, "ABCD");
    list2.replace(56, 4, "2317");
    std::ofstream(ZulNativePath(strOld + "config\\elf\\Selfboard0.cfg"), std::ios::binary) << list0;
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the command runs. There is no Selfboard1.cfg, and Selfboard2 comes out as
    // Index 1: the index counts the lists written, not the file numbers.
    std::ofstream(ZulNativePath(strOld + "config\\elf\\Selfboard2.cfg"), std::ios::binary) << list2;
    EXPECT_TRUE(Run("/TransUserList"));

    std::ifstream file(ZulNativePath(ZulWritableRootWindows() + "\\user\\data\\OldHarloList.xml"));
    std::stringstream text;
    text << file.rdbuf();
    std::string xml = text.str();
    std::string body = xml.substr(xml.find("?>") + 2);
    EXPECT_EQ(body, "<HarloUserList>\n\t<List Index = '0' IDs = '2330.TW'>\n\t</List>\n"
                    "\t<List Index = '1' IDs = '2317.TW'>\n\t</List>\n</HarloUserList>");
}

// A user copy as new as the shipped page goes back to the shipped page; a
// newer one stays.
TEST_F(MaintenanceCommandsTest, SystemPagesResetCopiesNoNewerThanTheShippedPage)
{
    zultest::CTempFolder store;
    sqlite3* db = NULL;
    ASSERT_EQ(sqlite3_open(store.File(MURC_CONTAINER_FILENAME).c_str(), &db), SQLITE_OK);
    // Home.xml has date 5 on both sides, so its user copy is dropped; Other.xml has 7 against a
    // shipped 4 and keeps its copy.
    const char* sql = "CREATE TABLE SysFile(ID INTEGER, Lang TEXT, Name TEXT, Flags INTEGER, SysData BLOB, RWData BLOB);"
                      "INSERT INTO SysFile VALUES(2240, '', 'Home.xml', 1, '<Page FileDate=\"5\"/>', "
                      "'<Page FileDate=\"5\" Mine=\"1\"/>');"
                      "INSERT INTO SysFile VALUES(2242, '', 'Other.xml', 1, '<Page FileDate=\"4\"/>', "
                      "'<Page FileDate=\"7\"/>');";
    EXPECT_EQ(sqlite3_exec(db, sql, NULL, NULL, NULL), SQLITE_OK);
    sqlite3_close(db);
    // The folder must be set before muRCFileInit, which opens the container made above.
    muRCSetPath(ZulWindowsPath(store.Path()) + "\\");
    ASSERT_TRUE(muRCFileInit("tw"));
    ASSERT_TRUE(muCopyDllInfoToDB());

    EXPECT_TRUE(Run("/UpdateSysPage"));
    CString strText;
    // FALSE here means that no user copy is left to load.
    EXPECT_FALSE(muRcLoadRWFile("Home.xml", strText));
    EXPECT_TRUE(muRcLoadRWFile("Other.xml", strText));
    EXPECT_EQ(strText, "<Page FileDate=\"7\"/>");
    muRCSetPath("");
}

TEST_F(MaintenanceCommandsTest, ComponentCheckPasses)
{
    EXPECT_TRUE(m_mgr.CheckComponent());
    // The same check reached through its flag, with x as the flag's value.
    EXPECT_TRUE(Run("/CheckComponent x"));
}

} // namespace
