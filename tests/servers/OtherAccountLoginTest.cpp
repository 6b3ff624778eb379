#include "servers/MgrZK2.h"

#include "base/ModalGuard.h"
#include "html/AppSettings.h"
#include "platform/user/ModalResponder.h"
#include "servers/ServerModules.h"
#include "tests/frame/SimTradeDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const int kAccount = 1121;
const int kPassword = 1122;

class OtherAccountLoginTest : public CSimTradeDesktop {
};

} // namespace

// Command 11069 opens the futures and options login with the user's account,
// shown and not editable; under another modal dialog it opens nothing.
TEST_F(OtherAccountLoginTest, TheFuturesLoginOpensWithTheUsersAccount)
{
    GetAppSettings()->GetSetName("F0012345");
    int nDialogs = 0;
    std::string strAccount;
    BOOL bEditable = TRUE;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_DIALOG || ::GetDlgItem(request.hwnd, kPassword) == NULL)
            return false;
        ++nDialogs;
        char szAccount[64] = {};
        ::GetWindowText(::GetDlgItem(request.hwnd, kAccount), szAccount, sizeof szAccount);
        strAccount = szAccount;
        bEditable = ::IsWindowEnabled(::GetDlgItem(request.hwnd, kAccount));
        *result = IDCANCEL;
        return true;
    });
    EXPECT_TRUE(GetMgrZK()->LoginOtherAccountEx());
    EXPECT_EQ(nDialogs, 1);
    EXPECT_EQ(strAccount, "F0012345");
    EXPECT_FALSE(bEditable);

    {
        CModalGuard other;
        CScopedModalResponder boxes([](const CModalRequest&, INT_PTR* result) {
            *result = IDOK;
            return true;
        });
        EXPECT_FALSE(GetMgrZK()->LoginOtherAccountEx());
    }
    EXPECT_EQ(nDialogs, 1);
}
