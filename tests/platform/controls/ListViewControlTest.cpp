/*
 * Checks that a report list asks its parent for colours through NM_CUSTOMDRAW and paints its cells
 * with the answers. The parent's window procedure passes each request to the running fixture
 * through a static pointer, and the fixture records the stage and answers according to two flags.
 * A test sets the flags, forces a full repaint, then compares the recorded stages and single
 * pixels read back from the list.
 */
#include "platform/controls/ListViewControl.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/SysColors.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These colours differ from one another, so a sampled pixel tells which answer painted it.
constexpr COLORREF kBuyBack = RGB(255, 214, 214);
constexpr COLORREF kSellBack = RGB(214, 255, 214);
constexpr COLORREF kCellBack = RGB(250, 250, 160);

// A report list of three rows whose item data is the side, 'B', 'S' or 0,
// under a parent that colours rows by side as a dialog would, through
// NM_CUSTOMDRAW.
class ListViewControlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // Set before the windows are created, because ParentProc reaches the fixture through it.
        s_current = this;
        WNDCLASS wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "ZulListParent";
        RegisterClass(&wc);
        m_parent = CreateWindowEx(
            0, "ZulListParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
        m_list = CreateWindowEx(0, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 0,
            300, 200, m_parent, reinterpret_cast<HMENU>(1202), nullptr, nullptr);
        // Full row selection lets the highlight reach column 1, where the last check samples it.
        SendMessage(m_list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
        for (int column = 0; column < 2; ++column) {
            LVCOLUMN lvc = {};
            lvc.mask = LVCF_WIDTH | LVCF_TEXT;
            lvc.cx = 120;
            lvc.pszText = const_cast<char*>(column == 0 ? "時間" : "價格");
            SendMessage(m_list, LVM_INSERTCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&lvc));
        }
        // A zero marks the row for which the parent gives no colours.
        const LPARAM sides[] = {'B', 'S', 0};
        for (int row = 0; row < 3; ++row) {
            LVITEM item = {};
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = row;
            item.pszText = const_cast<char*>("10:00:00");
            item.lParam = sides[row];
            SendMessage(m_list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
        }
    }
    void TearDown() override
    {
        // Destroying the parent takes the list with it, and a class can be unregistered only once
        // its windows are gone. The static pointer is cleared after that, so ParentProc can still
        // use it during destruction.
        DestroyWindow(m_parent);
        UnregisterClass("ZulListParent", nullptr);
        s_current = nullptr;
        CHeadlessDesktop::TearDown();
    }

    // Repaints at once rather than through the queue, so on return m_stages holds the stages of
    // this one pass.
    void Paint()
    {
        m_stages.clear();
        InvalidateRect(m_list, nullptr, TRUE);
        UpdateWindow(m_list);
    }
    COLORREF CellBack(int row, int column)
    {
        RECT rc = {};
        // LVM_GETSUBITEMRECT takes its input in the rectangle itself, the column in top and the
        // wanted part in left, and then overwrites both with the answer.
        rc.top = column;
        rc.left = LVIR_BOUNDS;
        SendMessage(m_list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rc));
        HDC hdc = GetDC(m_list);
        // A point just inside the top left corner shows the background, clear of the text.
        const COLORREF colour = GetPixel(hdc, rc.left + 4, rc.top + 2);
        ReleaseDC(m_list, hdc);
        return colour;
    }

    HWND m_parent = nullptr;
    HWND m_list = nullptr;
    bool m_askRows = false;
    // Has an effect only while m_askRows is also set, since it is consulted at the row stage,
    // which the list reaches only on request.
    bool m_askCells = false;
    std::vector<DWORD> m_stages;

private:
    // Each return value decides whether the list goes on to ask about the next finer level: list,
    // then rows, then cells.
    LRESULT CustomDraw(NMLVCUSTOMDRAW* draw)
    {
        m_stages.push_back(draw->nmcd.dwDrawStage);
        switch (draw->nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            return m_askRows ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
        case CDDS_ITEMPREPAINT:
            // A row with zero item data keeps the colours the list filled in beforehand.
            if (draw->nmcd.lItemlParam != 0) {
                draw->clrText = RGB(0, 0, 0);
                draw->clrTextBk = draw->nmcd.lItemlParam == 'B' ? kBuyBack : kSellBack;
            }
            return m_askCells ? CDRF_NOTIFYSUBITEMDRAW : CDRF_DODEFAULT;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            // Only the cell in row 1, column 1 is recoloured; the others keep what their row was
            // given.
            if (draw->iSubItem == 1 && draw->nmcd.dwItemSpec == 1)
                draw->clrTextBk = kCellBack;
            return CDRF_DODEFAULT;
        default:
            return CDRF_DODEFAULT;
        }
    }
    static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The notify header comes first in the larger structure, so the code can be read before
        // the pointer is treated as a custom draw request.
        if (message == WM_NOTIFY && s_current != nullptr && reinterpret_cast<NMHDR*>(lParam)->code == NM_CUSTOMDRAW)
            return s_current->CustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    static inline ListViewControlTest* s_current = nullptr;
};

TEST_F(ListViewControlTest, RowsTakeTheColoursTheirParentGivesAtTheirPrepaintAndCellsStartFromThem)
{
    Paint();
    EXPECT_EQ(m_stages, std::vector<DWORD> {CDDS_PREPAINT}) << "a parent that asks for no rows hears of none";
    EXPECT_EQ(CellBack(0, 1), GetSysColor(COLOR_WINDOW));

    m_askRows = true;
    Paint();
    // One stage for the list and one for each of the three rows make 4.
    EXPECT_EQ(m_stages.size(), 4u) << "the list, then each row";
    EXPECT_EQ(CellBack(0, 0), kBuyBack);
    EXPECT_EQ(CellBack(0, 1), kBuyBack);
    EXPECT_EQ(CellBack(1, 1), kSellBack);
    EXPECT_EQ(CellBack(2, 1), GetSysColor(COLOR_WINDOW)) << "a row the parent leaves keeps the list's colours";

    m_askCells = true;
    Paint();
    EXPECT_EQ(CellBack(1, 0), kSellBack) << "a cell starts from its row's colours";
    EXPECT_EQ(CellBack(1, 1), kCellBack);

    // The mask names the state bits to change, and the zero wParam below picks row 0.
    LVITEM state = {};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    SendMessage(m_list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    Paint();
    EXPECT_NE(CellBack(0, 1), kBuyBack) << "the selection shows over the row's colour";
    SaveWindowPng(m_parent, "controls/listview-rows");
}

} // namespace
