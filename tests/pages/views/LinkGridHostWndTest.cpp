/*
 * Drives the link grid host window and its column-order variant, with their real child windows, on
 * a headless desktop. The fixture owns one parent window and the boxes made for a test, which
 * fills a box, sizes it, sends keys or clicks and reads the state back from the grid. Sizes matter
 * to most results, since the number of whole rows that fit decides the scroll bar and how far the
 * grid scrolls. The margin test calls a static function and needs no window.
 */
#include "pages/views/LinkGridHostWnd.h"
#include "pages/views/NavGridHostWnd.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class LinkGridHostWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 1200, 800);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        // Boxes whose window a test has already destroyed have a NULL m_hWnd and are passed over.
        // The rest lose their windows while their C++ objects still exist.
        for (auto& pBox : m_boxes) {
            if (pBox->m_hWnd != NULL)
                pBox->DestroyWindow();
        }
        m_boxes.clear();
        DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }
    template <class Box> Box& Make(int nItems, int nColumns)
    {
        // The vector holds pointers, so the reference returned stays good when later boxes make
        // the vector grow; the box belongs to m_boxes until TearDown.
        m_boxes.push_back(std::make_unique<Box>());
        auto& box = static_cast<Box&>(*m_boxes.back());
        Fill(box, nItems, nColumns);
        return box;
    }
    void Fill(CLinkGridHostWnd& box, int nItems, int nColumns, HWND hParent = nullptr)
    {
        ASSERT_TRUE(box.Create(CWnd::FromHandle(hParent != nullptr ? hParent : m_hParent), 9570));
        for (int i = 0; i < nItems; ++i) {
            CString strText;
            strText.Format("Item %d", i);
            box.AddText(strText);
            strText.Format("link%d", i);
            box.AddLink(strText);
        }
        box.SetColumns(nColumns);
        box.RecalcRows();
        box.SetFontSizes(12, 12);
    }
    // Sizes the box so that the grid shows nRows whole rows.
    void ShowRows(CLinkGridHostWnd& box, int nRows)
    {
        // The first size lays the grid out, so that its top edge and row height can be read. The
        // final height adds half a row of slack: with rows of 20 pixels and nRows 3, the rows get
        // 60 + 10, enough for three whole rows and not for a fourth.
        box.MoveWindow(0, 0, 1200, 800);
        CRect rcGrid;
        box.GetGrid().GetWindowRect(&rcGrid);
        box.ScreenToClient(&rcGrid);
        int nRowHeight = box.GetGrid().GetRowHeight();
        ASSERT_GT(nRowHeight, 0);
        box.MoveWindow(0, 0, 1200, rcGrid.top + 4 + nRows * nRowHeight + nRowHeight / 2);
        box.GetGrid().GetClientRect(&rcGrid);
        ASSERT_EQ(box.GetGrid().GetVisibleRows(rcGrid.Height()), nRows);
    }

    HWND m_hParent = nullptr;
    std::vector<std::unique_ptr<CLinkGridHostWnd>> m_boxes;
};

// The width left over after the cells decides the margin. 250 less 4 * 50 leaves 50, halved to 25;
// 206 leaves 6, halved to 3. At 600 the 400 left over gives 100, a fourth and not a half. With
// nothing left over, or a cell width of 0, the margin is 2.
TEST(LinkGridWnd, MarginsCentreTheColumnsOrTheBlock)
{
    struct Case {
        int nWidth, nColumns, nCell, nMargin;
    } const cases[] = {
        {600, 4, 50, 100},
        {250, 4, 50, 25},
        {200, 4, 50, 2},
        {600, 4, 0, 2},
        {0, 4, 50, 2},
        {206, 4, 50, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLinkGridWnd::MarginFor(c.nWidth, c.nColumns, c.nCell), c.nMargin) << c.nWidth << " " << c.nCell;
}

TEST_F(LinkGridHostWndTest, RowOrderKeysWrapAndFollowTheColumns)
{
    CLinkGridHostWnd& box = Make<CLinkGridHostWnd>(10, 4);
    box.MoveWindow(0, 0, 1200, 800);
    const CLinkGridWnd& grid = box.GetGrid();
    EXPECT_EQ(grid.GetRowCount(), 3);
    // Ten items in four columns fill rows 0 to 3, 4 to 7 and 8 to 9. Up and down stay in their
    // column and wrap, passing over the empty places of the short last row: down from 6 goes to 2,
    // while down from 5 finds 9. Left from 0 and space from 9 wrap round the whole list. The page
    // keys go between 1 and 9, the ends of that column.
    struct Case {
        UINT nKey;
        int nFrom, nTo;
    } const cases[] = {
        {VK_DOWN, 9, 1},
        {VK_UP, 2, 6},
        {VK_UP, 1, 9},
        {VK_DOWN, 5, 9},
        {VK_DOWN, 6, 2},
        {VK_SPACE, 9, 0},
        {VK_RIGHT, 3, 4},
        {VK_LEFT, 0, 9},
        {VK_NEXT, 1, 9},
        {VK_PRIOR, 9, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.NextSelection(c.nKey, c.nFrom), c.nTo) << c.nKey << " from " << c.nFrom;
}

TEST_F(LinkGridHostWndTest, ClicksAndEnterTellTheOwnerTheItem)
{
    CLinkGridHostWnd& box = Make<CLinkGridHostWnd>(10, 4);
    box.MoveWindow(0, 0, 1200, 800);
    CLinkGridWnd& grid = box.GetGrid();
    CRect rcCell = grid.GetCellRect(6);
    ASSERT_EQ(grid.HitTest(rcCell.CenterPoint(), nullptr), 6);
    EXPECT_EQ(grid.HitTest(CPoint(1, 1), nullptr), -1) << "the margin holds no item";

    std::vector<int> items;
    // A window procedure can capture nothing, so it finds the vector through the parent's user
    // data, which must be set before the procedure is. The unary plus turns the lambda into a
    // function pointer.
    SetWindowLongPtr(m_hParent, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&items));
    auto proc = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (msg == WM_NOTIFY && wParam == 9570) {
            auto* pItems = reinterpret_cast<std::vector<int>*>(GetWindowLongPtr(hwnd, GWLP_USERDATA));
            pItems->push_back(reinterpret_cast<const LINKGRIDNOTIFY*>(lParam)->nItem);
            return 0;
        }
        return DefWindowProc(hwnd, msg, wParam, lParam);
    };
    SetWindowLongPtr(m_hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+proc));
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rcCell.CenterPoint().x, rcCell.CenterPoint().y));
    EXPECT_EQ(grid.GetSelection(), 6);
    box.HandleKey(VK_RIGHT);
    box.HandleKey(VK_RETURN);
    EXPECT_EQ(items, (std::vector<int>{6, 7}));
    CString strText;
    CString strLink = "kept";
    ASSERT_TRUE(box.GetItem(7, strText, strLink));
    EXPECT_STREQ(strText, "Item 7");
    EXPECT_STREQ(strLink, "link7");
    EXPECT_FALSE(box.GetItem(10, strText, strLink));
    EXPECT_FALSE(box.AddText(""));
    EXPECT_FALSE(box.SetSelection(10));
    // The vector ends with this test while the parent lives on until TearDown, so the procedure
    // that writes into it is taken off first.
    SetWindowLongPtr(m_hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProc));
}

TEST_F(LinkGridHostWndTest, TheBarComesWhenRowsDoNotFitAndGoesBackToTheTop)
{
    CLinkGridHostWnd& box = Make<CLinkGridHostWnd>(40, 2);
    ShowRows(box, 3);
    EXPECT_TRUE(box.GetVBar().IsWindowVisible());
    CRect rcBox;
    CRect rcGrid;
    box.GetClientRect(&rcBox);
    box.GetGrid().GetClientRect(&rcGrid);
    EXPECT_EQ(rcGrid.Width(), rcBox.Width() - 16);
    // Forty items in two columns make 20 rows, and the range counts rows from 0, so it ends at 19.
    EXPECT_EQ(box.GetScrollState().nMax, 19);
    EXPECT_EQ(box.GetScrollState().nPage, 3u);

    ASSERT_TRUE(box.SetSelection(0));
    box.HandleKey(VK_NEXT);
    EXPECT_EQ(box.GetGrid().GetFirst(), 6) << "a page of three rows of two";
    EXPECT_EQ(box.GetGrid().GetSelection(), 6);
    // Once all 20 rows fit, the bar goes and the first item shown must return from 6 to 0, or the
    // rows above would be out of reach.
    box.MoveWindow(0, 0, 1200, 2000);
    EXPECT_FALSE(box.GetVBar().IsWindowVisible());
    EXPECT_EQ(box.GetGrid().GetFirst(), 0);
}

TEST_F(LinkGridHostWndTest, ColumnOrderScrollsTheChosenRowToTheTopAsFarAsTheRangeAllows)
{
    // Items run down the columns here, so 20 items in two columns make 10 rows, and item 5 stands
    // in row 5, which can go to the top. Ten items make 5 rows; with three shown the last possible
    // first row is 5 - 3 = 2, so the grid stops there for item 3.
    struct Case {
        int nItems, nTarget, nFirstRow;
    } const cases[] = {
        {20, 5, 5},
        {10, 3, 2},
    };
    for (const Case& c : cases) {
        CNavGridHostWnd& box = Make<CNavGridHostWnd>(c.nItems, 2);
        ShowRows(box, 3);
        CNavGridWnd& grid = box.GetNavGrid();
        box.EnsureVisible(c.nTarget);
        EXPECT_EQ(grid.GetFirst(), c.nFirstRow) << c.nItems;
        box.EnsureVisible(0);
        EXPECT_EQ(grid.GetFirst(), 0);
        ASSERT_TRUE(box.SetSelection(0));
        box.HandleKey(VK_DOWN);
        EXPECT_EQ(grid.GetSelection(), 1);
        // Right moves one column, which is half the items: from 1 to 11 with 20 items, to 6 with
        // ten.
        EXPECT_EQ(grid.NextSelection(VK_RIGHT, 1), c.nItems / 2 + 1);
        EXPECT_EQ(grid.NextSelection(VK_UP, 0), c.nItems - 1);
        box.DestroyWindow();
    }
}

TEST_F(LinkGridHostWndTest, APlaceholderTakesNoClickOrKeyUntilCaptionsCome)
{
    CNavGridHostWnd& box = Make<CNavGridHostWnd>(0, 2);
    box.ShowPlaceholder("none");
    box.RecalcRows();
    box.MoveWindow(0, 0, 1200, 800);
    CNavGridWnd& grid = box.GetNavGrid();
    EXPECT_EQ(box.GetCount(), 1);
    EXPECT_TRUE(grid.IsPlaceholder());
    EXPECT_EQ(grid.HitTest(grid.GetCellRect(0).CenterPoint(), nullptr), -1);
    box.HandleKey(VK_SPACE);
    EXPECT_EQ(grid.GetSelection(), -1);

    CStringArray texts;
    CStringArray links;
    texts.Add("A");
    links.Add("a");
    EXPECT_FALSE(box.IsSameContents(texts, links));
    box.ClearTexts();
    box.AddText("A");
    box.AddLink("a");
    box.RecalcRows();
    box.SetFontSizes(12, 12);
    EXPECT_FALSE(grid.IsPlaceholder());
    EXPECT_TRUE(box.IsSameContents(texts, links));
    links[0] = "b";
    EXPECT_FALSE(box.IsSameContents(texts, links));
    EXPECT_EQ(grid.HitTest(grid.GetCellRect(0).CenterPoint(), nullptr), 0);
}

// Measuring loads the font's glyphs, so a box in a hidden window, or in one
// wholly covered as a workspace behind the active one, does none of it, even
// when painted, until the window is seen; then it looks as one made on screen.
TEST_F(LinkGridHostWndTest, ABoxOffScreenMeasuresWhenItIsSeenAndLooksTheSame)
{
    for (const bool bCovered : {false, true}) {
        SCOPED_TRACE(bCovered ? "covered" : "hidden");
        // A child made later stands below those made before it.
        const DWORD dwChild = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
        HWND hHost = zultest::CreatePlainWindow(bCovered ? WS_POPUP | WS_VISIBLE : WS_POPUP, 0, 0, 1200, 800);
        // The cover is made before the window that holds the box, so it lies above it and, with
        // WS_CLIPSIBLINGS, cuts its whole visible area away. In the hidden case one window plays
        // both parts and merely lacks WS_VISIBLE.
        HWND hCover = bCovered ? zultest::CreatePlainWindow(dwChild, 0, 0, 1200, 800, hHost) : hHost;
        ASSERT_NE(hCover, nullptr);
        HWND hHeld = bCovered ? zultest::CreatePlainWindow(dwChild, 0, 0, 1200, 800, hHost) : hHost;
        ASSERT_NE(hHeld, nullptr);
        CNavGridHostWnd& shown = Make<CNavGridHostWnd>(0, 2);
        // Make uses the fixture's parent, so the held box is added by hand and filled with hHeld
        // as its parent. The other box is on screen from the start and gives the values to compare
        // with.
        m_boxes.push_back(std::make_unique<CNavGridHostWnd>());
        auto& held = static_cast<CNavGridHostWnd&>(*m_boxes.back());
        Fill(held, 0, 2, hHeld);
        for (CNavGridHostWnd* pBox : {&shown, &held}) {
            pBox->ClearTexts();
            for (int i = 0; i < 40; ++i) {
                CString strText;
                strText.Format("證券交易畫面 %d", i);
                pBox->AddText(strText);
            }
            pBox->RecalcRows();
            pBox->SetFontSizes(32, 32);
            pBox->MoveWindow(0, 0, 1200, 800);
        }
        // RDW_UPDATENOW paints before the call returns, so sizes of 0 afterwards show that
        // painting alone did not set off the measuring.
        RedrawWindow(hHost, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        CNavGridWnd& grid = held.GetNavGrid();
        EXPECT_TRUE(held.IsLayoutHeld());
        EXPECT_EQ(grid.GetCellWidth(), 0);
        EXPECT_EQ(grid.GetRowHeight(), 0);

        // As the main window redraws a workspace it brings forward.
        if (bCovered)
            SetWindowPos(hHeld, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        else
            ShowWindow(hHeld, SW_SHOW);
        RedrawWindow(hHost, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_FALSE(held.IsLayoutHeld());
        EXPECT_FALSE(grid.IsMeasureHeld());
        const CNavGridWnd& mine = shown.GetNavGrid();
        ASSERT_GT(mine.GetCellWidth(), 0);
        EXPECT_EQ(grid.GetFontSize(), mine.GetFontSize());
        EXPECT_EQ(grid.GetCellWidth(), mine.GetCellWidth());
        EXPECT_EQ(grid.GetRowHeight(), mine.GetRowHeight());
        EXPECT_EQ(grid.GetLeftMargin(), mine.GetLeftMargin());
        CRect rcHeld;
        CRect rcShown;
        grid.GetClientRect(&rcHeld);
        mine.GetClientRect(&rcShown);
        EXPECT_EQ(rcHeld, rcShown);
        EXPECT_TRUE(shown.GetVBar().IsWindowVisible());
        EXPECT_EQ(held.GetVBar().IsWindowVisible(), shown.GetVBar().IsWindowVisible());
        EXPECT_EQ(held.GetScrollState().nPage, shown.GetScrollState().nPage);
        shown.DestroyWindow();
        held.DestroyWindow();
        DestroyWindow(hHost);
    }
}

} // namespace
