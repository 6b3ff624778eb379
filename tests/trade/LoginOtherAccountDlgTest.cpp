#include "trade/LoginOtherAccountDlg.h"

#include "../servers/LoginTestFixture.h"
#include "base/TextUtil.h"
#include "servers/MgrZK2.h"
#include "trade/TradeLoginSettings.h"

#include <gtest/gtest.h>

namespace {

const int kAccount = 1121;
const int kPassword = 1122;
const int kKeepPassword = 1181;

class LoginOtherAccountDlgTest : public CLoginTestFixture {
protected:
    void TearDown() override
    {
        GetMgrZK()->GetLoginSettings() = CTradeLoginSettings();
        CLoginTestFixture::TearDown();
    }
};

TEST_F(LoginOtherAccountDlgTest, TheKeptPasswordIsFilledInAndAnEmptyOneIsRefusedBeforeAnyLogin)
{
    CTradeLoginSettings& settings = GetMgrZK()->GetLoginSettings();
    settings.m_bKeepFutOptPass = TRUE;
    settings.m_strFutOptPass = "fo-pw";
    CLoginOtherAccountDlg dlg(&m_owner);
    dlg.SetAccount("F0012345");
    dlg.SetServiceID("SIMBROKER");
    CString strShown;
    BOOL bAccountEnabled = TRUE;
    BOOL bKept = FALSE;
    EXPECT_EQ(RunModal([&] { return dlg.DoModal(); }, {[&](HWND hDlg) {
        strShown = ItemText(hDlg, kPassword);
        bAccountEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, kAccount));
        bKept = IsChecked(hDlg, kKeepPassword);
        SetItemText(hDlg, kPassword, "  ");
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        Command(hDlg, IDCANCEL);
    }}),
        IDCANCEL);
    EXPECT_STREQ(strShown, "fo-pw");
    EXPECT_FALSE(bAccountEnabled);
    EXPECT_TRUE(bKept);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], LoadResString(59388));
    EXPECT_STREQ(settings.m_values.strFOID, "");
}

} // namespace
