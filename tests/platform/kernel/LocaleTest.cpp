#include "platform/kernel/Locale.h"

#include "platform/kernel/Error.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

std::string Info(LCID lcid, LCTYPE type)
{
    char buffer[80] = {};
    if (GetLocaleInfo(lcid, type, buffer, sizeof(buffer)) == 0)
        return "<failed>";
    return buffer;
}

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* lang = std::getenv("LANG");
        saved_ = lang != nullptr ? lang : "";
        hadLang_ = lang != nullptr;
    }
    void TearDown() override
    {
        if (hadLang_)
            setenv("LANG", saved_.c_str(), 1);
        else
            unsetenv("LANG");
    }

private:
    std::string saved_;
    bool hadLang_ = false;
};

TEST_F(LocaleTest, NamesOfTheThreeLocales)
{
    struct Row {
        LCID lcid;
        LCTYPE type;
        const char* expected;
    };
    const Row rows[] = {
        {1028, LOCALE_SMONTHNAME1, "一月"},
        {1028, LOCALE_SMONTHNAME12, "十二月"},
        {1028, LOCALE_SABBREVMONTHNAME3, "3月"},
        {1028, LOCALE_SDAYNAME1, "星期一"},
        {1028, LOCALE_SDAYNAME7, "星期日"},
        {1028, LOCALE_SABBREVDAYNAME7, "日"},
        {1028, LOCALE_SSHORTESTDAYNAME6, "六"},
        {1028, LOCALE_SLONGDATE, "yyyy'年'M'月'd'日'"},
        {1028, LOCALE_IFIRSTDAYOFWEEK, "6"},
        {2052, LOCALE_SMONTHNAME11, "十一月"},
        {2052, LOCALE_SDAYNAME3, "星期三"},
        {2052, LOCALE_SABBREVDAYNAME1, "一"},
        {2052, LOCALE_STIMEFORMAT, "H:mm:ss"},
        {2052, LOCALE_IFIRSTDAYOFWEEK, "0"},
        {1033, LOCALE_SMONTHNAME9, "September"},
        {1033, LOCALE_SABBREVMONTHNAME5, "May"},
        {1033, LOCALE_SDAYNAME1, "Monday"},
        {1033, LOCALE_SABBREVDAYNAME7, "Sun"},
        {1033, LOCALE_SSHORTESTDAYNAME7, "Su"},
        {1033, LOCALE_SSHORTDATE, "M/d/yyyy"},
        {1033, LOCALE_STIMEFORMAT, "h:mm:ss tt"},
        {1033, LOCALE_SDECIMAL, "."},
        {1033, LOCALE_STHOUSAND, ","},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Info(row.lcid, row.type), row.expected) << row.lcid << " item 0x" << std::hex << row.type;
}

TEST_F(LocaleTest, BufferRulesAndNumbers)
{
    // "一月" is six bytes of UTF-8 and the NUL.
    EXPECT_EQ(GetLocaleInfo(1028, LOCALE_SMONTHNAME1, nullptr, 0), 7);
    char small[4] = {};
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfo(1028, LOCALE_SMONTHNAME1, small, sizeof(small)), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    DWORD first = 99;
    EXPECT_EQ(GetLocaleInfo(2052, LOCALE_IFIRSTDAYOFWEEK | LOCALE_RETURN_NUMBER, reinterpret_cast<LPTSTR>(&first),
                  sizeof(first)),
        static_cast<int>(sizeof(DWORD)));
    EXPECT_EQ(first, 0u);

    char buffer[16];
    SetLastError(0);
    EXPECT_EQ(GetLocaleInfo(1041, LOCALE_SMONTHNAME1, buffer, sizeof(buffer)), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetLocaleInfo(1033, 0x7777, buffer, sizeof(buffer)), 0);
    EXPECT_EQ(GetLocaleInfo(1033, LOCALE_SMONTHNAME1 | LOCALE_RETURN_NUMBER, buffer, sizeof(buffer)), 0);
}

TEST_F(LocaleTest, UserDefaultFollowsLang)
{
    const std::pair<const char*, LCID> rows[] = {
        {"zh_TW.UTF-8", 1028}, {"zh_CN.UTF-8", 2052}, {"en_US.UTF-8", 1033}, {"C", 1033}, {"de_DE", 1033}};
    for (const auto& [lang, lcid] : rows) {
        setenv("LANG", lang, 1);
        EXPECT_EQ(GetUserDefaultLCID(), lcid) << lang;
        EXPECT_EQ(GetSystemDefaultLCID(), lcid) << lang;
    }
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Info(LOCALE_USER_DEFAULT, LOCALE_SDAYNAME2), "星期二");
}

TEST_F(LocaleTest, ThreadLocaleIsPerThread)
{
    setenv("LANG", "zh_CN.UTF-8", 1);
    LCID seenByOther = 0;
    std::thread other([&seenByOther] { seenByOther = GetThreadLocale(); });
    ASSERT_TRUE(SetThreadLocale(1028));
    other.join();
    EXPECT_EQ(GetThreadLocale(), 1028u);
    EXPECT_EQ(seenByOther, 2052u);

    LCID afterSet = 0;
    std::thread another([&afterSet] { afterSet = GetThreadLocale(); });
    another.join();
    EXPECT_EQ(afterSet, 2052u);

    SetLastError(0);
    EXPECT_FALSE(SetThreadLocale(1041));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetThreadLocale(), 1028u);
    ASSERT_TRUE(SetThreadLocale(1033));
}

} // namespace

TEST_F(LocaleTest, UILanguageIsTheThreadsThenTheProcesssThenTheUsers)
{
    setenv("LANG", "en_US.UTF-8", 1);
    ASSERT_TRUE(SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, nullptr, nullptr));
    EXPECT_EQ(GetThreadUILanguage(), 1033);

    ULONG count = 0;
    ASSERT_TRUE(SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, u"0804\0" u"0404\0", &count));
    EXPECT_EQ(count, 2u);
    LANGID seenByOther = 0;
    std::thread other([&seenByOther] { seenByOther = GetThreadUILanguage(); });
    other.join();
    EXPECT_EQ(seenByOther, 0x0804);

    EXPECT_EQ(SetThreadUILanguage(0x0404), 0x0404);
    EXPECT_EQ(GetThreadUILanguage(), 0x0404);
    EXPECT_EQ(SetThreadUILanguage(0), 0x0804);

    const LPCWSTR refused[] = {u"4x04\0", u"12345\0"};
    for (LPCWSTR list : refused) {
        SetLastError(0);
        EXPECT_FALSE(SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, list, nullptr));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_FALSE(SetProcessPreferredUILanguages(MUI_LANGUAGE_NAME, u"zh-TW\0", nullptr));
    EXPECT_EQ(GetThreadUILanguage(), 0x0804);
    ASSERT_TRUE(SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, u"\0", &count));
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(GetThreadUILanguage(), 1033);
}
