/*
 * Checks that symbol lists edited in the main window's list manager reach an open quote pane, and
 * that a cancelled or empty edit sends nothing. The fixture points a pane at the stored list
 * U_TEST, and EditLists then drives the dialog, whose notices arrive as messages posted to a plain
 * window registered with MUSSetNotify. DeliverLoginRecords carries them on to the hub, so a test
 * calls it after EditLists and before it looks at the pane.
 */
#include "servers/ServerModules.h"
#include "tests/panes/quote/QuotePaneFixture.h"

#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// A quote pane on a user list inside a main window, with a window standing
// for the login server's, which hands its records on to the hub.
class MainFrameSymbolListsTest : public CQuotePanePackFixture {
protected:
    void SetUp() override
    {
        CQuotePanePackFixture::SetUp();
        m_pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
        ASSERT_NE(m_pFrame, nullptr);
        // The menu's commands wait while the quote server is not connected.
        SetServerConnState(2);
        m_hLogin = zultest::CreatePlainWindow(WS_POPUP);
        ASSERT_TRUE(MUSSetNotify(m_hLogin));
        ASSERT_TRUE(m_hub.GetSymbolListMgr()->Init(m_folder.Path().c_str(), 0, 1, FALSE, nullptr, 0, FALSE));
        ASSERT_TRUE(m_hub.GetSymbolListMgr()->AddSymbolList("U_TEST", 1, "Mine", "2330.TW,2317.TW", TRUE));
        ASSERT_NE(Open(kTwice, 1, 1), nullptr);
        // The same 1 and U_TEST as in AddSymbolList tie the pane to that list, whose two symbols
        // are the two rows asserted below.
        CListID id;
        id.SetData(1, "U_TEST", 0);
        m_pPane->m_data.SetListID(id);
        m_pPane->InitialUpdate();
        ASSERT_EQ(m_pPane->GetSymbolRowCount(), 2);
    }
    void TearDown() override
    {
        // The proxy ends while the window registered with it still exists.
        MUSPFini();
        SetServerConnState(0);
        DestroyWindow(m_hLogin);
        CQuotePanePackFixture::TearDown();
    }

    // Runs the menu's list manager; STEP acts on it with the list Mine picked.
    void EditLists(const std::function<void(HWND)>& step)
    {
        zultest::CDialogRun run;
        run.Run(
            [&] {
                // The step runs inside this call, while the dialog is up, and ends by pressing a
                // button that closes it.
                m_pFrame->SendMessage(WM_COMMAND, 6410);
                return static_cast<INT_PTR>(0);
            },
            [&](HWND hDlg) {
                HWND hLists = ::GetDlgItem(hDlg, MU_IDC_LISTMGR_LISTS);
                const LRESULT nRow = ::SendMessage(hLists, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                    reinterpret_cast<LPARAM>("Mine"));
                ::SendMessage(hLists, LB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
                // LB_SETCURSEL sends no LBN_SELCHANGE of its own, so the dialog has to be told of
                // the pick by hand.
                Click(hDlg, MU_IDC_LISTMGR_LISTS, LBN_SELCHANGE);
                step(hDlg);
            });
        EXPECT_EQ(run.m_nDialogs, 1);
        EXPECT_TRUE(run.m_boxes.empty());
    }

    static void Click(HWND hDlg, int nID, UINT nCode = BN_CLICKED)
    {
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, nCode), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }

    // Each record posted to the login server's window, handed on to the
    // hub as the login server's manager hands it; the lists-changed ones counted.
    int DeliverLoginRecords()
    {
        int nListsChanged = 0;
        MSG msg;
        while (::PeekMessage(&msg, m_hLogin, MUS_WM_NOTIFY, MUS_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
            int nKind = -1;
            if (!MUSGetNotify(msg.lParam, record, &nKind))
                continue;
            int nCode = 0;
            // Copied out byte by byte, as the offset in the byte buffer need not be aligned for an
            // int.
            std::memcpy(&nCode, record + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nCode));
            if (nKind == MUS_NOTIFY_COMMAND && nCode == 4)
                ++nListsChanged;
            // Sent, not posted: the record lives on this stack only until the next turn, and the
            // hub has handled it when the call returns.
            m_hub.SendMessage(MUS_WM_NOTIFY, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
        }
        return nListsChanged;
    }

    zultest::CTempFolder m_folder;
    CMainFrame* m_pFrame = nullptr;
    HWND m_hLogin = nullptr;
};

} // namespace

TEST_F(MainFrameSymbolListsTest, ListsChangedInTheManagerReachTheOpenPanes)
{
    EditLists([](HWND hDlg) {
        ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_LISTMGR_CODE), "2454");
        Click(hDlg, MU_IDC_LISTMGR_ADD);
        ::SetWindowText(::GetDlgItem(hDlg, MU_IDC_LISTMGR_NAME), "Mine too");
        Click(hDlg, MU_IDC_LISTMGR_RENAME);
        Click(hDlg, IDOK);
    });
    // Two edits closed by one OK make a single notice.
    EXPECT_EQ(DeliverLoginRecords(), 1);
    ASSERT_EQ(m_pPane->GetSymbolRowCount(), 3);
    // Typed as 2454, the symbol comes back with its suffix in row 1, between the two old ones and
    // not at the end.
    EXPECT_EQ(m_pPane->GetRows()[1].strSymbol, "2454.TW");
    // Renaming changes the name alone; the pane keeps its list by the id.
    EXPECT_EQ(m_pPane->m_data.GetListID(0)->GetID(), "U_TEST");
    EXPECT_EQ(m_pPane->m_data.GetListID(0)->GetName(), "Mine too");
}

TEST_F(MainFrameSymbolListsTest, CancelOrNoChangeTellsNobody)
{
    // Cancel goes first, so the OK pass also needs the dropped removal to have left the list
    // whole.
    for (int nButton : {IDCANCEL, IDOK}) {
        EditLists([&](HWND hDlg) {
            if (nButton == IDCANCEL)
                Click(hDlg, MU_IDC_LISTMGR_REMOVE);
            Click(hDlg, nButton);
        });
        EXPECT_EQ(DeliverLoginRecords(), 0) << nButton;
        EXPECT_EQ(m_pPane->GetSymbolRowCount(), 2) << nButton;
        EXPECT_STREQ(m_hub.GetSymbolListMgr()->GetSymoblIDList("U_TEST", 1), "2330.TW,2317.TW") << nButton;
    }
}
