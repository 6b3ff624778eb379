// The tick pane's news window and its headline list: the symbol's headlines
// over the simulated market, opening one in the main window's news pop-up,
// the list's navigation, its selection across new headlines, its tips and
// its hover drawing.
#include "panes/tick/TickNewsWnd.h"

#include "html/MuDockFrame.h"
#include "html/NewsMessageBar.h"
#include "panes/news/NewsCage.h"
#include "panes/news/NewsHtml.h"
#include "tests/frame/MainFrameParent.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <cstring>
#include <memory>

// The news window with the colours of a main window, which a pane outside a
// frame has not, and headlines a test may put in place of the market's.
class CScriptedNewsWnd : public CTickNewsWnd {
    // The pane gets its child's type as a runtime class from GetChildClass, and this macro with
    // IMPLEMENT_DYNCREATE below is what lets such a class object build the window.
    DECLARE_DYNCREATE(CScriptedNewsWnd)
public:
    // Points the inherited m_pColorSet at this object's own set, after style 0 has been selected
    // in it. OpenNews calls it before it pumps messages.
    void UseOwnColors()
    {
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
    }
    // A null script means the market's headlines. A script with no records still counts as a
    // script, so a test can show an empty list without falling back to the base class.
    const CHeadlineList* GetHeadlines() const override
    {
        return m_pScript != nullptr ? m_pScript.get() : CTickNewsWnd::GetHeadlines();
    }

    // Owned here, while GetHeadlines hands out a bare pointer to it. Replacing the script destroys
    // the old list, so no pointer from an earlier call may be used afterwards.
    std::unique_ptr<CHeadlineList> m_pScript;

private:
    CColorSet m_colors;
};
IMPLEMENT_DYNCREATE(CScriptedNewsWnd, CTickNewsWnd)

class CNewsTestPane : public CTestTickPane {
public:
    // Swaps in the scripted window for the news kind alone; other kinds come from CTestTickPane.
    // OpenNews casts the child to CScriptedNewsWnd and returns null if this swap did not take
    // place.
    CRuntimeClass* GetChildClass(int nKind) override
    {
        return nKind == TICK_KIND_TICKNEWSWND ? RUNTIME_CLASS(CScriptedNewsWnd) : CTestTickPane::GetChildClass(nKind);
    }
};

namespace {

// Builds a stock headline whose date and time follow from n: 3 gives 20240604 and 120300. The
// remainders keep days in 01 to 28, hours in 09 to 12 and minutes below 60. A date and time pair
// repeats after 420 numbers, so the short lists used here hold no two alike.
HeadlineRecord Headline(int n, const char* pszTitle = nullptr)
{
    HeadlineRecord record;
    // The memcpy calls below copy digits without a terminator, so the bytes after them must
    // already be zero.
    memset(&record, 0, sizeof(record));
    strcpy(record.m_szSource, "SIM");
    CString strText;
    strText.Format("202406%02d", 1 + n % 28);
    memcpy(record.m_szDate, strText.GetString(), 8);
    strText.Format("%02d%02d00", 9 + n % 4, n % 60);
    memcpy(record.m_szTime, strText.GetString(), 6);
    if (pszTitle != nullptr)
        snprintf(record.m_szTitle, sizeof(record.m_szTitle), "%s", pszTitle);
    else
        snprintf(record.m_szTitle, sizeof(record.m_szTitle), "Headline %d", n);
    record.m_nKind = HEADLINE_KIND_STOCK;
    return record;
}

// Record i is Headline(i), so in a fresh script a row's index is also the number in its title. A
// count of 0 gives an empty list, not a null pointer.
std::unique_ptr<CHeadlineList> Headlines(int nCount)
{
    auto pList = std::make_unique<CHeadlineList>();
    for (int i = 0; i < nCount; ++i)
        pList->Add(Headline(i));
    return pList;
}

// OpenNews gives a window on the market's headlines, and Script then replaces them with a known
// list of known height. InvalidRows reads what a command has marked for repainting, so nothing may
// paint between the command and that call.
class TickNewsWndTest : public CTickPaneDesktop {
protected:
    // A one-window pane showing the news of the symbol.
    CScriptedNewsWnd* OpenNews(const char* pszSymbol, CRect rc = CRect(0, 0, 560, 320))
    {
        CTestTickPane* pPane = Create<CNewsTestPane>(pszSymbol, 1, rc);
        if (pPane == nullptr)
            return nullptr;
        // The news kind goes into the pane's settings as both the rotation and the sub-window
        // before InitialUpdate, and the child is looked up after it.
        CUIntArray kinds;
        kinds.Add(TICK_KIND_TICKNEWSWND);
        pPane->m_data.SetRotatePaneIDs(kinds);
        pPane->m_data.SetSubchart(TICK_KIND_TICKNEWSWND);
        pPane->InitialUpdate();
        // Children are indexed from 0 while kinds count from 1, hence the minus one.
        auto* pNews = dynamic_cast<CScriptedNewsWnd*>(pPane->GetChild(TICK_KIND_TICKNEWSWND - 1));
        if (pNews == nullptr)
            return nullptr;
        pNews->UseOwnColors();
        PumpUntilIdle();
        return pNews;
    }
    // The scripted headlines in a list exactly nRows rows high.
    CHeadlineListWnd* Script(CScriptedNewsWnd* pNews, int nCount, int nRows)
    {
        // The previous script is destroyed here, so the position kept from it is reset next.
        // Without that a test that scripts twice would start from the last top row, such as 15 in
        // the new-headlines test.
        pNews->m_pScript = Headlines(nCount);
        CHeadlineListWnd* pList = pNews->GetList();
        pList->ResetPosition();
        // The height is an exact multiple of the row height, so no row is cut off at the bottom
        // and the last possible top row is nCount - nRows.
        pList->MoveWindow(0, 0, 400, nRows * pList->GetRowHeight(), TRUE);
        pList->RecalcCellRects();
        return pList;
    }
    // The first and last row the list has to repaint; (-1, -1) for none.
    static std::pair<int, int> InvalidRows(CHeadlineListWnd* pList)
    {
        CRect rc;
        // GetUpdateRect returns zero when nothing is waiting to be painted. Passing FALSE keeps
        // the query from erasing the background.
        if (!::GetUpdateRect(pList->GetSafeHwnd(), &rc, FALSE) || rc.IsRectEmpty())
            return {-1, -1};
        const int h = pList->GetRowHeight();
        // The bottom edge is exclusive, so one pixel is taken off: a rectangle from 4h to 6h
        // covers rows 4 and 5, not 6. It is the bounding box of the update region, so two separate
        // rows also report the rows between them.
        return {rc.top / h, (rc.bottom - 1) / h};
    }
};

TEST_F(TickNewsWndTest, TheSymbolsHeadlinesListWithTheirTimesAndEnterOpensTheSelectedOne)
{
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
    ASSERT_NE(pFrame, nullptr);
    CScriptedNewsWnd* pNews = OpenNews("2330.TW");
    ASSERT_NE(pNews, nullptr);
    const CHeadlineList* pHeadlines = pNews->GetHeadlines();
    ASSERT_NE(pHeadlines, nullptr);
    ASSERT_GT(pHeadlines->GetCount(), 1);
    EXPECT_GT(pNews->GetNewsDate(), 20000101);
    for (int i = 0; i < pHeadlines->GetCount(); ++i) {
        const CString strTime = CHeadlineList::TimeText(*pHeadlines->GetAt(i));
        // Eleven characters is the length of a month, day, hour and minute text such as 06/04
        // 12:03.
        EXPECT_EQ(strTime.GetLength(), 11);
        EXPECT_EQ(strTime.Find('-'), -1) << i << " " << strTime.GetString();
    }
    // The providers' items come first, the stock news after them.
    const int nProvider = pHeadlines->GetStockBase(TRUE);
    const int nStock = pHeadlines->GetStockBase(FALSE);
    // With the providers' block at 0 and the stock block above it, there is at least one provider
    // item, and nStock - 1 is the last row before the stock news.
    ASSERT_EQ(nProvider, 0);
    ASSERT_GT(nStock, nProvider);
    CHeadlineListWnd* pList = pNews->GetList();
    pList->UpdateWindow();
    CNewsMessageBar* pBar = pFrame->GetNewsPopup();
    ASSERT_NE(pBar, nullptr);
    // Tells whether the pop-up's caption contains the title of headline nIndex. An empty title
    // counts as not opened, because Find would match an empty string in any caption.
    const auto opened = [&](int nIndex) {
        CString strTitle = CHeadlineList::TitleText(*pHeadlines->GetAt(nIndex));
        strTitle.TrimRight();
        CString strCaption;
        pBar->GetDockFrame()->GetWindowText(strCaption);
        return !strTitle.IsEmpty() && strCaption.Find(strTitle) >= 0;
    };
    // Enter on the provider's headline, then Down onto the first stock news and Enter.
    pNews->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    // The pop-up is examined after the queued messages have run, since opening a headline may not
    // finish inside the key message.
    PumpUntilIdle();
    ASSERT_NE(pBar->GetDockFrame(), nullptr);
    EXPECT_TRUE(pBar->GetDockFrame()->IsWindowVisible());
    EXPECT_TRUE(opened(nProvider));
    // Starting on the last provider row makes one Down cross the border between the two blocks.
    pList->SetSelection(nStock - 1);
    pNews->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(pList->GetSelection(), nStock);
    pNews->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    PumpUntilIdle();
    EXPECT_TRUE(opened(nStock)) << pBar->GetPage().GetString();
}

TEST_F(TickNewsWndTest, NavigationMovesTheSelectionAndViewAndRepaintsWhatItChanges)
{
    CScriptedNewsWnd* pNews = OpenNews("2330.TW");
    ASSERT_NE(pNews, nullptr);
    const int W = 99; // the whole list
    struct Case {
        // The start and wanted states are record indexes, while nFirstRow and nLastRow count rows
        // within the view. For Down from 9 at top 0, record 10 lies below the ten visible rows, so
        // the top becomes 1 and records 9 and 10 repaint as view rows 8 and 9. A pair of -1 means
        // no repaint, and nPos matters to SCROLLTO.
        int nCount, nSel, nTop, nCmd, nPos, nWantSel, nWantTop, nFirstRow, nLastRow;
    };
    // Up, Down and the page commands move the selection and bring it into view; the scroll
    // commands and End leave it alone. The top stays between 0 and the count less ten, so 40
    // headlines stop at 30 and 5 stay at 0. A one-line scroll repaints just the row it uncovers:
    // row 0 going up, row 9 going down.
    const Case cases[] = {
        {40, 5, 0, HEADLINE_NAV_UP, 0, 4, 0, 4, 5},
        {40, 5, 5, HEADLINE_NAV_UP, 0, 4, 4, 0, 1},
        {40, 0, 3, HEADLINE_NAV_UP, 0, 0, 0, 0, W},
        {40, 20, 0, HEADLINE_NAV_UP, 0, 19, 10, 0, W},
        {40, 5, 0, HEADLINE_NAV_DOWN, 0, 6, 0, 5, 6},
        {40, 9, 0, HEADLINE_NAV_DOWN, 0, 10, 1, 8, 9},
        {40, 39, 0, HEADLINE_NAV_DOWN, 0, 39, 30, 0, W},
        {40, 2, 10, HEADLINE_NAV_DOWN, 0, 3, 3, 0, W},
        {40, 25, 20, HEADLINE_NAV_PAGEUP, 0, 15, 15, 0, W},
        {40, 5, 0, HEADLINE_NAV_PAGEDOWN, 0, 15, 15, 0, W},
        {40, 28, 25, HEADLINE_NAV_PAGEDOWN, 0, 38, 30, 0, W},
        {40, 35, 30, HEADLINE_NAV_PAGEDOWN, 0, 39, 30, 0, W},
        {40, 0, 15, HEADLINE_NAV_SCROLLPAGEUP, 0, 0, 5, 0, W},
        {40, 0, 25, HEADLINE_NAV_SCROLLPAGEDOWN, 0, 0, 30, 0, W},
        {40, 0, 5, HEADLINE_NAV_SCROLLLINEUP, 0, 0, 4, 0, 0},
        {40, 0, 0, HEADLINE_NAV_SCROLLLINEUP, 0, 0, 0, -1, -1},
        {40, 0, 5, HEADLINE_NAV_SCROLLLINEDOWN, 0, 0, 6, 9, 9},
        {40, 0, 30, HEADLINE_NAV_SCROLLLINEDOWN, 0, 0, 30, -1, -1},
        {40, 0, 0, HEADLINE_NAV_SCROLLTO, 12, 0, 12, 0, W},
        {40, 0, 0, HEADLINE_NAV_SCROLLTO, 100, 0, 30, 0, W},
        {40, 0, 20, HEADLINE_NAV_HOME, 0, 0, 0, 0, W},
        {40, 0, 0, HEADLINE_NAV_END, 0, 0, 30, 0, W},
        {5, 4, 0, HEADLINE_NAV_DOWN, 0, 4, 0, -1, -1},
        {5, 0, 0, HEADLINE_NAV_PAGEDOWN, 0, 4, 0, 0, W},
        {5, 0, 0, HEADLINE_NAV_SCROLLLINEDOWN, 0, 0, 0, -1, -1},
        {5, 0, 0, HEADLINE_NAV_END, 0, 0, 0, 0, W},
        // A selection left past the end by fewer headlines is taken back.
        {5, 30, 0, HEADLINE_NAV_UP, 0, 3, 0, 3, 4},
        {0, 0, 0, HEADLINE_NAV_DOWN, 0, 0, 0, -1, -1},
        {0, 0, 0, HEADLINE_NAV_PAGEDOWN, 0, 0, 0, -1, -1},
        {0, 0, 0, HEADLINE_NAV_END, 0, 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        CHeadlineListWnd* pList = Script(pNews, c.nCount, 10);
        // The expected tops and rows hold for ten visible rows only, so the test stops if the list
        // has another height.
        ASSERT_EQ(pList->RowFromY(0), 10);
        pList->SetSelection(c.nSel);
        pList->SetTopRow(c.nTop);
        // Painting and then validating empties the update region, so what InvalidRows finds later
        // comes from Navigate and not from setting up the case.
        pList->UpdateWindow();
        ::ValidateRect(pList->GetSafeHwnd(), nullptr);
        pList->Navigate(c.nCmd, c.nPos);
        const auto label = testing::Message() << c.nCount << " headlines, command " << c.nCmd << " from " << c.nSel
                                              << "/" << c.nTop;
        EXPECT_EQ(pList->GetSelection(), c.nWantSel) << label;
        EXPECT_EQ(pList->GetTopRow(), c.nWantTop) << label;
        const std::pair<int, int> rows = InvalidRows(pList);
        EXPECT_EQ(rows.first, c.nFirstRow) << label;
        // For a whole-list repaint it is enough that the last of the ten rows, row 9, is reached.
        if (c.nLastRow == W)
            EXPECT_GE(rows.second, 9) << label;
        else
            EXPECT_EQ(rows.second, c.nLastRow) << label;
    }
}

TEST_F(TickNewsWndTest, NewHeadlinesKeepTheSelectedAndTopHeadline)
{
    CScriptedNewsWnd* pNews = OpenNews("2330.TW");
    ASSERT_NE(pNews, nullptr);
    CHeadlineListWnd* pList = Script(pNews, 40, 10);
    pList->SetTopRow(12);
    pList->SetSelection(15);
    // Three new headlines arrive at the top.
    for (int i = 0; i < 3; ++i)
        pNews->m_pScript->InsertAt(0, Headline(100 + i));
    // Changing the script sends no notification, so the list is told directly. Three records
    // inserted at 0 move the selection from 15 to 18 and the top from 12 to 15.
    pList->SyncWithRecords();
    EXPECT_EQ(pList->GetSelection(), 18);
    EXPECT_EQ(pList->GetTopRow(), 15);

    // The selected headline gone: back to the first.
    auto pWithout = std::make_unique<CHeadlineList>();
    // Copies all but record 18, the selected one. The top headline at 15 lies before the gap, so
    // its index does not change.
    for (int i = 0; i < pNews->m_pScript->GetCount(); ++i) {
        if (i != 18)
            pWithout->Add(*pNews->m_pScript->GetAt(i));
    }
    // The old list is destroyed here, before the sync, so SyncWithRecords has to recognise its
    // headlines from what the list window kept for itself.
    pNews->m_pScript = std::move(pWithout);
    pList->SyncWithRecords();
    EXPECT_EQ(pList->GetSelection(), 0);
    EXPECT_EQ(pList->GetTopRow(), 15);

    // A selection and top of 0 stay there.
    pList = Script(pNews, 40, 10);
    // The headline that was first is now at index 1, but a list resting at the start stays on the
    // newest one instead of following it.
    pNews->m_pScript->InsertAt(0, Headline(200));
    pList->SyncWithRecords();
    EXPECT_EQ(pList->GetSelection(), 0);
    EXPECT_EQ(pList->GetTopRow(), 0);
}

TEST_F(TickNewsWndTest, ANewsNotificationKeepsTheSameHeadlineSelected)
{
    CScriptedNewsWnd* pNews = OpenNews("2330.TW");
    ASSERT_NE(pNews, nullptr);
    const CHeadlineList* pBefore = pNews->GetHeadlines();
    ASSERT_NE(pBefore, nullptr);
    const int nCount = pBefore->GetCount();
    const int nStock = pBefore->GetStockBase(FALSE);
    // The selected stock headline must have provider items before it, or removing them would not
    // change its index and the test would prove nothing.
    ASSERT_GT(nStock, 0);
    // A copy, because rebuilding the list may replace the record that GetAt points to.
    const HeadlineRecord selected = *pBefore->GetAt(nStock);
    pNews->GetList()->SetSelection(nStock);

    // The providers' headlines leave the cage; the next news tick rebuilds the list.
    m_pStockMgr->GetNewsCage()->ClearHeadlines();
    NewsNotifyRecord notify;
    memset(&notify, 0, sizeof(notify));
    // Called directly and with a zeroed record; the checks follow without pumping, so the list
    // must be rebuilt and the selection moved within this call.
    pNews->OnZNDataNotify(ZNS_NewsTick, &notify, TRUE);
    const CHeadlineList* pAfter = pNews->GetHeadlines();
    ASSERT_LT(pAfter->GetCount(), nCount);
    EXPECT_EQ(pNews->GetList()->GetSelection(), pAfter->FindRecord(&selected));
    // Comparing titles confirms that the selected row really holds the same headline, not just the
    // index FindRecord gives.
    EXPECT_EQ(CHeadlineList::TitleText(*pAfter->GetAt(pNews->GetList()->GetSelection())),
        CHeadlineList::TitleText(selected));
}

TEST_F(TickNewsWndTest, ALongTitlesTipStopsBetweenCharactersWithinEightyBytes)
{
    CScriptedNewsWnd* pNews = OpenNews("2330.TW");
    ASSERT_NE(pNews, nullptr);
    CHeadlineListWnd* pList = Script(pNews, 0, 10);
    CString strTitle;
    for (int i = 0; i < 40; ++i)
        strTitle += "國";
    // Confirms that the character takes three bytes in this source, which the arithmetic below
    // relies on.
    ASSERT_EQ(strTitle.GetLength(), 120);
    pNews->m_pScript->Add(Headline(3, strTitle));
    const CString strTip = pList->BuildTipText(0);
    EXPECT_LE(strTip.GetLength(), CHeadlineListWnd::kTipBytes);
    EXPECT_EQ(strTip.Left(12), "06/04 12:03 ");
    // Whole characters only: what follows the time is three-byte characters.
    EXPECT_EQ((strTip.GetLength() - 12) % 3, 0);
    // Twelve bytes of time and 22 characters of three bytes make 78; a 23rd character would make
    // 81 and pass the limit.
    EXPECT_EQ(strTip.GetLength(), 78);
    // A row past the last headline gives an empty tip.
    EXPECT_EQ(pList->BuildTipText(1), "");
}

TEST_F(TickNewsWndTest, TheHoveredHeadlineIsUnderlinedAndTheSelectedOneMarked)
{
    CScriptedNewsWnd* pNews = OpenNews("2330.TW");
    ASSERT_NE(pNews, nullptr);
    CHeadlineListWnd* pList = Script(pNews, 12, 10);
    pList->SetSelection(1);
    pList->Invalidate();
    pList->UpdateWindow();
    SaveWindowPng(pNews->GetSafeHwnd(), "tick/headline-list");

    // Looks down the title column for the first pixel that hits headline 3, so the test need not
    // know where in a row the title starts to react.
    int nTitleRow = -1;
    for (int y = 0; y < pList->GetRowHeight() * 10 && nTitleRow < 0; ++y) {
        if (pList->HitTestHeadline(pList->GetColumnRect(2).left + 2, y) == 3)
            nTitleRow = y;
    }
    ASSERT_GE(nTitleRow, 0);
    ::ValidateRect(pList->GetSafeHwnd(), nullptr);
    pList->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pList->GetColumnRect(2).left + 2, nTitleRow));
    EXPECT_EQ(pList->GetHover(), 3);
    // One row height further down is the same spot in the next row, so the hover must pass from 3
    // to 4.
    pList->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pList->GetColumnRect(2).left + 2, nTitleRow + pList->GetRowHeight()));
    EXPECT_EQ(pList->GetHover(), 4);
    // The hover drawing has to be on the window before GetPixel reads it back.
    pList->UpdateWindow();
    SaveWindowPng(pNews->GetSafeHwnd(), "tick/headline-list-hover");

    // The underline lies on the hovered row's last pixel row, in the text colour.
    CRect rcRow;
    ASSERT_TRUE(pList->GetRowRect(4, &rcRow));
    CClientDC dc(pList);
    const COLORREF crText = pNews->GetHeadlineColors()->GetColor(21);
    EXPECT_EQ(dc.GetPixel(pList->GetColumnRect(2).left + 3, rcRow.bottom - 1), crText);
    CRect rcAbove;
    ASSERT_TRUE(pList->GetRowRect(3, &rcAbove));
    // Row 3 was hovered first and must not show an underline once the hover has moved on.
    EXPECT_NE(dc.GetPixel(pList->GetColumnRect(2).left + 3, rcAbove.bottom - 1), crText);

    pList->SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(pList->GetHover(), -1);

    // No headlines: neither a click nor Enter selects or opens anything.
    pList = Script(pNews, 0, 10);
    pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pList->GetColumnRect(2).left + 2, 3));
    // An empty list keeps its selection at 0 rather than -1, so a selection alone does not prove
    // that a headline exists.
    EXPECT_EQ(pList->GetSelection(), 0);
    EXPECT_EQ(pList->Navigate(HEADLINE_NAV_ENTER, 0), 1);
    EXPECT_EQ(pList->HitTestHeadline(pList->GetColumnRect(2).left + 2, 3), -1);
}

} // namespace

TEST(TickNewsHeadlines, OnlyRecordsWithTheirSourceDateAndTimeAreShown)
{
    // A record needs a source, a date of eight digits and a time. A four-digit time is enough,
    // while 2024-6-1 fails although it has eight characters, because they are not all digits.
    const struct {
        const char* pszSource;
        const char* pszDate;
        const char* pszTime;
        BOOL bComplete;
    } cases[] = {{"SIM", "20240612", "093000", TRUE}, {"SIM", "20240612", "0930", TRUE}, {"", "20240612", "093000", FALSE},
        {"SIM", "2024061", "093000", FALSE}, {"SIM", "20240612", "", FALSE}, {"SIM", "2024-6-1", "093000", FALSE}};
    for (const auto& c : cases) {
        // Starts from a complete record, then replaces the three fields under test.
        HeadlineRecord record = Headline(1);
        memset(record.m_szSource, 0, sizeof(record.m_szSource));
        memset(record.m_szDate, 0, sizeof(record.m_szDate));
        memset(record.m_szTime, 0, sizeof(record.m_szTime));
        // strncpy may fill all but the last byte of a field; that byte stays zero from the memset
        // and ends the string.
        strncpy(record.m_szSource, c.pszSource, sizeof(record.m_szSource) - 1);
        strncpy(record.m_szDate, c.pszDate, sizeof(record.m_szDate) - 1);
        strncpy(record.m_szTime, c.pszTime, sizeof(record.m_szTime) - 1);
        EXPECT_EQ(CHeadlineList::IsComplete(record), c.bComplete) << c.pszSource << " " << c.pszDate << " " << c.pszTime;
    }
}
