#include "platform/controls/TabControl.h"

#include "platform/controls/UpDownControl.h"
#include "tests/platform/controls/ControlParent.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TabControlTest : public CControlParentTest {
protected:
    HWND Tabs(int width)
    {
        HWND hwnd = Control(WC_TABCONTROL, "", TCS_BUTTONS | TCS_FLATBUTTONS, RECT{0, 0, width, 30}, 1291);
        for (const char* text : {"商品", "類股清單", "技術指標", "我的最愛"}) {
            TCITEM item = {};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char*>(text);
            SendMessage(hwnd, TCM_INSERTITEM, static_cast<WPARAM>(SendMessage(hwnd, TCM_GETITEMCOUNT, 0, 0)),
                reinterpret_cast<LPARAM>(&item));
        }
        return hwnd;
    }
    static RECT ItemRect(HWND hwnd, int index)
    {
        RECT rc = {};
        SendMessage(hwnd, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rc));
        return rc;
    }
    static int HitAt(HWND hwnd, const RECT& rc)
    {
        TCHITTESTINFO info = {{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}, 0};
        return static_cast<int>(SendMessage(hwnd, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    }
    // The tabs a person can reach: whole, left of the arrows.
    static std::vector<int> Reachable(HWND hwnd)
    {
        RECT client;
        GetClientRect(hwnd, &client);
        LONG right = client.right;
        if (HWND arrows = FindWindowEx(hwnd, nullptr, UPDOWN_CLASS, nullptr)) {
            RECT rc;
            GetWindowRect(arrows, &rc);
            right -= rc.right - rc.left;
        }
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(SendMessage(hwnd, TCM_GETITEMCOUNT, 0, 0)); ++i) {
            RECT rc = ItemRect(hwnd, i);
            if (rc.left >= 0 && rc.right <= right && HitAt(hwnd, rc) == i)
                shown.push_back(i);
        }
        return shown;
    }
};

// A row of tabs wider than the control gets the arrows: a tab the end cuts is
// neither drawn nor hit, the arrows bring the others in, and a row that fits
// again has no arrows.
TEST_F(TabControlTest, ARowTooWideScrollsWithArrowsAndShowsNoCutTab)
{
    HWND hwnd = Tabs(160);
    HWND arrows = FindWindowEx(hwnd, nullptr, UPDOWN_CLASS, nullptr);
    ASSERT_NE(arrows, nullptr);
    std::vector<int> first = Reachable(hwnd);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    EXPECT_LT(first.back(), 3);
    for (int i = first.back() + 1; i < 4; ++i)
        EXPECT_EQ(HitAt(hwnd, ItemRect(hwnd, i)), -1) << i;

    // The right arrow, as often as it takes, brings the last tab in whole.
    RECT rc;
    GetWindowRect(arrows, &rc);
    for (int i = 0; i < 4; ++i) {
        Click(arrows, (rc.right - rc.left) * 3 / 4, (rc.bottom - rc.top) / 2);
        PumpUntilIdle();
    }
    std::vector<int> last = Reachable(hwnd);
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), 3);
    EXPECT_LT(ItemRect(hwnd, 0).left, 0);

    // Selecting a tab out of sight scrolls it in.
    SendMessage(hwnd, TCM_SETCURSEL, 0, 0);
    EXPECT_EQ(Reachable(hwnd).front(), 0);

    MoveWindow(hwnd, 0, 0, 390, 30, TRUE);
    PumpUntilIdle();
    EXPECT_EQ(FindWindowEx(hwnd, nullptr, UPDOWN_CLASS, nullptr), nullptr);
    EXPECT_EQ(Reachable(hwnd), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ItemRect(hwnd, 0).left, 0);
}

} // namespace
