/*
 * Tests how the manager deals with the identities of a trade service: switching the one in use,
 * and opening the account manager. SetUp enters service TS1 with A01 and B02 into the shared
 * identity list, A01 being in use, and opens one main window. The tests call the manager or send
 * commands to that window and check the list, the messages the window receives and the dialogs or
 * boxes that appear. The list is reached through a global function, so TearDown empties it for the
 * next test.
 */
#include "frame/FrameMgr.h"

#include "base/TextUtil.h"
#include "frame/MainFrame.h"
#include "outside/muCommon/muCommon.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/MessageSpy.h"
#include "servers/ServerModules.h"
#include "tests/app/TestApp.h"
#include "tests/frame/FrameMgrDesktop.h"
#include "trade/RUVUidList.h"
#include "trade/TradeMessages.h"
#include "trade/TradeAccountMgrDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FrameMgrIdentityTest : public CFrameMgrDesktop {
protected:
    void SetUp() override
    {
        CFrameMgrDesktop::SetUp();
        ASSERT_TRUE(m_pMgr->CreateMainWindows(1, NULL));
        RUVUidInfo* pInfo = GetRUVUidList()->AddIfMissing("TS1");
        pInfo->AddUID("A01");
        pInfo->AddUID("B02");
        pInfo->m_strCurUID = "A01";
    }
    void TearDown() override
    {
        GetRUVUidList()->RemoveAll();
        // Counted down, so that windows leaving the manager's list as they are destroyed do not
        // shift those still to come. The manager itself goes last, in the base's TearDown.
        for (int i = m_pMgr->GetMainFrameCount(); i-- > 0;)
            m_pMgr->GetMainFrameAt(i)->DestroyWindow();
        CFrameMgrDesktop::TearDown();
    }
    // Expects TS1 to be in the list, as SetUp leaves it.
    CString Current() { return GetRUVUidList()->Find("TS1")->m_strCurUID; }
};

// Only a known identity other than the one in use switches, and the windows
// hear of it before and after.
TEST_F(FrameMgrIdentityTest, AnotherKnownIdentitySwitchesWithTheWindowsTold)
{
    CMessageSpy spy(m_pMgr->GetMainFrameAt(0)->GetSafeHwnd());
    // An unknown identity, an unknown service, the current identity in another case, then a real
    // switch. The last must stay last because the state carries over; pszAfter is TS1's identity
    // throughout, in the TS9 case too.
    struct {
        const char* pszTSID;
        const char* pszIdentity;
        const char* pszAfter;
        bool bSwitched;
    } const cases[] = {
        {"TS1", "C03", "A01", false},
        {"TS9", "B02", "A01", false},
        {"TS1", "a01", "A01", false},
        {"TS1", "B02", "B02", true},
    };
    for (const auto& c : cases) {
        spy.Clear();
        m_pMgr->SwitchTradeIdentity(c.pszTSID, c.pszIdentity, NULL);
        EXPECT_EQ(Current(), c.pszAfter) << c.pszTSID << c.pszIdentity;
        std::vector<UINT> expected;
        if (c.bSwitched)
            expected = {WM_ZUL_TRADELOGGEDOUT, WM_ZUL_TRADELOGGEDIN};
        // The order counts: logged out first, then logged in. The refused cases expect an empty
        // list, so the window must not be disturbed.
        EXPECT_EQ(spy.Only({WM_ZUL_TRADELOGGEDOUT, WM_ZUL_TRADELOGGEDIN}), expected) << c.pszTSID << c.pszIdentity;
    }
}

// The account manager needs a service whose identity allows several
// accounts; it lists every account but the main one.
TEST_F(FrameMgrIdentityTest, TheAccountManagerOpensForAnIdentityWithSeveralAccounts)
{
    zultest::CDialogRun run;
    EXPECT_FALSE(run.Run([&] { return m_pMgr->ShowTradeAccountMgr("TS9", m_pMgr->GetMainFrameAt(0)); }, [](HWND) {}));
    // The service is known now, but 0 rules out several accounts. The count below covers both
    // refusals.
    GetRUVUidList()->Find("TS1")->m_nMultiUID = 0;
    EXPECT_FALSE(run.Run([&] { return m_pMgr->ShowTradeAccountMgr("TS1", m_pMgr->GetMainFrameAt(0)); }, [](HWND) {}));
    EXPECT_EQ(run.m_nDialogs, 0);

    RUVUidInfo* pInfo = GetRUVUidList()->Find("TS1");
    pInfo->m_nMultiUID = 2;
    pInfo->GetSetMainUID("A01");
    // Marks B02 as logged in, which is where the suffix of its row comes from. A01 is the main
    // account and so gets no row.
    pInfo->SetAssocLoginState("B02", 1);
    std::vector<std::string> rows;
    // The second function works on the open dialog: it copies the rows out of the list box and
    // then presses the close button, which ends the modal run.
    EXPECT_TRUE(run.Run([&] { return m_pMgr->ShowTradeAccountMgr("TS1", m_pMgr->GetMainFrameAt(0)); },
        [&](HWND hDlg) {
            HWND hList = ::GetDlgItem(hDlg, IDC_ACCOUNT_MGR_LIST);
            const int nCount = static_cast<int>(::SendMessage(hList, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < nCount; ++i) {
                char szRow[64] = {};
                ::SendMessage(hList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(szRow));
                rows.push_back(szRow);
            }
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDC_ACCOUNT_MGR_CLOSE, BN_CLICKED), 0);
        }));
    EXPECT_EQ(rows, (std::vector<std::string> {"B02 (已登入)"}));
}

// Before a trade login there are no accounts to manage: 交易帳號管理 and
// 帳號維護 are there, and a box says why nothing opens.
TEST_F(FrameMgrIdentityTest, TheAccountManagerBeforeATradeLoginSaysWhy)
{
    CMainFrame* pFrame = m_pMgr->GetMainFrameAt(0);
    ASSERT_NE(pFrame, nullptr);
    // Quotes logged in, trading not; boxes shown as the program shows them.
    SetServerConnState(2);
    zultest::InstallAppWindowCalls();
    const struct {
        UINT nCommand;
        UINT nMessage;
    } cases[] = {{6699, 47432}, {1937, 47438}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCommand);
        // Starts as FALSE, so the check fails if no handler enables the command.
        BOOL bEnabled = FALSE;
        // Stands in for a menu item: DoUpdate asks the frame's handlers, and the override keeps
        // their answer instead of touching a control.
        struct CEnableProbe : CCmdUI {
            BOOL* pEnabled;
            void Enable(BOOL bOn) override
            {
                *pEnabled = bOn;
                m_bEnableChanged = TRUE;
            }
        } probe;
        probe.m_nID = c.nCommand;
        probe.pEnabled = &bEnabled;
        probe.DoUpdate(pFrame, FALSE);
        EXPECT_TRUE(bEnabled);
        zultest::CDialogRun run;
        run.Run(
            [&] {
                pFrame->SendMessage(WM_COMMAND, c.nCommand, 0);
                // A fixed value, as the outcome lies in the boxes and not in the command's result.
                return static_cast<INT_PTR>(IDOK);
            },
            [](HWND) {});
        EXPECT_EQ(run.m_nDialogs, 0);
        EXPECT_EQ(run.m_boxes, (std::vector<CString> {LoadResString(c.nMessage)}));
    }
    // Undoes InstallAppWindowCalls; the connection state is put back as well, so that neither
    // reaches the next test.
    muSetWindowCalls(NULL);
    SetServerConnState(0);
}
