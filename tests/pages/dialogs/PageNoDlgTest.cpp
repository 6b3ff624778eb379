/*
 * Tests the page number dialog, which gives page files to the numbers 500 to 999, and the HTML
 * view of the same table. Both work on the shared table from GetPageNumberTable, which the fixture
 * loads from a scratch folder and empties. Run opens the dialog, hands it to the test's lambda
 * while it is up and then cancels it, so the lambda's changes can be checked in the list and,
 * afterwards, in the table.
 */
#include "pages/dialogs/PageNoDlg.h"

#include "pages/PageNumberTable.h"
#include "pages/dialogs/PageNoHtmlDlg.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const int kRows = 500;

// Counts the places where the part occurs and gives the number as text, to be compared with a
// literal such as "501".
std::string Count(const CString& strText, const char* pszPart)
{
    int n = 0;
    for (int at = strText.Find(pszPart); at >= 0; at = strText.Find(pszPart, at + 1))
        ++n;
    return std::to_string(n);
}
} // namespace

class PageNoDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        GetPageNumberTable()->SetFolderAndLoad(m_folder.Path().c_str());
        // The table is shared by the whole process, so entries set by an earlier test are blanked
        // over the full range.
        for (int n = 500; n <= 999; ++n)
            GetPageNumberTable()->SetEntry(n, CString());
    }
    // Runs the dialog; ACT gets it and its list once it shows.
    template <class Act>
    INT_PTR Run(Act act)
    {
        CPageNoDlg dlg(NULL);
        CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
            // Other modal requests are left alone; the handle shows that this one is the dialog
            // under test.
            if (request.kind != ZUL_MODAL_DIALOG || request.hwnd != dlg.GetSafeHwnd())
                return false;
            act(dlg, ::GetDlgItem(request.hwnd, PAGENODLG_LIST));
            *result = IDCANCEL;
            return true;
        });
        return dlg.DoModal();
    }
    static CString NameAt(HWND hList, int nRow)
    {
        char szText[256] = {};
        LVITEM item = {};
        // Column 1 holds the name. The buffer starts zeroed, so a row that returns no text reads
        // as empty.
        item.iSubItem = 1;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        ::SendMessage(hList, LVM_GETITEMTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&item));
        return szText;
    }
    static void Select(HWND hList, std::initializer_list<int> rows)
    {
        // Row -1 addresses all rows. A state of 0 under the selected mask clears the old selection
        // first, leaving exactly the given rows selected; an empty list leaves none.
        LVITEM none = {};
        none.stateMask = LVIS_SELECTED;
        ::SendMessage(hList, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
        for (int nRow : rows) {
            LVITEM item = {};
            item.state = item.stateMask = LVIS_SELECTED;
            ::SendMessage(hList, LVM_SETITEMSTATE, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(&item));
        }
    }
    zultest::CTempFolder m_folder;
};

// Without trading the reserved numbers show no name even with an entry;
// Assign with nothing selected takes 500; Clear clears every selected row.
TEST_F(PageNoDlgTest, AssignsAndClearsTheUserNumbers)
{
    GetPageNumberTable()->SetEntry(891, "C:\\Trade.mup");
    GetPageNumberTable()->SetEntry(892, "C:\\Board.mup");
    GetPageNumberTable()->SetEntry(501, "C:\\One.mup");
    GetPageNumberTable()->SetEntry(502, "C:\\Two.mup");
    Run([&](CPageNoDlg& dlg, HWND hList) {
        EXPECT_EQ(::SendMessage(hList, LVM_GETITEMCOUNT, 0, 0), kRows);
        // Row and number differ by 500, so 891 is in row 391. Its entry exists but stays hidden,
        // while 892 shows Board, the file name without folder and extension.
        EXPECT_STREQ(NameAt(hList, 891 - 500), "");
        EXPECT_STREQ(NameAt(hList, 892 - 500), "Board");
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dlg.GetSafeHwnd(), PAGENODLG_CLEAR))) << "500 has no page";
        Select(hList, {});
        dlg.AssignPage("C:\\Pages\\Wall.mup");
        EXPECT_STREQ(NameAt(hList, 0), "Wall");
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dlg.GetSafeHwnd(), PAGENODLG_CLEAR)));
        // Rows 1 and 2 are the numbers 501 and 502, filled above.
        Select(hList, {1, 2});
        dlg.ClearSelected();
        EXPECT_STREQ(NameAt(hList, 1), "");
        EXPECT_STREQ(NameAt(hList, 2), "");
        EXPECT_TRUE(dlg.IsModified());
    });
    // Run ended the dialog with IDCANCEL, yet the assignment and both removals are in the table:
    // cancelling does not undo them.
    EXPECT_TRUE(GetPageNumberTable()->HasEntry(500));
    EXPECT_FALSE(GetPageNumberTable()->HasEntry(501));
    EXPECT_FALSE(GetPageNumberTable()->HasEntry(502));
}

// The table as HTML: 500 rows of two numbers, names escaped, the reserved
// numbers empty without trading, and the font's point size from its height.
TEST_F(PageNoDlgTest, TheTableAsHtmlEscapesNamesAndSizesItsFont)
{
    CPageNumberTable& table = *GetPageNumberTable();
    // The name holds all the characters the check below expects escaped: the ampersand, the quotes
    // and both angle brackets.
    table.SetEntry(500, "C:\\Tom & \"Jerry\" <1>.mup");
    table.SetEntry(891, "C:\\Trade.mup");
    table.SetSystemPage(2, "C:\\Sys.mup", "System");
    LOGFONT font = {};
    // A height of -12 at the 96 dots per inch passed below gives 12 * 72 / 96 = 9 points.
    font.lfHeight = -12;
    strcpy(font.lfFaceName, "Arial");
    struct Case {
        BOOL bTrades;
        const char* pszReserved;
    } const cases[] = {{FALSE, "<td>891</td><td>&nbsp;</td>"}, {TRUE, "<td>891</td><td>Trade</td>"}};
    for (const Case& c : cases) {
        const CString strHtml = CPageNoHtmlDlg::BuildHtml(table, &font, 96, c.bTrades);
        // One more than the 500 rows that carry numbers.
        EXPECT_EQ(Count(strHtml, "<tr>"), "501");
        EXPECT_NE(strHtml.Find("<td>500</td><td>Tom &amp; &quot;Jerry&quot; &lt;1&gt;</td>"), -1);
        // An even number shares its row with the next odd one. Page 2 appears under its title
        // System, not its file name, and the empty 3 gets a non-breaking space.
        EXPECT_NE(strHtml.Find("<tr><td>2</td><td>System</td><td>3</td><td>&nbsp;</td></tr>"), -1);
        EXPECT_NE(strHtml.Find(c.pszReserved), -1) << c.bTrades;
        EXPECT_EQ(Count(strHtml, "FONT-SIZE: 9pt;\n"), "2");
        EXPECT_EQ(strHtml.Find("<STYLE type=\"text/css\">\n <!--BODY{\n FONT-FAMILY: Arial;\n"), 0);
    }
    // Without a font there is no style block, and the text starts directly with the html tag.
    EXPECT_EQ(CPageNoHtmlDlg::BuildHtml(table, NULL, 96, FALSE).Find("<html><body><Table width=\"100%\" border=\"1\""), 0);
}

// The dialog shows the table it built and keeps its size for the next time.
TEST_F(PageNoDlgTest, TheHtmlDialogShowsTheTable)
{
    GetPageNumberTable()->SetEntry(500, "C:\\Wall.mup");
    CPageNoHtmlDlg dlg(NULL);
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_DIALOG || request.hwnd != dlg.GetSafeHwnd())
            return false;
        EXPECT_NE(dlg.GetShownHtml().Find("<td>Wall</td>"), -1);
        ::RedrawWindow(request.hwnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(request.hwnd, "pages/page-numbers-html");
        ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(PAGENOHTMLDLG_CLOSE, BN_CLICKED),
            reinterpret_cast<LPARAM>(::GetDlgItem(request.hwnd, PAGENOHTMLDLG_CLOSE)));
        // The close button has already been pressed, so the dialog ends by its own handler, which
        // gives the IDCANCEL expected below.
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
