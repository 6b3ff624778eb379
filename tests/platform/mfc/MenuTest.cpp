#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class MenuTest : public CHeadlessDesktop {};

TEST_F(MenuTest, WrappersEditAndReadTheMenu)
{
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    EXPECT_FALSE(popup.CreatePopupMenu());
    ASSERT_TRUE(popup.AppendMenu(MF_STRING, 10, "報價(&Q)"));
    ASSERT_TRUE(popup.AppendMenu(MF_SEPARATOR));
    ASSERT_TRUE(popup.InsertMenu(0, MF_BYPOSITION | MF_STRING, 11, "下單"));
    EXPECT_EQ(popup.GetMenuItemCount(), 3u);
    EXPECT_EQ(popup.GetMenuItemID(0), 11u);
    EXPECT_EQ(popup.GetMenuItemID(2), 0u);

    CString text;
    EXPECT_EQ(popup.GetMenuString(10, text, MF_BYCOMMAND), 10);
    EXPECT_STREQ(text, "報價(&Q)");
    EXPECT_EQ(popup.GetMenuString(99, text, MF_BYCOMMAND), 0);
    EXPECT_TRUE(text.IsEmpty());

    EXPECT_EQ(popup.CheckMenuItem(10, MF_CHECKED), UINT(MF_UNCHECKED));
    EXPECT_EQ(popup.CheckMenuItem(10, MF_UNCHECKED), UINT(MF_CHECKED));
    EXPECT_EQ(popup.EnableMenuItem(11, MF_GRAYED), UINT(MF_ENABLED));
    EXPECT_NE(popup.GetMenuState(11, MF_BYCOMMAND) & MF_GRAYED, 0u);
    ASSERT_TRUE(popup.ModifyMenu(11, MF_BYCOMMAND | MF_STRING, 12, "改單"));
    EXPECT_EQ(popup.GetMenuItemID(0), 12u);
    ASSERT_TRUE(popup.RemoveMenu(1, MF_BYPOSITION));
    ASSERT_TRUE(popup.DeleteMenu(12, MF_BYCOMMAND));
    EXPECT_EQ(popup.GetMenuItemCount(), 1u);
    EXPECT_FALSE(popup.DeleteMenu(12, MF_BYCOMMAND));
}

TEST_F(MenuTest, HandleMapsGiveTheOwnerOrATemporaryAndDetachLeavesTheMenu)
{
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    HMENU hSub = ::CreatePopupMenu();
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "檔案"));

    EXPECT_EQ(CMenu::FromHandle(bar.m_hMenu), &bar);
    EXPECT_EQ(CMenu::FromHandlePermanent(hSub), nullptr);
    CMenu* pSub = bar.GetSubMenu(0);
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->m_hMenu, hSub);
    EXPECT_EQ(CMenu::FromHandle(hSub), pSub);
    EXPECT_EQ(bar.GetSubMenu(5), nullptr);
    EXPECT_EQ(CMenu::FromHandle(nullptr), nullptr);
    // Dropping the temporaries never destroys the menus they stood for.
    CMenu::DeleteTempMap();
    EXPECT_TRUE(::IsMenu(hSub));

    HMENU hBar = bar.Detach();
    EXPECT_EQ(CMenu::FromHandlePermanent(hBar), nullptr);
    CMenu other;
    ASSERT_TRUE(other.Attach(hBar));
    EXPECT_FALSE(other.Attach(hBar));
    // Deleting a popup item destroys its submenu, and an owner of that
    // submenu lets go of the dead handle.
    CMenu subOwner;
    ASSERT_TRUE(subOwner.Attach(hSub));
    ASSERT_TRUE(other.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_FALSE(::IsMenu(hSub));
    EXPECT_EQ(subOwner.m_hMenu, nullptr);
    EXPECT_TRUE(other.DestroyMenu());
    EXPECT_FALSE(::IsMenu(hBar));
    EXPECT_FALSE(other.DestroyMenu());
}

TEST_F(MenuTest, TheOwnerDestroysItsMenu)
{
    HMENU hMenu;
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        hMenu = menu.m_hMenu;
    }
    EXPECT_FALSE(::IsMenu(hMenu));
}

TEST_F(MenuTest, WindowMenuBarAsObjects)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
    EXPECT_EQ(wnd.GetMenu(), nullptr);
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    ASSERT_TRUE(bar.AppendMenu(MF_STRING, 5, "說明"));
    ASSERT_TRUE(wnd.SetMenu(&bar));
    EXPECT_EQ(wnd.GetMenu(), &bar);
    ASSERT_TRUE(wnd.SetMenu(nullptr));
    EXPECT_EQ(wnd.GetMenu(), nullptr);
    wnd.DestroyWindow();
}

} // namespace
