/*
 * Drives a view that shows pages as a text grid of 23 rows by 80 columns, on a headless desktop.
 * The fixture makes the view in a parent window and runs its initial update, after which page
 * 0100.HK is shown, so each test starts from that page. Tests then write cells, type page numbers,
 * send change notices or resize the view, and read the grid back. Text written over the page
 * stands until those cells are read again, which shows what a notice has rewritten.
 */
#include "pages/views/TeleViewWnd.h"

#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/TextGridWnd.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "outside/muCommon/muCommon.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "quotedata/StockMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TeleViewWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The view is built and used with the global stock manager set to NULL. The pointer is
        // kept here and put back in TearDown, after the parent's destruction has taken the view's
        // window along.
        m_pSaved = g_pStockMgr;
        g_pStockMgr = NULL;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 600);
        ASSERT_NE(m_hParent, nullptr);
        m_pView = new CTeleViewWnd;
        ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 600),
            CWnd::FromHandle(m_hParent), 1));
        ASSERT_NE(m_pView->GetGrid(), nullptr);
        m_pView->InitialUpdate();
    }
    void TearDown() override
    {
        DestroyWindow(m_hParent);
        g_pStockMgr = m_pSaved;
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
    LRESULT SendPageChange(const char* pszCode, int nPageID, const char* pszRanges)
    {
        // Zeroing the record and copying at most one byte less than each field holds keeps both
        // texts terminated. The record can live on the stack because SendMessage returns only
        // after the view has handled it.
        ZNFixPageNotify record = {};
        strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
        record.m_nPageID = static_cast<short>(nPageID);
        strncpy(record.m_szRanges, pszRanges, sizeof(record.m_szRanges) - 1);
        return m_pView->SendMessage(0x464, ZNS_SymbolFixPageChange, reinterpret_cast<LPARAM>(&record));
    }
    // Returns a copy, so a row kept by a test stays as it was when the grid is written over later.
    std::string Row(int nRow) const { return m_pView->GetGrid()->GetLine(nRow)->m_strText.GetString(); }

    CStockMgr* m_pSaved = NULL;
    HWND m_hParent = NULL;
    CTeleViewWnd* m_pView = NULL;
};

TEST_F(TeleViewWndTest, TheFirstPageFillsAGridOf23RowsOf80Columns)
{
    CTextGridWnd* pGrid = m_pView->GetGrid();
    EXPECT_EQ(pGrid->GetRowCount(), 23);
    EXPECT_EQ(pGrid->GetColumnCount(), 80);
    EXPECT_EQ(Row(0).substr(0, 7), "0100.HK");
    EXPECT_EQ(Row(1), std::string(80, '-'));
    CRect rcView;
    CRect rcGrid;
    m_pView->GetWindowRect(&rcView);
    pGrid->GetWindowRect(&rcGrid);
    // The grid is centred; an odd number of spare pixels leaves the two sides one apart.
    EXPECT_LE(std::abs((rcGrid.left - rcView.left) - (rcView.right - rcGrid.right)), 1);
}

// Offsets are cells of the page: o lies in row o / 80, column o % 80.
TEST_F(TeleViewWndTest, PageBytesLandRowByRowAndStopAtTheLastRow)
{
    // 80 * 3 + 78 is 318: W and X take the last two cells of row 3, and Y and Z go on in row 4. 80
    // * 22 + 79 is the page's last cell, so Q is written and R is dropped.
    struct Case {
        int nStart;
        const char* pszData;
        int nRow;
        int nColumn;
        const char* pszExpected;
    } const cases[] = {
        {160, "ABC", 2, 0, "ABC"},
        {80 * 3 + 78, "WXYZ", 3, 78, "WX"},
        {80 * 3 + 78, "WXYZ", 4, 0, "YZ"},
        {80 * 22 + 79, "QR", 22, 79, "Q"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(m_pView->WriteFixPageText(c.nStart, c.pszData, static_cast<int>(strlen(c.pszData))));
        std::string strExpected = c.pszExpected;
        EXPECT_EQ(Row(c.nRow).substr(c.nColumn, strExpected.size()), strExpected) << c.nStart << " " << c.nRow;
    }
    // A start just past the last cell, 1840, still returns TRUE, unlike null data, a length of 0
    // or a negative start.
    EXPECT_TRUE(m_pView->WriteFixPageText(80 * 23, "Z", 1));
    EXPECT_FALSE(m_pView->WriteFixPageText(0, nullptr, 3));
    EXPECT_FALSE(m_pView->WriteFixPageText(0, "A", 0));
    EXPECT_FALSE(m_pView->WriteFixPageText(-1, "A", 1));
}

// Typed numbers become the directory's page symbols; only listed pages,
// and the blank page 9999, are taken.
TEST_F(TeleViewWndTest, PageNumbersAreNormalisedAndCheckedAgainstTheDirectory)
{
    EXPECT_GT(m_pView->GetGroupCount(), 0);
    // The text is rewritten in place whether or not the page is taken: 113 becomes 0113.HK and is
    // then refused. Digits are filled up to four, so an empty number gives 0000.HK. Five digits, a
    // letter or another suffix leave the text as typed.
    struct Case {
        const char* pszTyped;
        BOOL bTaken;
        const char* pszNormal;
    } const cases[] = {
        {"101", TRUE, "0101.HK"},
        {"101.hk", TRUE, "0101.HK"},
        {"0101.HK", TRUE, "0101.HK"},
        {"112", TRUE, "0112.HK"},
        {"113", FALSE, "0113.HK"},
        {"9999", TRUE, "9999.HK"},
        {"12345", FALSE, "12345"},
        {"1a", FALSE, "1a"},
        {"101.TW", FALSE, "101.TW"},
        {".HK", FALSE, "0000.HK"},
        {"", FALSE, "0000.HK"},
    };
    for (const Case& c : cases) {
        CString strText = c.pszTyped;
        EXPECT_EQ(m_pView->ValidatePageNumber(strText), c.bTaken) << c.pszTyped;
        EXPECT_EQ(strText, c.pszNormal) << c.pszTyped;
    }
}

// Enter in the page box turns the page; a refused number says so and keeps
// the page shown; a character typed elsewhere first moves into the box.
TEST_F(TeleViewWndTest, ThePageBoxTurnsThePageOrSaysWhyNot)
{
    static const MU_WINDOW_CALLS s_calls = {
        [](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
            return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
        },
        NULL, NULL};
    // The table is static because only its address is handed over; it is taken out again at the
    // end. Message boxes sent through it reach the responder below, which records the text and
    // answers OK, so nothing waits for a person.
    muSetWindowCalls(&s_calls);
    std::vector<CString> boxes;
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
        boxes.push_back(request.text);
        *pResult = IDOK;
        return true;
    });
    CWnd* pEdit = m_pView->GetPageEdit();
    ASSERT_NE(pEdit->GetSafeHwnd(), nullptr);
    MSG typed = {};
    typed.hwnd = m_pView->GetGrid()->GetSafeHwnd();
    typed.message = WM_CHAR;
    typed.wParam = '1';
    // FALSE lets the character be passed on as usual, while the focus has already moved to the
    // page box.
    EXPECT_FALSE(m_pView->PreTranslateMessage(&typed)) << "the character goes on";
    EXPECT_EQ(::GetFocus(), pEdit->GetSafeHwnd());

    // The blanks round 105 are dropped and the number is filled up to 0105.HK. Enter itself is
    // consumed, hence TRUE, and so it is below for a refused number and for blanks.
    pEdit->SetWindowText(" 105 ");
    MSG enter = {};
    enter.hwnd = pEdit->GetSafeHwnd();
    enter.message = WM_CHAR;
    enter.wParam = '\r';
    EXPECT_TRUE(m_pView->PreTranslateMessage(&enter));
    EXPECT_EQ(m_pView->GetSymbol(), "0105.HK");
    EXPECT_EQ(Row(0).substr(0, 7), "0105.HK");
    EXPECT_TRUE(boxes.empty());

    pEdit->SetWindowText("777");
    EXPECT_TRUE(m_pView->PreTranslateMessage(&enter));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(m_pView->GetSymbol(), "0105.HK") << "a refused page leaves the view as it was";

    pEdit->SetWindowText("   ");
    EXPECT_TRUE(m_pView->PreTranslateMessage(&enter));
    EXPECT_EQ(boxes.size(), 1u) << "white space alone is ignored";

    EXPECT_TRUE(m_pView->GoToPage("9999"));
    EXPECT_EQ(Row(0), std::string(80, ' ')) << "the blank page blanks the grid";
    muSetWindowCalls(NULL);
}

// Kind 14 of the root group reads the directory again; another group's does nothing.
TEST_F(TeleViewWndTest, AChangedRootGroupReloadsTheDirectory)
{
    short nRoot = ZN_FIXPAGE_ROOT_GROUP;
    short nOther = 3;
    EXPECT_EQ(m_pView->SendMessage(0x464, ZNS_GroupChange, reinterpret_cast<LPARAM>(&nRoot)), 1);
    EXPECT_GT(m_pView->GetGroupCount(), 0);
    EXPECT_EQ(m_pView->SendMessage(0x464, ZNS_GroupChange, reinterpret_cast<LPARAM>(&nOther)), 0);
}

// Kind 24 rereads only the ranges it names, a range past a row's end goes on
// at the next row; an empty list rereads the whole page; another page's
// notice changes nothing.
TEST_F(TeleViewWndTest, AChangedPageRewritesOnlyItsRanges)
{
    const std::string strHeading = Row(0);
    const std::string strRow5 = Row(5);
    const std::string strRow6 = Row(6);
    const std::string strMarks(80, '#');
    // Cells that still hold marks have not been read again. Row 9 lies in none of the ranges sent
    // below, so it changes only with the whole page.
    for (int nRow : {0, 5, 6, 9})
        ASSERT_TRUE(m_pView->WriteFixPageText(nRow * 80, strMarks.data(), 80));

    EXPECT_EQ(SendPageChange("0101.HK", 101, "0,80"), 0);
    EXPECT_EQ(Row(0), strMarks) << "another page's notice";

    // A range is start,length, and the start may be a small sum: 5*80+78 is 478, the same as in
    // the range after it. Four cells from there are columns 78 and 79 of row 5 and columns 0 and 1
    // of row 6. The part that is no range is skipped, and those after it still count.
    EXPECT_EQ(SendPageChange("0100.HK", 100, "0,80;garbage;5*80+78,4;478,4"), 1);
    EXPECT_EQ(Row(0), strHeading);
    EXPECT_EQ(Row(5).substr(78), strRow5.substr(78));
    EXPECT_EQ(Row(5).substr(0, 78), strMarks.substr(0, 78));
    EXPECT_EQ(Row(6).substr(0, 2), strRow6.substr(0, 2));
    EXPECT_EQ(Row(6).substr(2), strMarks.substr(2));

    EXPECT_EQ(SendPageChange("0100.HK", 100, ""), 1);
    EXPECT_EQ(Row(6), strRow6);
    EXPECT_NE(Row(9), strMarks);
}

// A range text that fills the record to its end is read up to there only.
TEST_F(TeleViewWndTest, ARangeTextWithoutItsEndStopsAtTheRecordsEnd)
{
    const std::string strHeading = Row(0);
    const std::string strMarks(80, '#');
    ASSERT_TRUE(m_pView->WriteFixPageText(0, strMarks.data(), 80));
    ZNFixPageNotify record = {};
    strncpy(record.m_szCode, "0100.HK", sizeof(record.m_szCode) - 1);
    record.m_nPageID = 100;
    const std::string strFill = "0,80;";
    // Each byte is filled, so no zero ends the text; SendPageChange would keep one, so the record
    // is sent directly. Wherever the last range is cut, the whole ones before it rewrite row 0.
    for (size_t i = 0; i < sizeof(record.m_szRanges); ++i)
        record.m_szRanges[i] = strFill[i % strFill.size()];
    EXPECT_EQ(m_pView->SendMessage(0x464, ZNS_SymbolFixPageChange, reinterpret_cast<LPARAM>(&record)), 1);
    EXPECT_EQ(Row(0), strHeading);
}

// The grid shows and the HTML control waits hidden over the grid's place.
TEST_F(TeleViewWndTest, TeletextModeHidesTheHtmlControl)
{
    EXPECT_TRUE(m_pView->IsTeleMode());
    CMUHtmlCtrl* pHtml = m_pView->GetHtmlCtrl();
    ASSERT_NE(pHtml, nullptr);
    EXPECT_FALSE(pHtml->IsWindowVisible());
    EXPECT_TRUE(m_pView->GetGrid()->IsWindowVisible());
    CRect rcHtml;
    CRect rcGrid;
    pHtml->GetWindowRect(&rcHtml);
    m_pView->GetGrid()->GetWindowRect(&rcGrid);
    EXPECT_EQ(rcHtml, rcGrid);
    EXPECT_EQ(m_pView->GetPageID(), 100);
    EXPECT_EQ(m_pView->MakeDocumentTitle(), "-0100.HK") << "no document, no listed name";
}

// A hidden view holds no page; shown again it binds and fills it anew.
TEST_F(TeleViewWndTest, HidingDropsThePageAndShowingBindsItAgain)
{
    m_pView->OnShowView(FALSE);
    EXPECT_EQ(m_pView->GetPageID(), -1);
    // This text must be gone once the view is shown, which proves that the page was read afresh
    // and not merely uncovered.
    m_pView->WriteFixPageText(0, "XXXXXXX", 7);
    m_pView->OnShowView(TRUE);
    EXPECT_EQ(m_pView->GetPageID(), 100);
    EXPECT_EQ(Row(0).substr(0, 7), "0100.HK");
}

// A client smaller than the content shows both bars; lines step 6 pixels,
// pages the content's extent up to the last position; the full size hides
// them again.
TEST_F(TeleViewWndTest, ASmallClientScrollsTheContent)
{
    const CSize content = m_pView->GetContentSize();
    ASSERT_GT(content.cx, 300);
    ASSERT_GT(content.cy, 200);
    m_pView->MoveWindow(0, 0, 300, 200);
    EXPECT_TRUE(m_pView->HasHScroll());
    EXPECT_TRUE(m_pView->HasVScroll());
    CRect rcGrid;
    m_pView->GetGrid()->GetWindowRect(&rcGrid);
    m_pView->ScreenToClient(&rcGrid);
    const int nTop = rcGrid.top;

    m_pView->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), 6);
    m_pView->GetGrid()->GetWindowRect(&rcGrid);
    m_pView->ScreenToClient(&rcGrid);
    EXPECT_EQ(rcGrid.top, nTop - 6) << "the children move with the content";
    // The step from 6 is held at the last position, which is one below what GetScrollLimit returns
    // here.
    m_pView->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), m_pView->GetScrollLimit(SB_VERT) - 1);
    m_pView->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    m_pView->SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), 0);
    // SB_LINEDOWN and SB_LINEUP have the same values as SB_LINERIGHT and SB_LINELEFT. The second
    // step back starts at 0 and must not go below it.
    m_pView->SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    m_pView->SendMessage(WM_HSCROLL, SB_LINEUP, 0);
    m_pView->SendMessage(WM_HSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), 0);

    m_pView->MoveWindow(0, 0, 900, 600);
    EXPECT_FALSE(m_pView->HasHScroll());
    EXPECT_FALSE(m_pView->HasVScroll());
}

} // namespace
