/*
 * Runs the password dialog modally through a forced change and checks its notice, its two refusals
 * and its result. CDialogRun calls the second lambda with the dialog's window while DoModal is
 * running, and collects the message boxes that come up meanwhile. The lambda fills the fields by
 * control ID and sends the button commands as a user would.
 */
#include "trade/PasswordChangeDlg.h"

#include "../servers/ManagerTest.h"
#include "base/TextUtil.h"
#include "outside/muCommon/muCommon.h"
#include "platform/test/desktop/DialogRun.h"

#include <gtest/gtest.h>

namespace {

class PasswordChangeDlgTest : public CManagerTest {
protected:
    void SetUp() override
    {
        CManagerTest::SetUp();
        zultest::InstallAppWindowCalls();
    }
    void TearDown() override
    {
        // The window calls installed in SetUp are global, so they are taken back before the base
        // fixture shuts down.
        muSetWindowCalls(NULL);
        CManagerTest::TearDown();
    }
};

// A forced change says why it is asked; entries it refuses, and a service
// that is not connected, keep it open with the reason, and the cancel ends it.
TEST_F(PasswordChangeDlgTest, AForcedChangeExplainsItselfAndRefusalsKeepItOpen)
{
    CPasswordChangeDlg dlg(&m_parent);
    dlg.SetServiceIndex(0);
    dlg.SetForcedChange(TRUE);
    dlg.SetCurrentPassword("old12a");
    zultest::CDialogRun run;
    CString strNotice;
    BOOL bOpen = FALSE;
    EXPECT_EQ(run.Run([&] { return dlg.DoModal(); },
                  [&](HWND hDlg) {
                      SaveWindowPng(hDlg, "trade/password-change");
                      char szText[128] = {};
                      ::GetWindowText(::GetDlgItem(hDlg, 6964), szText, sizeof szText);
                      strNotice = szText;
                      ::SetWindowText(::GetDlgItem(hDlg, 6511), "old12a");
                      ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                      ::SetWindowText(::GetDlgItem(hDlg, 6512), "new34b");
                      ::SetWindowText(::GetDlgItem(hDlg, 6513), "new34b");
                      ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                      // Read before the cancel is sent, since afterwards the window is gone
                      // whatever the refusals did.
                      bOpen = ::IsWindow(hDlg) && ::IsWindowVisible(hDlg);
                      ::SendMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
                  }),
        IDCANCEL);
    EXPECT_TRUE(bOpen);
    // One box for each IDOK: the first comes with the new password fields still empty, the second
    // with both filled alike but no connected service.
    ASSERT_EQ(run.m_boxes.size(), 2u);
    EXPECT_EQ(run.m_boxes[0], LoadResString(37220));
    EXPECT_EQ(run.m_boxes[1], LoadResString(57602));
    EXPECT_EQ(strNotice, LoadResString(37064));
}

} // namespace
