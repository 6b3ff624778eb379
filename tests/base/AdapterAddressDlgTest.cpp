/*
 * Opens the adapter address dialog modally and compares the text of control 1121 at three moments
 * with what GetMacAddressList gives directly. The responder works while DoModal is running: it
 * captures the texts, then ends the dialog with IDOK, so the captured strings are checked after
 * DoModal returns.
 */
#include "base/AdapterAddressDlg.h"

#include "base/BrowserUtil.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {
class AdapterAddressDlgTest : public CLanguagePackDesktop {};
} // namespace

// The list comes once the dialog shows, and a refresh replaces it rather
// than adding to it.
TEST_F(AdapterAddressDlgTest, ListsTheAdaptersOnceAndAgainOnRefresh)
{
    CStringArray addresses;
    GetMacAddressList(addresses, FALSE);
    CString strExpected;
    for (INT_PTR i = 0; i < addresses.GetSize(); ++i)
        strExpected += addresses[i] + "\r\n";

    CAdapterAddressDlg dlg(nullptr);
    CString strBefore;
    CString strShown;
    CString strRefreshed;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        CWnd* pDlg = CWnd::FromHandle(request.hwnd);
        pDlg->GetDlgItemText(1121, strBefore);
        // The field is still empty at this point; moving the clock on and draining the queue lets
        // the delayed fill run.
        AdvanceTime(150);
        PumpUntilIdle();
        pDlg->GetDlgItemText(1121, strShown);
        SaveWindowPng(request.hwnd, "util/adapters");
        // Two presses, so a refresh that appended would leave the list there more than once.
        for (int i = 0; i < 2; ++i)
            ::SendMessage(request.hwnd, WM_COMMAND, MAKEWPARAM(1101, BN_CLICKED), 0);
        pDlg->GetDlgItemText(1121, strRefreshed);
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(strBefore, "");
    EXPECT_EQ(strShown, strExpected);
    EXPECT_EQ(strRefreshed, strExpected);
}
