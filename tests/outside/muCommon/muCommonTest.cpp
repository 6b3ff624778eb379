#include "outside/muCommon/muCommon.h"

#include "platform/core/FileException.h"
#include "platform/core/PtrList.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>
#include <vector>

namespace {

BOOL TestStrings(UINT id, CString& out)
{
    switch (id) {
    case 35001: out = "start-up failed"; return TRUE;
    case 35042: out = "page list %s has no page%s"; return TRUE;
    case 35071: out = "50% is not a name"; return TRUE;
    default: return FALSE;
    }
}

struct Box {
    HWND hOwner;
    CString text;
    CString caption;
    UINT nType;
};
std::vector<Box> g_boxes;
int g_answer = 6;

int RecordBox(HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    g_boxes.push_back({hOwner, lpszText, lpszCaption, nType});
    return g_answer;
}

INT_PTR RunDialog(CWnd*)
{
    return 1;
}

class MuCommon : public ::testing::Test {
protected:
    void SetUp() override
    {
        CString::SetStringLoader(TestStrings);
        muResetErrCode();
        g_boxes.clear();
    }
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        CString::SetStringLoader(NULL);
    }
    void InstallWindowCalls()
    {
        MU_WINDOW_CALLS calls = {RecordBox, RunDialog, NULL};
        muSetWindowCalls(&calls);
    }
};

HWND FakeWindow(UINT_PTR value)
{
    return reinterpret_cast<HWND>(value);
}

} // namespace

TEST_F(MuCommon, LastErrorIsSetReadAndResetPerThread)
{
    muSetErrCode(35001);
    EXPECT_EQ(muGetErrCode(), 35001u);
    EXPECT_EQ(muGetErrString(), "start-up failed");
    _muSetErrCode(35999, 7, 9);
    EXPECT_EQ(muGetErrString(), "Error 35999");
    EXPECT_EQ(muGetErrParam1(), 7u);
    EXPECT_EQ(muGetErrParam2(), 9u);

    std::thread([] {
        EXPECT_EQ(muGetErrCode(), 0u);
        muSetErrCode(20003);
    }).join();
    EXPECT_EQ(muGetErrCode(), 35999u);

    muResetErrCode();
    EXPECT_EQ(muGetErrCode(), 0u);
    EXPECT_EQ(muGetErrString(), "");
}

TEST_F(MuCommon, FileExceptionGivesItsCauseAndText)
{
    CFileException e(CFileException::fileNotFound, ENOENT, "C:\\ZUL\\User\\Page\\a.xml");
    muSetErrException(&e);
    EXPECT_EQ(muGetErrCode(), static_cast<UINT>(MU_ERR_EXCEPTION));
    EXPECT_EQ(muGetErrParam1(), static_cast<DWORD>(CFileException::fileNotFound));
    EXPECT_EQ(muGetErrParam2(), static_cast<DWORD>(ENOENT));
    char expected[512];
    ASSERT_TRUE(e.GetErrorMessage(expected, sizeof(expected)));
    EXPECT_EQ(muGetErrString(), expected);

    muSetErrCode(35052);
    EXPECT_EQ(muGetErrParam1(), 0u) << "a later code replaces the exception whole";
    muSetErrException(NULL);
    EXPECT_EQ(muGetErrCode(), static_cast<UINT>(MU_ERR_EXCEPTION));
}

TEST_F(MuCommon, WithoutTheWindowSystemNothingIsShown)
{
    EXPECT_EQ(muShowMessageStr(NULL, "Save?", 3), 2) << "IDCANCEL, never a yes";
    EXPECT_EQ(muShowMessage(NULL, 35001, 0), 2);
    EXPECT_EQ(muDoModal(reinterpret_cast<CWnd*>(&g_answer)), -1);
    muShowTopWindow(FALSE);
}

TEST_F(MuCommon, BoxesGoToTheWindowSystemWithTheCaption)
{
    InstallWindowCalls();
    muSetCaption("zulKOR");
    g_answer = 6;

    EXPECT_EQ(muShowMessageStr(FakeWindow(0x10), "Save?", 0x24), 6);
    EXPECT_EQ(muShowMessage(NULL, 35042, 0, "list.txt", ""), 6);
    EXPECT_EQ(muShowMessage(NULL, 35071, 0x30), 6) << "without arguments the text is not a format";
    EXPECT_EQ(muShowMessage(NULL, 12345, 0), 2) << "a missing string shows nothing";
    EXPECT_EQ(muShowErrMessage(NULL), 0) << "no error set, nothing shown";
    muSetErrCode(35001);
    muShowErrMessage(FakeWindow(0x20));

    ASSERT_EQ(g_boxes.size(), 4u);
    EXPECT_EQ(g_boxes[0].hOwner, FakeWindow(0x10));
    EXPECT_EQ(g_boxes[0].caption, "zulKOR");
    EXPECT_EQ(g_boxes[0].nType, 0x24u);
    EXPECT_EQ(g_boxes[1].text, "page list list.txt has no page");
    EXPECT_EQ(g_boxes[2].text, "50% is not a name");
    EXPECT_EQ(g_boxes[3].text, "start-up failed");
    EXPECT_EQ(g_boxes[3].nType, 0x10u);
    EXPECT_EQ(muDoModal(reinterpret_cast<CWnd*>(&g_answer)), 1);
    EXPECT_EQ(muDoModal(NULL), -1);
}

TEST_F(MuCommon, FilterPopupsAreAddedAndRemoved)
{
    CPtrList list;
    list.AddTail(FakeWindow(0x30));
    list.AddTail(static_cast<void*>(NULL));
    muSetFilterPopupHwnd(&list, FALSE);
    EXPECT_TRUE(muIsFilterPopupHwnd(FakeWindow(0x30)));
    EXPECT_FALSE(muIsFilterPopupHwnd(NULL));
    muSetFilterPopupHwnd(&list, TRUE);
    EXPECT_FALSE(muIsFilterPopupHwnd(FakeWindow(0x30)));
    muSetFilterPopupHwnd(NULL, FALSE);
}

TEST_F(MuCommon, LanguageDefaultsToTraditionalChinese)
{
    EXPECT_TRUE(IsTraditionChinese());
    muSetLanguage("cn");
    EXPECT_FALSE(IsTraditionChinese());
    muSetLanguage("");
    EXPECT_EQ(muGetLanguage(), "TW");
}
