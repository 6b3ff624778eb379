#include "outside/muUtil/FileVersion.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/FileVersionInfo.h"

#include <gtest/gtest.h>

namespace {

BOOL TestLoader(LPCTSTR file, ZUL_VERSIONRECORD& record)
{
    if (CString(file) != "muVersion.dll") {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    record.fixed.dwSignature = VS_FFI_SIGNATURE;
    record.fixed.dwFileVersionMS = (3u << 16) | 2u;
    record.fixed.dwFileVersionLS = (1u << 16) | 45u;
    record.translations = {{0x0404, 0x03B6}};
    record.strings = {{"040403B6\\CompanyName", "Zul"},
                      {"040403B6\\InternalName", "ZULKOR"},
                      {"040403B6\\ProductVersion", "3.2.1 Build 45"}};
    return TRUE;
}

} // namespace

TEST(FileVersion, WithoutALoaderThereIsNoRecord)
{
    SetFileVersionLoader(nullptr);
    DWORD handle = 1;
    EXPECT_EQ(GetFileVersionInfoSize("muVersion.dll", &handle), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
    CFileVersion version;
    CVerInfo info;
    EXPECT_FALSE(version.VersionInfo("muVersion.dll", info));
    EXPECT_EQ(version.MuVerString(TRUE), "");
}

TEST(FileVersion, ReadsTheRecordThroughTheVersionApi)
{
    SetFileVersionLoader(TestLoader);
    CFileVersion version;
    CVerInfo info;
    ASSERT_TRUE(version.VersionInfo("muVersion.dll", info));
    EXPECT_EQ(info.strAppID, "ZULKOR");
    EXPECT_EQ(info.strCompanyName, "Zul");
    EXPECT_EQ(info.strProductName, "");
    EXPECT_EQ(version.MuVerString(TRUE), "3.2.1");
    EXPECT_EQ(version.MuVerString(FALSE), "3.2.1.45");
    EXPECT_EQ(version.MuFullVerString(), "3.2.1 Build 45");
    EXPECT_EQ(version.MuLangString(), "中文(繁體)");

    EXPECT_FALSE(version.VersionInfo("other.dll", info));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(info.strAppID, "ZULKOR");

    DWORD size = GetFileVersionInfoSize("muVersion.dll", nullptr);
    std::vector<BYTE> block(size);
    EXPECT_FALSE(GetFileVersionInfo("muVersion.dll", 0, size - 1, block.data()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    ASSERT_TRUE(GetFileVersionInfo("muVersion.dll", 0, size, block.data()));
    LPVOID value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(block.data(), "\\stringfileinfo\\040403b6\\companyname", &value, &length));
    EXPECT_EQ(length, 4u);
    EXPECT_FALSE(VerQueryValue(block.data(), "\\StringFileInfo\\040403B6\\Company", &value, &length));
    SetFileVersionLoader(nullptr);
}
