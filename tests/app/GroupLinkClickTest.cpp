// 報價功能 ▸ 類股 as a user reaches it: the menu item opens the exchange's
// groups in a link view, and a click on a group opens the home page with that
// group as its quote table's list.
#include "tests/app/StartedProgram.h"

#include "outside/muSymbol/ListID.h"
#include "pages/views/LinkGridWnd.h"
#include "pages/views/LinkViewWnd.h"
#include "pages/windows/MenuCmdPool.h"

#include <gtest/gtest.h>

namespace {

const WORD kFirstMenuID = 2001;
const WORD kLastMenuID = 3500;

class GroupLinkClickTest : public CStartedProgram {
protected:
    // The module menu's command with this caption; 0 when none.
    UINT MenuCommand(const CString& strCaption) const
    {
        CMenuCmdPool* pPool = MainFrame()->GetModuleMenuPool();
        for (WORD nID = kFirstMenuID; nID <= kLastMenuID; ++nID) {
            CString strUrl;
            CString strText;
            CString strTip;
            if (pPool->Lookup(nID, strUrl, strText, strTip) && strText == strCaption)
                return nID;
        }
        return 0;
    }
    CLinkViewWnd* ActiveLinkView() const
    {
        CmuView* pView = MainFrame()->GetActivePageView();
        return pView != nullptr ? dynamic_cast<CLinkViewWnd*>(pView->GetContentWnd()) : nullptr;
    }
    CString QuoteTableList() const
    {
        for (const CPaneShown& pane : PanesShown()) {
            CPaneItem* pItem = pane.nMode == 4 && pane.pWnd != nullptr ? pane.pWnd->GetPaneItem() : nullptr;
            CModeData* pData = pItem != nullptr ? pItem->GetActiveModeData() : nullptr;
            CListID* pID = pData != nullptr ? pData->GetListID(0) : nullptr;
            if (pID != nullptr)
                return pID->GetString();
        }
        return CString();
    }
};

} // namespace

TEST_F(GroupLinkClickTest, AClickOnAGroupOpensTheHomePageOverThatGroup)
{
    ASSERT_TRUE(Start([this] { return IsHomeShown(); })) << ActiveTitle();
    ASSERT_EQ(QuoteTableList(), "2:TWSE,TW50");
    const UINT nGroups = MenuCommand("類股");
    ASSERT_NE(nGroups, 0u);
    MainFrame()->PostMessage(WM_COMMAND, nGroups, 0);
    PumpUntilIdle();
    CLinkViewWnd* pView = ActiveLinkView();
    ASSERT_NE(pView, nullptr) << ActiveAddress();
    CLinkGridWnd& grid = pView->GetGridBox().GetGrid();
    ASSERT_GE(pView->GetGridBox().GetCount(), 2);

    // The second group, so that the list changes from the page's own.
    CString strCaption;
    CString strLink;
    ASSERT_TRUE(pView->GetGridBox().GetItem(1, strCaption, strLink));
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "pages/link-view");
    const CPoint at = grid.GetCellRect(1).CenterPoint();
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    for (int i = 0; i < 50 && !(ActiveTitle() == "看盤" && QuoteTableList() != "2:TWSE,TW50"); ++i) {
        PumpUntilIdle();
        AdvanceTime(100);
    }
    EXPECT_EQ(ActiveTitle(), "看盤");
    EXPECT_EQ(QuoteTableList(), "2:TWSE," + strLink) << strCaption;
    EXPECT_EQ(MainFrame()->GetLinkKind(), 11);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "pages/link-view-group-opened");
}
