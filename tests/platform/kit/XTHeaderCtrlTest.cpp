/*
 * Tests CXTHeaderCtrl on the header of a real report list, driven by mouse input. The fixture
 * creates the owner, then the list with its columns, and only then subclasses the list's header,
 * since that window has to exist first. Header notifications pass through the list to the owner,
 * which records them along with the sort direction at that moment. Drawing is checked with a theme
 * that writes each step it is asked for into a list of strings.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT ID_LIST = 1202;

// The list's parent: keeps the header's notifications that the list hands on,
// with the direction the header reports while each is handled.
class CListOwner : public CWnd {
public:
    struct Note {
        UINT code;
        int item;
        int button;
        BOOL ascending;
    };
    std::vector<Note> m_notes;
    // Must be set before a header notification arrives, because OnNotify asks it for the
    // direction. The fixture sets it before sending any mouse input.
    CXTHeaderCtrl* m_pHeader = nullptr;

    std::vector<Note> Clicks() const
    {
        std::vector<Note> clicks;
        for (const Note& note : m_notes)
            if (note.code == HDN_ITEMCLICK)
                clicks.push_back(note);
        return clicks;
    }
    int Count(UINT code) const
    {
        int n = 0;
        for (const Note& note : m_notes)
            n += note.code == code ? 1 : 0;
        return n;
    }

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* pNote = reinterpret_cast<const NMHEADER*>(lParam);
        // The code decides which structure lParam points to. Both begin with the common NMHDR, so
        // the code can be read first, but a column click has to be read as NMLISTVIEW, and iItem
        // and iButton only for the header's codes.
        if (pNote->hdr.code == HDN_ITEMCLICK || pNote->hdr.code == HDN_BEGINTRACK)
            m_notes.push_back({pNote->hdr.code, pNote->iItem, pNote->iButton, m_pHeader->GetAscending()});
        else if (pNote->hdr.code == LVN_COLUMNCLICK)
            m_notes.push_back({pNote->hdr.code, reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem, 0, FALSE});
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// Records each drawing step as the header takes it.
class CRecordingTheme : public CXTHeaderTheme {
public:
    explicit CRecordingTheme(std::vector<std::string>* pSteps) : m_pSteps(pSteps) {}

    void OnDrawBackground(LPDRAWITEMSTRUCT lpDIS) override
    {
        m_pSteps->push_back("background");
        CXTHeaderTheme::OnDrawBackground(lpDIS);
    }
    void OnDrawItemBackground(LPDRAWITEMSTRUCT lpDIS) override { Record("item", lpDIS); }
    void OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl* pHeaderCtrl) override
    {
        Record("text", lpDIS);
        EXPECT_EQ(pHeaderCtrl->m_hWnd, lpDIS->hwndItem);
    }
    void OnDrawItemSortArrow(LPDRAWITEMSTRUCT lpDIS, BOOL bAscending) override
    {
        Record(bAscending ? "up" : "down", lpDIS);
    }
    void OnDrawItemDivider(LPDRAWITEMSTRUCT lpDIS) override { Record("divider", lpDIS); }

private:
    // Writes the step, the item and its left and right edge as one string: item 1 from 80 to 160
    // gives "text 1 80-160". Position and order can then be checked by comparing whole lists.
    void Record(const char* step, LPDRAWITEMSTRUCT lpDIS)
    {
        m_pSteps->push_back(std::string(step) + " " + std::to_string(lpDIS->itemID) + " " +
            std::to_string(lpDIS->rcItem.left) + "-" + std::to_string(lpDIS->rcItem.right));
    }
    std::vector<std::string>* m_pSteps;
};

class XTHeaderCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "list", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 200), &m_owner, ID_LIST));
        for (const char* caption : {"代號", "名稱", "成交"})
            m_list.AddColumn(caption, 80);
        ASSERT_TRUE(m_header.SubclassWindow(m_list.GetHeaderCtrl()->m_hWnd));
        m_owner.m_pHeader = &m_header;
        PumpUntilIdle();
    }
    void TearDown() override
    {
        // The list goes before its owner and takes the header, its child window, with it.
        m_list.DestroyWindow();
        m_owner.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    int HeaderMiddle() const
    {
        CRect rc;
        m_header.GetClientRect(&rc);
        return rc.Height() / 2;
    }
    void ClickItem(int nItem, UINT downMessage = WM_LBUTTONDOWN)
    {
        // Apart enough not to make a double click.
        AdvanceTime(1000);
        // The fixture's columns are 80 wide, so the middle of item 2 is at 2 * 80 + 40 = 200. This
        // holds only as long as no test has changed the widths before clicking.
        Click(m_header.m_hWnd, nItem * 80 + 40, HeaderMiddle(), downMessage);
        PumpUntilIdle();
    }
    // Drags the divider at the right of nItem by dx pixels.
    void DragDivider(int nItem, int dx)
    {
        CRect rcItem;
        m_header.GetItemRect(nItem, &rcItem);
        // One pixel inside the item's right edge, where the header takes a press as a grab of the
        // divider and not as a click on the item.
        POINT from = {rcItem.right - 1, HeaderMiddle()};
        ::ClientToScreen(m_header.m_hWnd, &from);
        POINT to = {from.x + dx, from.y};
        MoveMouseOnScreen(from);
        ButtonOnScreen(WM_LBUTTONDOWN, from);
        // Each stage of the drag is handled before the next is sent, so the header has started
        // tracking by the time the mouse moves.
        PumpUntilIdle();
        MoveMouseOnScreen(to);
        PumpUntilIdle();
        ButtonOnScreen(WM_LBUTTONUP, to);
        PumpUntilIdle();
    }
    int ItemWidth(int nItem) const
    {
        HDITEM hdi = {};
        hdi.mask = HDI_WIDTH;
        m_header.GetItem(nItem, &hdi);
        return hdi.cxy;
    }

    CListOwner m_owner;
    CXTListCtrl m_list;
    CXTHeaderCtrl m_header;
};

TEST_F(XTHeaderCtrlTest, AClickSortsOppositeToTheLastOnItsColumnAndTheRightButtonAsShown)
{
    ClickItem(1);
    ClickItem(1);
    ClickItem(1);
    ClickItem(2);
    ClickItem(2, WM_RBUTTONDOWN);
    const std::vector<CListOwner::Note> clicks = m_owner.Clicks();
    ASSERT_EQ(clicks.size(), 5u);
    const int items[] = {1, 1, 1, 2, 2};
    const int buttons[] = {0, 0, 0, 0, 1};
    // Column 1 starts ascending and then alternates, giving TRUE, FALSE, TRUE. Column 2 is new and
    // starts ascending again, and the right click after it reports the direction shown without
    // reversing it.
    const BOOL directions[] = {TRUE, FALSE, TRUE, TRUE, TRUE};
    for (size_t i = 0; i < clicks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(clicks[i].item, items[i]);
        EXPECT_EQ(clicks[i].button, buttons[i]);
        EXPECT_EQ(clicks[i].ascending, directions[i]);
    }
    // Only the left button's clicks are column clicks of the list.
    EXPECT_EQ(m_owner.Count(LVN_COLUMNCLICK), 4);
    // The list's arrow is what the next click reverses.
    m_list.SetSortImage(2, FALSE);
    EXPECT_EQ(m_header.GetSortedCol(), 2);
    // The arrow was just set to descending by code, so this click must report ascending. Had the
    // header gone by its own last click, which was ascending, it would report descending.
    ClickItem(2);
    EXPECT_TRUE(m_owner.Clicks().back().ascending);
}

TEST_F(XTHeaderCtrlTest, DragsStopAtTheMinimumAndFrozenColumnsKeepTheirWidth)
{
    m_header.SetMinSize(30);
    // 80 - 70 would leave 10, so the drag is held at 30. The next drag starts from that width and
    // gives 30 + 25 = 55.
    DragDivider(0, -70);
    EXPECT_EQ(ItemWidth(0), 30);
    EXPECT_EQ(m_list.GetColumnWidth(0), 30);
    DragDivider(0, 25);
    EXPECT_EQ(ItemWidth(0), 55);

    m_header.FreezeColumn(1);
    // The drags above have already added to this count, so the test compares before and after. An
    // equal count shows that the frozen column's drag never began, not just that its width was put
    // back.
    const int tracksBefore = m_owner.Count(HDN_BEGINTRACK);
    DragDivider(1, -40);
    EXPECT_EQ(ItemWidth(1), 80);
    EXPECT_EQ(m_owner.Count(HDN_BEGINTRACK), tracksBefore);

    // A width set by code is not the user's drag.
    m_list.SetColumnWidth(1, 5);
    // The 5 is below the minimum of 30 and the column is frozen, yet it holds: both limits apply
    // to dragging only.
    EXPECT_EQ(ItemWidth(1), 5);

    m_list.DisableColumnSizing(TRUE);
    DragDivider(2, -40);
    EXPECT_EQ(ItemWidth(2), 80);
}

TEST_F(XTHeaderCtrlTest, TheThemeDrawsEachItemInStepsAfterTheBackground)
{
    std::vector<std::string> steps;
    m_header.SetTheme(new CRecordingTheme(&steps));
    m_header.SetSortImage(1, FALSE);
    // A column of no width has nothing to draw, which is why the expected steps stop after item 1.
    m_list.SetColumnWidth(2, 0);
    PumpUntilIdle();
    // Drops the steps of the paints caused by the changes above, so the list holds just the one
    // repaint that follows.
    steps.clear();
    m_header.RedrawWindow();
    PumpUntilIdle();
    const std::vector<std::string> expected = {"background", "item 0 0-80", "text 0 0-80", "divider 0 0-80",
        "item 1 80-160", "text 1 80-160", "down 1 80-160", "divider 1 80-160"};
    EXPECT_EQ(steps, expected);
}

} // namespace
