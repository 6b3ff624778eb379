/*
 * Switches the process's preferred language and the LANG variable in turn and compares the button
 * labels that ZulStandardLabel returns. The process language is shared state, so the order of the
 * steps matters.
 */
#include "platform/kernel/Locale.h"
#include "platform/user/MessageBox.h"
#include "platform/user/StandardLabels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A program that ships its own language pack sets the process's language, and
// the boxes' buttons follow it, whatever the desktop speaks.
TEST(StandardLabelsTest, ButtonsSpeakTheProcesssLanguageOverTheDesktops)
{
    // LANG stays English through the whole table, so a Chinese label there can only come from the
    // process language.
    setenv("LANG", "en_US.UTF-8", 1);
    struct Row {
        LPCWSTR language;
        int id;
        const char* label;
    };
    // A language list ends with two nulls: the written \0 and the one the compiler appends to the
    // literal.
    const Row rows[] = {
        {u"\0", IDOK, "OK"},
        {u"\0", IDYES, "&Yes"},
        {u"0404\0", IDOK, "確定"},
        {u"0404\0", IDCANCEL, "取消"},
        {u"0404\0", IDYES, "是(&Y)"},
        {u"0404\0", IDNO, "否(&N)"},
        {u"0C04\0", IDRETRY, "重試(&R)"},
        {u"0804\0", IDOK, "确定"},
        {u"0804\0", IDRETRY, "重试(&R)"},
        {u"0409\0", IDNO, "&No"},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, row.language, nullptr));
        EXPECT_EQ(std::string(ZulStandardLabel(row.id)), row.label) << row.id;
    }
    // A null list drops the preference left by the last row. Without this, 0409 would still rule
    // and IDOK would give "OK" despite the Chinese LANG.
    ASSERT_TRUE(SetProcessPreferredUILanguages(MUI_LANGUAGE_ID, nullptr, nullptr));
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(std::string(ZulStandardLabel(IDOK)), "確定");
}

} // namespace
