/*
 * Checks where the list of login servers comes from and how it is written back. Load takes the XML
 * file if it parses, else the older registry values, else the language resources, and in the last
 * two cases writes a new file. CopyTo hands the servers out as raw records, which the helpers read
 * at fixed byte offsets. The fixture points the program's writable root and the machine registry
 * hive at a temporary folder, so each test starts without a file or values.
 */
#include "servers/MusServerList.h"

#include "LoginTestFixture.h"
#include "base/AppRegConfig.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/RegistryStore.h"
#include "platform/test/TempFolder.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class MusServerListTest : public CLoginTestFixture {
protected:
    void SetUp() override
    {
        CLoginTestFixture::SetUp();
        // The machine hive is writable where the installer may write it.
        setenv("ZUL_SHARE", m_share.Path().c_str(), 1);
        // Must follow setenv, so that the paths are worked out again from the new folder. The
        // registry, the list and m_file below all build on that root.
        ZulResetAppPaths();
        ZulCreateFolderTree((m_share.Path() + "/Registry").c_str());
        CRegistryStore::Open(m_share.Path() + "/Registry/HKLM.db", true);
        m_list.SetFolder(ZulWritableRootWindows());
        m_file = ZulWritableRoot() + "/Mus.cfg";
    }
    void TearDown() override
    {
        unsetenv("ZUL_SHARE");
        CLoginTestFixture::TearDown();
    }

    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the next Load.
    void WriteFile(const std::string& bytes) { std::ofstream(m_file, std::ios::binary) << bytes; }

    static CString MusKey() { return CAppRegConfig::GetUserKeyPath() + "\\Mus"; }

    CString Record(int nIndex, int nOffset)
    {
        CPtrArray records;
        m_list.CopyTo(&records);
        if (nIndex >= records.GetSize())
            return "<none>";
        return static_cast<const char*>(records[nIndex]) + nOffset;
    }
    // Doesn't check the index, so the tests assert the count first. The value is copied out
    // because a record is plain bytes with no promise of alignment for a WORD.
    int Backup(int nIndex)
    {
        CPtrArray records;
        m_list.CopyTo(&records);
        WORD wBackup = 0;
        memcpy(&wBackup, static_cast<const BYTE*>(records[nIndex]) + MUS_SERVER_BACKUP_OFFSET, sizeof wBackup);
        return wBackup;
    }

    zultest::CTempFolder m_share;
    CMusServerList m_list;
    std::string m_file;
};

} // namespace

// The file keeps its records through a save: names with quotes and
// ampersands come back whole, in UTF-8 with its own declaration.
TEST_F(MusServerListTest, TheFileRoundTripsEscapedAndDropsRecordsWithoutAPath)
{
    WriteFile("<?xml version='1.0' encoding='UTF-8' ?>\r\n<Config>\r\n"
              "<Server EnableHostSel='1' EnableSSL='0' >\r\n"
              "<Mus Name='Tom&apos;s &amp; 主機' IP='127.0.0.1' Path='mussvr' Backup='0' />\r\n"
              "<Mus Name='no path' IP='10.0.0.9' />\r\n"
              "<Other Name='B' IP='10.0.0.2' Path='bk' Backup='10' />\r\n"
              "</Server>\r\n</Config>");
    ASSERT_TRUE(m_list.Load());
    // Two of three entries remain: the one without a path is dropped, while the element called
    // Other is read like a Mus. Its Backup of 10 becomes 1 and is written back as 1.
    ASSERT_EQ(m_list.GetCount(), 2);
    EXPECT_STREQ(Record(0, MUS_SERVER_NAME_OFFSET), "Tom's & 主機");
    EXPECT_EQ(Backup(0), 0);
    EXPECT_STREQ(Record(1, MUS_SERVER_ADDRESS_OFFSET), "10.0.0.2");
    EXPECT_EQ(Backup(1), 1);
    // Host selection is never taken from the file.
    EXPECT_EQ(m_list.GetEnableHostSel(), 0);
    EXPECT_EQ(m_list.GetEnableSSL(), 0);

    ASSERT_TRUE(m_list.WriteConfigFile());
    const std::string expected = "<?xml version='1.0' encoding='UTF-8' ?>\r\n<Config>\r\n"
                                 "<Server EnableHostSel='0' EnableSSL='0' >\r\n"
                                 "<Mus Name='Tom&apos;s &amp; 主機' IP='127.0.0.1' Path='mussvr' Backup='0' />\r\n"
                                 "<Mus Name='B' IP='10.0.0.2' Path='bk' Backup='1' />\r\n"
                                 "</Server>\r\n</Config>";
    // The comparison is byte for byte, so line ends, single quotes and the blank before each
    // closing bracket are part of the format.
    EXPECT_EQ(zultest::ReadAll(m_file), expected);
    CMusServerList again;
    again.SetFolder(ZulWritableRootWindows());
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.GetCount(), 2);
}

TEST_F(MusServerListTest, ABig5FileOfAnOlderInstallationReads)
{
    // "<Mus Name='主機' ..." in Big5: 主 A544, 機 BEF7.
    WriteFile("<?xml version='1.0' encoding='big5' ?>\r\n<Config>\r\n<Server EnableHostSel='0' EnableSSL='1' >\r\n"
              "<Mus Name='\xA5\x44\xBE\xF7' IP='127.0.0.1' Path='mussvr' Backup='0' />\r\n</Server>\r\n</Config>");
    ASSERT_TRUE(m_list.Load());
    // The literal is UTF-8, so Load must convert names from the declared encoding. The second byte
    // of 主 in Big5 is 0x44, an ASCII D, which would turn up in the name if the bytes were copied
    // as they are.
    EXPECT_STREQ(Record(0, MUS_SERVER_NAME_OFFSET), "主機");
    EXPECT_EQ(m_list.GetEnableSSL(), 1);
}

// Without a file the list comes from the older registry place, whose other
// values stay; without those either, from the language resources.
TEST_F(MusServerListTest, AMissingFileIsRebuiltFromTheRegistryThenTheResources)
{
    HKEY hKey = NULL;
    ASSERT_EQ(::RegCreateKeyEx(HKEY_LOCAL_MACHINE, MusKey(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL),
        ERROR_SUCCESS);
    const char szPrimary[] = "10.0.0.1/mussvr";
    const char szBackup[] = "10.0.0.2/backup/path";
    DWORD dwSelect = 1;
    ::RegSetValueEx(hKey, "Primary", 0, REG_SZ, reinterpret_cast<const BYTE*>(szPrimary), sizeof szPrimary);
    ::RegSetValueEx(hKey, "Backup", 0, REG_SZ, reinterpret_cast<const BYTE*>(szBackup), sizeof szBackup);
    ::RegSetValueEx(hKey, "EnableSelectHost", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwSelect), sizeof dwSelect);
    ::RegCloseKey(hKey);

    ASSERT_TRUE(m_list.Load());
    ASSERT_EQ(m_list.GetCount(), 2);
    EXPECT_STREQ(Record(1, MUS_SERVER_PATH_OFFSET), "backup/path");
    EXPECT_EQ(Backup(1), 1);
    // Load itself has written the file; the test never calls WriteConfigFile here.
    EXPECT_NE(zultest::ReadAll(m_file).find("IP='10.0.0.2' Path='backup/path' Backup='1'"), std::string::npos);
    ASSERT_EQ(::RegOpenKeyEx(HKEY_LOCAL_MACHINE, MusKey(), 0, KEY_READ, &hKey), ERROR_SUCCESS);
    DWORD cb = sizeof dwSelect;
    // Once moved to the file, the two server values are gone from the registry, while
    // EnableSelectHost stays. The second half of the test relies on this, as otherwise the
    // registry would answer again.
    EXPECT_EQ(::RegQueryValueEx(hKey, "Primary", NULL, NULL, NULL, NULL), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(::RegQueryValueEx(hKey, "Backup", NULL, NULL, NULL, NULL), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(::RegQueryValueEx(hKey, "EnableSelectHost", NULL, NULL, reinterpret_cast<BYTE*>(&dwSelect), &cb),
        ERROR_SUCCESS);
    ::RegCloseKey(hKey);

    // A file that does not parse counts as missing; the registry is empty now.
    WriteFile("<Config><Server>");
    // A new list, so no server from the first load can be left in it.
    CMusServerList fromResources;
    fromResources.SetFolder(ZulWritableRootWindows());
    ASSERT_TRUE(fromResources.Load());
    ASSERT_EQ(fromResources.GetCount(), 1);
    // Read by hand, because the Record helper looks only at m_list.
    CPtrArray records;
    fromResources.CopyTo(&records);
    EXPECT_STREQ(static_cast<const char*>(records[0]) + MUS_SERVER_ADDRESS_OFFSET, "127.0.0.1");
    EXPECT_STREQ(static_cast<const char*>(records[0]) + MUS_SERVER_PATH_OFFSET, "mussvr");
    EXPECT_NE(zultest::ReadAll(m_file).find("IP='127.0.0.1' Path='mussvr' Backup='0'"), std::string::npos);
}
