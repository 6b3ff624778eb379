#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/OwnerDraw.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The list's parent: it records the notifications and answers them through ANSWER.
class CListHost : public CWnd {
public:
    std::vector<UINT> m_codes;
    std::vector<NMLISTVIEW> m_changes;
    std::set<int> m_asked;
    std::function<LRESULT(NMHDR*)> m_answer;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        m_codes.push_back(header->code);
        if (header->code == LVN_ITEMCHANGED || header->code == LVN_COLUMNCLICK)
            m_changes.push_back(*reinterpret_cast<NMLISTVIEW*>(lParam));
        if (header->code == LVN_GETDISPINFO) {
            auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
            m_asked.insert(info->item.iItem);
            snprintf(info->item.pszText, static_cast<size_t>(info->item.cchTextMax), "row %d/%d", info->item.iItem,
                info->item.iSubItem);
        }
        *pResult = m_answer ? m_answer(header) : 0;
        return TRUE;
    }
};

class CDrawnList : public CListCtrl {
public:
    std::vector<UINT> m_drawn;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { m_drawn.push_back(lpDrawItemStruct->itemID); }
};

int CALLBACK ByParamDescending(LPARAM left, LPARAM right, LPARAM sortData)
{
    EXPECT_EQ(sortData, 77);
    return static_cast<int>(right - left);
}

class ListCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    void MakeReport(CListCtrl& list, DWORD style = 0)
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | style, CRect(0, 0, 300, 200), &m_host, 9));
        list.InsertColumn(0, "代號", LVCFMT_LEFT, 80);
        list.InsertColumn(1, "成交", LVCFMT_RIGHT, 60);
    }

    // The middle of row N's first cell.
    CPoint RowPoint(CListCtrl& list, int n)
    {
        CRect rc;
        list.GetItemRect(n, &rc, LVIR_LABEL);
        return rc.CenterPoint();
    }

    CListHost m_host;
};

TEST_F(ListCtrlTest, ReportListKeepsTextsAndSortsThroughItsCallback)
{
    CListCtrl list;
    MakeReport(list);
    const char* codes[] = {"2330", "2317", "0050"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.InsertItem(i, codes[i]), i);
        list.SetItemText(i, 1, std::to_string(500 + i).c_str());
        list.SetItemData(i, static_cast<DWORD_PTR>(i + 1));
    }
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_STREQ(list.GetItemText(1, 1), "501");
    EXPECT_STREQ(list.GetItemText(1, 5), "");
    EXPECT_TRUE(list.SortItems(ByParamDescending, 77));
    EXPECT_STREQ(list.GetItemText(0, 0), "0050");
    EXPECT_STREQ(list.GetItemText(2, 1), "500");
    EXPECT_EQ(list.GetItemData(0), 3u);
    LVFINDINFO find = {LVFI_PARAM, nullptr, 1, {0, 0}, 0};
    EXPECT_EQ(list.FindItem(&find), 2);
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    EXPECT_GE(list.GetColumnWidth(0), 20);
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_STREQ(list.GetItemText(0, 0), "2317");
    list.DestroyWindow();
}

TEST_F(ListCtrlTest, ClickingSelectsInWin32OrderAndAParentMayRefuse)
{
    CListCtrl list;
    MakeReport(list, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    for (int i = 0; i < 3; ++i)
        list.InsertItem(i, "x");
    PumpUntilIdle();
    m_host.m_codes.clear();
    CPoint row1 = RowPoint(list, 1);
    Click(list.m_hWnd, row1.x, row1.y);
    PumpUntilIdle();
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 1);
    ASSERT_FALSE(m_host.m_changes.empty());
    EXPECT_EQ(m_host.m_changes.back().iItem, 1);
    EXPECT_EQ(m_host.m_changes.back().uNewState, static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    auto click = std::find(m_host.m_codes.begin(), m_host.m_codes.end(), static_cast<UINT>(NM_CLICK));
    auto changed = std::find(m_host.m_codes.begin(), m_host.m_codes.end(), static_cast<UINT>(LVN_ITEMCHANGED));
    EXPECT_LT(changed, click);

    // As the account views do: every change refused.
    m_host.m_answer = [](NMHDR* header) { return header->code == LVN_ITEMCHANGING ? 1 : 0; };
    CPoint row2 = RowPoint(list, 2);
    Click(list.m_hWnd, row2.x, row2.y);
    PumpUntilIdle();
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    m_host.m_answer = nullptr;
    PressKey(list.m_hWnd, VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    list.DestroyWindow();
}

TEST_F(ListCtrlTest, HeaderClickSendsColumnClickUnlessTheHeaderDoesNotSort)
{
    for (DWORD style : {0ul, static_cast<unsigned long>(LVS_NOSORTHEADER)}) {
        CListCtrl list;
        MakeReport(list, style);
        PumpUntilIdle();
        m_host.m_changes.clear();
        CRect second;
        list.GetHeaderCtrl()->GetItemRect(1, &second);
        Click(list.GetHeaderCtrl()->m_hWnd, second.CenterPoint().x, second.CenterPoint().y);
        PumpUntilIdle();
        if (style == 0) {
            ASSERT_EQ(m_host.m_changes.size(), 1u);
            EXPECT_EQ(m_host.m_changes[0].hdr.code, static_cast<UINT>(LVN_COLUMNCLICK));
            EXPECT_EQ(m_host.m_changes[0].iSubItem, 1);
        } else {
            EXPECT_TRUE(m_host.m_changes.empty());
        }
        list.DestroyWindow();
    }
}

// A 10,000-row owner-data list asks only for the rows it shows, before and after scrolling.
TEST_F(ListCtrlTest, OwnerDataListAsksOnlyForVisibleRows)
{
    CListCtrl list;
    MakeReport(list, LVS_OWNERDATA);
    list.SetItemCount(10000);
    EXPECT_EQ(list.GetItemCount(), 10000);
    PumpUntilIdle();
    const int page = list.GetCountPerPage();
    ASSERT_GT(page, 3);
    ASSERT_FALSE(m_host.m_asked.empty());
    EXPECT_EQ(*m_host.m_asked.begin(), 0);
    EXPECT_LE(*m_host.m_asked.rbegin(), page);
    m_host.m_asked.clear();
    list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    list.EnsureVisible(5000, FALSE);
    PumpUntilIdle();
    ASSERT_FALSE(m_host.m_asked.empty());
    EXPECT_GE(*m_host.m_asked.begin(), 5000 - page);
    EXPECT_LE(*m_host.m_asked.rbegin(), 5000 + page);
    EXPECT_EQ(list.GetTopIndex(), 5000 - page + 1);
    EXPECT_STREQ(list.GetItemText(4321, 1), "row 4321/1");
    EXPECT_TRUE(list.SetItemState(4321, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 4321);
    list.DestroyWindow();
}

TEST_F(ListCtrlTest, OwnerDrawnReportDrawsEachVisibleRowThroughReflection)
{
    CDrawnList list;
    MakeReport(list, LVS_OWNERDRAWFIXED);
    for (int i = 0; i < 3; ++i)
        list.InsertItem(i, "x");
    PumpUntilIdle();
    EXPECT_EQ(list.m_drawn, (std::vector<UINT>{0, 1, 2}));
    list.DestroyWindow();
}

TEST_F(ListCtrlTest, OnlyChangesOnScreenAskForAPaint)
{
    CListCtrl list;
    MakeReport(list);
    for (int i = 0; i < 100; ++i)
        list.InsertItem(i, "2330");
    PumpUntilIdle();
    const int page = list.GetCountPerPage();
    ASSERT_LT(page + 1, 100);
    auto updated = [&list] {
        CRect update;
        return ::GetUpdateRect(list.GetSafeHwnd(), &update, FALSE) != FALSE;
    };
    ASSERT_FALSE(updated());
    list.SetItemText(page + 1, 1, "off screen");
    list.InsertItem(100, "2317");
    EXPECT_FALSE(updated());
    EXPECT_STREQ(list.GetItemText(page + 1, 1), "off screen");

    CRect row;
    list.GetItemRect(2, &row, LVIR_BOUNDS);
    list.SetItemText(2, 1, "on screen");
    CRect update;
    ASSERT_TRUE(::GetUpdateRect(list.GetSafeHwnd(), &update, FALSE));
    EXPECT_EQ(update.top, row.top);
    EXPECT_EQ(update.bottom, row.bottom);
    PumpUntilIdle();

    list.EnsureVisible(50, FALSE);
    PumpUntilIdle();
    list.SetItemText(list.GetTopIndex() - 1, 1, "above");
    EXPECT_FALSE(updated());
    list.InsertItem(0, "0050");
    EXPECT_TRUE(updated());
    PumpUntilIdle();

    // A style changed after creation is the one the list then follows.
    CRect first;
    list.GetItemRect(list.GetTopIndex(), &first, LVIR_BOUNDS);
    list.ModifyStyle(0, LVS_NOCOLUMNHEADER);
    CRect moved;
    list.GetItemRect(list.GetTopIndex(), &moved, LVIR_BOUNDS);
    EXPECT_LT(moved.top, first.top);
    list.DestroyWindow();
}

} // namespace

// The tip window a list made for its info tips: its owner is the list's top-level window.
static HWND InfoTipOf(HWND list)
{
    struct Search {
        HWND owner;
        HWND found;
    } search = {GetAncestor(list, GA_ROOT), nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM lParam) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lParam);
            char name[64] = {};
            GetClassName(hwnd, name, sizeof(name));
            if (std::string(name) == TOOLTIPS_CLASS && GetWindow(hwnd, GW_OWNER) == s->owner) {
                s->found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(ListCtrlTest, InfoTipsAskTheParentWithTheCutTextAndShowItsAnswer)
{
    CListCtrl list;
    MakeReport(list);
    list.InsertItem(0, "2330");
    list.InsertItem(1, "台灣積體電路製造股份有限公司特別股");
    list.SetExtendedStyle(LVS_EX_INFOTIP | LVS_EX_FULLROWSELECT);
    HWND tip = InfoTipOf(list.m_hWnd);
    ASSERT_NE(tip, nullptr);

    std::vector<std::pair<DWORD, std::string>> asked;
    m_host.m_answer = [&](NMHDR* header) -> LRESULT {
        if (header->code == LVN_GETINFOTIP) {
            auto* info = reinterpret_cast<NMLVGETINFOTIP*>(header);
            asked.emplace_back(info->dwFlags, info->pszText);
            if (info->iItem == 0)
                snprintf(info->pszText, static_cast<size_t>(info->cchTextMax), "TSMC");
        }
        return 0;
    };
    const DWORD wait = GetDoubleClickTime();
    struct Case {
        int row;
        DWORD flags;
        const char* given;
        const char* shown;
    } cases[] = {
        {1, 0, "台灣積體電路製造股份有限公司特別股", "台灣積體電路製造股份有限公司特別股"},
        {0, LVGIT_UNFOLDED, "", "TSMC"},
    };
    for (const Case& c : cases) {
        asked.clear();
        CPoint pt = RowPoint(list, c.row);
        MoveMouse(list.m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
        MoveMouse(list.m_hWnd, pt.x + 1, pt.y);
        PumpUntilIdle();
        AdvanceTime(wait);
        ASSERT_EQ(asked.size(), 1u) << c.row;
        EXPECT_EQ(asked[0].first, c.flags) << c.row;
        EXPECT_EQ(asked[0].second, c.given) << c.row;
        EXPECT_TRUE(IsWindowVisible(tip)) << c.row;
        char text[256] = {};
        GetWindowText(tip, text, sizeof(text));
        EXPECT_STREQ(text, c.shown) << c.row;
    }

    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    EXPECT_FALSE(IsWindow(tip));
    list.DestroyWindow();
}

TEST_F(ListCtrlTest, CheckBoxesToggleByAClickOnTheBoxOrSpaceAndTellTheParent)
{
    CListCtrl list;
    MakeReport(list);
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    for (int i = 0; i < 3; ++i)
        list.InsertItem(i, "x");
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_TRUE(list.SetCheck(2));
    EXPECT_TRUE(list.GetCheck(2));
    PumpUntilIdle();
    m_host.m_changes.clear();
    CRect rc;
    list.GetItemRect(1, &rc, LVIR_BOUNDS);
    Click(list.m_hWnd, rc.left + 8, rc.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_TRUE(list.GetCheck(1));
    ASSERT_FALSE(m_host.m_changes.empty());
    EXPECT_EQ(m_host.m_changes.front().uNewState & LVIS_STATEIMAGEMASK, static_cast<UINT>(INDEXTOSTATEIMAGEMASK(2)));
    // Beside the box a click only selects.
    list.GetItemRect(0, &rc, LVIR_BOUNDS);
    Click(list.m_hWnd, rc.left + 60, rc.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_FALSE(list.GetCheck(0));
    PressKey(list.m_hWnd, VK_SPACE);
    PumpUntilIdle();
    EXPECT_TRUE(list.GetCheck(0));
    list.DestroyWindow();
}
