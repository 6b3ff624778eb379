#include "servers/AppList.h"

#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "base/FileUtil.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/Registry.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/ModalResponder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char kListKey[] = "Software\\ZulTest\\AppList";

class AppListTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeApp();
        zultest::LoadAppLanguage(1);
        zultest::LoadAppVersionInfo();
        zultest::InstallAppWindowCalls();
        m_root = ZulNativePath(GetAppPath(NULL));
        fs::remove_all(m_root + "/Download");
        ::RegDeleteTree(HKEY_CURRENT_USER, kListKey);
    }
    void TearDown() override
    {
        ::RegDeleteTree(HKEY_CURRENT_USER, kListKey);
        fs::remove_all(m_root + "/Download");
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }

    static void SetText(LPCTSTR pszKey, LPCTSTR pszName, LPCTSTR pszValue)
    {
        HKEY hKey = NULL;
        ASSERT_EQ(::RegCreateKeyEx(HKEY_CURRENT_USER, pszKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL),
            ERROR_SUCCESS);
        ::RegSetValueEx(hKey, pszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(pszValue),
            static_cast<DWORD>(std::strlen(pszValue) + 1));
        ::RegCloseKey(hKey);
    }
    // A file under the program folder; its text form there.
    CString MakeFile(const std::string& strRelative, size_t nBytes, const char* pszHead = "")
    {
        fs::path path = m_root + "/" + strRelative;
        fs::create_directories(path.parent_path());
        std::string strData(pszHead);
        strData.resize(std::max(nBytes, strData.size()), 'x');
        std::ofstream(path, std::ios::binary) << strData;
        CString strText = GetAppPath(NULL) + "\\" + strRelative.c_str();
        strText.Replace('/', '\\');
        return strText;
    }
    void MakePackage(const std::string& strName, const char* pszAppID, DWORD dwPayload, size_t nFileBytes,
        const char* pszMagic = PACKAGE_MAGIC)
    {
        UpgradeInfo header;
        std::memcpy(header.magic, pszMagic, sizeof header.magic);
        header.dwLength = dwPayload;
        std::strcpy(header.szAppID, pszAppID);
        std::strcpy(header.szVersion, "2.0");
        std::strcpy(header.szTag, "TW");
        std::strcpy(header.szPath, "http://dl.example/setup/MuSetup.exe");
        std::string strData(reinterpret_cast<const char*>(&header), sizeof header);
        MakeFile("Download/" + strName, nFileBytes, strData.c_str());
        // The header holds zeros: write it whole.
        std::fstream file(m_root + "/Download/" + strName, std::ios::binary | std::ios::in | std::ios::out);
        file.write(strData.data(), static_cast<std::streamsize>(strData.size()));
    }
    bool InDownloads(const std::string& strName) const { return fs::exists(m_root + "/Download/" + strName); }

    static CAppRecord* NewRecord(LPCTSTR pszAppID)
    {
        auto* pRecord = new CAppRecord;
        pRecord->m_strAppID = pszAppID;
        return pRecord;
    }

    std::unique_ptr<CWinApp> m_app;
    std::string m_root;
};

TEST_F(AppListTest, LoadTakesTheSubkeysWithAnExecutableAndNumbersThemOn)
{
    CString strExe = MakeFile("apps/alpha.bin", 4);
    MakeFile("apps/beta.bin", 4);
    const CString strAlpha = CString(kListKey) + "\\alpha";
    SetText(strAlpha, "Executable", strExe);
    SetText(strAlpha, "Name", "Alpha Tool");
    SetText(strAlpha, "Version", "3.1");
    SetText(strAlpha, "Lang", "TW");
    SetText(strAlpha, "CfgFile", "alpha.cfg");
    SetText(strAlpha + "\\History", "Hist0", "2.0,20240101,TW");
    SetText(strAlpha + "\\History", "Hist1", "2.10.00,20200101");
    SetText(strAlpha + "\\History", "Hist2", "1.5,20230101");
    // Relative paths are under the program folder.
    SetText(CString(kListKey) + "\\beta", "Executable", "apps\\beta.bin");
    SetText(CString(kListKey) + "\\gamma", "Executable", "apps\\missing.bin");
    SetText(CString(kListKey) + "\\delta", "Executable", "a.ex");
    SetText(CString(kListKey) + "\\epsilon", "Name", "no program");
    char szSelf[MAX_PATH] = {};
    ::GetModuleFileName(NULL, szSelf, MAX_PATH);
    SetText(CString(kListKey) + "\\self", "Executable", szSelf);

    CAppList list;
    EXPECT_FALSE(list.Load(FALSE, "Software\\ZulTest\\NoSuchList"));
    ASSERT_TRUE(list.Load(FALSE, kListKey));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_NE(list.FindByID("SELF"), nullptr) << "the running program, though busy";
    CAppRecord* pAlpha = list.FindByID("Alpha");
    CAppRecord* pBeta = list.FindByID("BETA");
    ASSERT_NE(pAlpha, nullptr);
    ASSERT_NE(pBeta, nullptr);
    EXPECT_STREQ(pAlpha->m_strAppID, "ALPHA");
    EXPECT_STREQ(pAlpha->m_strName, "Alpha Tool");
    EXPECT_STREQ(pAlpha->m_strVersion, "3.1");
    EXPECT_STREQ(pAlpha->m_strLang, "TW");
    EXPECT_STREQ(pAlpha->m_strCfgFile, "alpha.cfg");
    EXPECT_TRUE(pAlpha->m_bExists);
    EXPECT_EQ(pAlpha->m_nUpdate, 1);
    EXPECT_STREQ(pAlpha->m_strHelpFile, "KW2005.chm");
    EXPECT_STREQ(pBeta->m_strName, "apps\\beta.bin");
    EXPECT_EQ(std::set<int>({pAlpha->m_nKey, pBeta->m_nKey, list.FindByID("SELF")->m_nKey}),
        std::set<int>({1900, 1901, 1902}));

    std::map<std::string, std::string> history;
    for (INT_PTR i = 0; i < pAlpha->GetHistoryCount(); ++i)
        history[pAlpha->GetHistory(i)->strFirst.GetString()] = pAlpha->GetHistory(i)->strSecond.GetString();
    EXPECT_EQ(history, (std::map<std::string, std::string>{{"2.0", "20240101"}, {"1.5", "20230101"}}));
    EXPECT_EQ(pBeta->GetHistoryCount(), 0);

    // A second load keeps counting from what the list holds.
    ASSERT_TRUE(list.Load(FALSE, kListKey));
    ASSERT_EQ(list.GetCount(), 6);
    CAppRecord* pRecord = NULL;
    EXPECT_TRUE(list.Lookup(1903, pRecord));
    EXPECT_TRUE(list.Lookup(1905, pRecord));
    EXPECT_EQ(pRecord->m_nKey, 1905);
    EXPECT_FALSE(list.Add(1905, pAlpha));

    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.FindByID("ALPHA"), nullptr);
}

// What the scan takes, deletes and leaves of the Download folder.
TEST_F(AppListTest, TheScanTakesWholePackagesAndNewerSetupProgramsOfListedApplications)
{
    ASSERT_FALSE(GetAppContext()->GetShortVersion().IsEmpty());
    CAppList list;
    EXPECT_FALSE(list.ScanDownloads());
    list.Add(1900, NewRecord("ALPHA"));
    list.Add(1901, NewRecord("BETA"));

    MakePackage("alpha_TW_2.0_MuSetup.exe.qv!", "alpha", 1000, 1576);
    MakePackage("short.qv!", "ALPHA", 1000, 1575);
    MakePackage("magic.qv!", "ALPHA", 1000, 1576, "QUORVEX?");
    MakePackage("stranger.qv!", "OMEGA", 1000, 1576);
    MakeFile("Download/BETA_CN_0.0.1_old.exe", 10);
    MakeFile("Download/BETA_CN_99.9_empty.exe", 0);
    MakeFile("Download/OMEGA_CN_99.9_other.exe", 10);
    MakeFile("Download/BETA_CN_incomplete.exe", 10);
    MakeFile("Download/README", 10);
    const CString strSetup = MakeFile("Download/BETA_CN_99.9_new.exe", 321);

    EXPECT_TRUE(list.ScanDownloads());

    struct Case {
        const char* name;
        bool kept;
    } cases[] = {
        {"alpha_TW_2.0_MuSetup.exe.qv!", true},
        {"short.qv!", false},
        {"magic.qv!", false},
        {"stranger.qv!", false},
        {"BETA_CN_0.0.1_old.exe", true},
        {"BETA_CN_99.9_empty.exe", true},
        {"OMEGA_CN_99.9_other.exe", true},
        {"BETA_CN_incomplete.exe", true},
        {"README", true},
        {"BETA_CN_99.9_new.exe", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InDownloads(c.name), c.kept) << c.name;

    CAppRecord* pAlpha = list.FindByID("ALPHA");
    CAppRecord* pBeta = list.FindByID("BETA");
    EXPECT_EQ(pAlpha->m_header.dwState, static_cast<DWORD>(PACKAGE_STATE_COMPLETE));
    EXPECT_EQ(pAlpha->m_header.dwLength, 1000u);
    EXPECT_STREQ(pAlpha->m_header.szVersion, "2.0");
    EXPECT_EQ(pBeta->m_header.dwState, static_cast<DWORD>(PACKAGE_STATE_SETUP));
    EXPECT_STREQ(pBeta->m_header.szVersion, "99.9");
    EXPECT_STREQ(pBeta->m_header.szTag, "CN");
    EXPECT_STREQ(pBeta->m_header.szAppID, "BETA");
    EXPECT_EQ(pBeta->m_header.dwLength, 321u);
    EXPECT_EQ(pBeta->m_header.dwLength2, 321u);
    EXPECT_EQ(std::strlen(pBeta->m_header.szFileTime), 14u);
    EXPECT_EQ(std::memcmp(pBeta->m_header.magic, PACKAGE_MAGIC, 8), 0);

    CString strPath;
    ASSERT_TRUE(list.GetPendingSetup(strPath, FALSE));
    EXPECT_EQ(strPath.CompareNoCase(strSetup), 0) << strPath.GetString();
    pBeta->m_nUpdate = 0;
    EXPECT_FALSE(list.GetPendingSetup(strPath, FALSE));
    pBeta->m_nUpdate = 1;
    EXPECT_TRUE(list.GetPendingSetup(strPath, TRUE));
    EXPECT_EQ(pBeta->m_header.dwState, static_cast<DWORD>(PACKAGE_STATE_NONE));
    EXPECT_FALSE(list.GetPendingSetup(strPath, FALSE));
}

TEST_F(AppListTest, RemovingAPackageDeletesItsFileAndResetsTheHeader)
{
    CAppList list;
    list.Add(1900, NewRecord("ALPHA"));
    list.Add(1901, NewRecord("BETA"));
    MakePackage("alpha_TW_2.0_MuSetup.exe.qv!", "alpha", 10, 586);
    MakeFile("Download/BETA_CN_99.9_new.exe", 5);
    ASSERT_TRUE(list.ScanDownloads());

    list.FindByID("ALPHA")->RemovePackage();
    list.FindByID("BETA")->RemovePackage();
    EXPECT_FALSE(InDownloads("alpha_TW_2.0_MuSetup.exe.qv!"));
    EXPECT_FALSE(InDownloads("BETA_CN_99.9_new.exe"));
    UpgradeInfo empty;
    EXPECT_EQ(std::memcmp(&list.FindByID("ALPHA")->m_header, &empty, sizeof empty), 0);
    EXPECT_EQ(std::memcmp(&list.FindByID("BETA")->m_header, &empty, sizeof empty), 0);
    // Nothing left to delete is no fault.
    list.FindByID("ALPHA")->RemovePackage();
}

TEST_F(AppListTest, PackageInformationIsCutToTheHeaderFields)
{
    CAppRecord record;
    record.m_strAppID = "ABCDEFGHIJKLMN";
    record.SetPackageInfo("1234567890", "LONGTAG99", CString('p', 600));
    EXPECT_STREQ(record.m_header.szAppID, "ABCDEFGHIJK");
    EXPECT_STREQ(record.m_header.szVersion, "1234567");
    EXPECT_STREQ(record.m_header.szTag, "LONGTAG");
    EXPECT_EQ(std::strlen(record.m_header.szPath), 511u);
    EXPECT_EQ(std::memcmp(record.m_header.magic, PACKAGE_MAGIC, 8), 0);

    struct Case {
        const char* path;
        const char* setup;
    } cases[] = {
        {"http://dl.example/pkg/Setup2.exe", "Setup2.exe"},
        {"C:\\tmp\\Local.exe", "Local.exe"},
        {"plainname", "MuSetup.exe"},
    };
    for (const Case& c : cases) {
        record.SetPackageInfo("2.0", "TW", c.path);
        CString strPath;
        ASSERT_TRUE(BuildPackagePath(record.m_header, strPath));
        EXPECT_STREQ(strPath, GetAppPath(NULL) + "\\Download\\ABCDEFGHIJK_TW_2.0_" + c.setup) << c.path;
    }
    EXPECT_TRUE(IsDirectory(GetAppPath(NULL) + "\\Download"));
}

// The program gets its arguments as they were split, with no shell between.
TEST_F(AppListTest, ExecuteStartsTheProgramWithItsArguments)
{
    const std::string strOut = m_root + "/args.txt";
    fs::remove(strOut);
    const std::string strScript = m_root + "/apps/echo.sh";
    fs::create_directories(m_root + "/apps");
    std::ofstream(strScript) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"" << strOut
                             << ".part\" && mv \"" << strOut << ".part\" \"" << strOut << "\"\n";
    fs::permissions(strScript, fs::perms::owner_all);

    CAppRecord record;
    record.m_strExecutable = strScript.c_str();
    ASSERT_TRUE(record.Execute("one \"two words\" $HOME;x"));
    std::string strArgs;
    for (int i = 0; i < 500 && strArgs.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(strOut);
        std::getline(file, strArgs);
    }
    EXPECT_EQ(strArgs, "[one][two words][$HOME;x]");
    // A path without a root is under the program folder, as the list takes it.
    record.m_strExecutable = "apps\\echo.sh";
    EXPECT_TRUE(record.Execute(""));

    record.m_strExecutable = (m_root + "/apps/none.sh").c_str();
    EXPECT_FALSE(record.Execute(""));

    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        boxes.push_back(request.text);
        *result = IDOK;
        return true;
    });
    record.m_strExecutable.Empty();
    record.m_strName = "Tool";
    record.m_nKey = 1903;
    EXPECT_FALSE(record.Execute(""));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_STREQ(boxes[0], "Error Command Tool(1903)!");
}

} // namespace
