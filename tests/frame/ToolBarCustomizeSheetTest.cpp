#include "frame/CustomizableCommands.h"
#include "frame/MUToolBar.h"
#include "frame/MainFrame.h"
#include "frame/ToolBarCustomizeSheet.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/MainFrameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::vector<UINT> CommandsOf(CCommandListBox& list)
{
    std::vector<UINT> commands;
    for (int i = 0; i < list.GetCount(); ++i)
        commands.push_back(list.GetItemCommand(i));
    return commands;
}

BOOL Lists(CCommandListBox& list, UINT nCmd)
{
    std::vector<UINT> commands = CommandsOf(list);
    return std::find(commands.begin(), commands.end(), nCmd) != commands.end();
}

class ToolBarCustomizeSheetTest : public CMainFrameFixture {
protected:
    // Runs command 6220; STEP works on the shown sheet, whose OK then closes it.
    void Customize(const std::function<void(CToolBarCustomizeSheet&)>& step)
    {
        bool done = false;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            auto* pSheet = DYNAMIC_DOWNCAST(CToolBarCustomizeSheet, CWnd::FromHandlePermanent(request.hwnd));
            if (!done && pSheet != nullptr) {
                done = true;
                step(*pSheet);
                pSheet->PostMessage(WM_COMMAND, IDOK);
            }
            return false;
        });
        // The command's own handler: offline, the frame lets it through to none.
        m_pFrame->OnCmdMsg(6220, CN_COMMAND, NULL, NULL);
        EXPECT_TRUE(done);
    }
};

TEST_F(ToolBarCustomizeSheetTest, PagesOfferTheProgramsListAndGiveTheChosenCommandsToTheBar)
{
    CMainFrame::CUserBar& userBar = m_pFrame->GetUserBar(0);
    for (UINT nCmd : {6002u, 0u, 7086u, 9999u})
        userBar.arrButtons.Add(nCmd);
    Customize([](CToolBarCustomizeSheet& sheet) {
        EXPECT_EQ(sheet.GetPage(2), nullptr);
        CToolBarCustomizePage* pPage = sheet.GetPage(0);
        CCommandListBox& available = pPage->Available();
        CCommandListBox& chosen = pPage->Chosen();
        EXPECT_EQ(available.GetItemHeight(0), 20) << "a row holds a tool-bar icon";
        // 7086 is never shown; 6017 and the menus 5031 to 5037 are never offered.
        EXPECT_EQ(CommandsOf(chosen), (std::vector<UINT>{6002, CMDLIST_SEPARATOR, 9999}));
        EXPECT_EQ(available.GetItemCommand(0), UINT(CMDLIST_SEPARATOR));
        EXPECT_EQ(available.GetItemCommand(1), 6001u);
        for (UINT nCmd : {6002u, 6017u, 5031u, 5037u})
            EXPECT_FALSE(Lists(available, nCmd)) << nCmd;
        EXPECT_TRUE(Lists(available, 5041u));

        // Removed, a command goes back to its place in the program's list,
        // whatever order the available list is in.
        chosen.SetCurSel(0);
        pPage->Remove();
        EXPECT_EQ(CommandsOf(available)[2], 6002u);
        // One not in the program's list is dropped.
        chosen.SetCurSel(1);
        pPage->Remove();
        EXPECT_FALSE(Lists(available, 9999u));
        // The separator can be added again and again and stays available.
        available.SetCurSel(0);
        pPage->Add();
        available.SetCurSel(0);
        pPage->Add();
        EXPECT_EQ(available.GetItemCommand(0), UINT(CMDLIST_SEPARATOR));
        // A command added below the selection; then moved to the top.
        available.SetCurSel(1);
        pPage->Add();
        EXPECT_EQ(CommandsOf(chosen), (std::vector<UINT>{CMDLIST_SEPARATOR, CMDLIST_SEPARATOR, CMDLIST_SEPARATOR, 6001}));
        EXPECT_FALSE(Lists(available, 6001u));
        for (int i = 0; i < 3; ++i)
            pPage->MoveUp();
        EXPECT_EQ(CommandsOf(chosen)[0], 6001u);
        EXPECT_EQ(chosen.GetCurSel(), 0);
        EXPECT_FALSE(pPage->GetDlgItem(1103)->IsWindowEnabled());
        EXPECT_TRUE(pPage->GetDlgItem(1104)->IsWindowEnabled());
        pPage->CheckRadioButton(1161, 1163, 1163);
    });
    EXPECT_EQ(userBar.nTextStyle, 2);
    std::vector<UINT> buttons(userBar.arrButtons.GetData(), userBar.arrButtons.GetData() + userBar.arrButtons.GetSize());
    EXPECT_EQ(buttons, (std::vector<UINT>{6001, 0, 0, 0}));
    CMUToolBar* pBar = m_pFrame->GetToolBarAt(4);
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->IsTextBelowIcons());
    EXPECT_EQ(pBar->GetControlCount(), 1);
    EXPECT_EQ(pBar->GetControl(0)->GetID(), 6001);
    // The second bar, left as it was, is not made.
    EXPECT_EQ(m_pFrame->GetToolBarAt(5), nullptr);
}

TEST_F(ToolBarCustomizeSheetTest, AnEmptyChosenListLeavesOnlyAddEnabled)
{
    Customize([](CToolBarCustomizeSheet& sheet) {
        CToolBarCustomizePage* pPage = sheet.GetPage(1);
        sheet.SetActivePage(1);
        EXPECT_EQ(pPage->Chosen().GetCount(), 0);
        EXPECT_TRUE(pPage->GetDlgItem(1101)->IsWindowEnabled());
        for (int nID : {1102, 1103, 1104})
            EXPECT_FALSE(pPage->GetDlgItem(nID)->IsWindowEnabled()) << nID;
    });
}

} // namespace
