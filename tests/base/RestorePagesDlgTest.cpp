/*
 * Drives CRestorePagesDlg through its three ways of closing. The fixture supplies an owner window
 * and a flat list of titles and addresses; each round shows a new dialog, unticks one row, closes
 * it and then looks at the command posted to the owner and at the chosen pages.
 */
#include "base/RestorePagesDlg.h"

#include "platform/test/desktop/PostedMessages.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RestorePagesDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 800, 600), nullptr, 0));
        // Titles and addresses alternate, so these six texts are three pages, the middle one
        // without a title.
        for (const char* psz : {"報價", "page://quote", "", "page://untitled", "走勢", "page://tick"})
            m_pairs.Add(psz);
    }
    void TearDown() override
    {
        m_owner.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    // Each round expects exactly one command, so those of earlier rounds must not be counted
    // again.
    int PostedCommands(UINT nID)
    {
        int n = 0;
        for (const MSG& msg : zultest::TakePosted(m_owner.GetSafeHwnd(), WM_COMMAND))
            n += LOWORD(msg.wParam) == nID ? 1 : 0;
        return n;
    }

    CWnd m_owner;
    CStringArray m_pairs;
};

} // namespace

// Every way of closing hands the owner 6014; only OK chooses, and the pages
// after an untitled one keep their own addresses.
TEST_F(RestorePagesDlgTest, EveryCloseTellsTheOwnerAndOnlyOkChooses)
{
    const UINT closings[] = {IDOK, IDCANCEL, WM_CLOSE};
    for (UINT nHow : closings) {
        CRestorePagesDlg dlg(&m_owner);
        dlg.SetPairs(m_pairs);
        ASSERT_TRUE(dlg.Show(&m_owner));
        // The permanent map yields the dialog's own list object, whose real type the cast can
        // check; a temporary wrapper would be a plain CWnd.
        auto* pList = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(dlg.GetDlgItem(RESTOREPAGESDLG_LIST)->GetSafeHwnd()));
        ASSERT_NE(pList, nullptr);
        // Three pages were given, but the untitled one gets no row.
        ASSERT_EQ(pList->GetCount(), 2);
        if (nHow == IDOK) {
            PumpUntilIdle();
            SaveWindowPng(dlg.GetSafeHwnd(), "util/restore-pages");
        }
        // Rows start ticked, so clearing the first leaves only the second.
        pList->SetCheck(0, 0);
        if (nHow == WM_CLOSE)
            dlg.SendMessage(WM_CLOSE);
        else
            dlg.SendMessage(WM_COMMAND, nHow);
        EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
        EXPECT_EQ(PostedCommands(ID_OPEN_CHOSEN_LAST_PAGES), 1) << nHow;
        if (nHow == IDOK) {
            ASSERT_EQ(dlg.GetChosen().GetSize(), 1);
            // Row 1 stands for the third pair, not the second, because the untitled page was left
            // out. The result joins title and address with a semicolon.
            EXPECT_EQ(dlg.GetChosen()[0], "走勢;page://tick");
        } else {
            EXPECT_EQ(dlg.GetChosen().GetSize(), 0) << nHow;
        }
    }
}
