/*
 * Checks a report list inside a plain parent window: captions taken from string resources, rows
 * reordered by header clicks, and a form that stays open on Enter and Escape. The fixture makes
 * the parent and an empty list before each test. Fill has to run before HeaderClick has rows to
 * sort, and HeaderClick hands the list a built notification instead of moving a mouse. Column
 * reads the rows back as one string, so a whole order is compared at once.
 */
#include "html/user/SizedListCtrl.h"
#include "html/user/UserForm.h"

#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SizedListCtrlTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 380, 280), CWnd::FromHandle(m_hParent), 100));
    }
    void TearDown() override
    {
        m_list.DestroyWindow();
        ::DestroyWindow(m_hParent);
        CLanguagePackDesktop::TearDown();
    }
    void Fill()
    {
        const int ids[] = {37102, 37103};
        m_list.InsertColumns(ids, 2, FALSE);
        // The columns run against each other (a/3, b/2, c/1), so sorting by the second one
        // ascending shows "cba" in the first.
        const char* rows[][2] = {{"b", "2"}, {"c", "1"}, {"a", "3"}};
        for (const auto& row : rows) {
            // The returned index is used for the second column because the row need not end up
            // where it was asked for.
            const int n = m_list.InsertItem(m_list.GetItemCount(), row[0]);
            m_list.SetItemText(n, 1, row[1]);
        }
        m_list.InitHeader(TRUE);
    }
    void HeaderClick(int nColumn, int nButton)
    {
        NMHEADER note = {};
        // The note names the flat header as its sender, as a real click's would.
        note.hdr.hwndFrom = m_list.GetFlatHeader().GetSafeHwnd();
        note.hdr.code = HDN_ITEMCLICK;
        note.iItem = nColumn;
        note.iButton = nButton;
        m_list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&note));
    }
    std::string Column(int nColumn)
    {
        std::string text;
        for (int i = 0; i < m_list.GetItemCount(); ++i)
            text += m_list.GetItemText(i, nColumn).GetString();
        return text;
    }

    HWND m_hParent = nullptr;
    CSizedListCtrl m_list;
};

TEST_F(SizedListCtrlTest, ColumnsComeFromTheStringsWithOrWithoutCheckBoxes)
{
    const int ids[] = {37102, 37103};
    m_list.InsertColumns(ids, 2, FALSE);
    // Asking for check boxes changes one bit here: 0x501 without them, 0x505 with them.
    EXPECT_EQ(m_list.GetExtendedStyle(), 0x501u);
    EXPECT_EQ(m_list.GetColumnCount(), 2);
    LVCOLUMN column = {};
    column.mask = LVCF_TEXT;
    char szText[64] = {};
    column.pszText = szText;
    column.cchTextMax = sizeof szText;
    ASSERT_TRUE(m_list.GetColumn(1, &column));
    CString strCaption;
    strCaption.LoadString(37103);
    EXPECT_STREQ(szText, strCaption);
    EXPECT_FALSE(m_list.IsColumnSizingDisabled());

    CSizedListCtrl checked;
    ASSERT_TRUE(checked.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 100, 100), CWnd::FromHandle(m_hParent), 101));
    checked.InsertColumns(ids, 2, TRUE);
    EXPECT_EQ(checked.GetExtendedStyle(), 0x505u);
    checked.DestroyWindow();
}

// A left click sorts a new column ascending and flips a sorted one; a right
// click takes the direction the header shows.
TEST_F(SizedListCtrlTest, HeaderClicksSortTheRowsByTheColumnsTexts)
{
    Fill();
    struct {
        int nColumn;
        int nButton;
        const char* pszFirstColumn;
        BOOL bAscending;
    } clicks[] = {
        {0, 0, "abc", TRUE},
        {0, 0, "cba", FALSE},
        {1, 0, "cba", TRUE},
        {1, 1, "abc", FALSE},
    };
    // The clicks build on one another, so their order matters: column 0 ascending, the same column
    // flipped, then column 1 ascending, where 1, 2, 3 gives c, b, a.
    for (const auto& click : clicks) {
        // The header has to show the direction before the right click reads it; descending on
        // column 1 gives 3, 2, 1 and so "abc".
        if (click.nButton == 1)
            m_list.GetFlatHeader().SetAscending(FALSE);
        HeaderClick(click.nColumn, click.nButton);
        EXPECT_EQ(Column(0), click.pszFirstColumn) << click.nColumn << "/" << click.nButton;
        EXPECT_EQ(m_list.GetSortColumn(), click.nColumn);
        EXPECT_EQ(m_list.IsSortAscending(), click.bAscending);
    }
    HeaderClick(0, 2);
    EXPECT_EQ(Column(0), "abc") << "a middle click sorts nothing";
    EXPECT_EQ(m_list.GetSortColumn(), 1);
}

TEST_F(SizedListCtrlTest, EnterAndEscapeLeaveAFormOpen)
{
    CUserForm form(376, CWnd::FromHandle(m_hParent));
    ASSERT_TRUE(form.Create(376, CWnd::FromHandle(m_hParent)));
    form.ShowWindow(SW_SHOW);
    // A dialog turns Enter and Escape into these two commands, and by default either one would
    // close it.
    for (UINT nID : {IDOK, IDCANCEL}) {
        form.SendMessage(WM_COMMAND, nID, 0);
        // Pumping lets a close that was only posted take effect before the window is looked at.
        PumpUntilIdle();
        EXPECT_TRUE(::IsWindow(form.GetSafeHwnd()));
        EXPECT_TRUE(form.IsWindowVisible()) << nID;
    }
    form.DestroyWindow();
}

}
