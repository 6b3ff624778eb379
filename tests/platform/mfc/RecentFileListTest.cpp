#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class RecentFileListTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        CMenu::DeleteTempMap();
        CHeadlessDesktop::TearDown();
    }
};

const UINT kFirstMru = 0xE110;

CString Names(CRecentFileList& list)
{
    CString all;
    for (int i = 0; i < list.GetSize(); ++i)
        all += list[i] + "|";
    return all;
}

TEST_F(RecentFileListTest, AddMovesAKnownPathUpIgnoringCaseAndDropsTheOldest)
{
    CRecentFileList list(0, "Recent File List", "File%d", 3);
    EXPECT_EQ(list.GetSize(), 3);
    list.Add("/data/a.txt");
    list.Add("/data/b.txt");
    list.Add("/data/c.txt");
    EXPECT_STREQ(Names(list), "\\data\\c.txt|\\data\\b.txt|\\data\\a.txt|");
    list.Add("/DATA/A.TXT");
    EXPECT_STREQ(Names(list), "\\DATA\\A.TXT|\\data\\c.txt|\\data\\b.txt|");
    list.Add("/data/d.txt");
    EXPECT_STREQ(Names(list), "\\data\\d.txt|\\DATA\\A.TXT|\\data\\c.txt|");
    list.Add("");
    list.Add(nullptr);
    list.Remove(1);
    list.Remove(3);
    list.Remove(-1);
    EXPECT_STREQ(Names(list), "\\data\\d.txt|\\data\\c.txt||");

    // Paths are kept in the backslash form, a relative one as the full path it names now.
    TCHAR szCur[MAX_PATH];
    ASSERT_GT(::GetCurrentDirectory(MAX_PATH, szCur), 0u);
    list.Add("notes.txt");
    EXPECT_STREQ(list[0], CString(szCur) + "\\notes.txt");
}

TEST_F(RecentFileListTest, AbbreviatingKeepsTheRootAndTheLongestTailThatFits)
{
    struct {
        const char* path;
        int cchMax;
        BOOL bAtLeastName;
        const char* expected;
    } cases[] = {
        {"c:\\short.txt", 30, TRUE, "c:\\short.txt"},
        {"c:\\program files\\zul\\data\\quotes.csv", 30, TRUE, "c:\\...\\zul\\data\\quotes.csv"},
        {"c:\\program files\\zul\\data\\quotes.csv", 18, TRUE, "c:\\...\\quotes.csv"},
        {"c:\\program files\\zul\\data\\quotes.csv", 12, TRUE, "quotes.csv"},
        {"c:\\program files\\zul\\data\\quotes.csv", 8, TRUE, "quotes.csv"},
        {"c:\\program files\\zul\\data\\quotes.csv", 8, FALSE, ""},
        {"\\\\server\\share\\deep\\folder\\file.txt", 28, TRUE, "\\\\server\\share\\...\\file.txt"},
        {"/home/trader/orders/2026/book.dat", 25, TRUE, "/.../orders/2026/book.dat"},
    };
    for (const auto& c : cases) {
        CString name(c.path);
        AbbreviateName(name, c.cchMax, c.bAtLeastName);
        EXPECT_STREQ(name, c.expected) << c.path << " in " << c.cchMax;
    }
}

TEST_F(RecentFileListTest, DisplayNamesDropTheCurrentFolder)
{
    CRecentFileList list(0, "Recent File List", "File%d", 4, 20);
    list.Add("/home/trader/a.txt");
    list.Add("/home/trader/sub/b.txt");
    CString name;
    EXPECT_TRUE(list.GetDisplayName(name, 1, "/HOME/trader/", 13));
    EXPECT_STREQ(name, "a.txt");
    EXPECT_TRUE(list.GetDisplayName(name, 0, "/home/trader/", 13));
    EXPECT_STREQ(name, "\\...\\sub\\b.txt");
    EXPECT_FALSE(list.GetDisplayName(name, 2, nullptr, 0));
    EXPECT_FALSE(list.GetDisplayName(name, 9, nullptr, 0));
}

TEST_F(RecentFileListTest, UpdateMenuShowsTheFilesOrTheDisabledPlaceholder)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 100, "&Open");
    menu.AppendMenu(MF_STRING, kFirstMru, "Recent File");
    menu.AppendMenu(MF_STRING, 101, "E&xit");
    auto update = [&](CRecentFileList& list) {
        CCmdUI ui;
        ui.m_nID = kFirstMru;
        ui.m_nIndex = 1;
        ui.m_hMenu = menu.m_hMenu;
        ui.m_pMenu = &menu;
        ui.m_nIndexMax = menu.GetMenuItemCount();
        list.UpdateMenu(&ui);
        return ui;
    };

    CRecentFileList list(0, "Recent File List", "File%d", 4);
    update(list);
    EXPECT_EQ(menu.GetMenuItemCount(), 3u);
    EXPECT_TRUE(menu.GetMenuState(kFirstMru, MF_BYCOMMAND) & MF_GRAYED);

    list.Add("/x/R&D.txt");
    list.Add("/x/book.dat");
    CCmdUI ui = update(list);
    ASSERT_EQ(menu.GetMenuItemCount(), 4u);
    CString text;
    menu.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&1 \\x\\book.dat");
    menu.GetMenuString(2, text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&2 \\x\\R&&D.txt");
    EXPECT_EQ(menu.GetMenuItemID(1), kFirstMru);
    EXPECT_EQ(menu.GetMenuItemID(2), kFirstMru + 1);
    EXPECT_EQ(menu.GetMenuItemID(3), 101u);
    EXPECT_FALSE(menu.GetMenuState(kFirstMru, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(ui.m_nIndex, 2u);
    EXPECT_EQ(ui.m_nIndexMax, 4u);
    EXPECT_TRUE(ui.m_bEnableChanged);

    list.Remove(0);
    list.Remove(0);
    update(list);
    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    menu.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Recent File");
    EXPECT_TRUE(menu.GetMenuState(kFirstMru, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(RecentFileListTest, WriteListReplacesTheSectionAndReadListRestoresIt)
{
    CWinApp app("ZulMruApp");
    app.SetRegistryKey("Zul Test Company");
    ASSERT_TRUE(app.WriteProfileString("Recent File List", "File4", "/stale.txt"));

    CRecentFileList list(0, "Recent File List", "File%d", 4);
    list.Add("/data/old.txt");
    list.Add("\\data\\委託.csv");
    list.WriteList();
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File1"), "\\data\\委託.csv");
    EXPECT_STREQ(app.GetProfileString("Recent File List", "File4", "none"), "none");

    CRecentFileList again(0, "Recent File List", "File%d", 4);
    again.ReadList();
    EXPECT_STREQ(Names(again), "\\data\\委託.csv|\\data\\old.txt|||");
}

} // namespace
