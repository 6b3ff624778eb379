/*
 * Opens the connection settings dialog with known values, works its controls as a user would and
 * checks what GetSettings returns. Closing with OK is only half of the path: GetSettings fills the
 * caller's structure and also sets the real-time data mode in the application settings, so both
 * are checked after it.
 */
#include "servers/ConnectionSettingsDlg.h"

#include "html/AppSettings.h"
#include "LoginTestFixture.h"

namespace {

// The first three controls are on the settings dialog, the last two in the window that kHttpOption
// opens.
const int kAutoRT = 1163;
const int kHttpRT = 1164;
const int kHttpOption = 740;
const int kPulling = 1161;
const int kStreaming = 1162;

class ConnectionSettingsDlgTest : public CLoginTestFixture {
protected:
    void SetUp() override
    {
        CLoginTestFixture::SetUp();
        m_settings.m_nAutoProxy = 0;
        m_settings.m_strProxyIP = "10.2.2.2";
        m_settings.m_nProxyPort = 8888;
        m_settings.m_nAuthProxy = 1;
        m_settings.m_strAuthID = "proxy";
        m_settings.m_strAuthPwd = "proxy-pw";
        m_settings.m_nAutoRT = 0;
        m_settings.m_nNonAutoRTOption = 1;
    }
    CConnectionSettings m_settings;
};

} // namespace

TEST_F(ConnectionSettingsDlgTest, OkWithoutChangesGivesTheSameValuesAndTheHttpDataMode)
{
    CConnectionSettingsDlg dlg(&m_owner);
    dlg.SetSettings(m_settings);
    dlg.SetTestServer("127.0.0.1", 443);
    BOOL bHttpChecked = FALSE;
    EXPECT_EQ(RunModal([&] { return dlg.DoModal(); },
                  {[&](HWND hDlg) {
                      // The buttons are read inside the step because they exist only while the
                      // dialog is open.
                      bHttpChecked = IsChecked(hDlg, kHttpRT) && !IsChecked(hDlg, kAutoRT);
                      Command(hDlg, IDOK);
                  }}),
        IDOK);
    EXPECT_TRUE(bHttpChecked);
    // Set to 0 after the dialog has closed, so the 1 found below can only come from GetSettings.
    GetAppSettings()->SetRTDataMode(0);
    CConnectionSettings out;
    dlg.GetSettings(out);
    EXPECT_EQ(GetAppSettings()->GetRTDataMode(), 1);
    EXPECT_EQ(out.m_nAutoProxy, 0);
    EXPECT_STREQ(out.m_strProxyIP, "10.2.2.2");
    EXPECT_EQ(out.m_nProxyPort, 8888);
    EXPECT_EQ(out.m_nAuthProxy, 1);
    EXPECT_STREQ(out.m_strAuthID, "proxy");
    EXPECT_STREQ(out.m_strAuthPwd, "proxy-pw");
    EXPECT_EQ(out.m_nAutoRT, 0);
    EXPECT_EQ(out.m_nNonAutoRTOption, 1);
}

TEST_F(ConnectionSettingsDlgTest, TheHttpOptionAndTheAutomaticChoiceComeBack)
{
    CConnectionSettingsDlg dlg(&m_owner);
    dlg.SetSettings(m_settings);
    BOOL bStreamingShown = FALSE;
    EXPECT_EQ(RunModal([&] { return dlg.DoModal(); },
                  {[&](HWND hDlg) { Command(hDlg, kHttpOption); },
                      [&](HWND hOption) {
                          // m_nNonAutoRTOption is 1 in SetUp, which shows as streaming; choosing
                          // pulling below brings back 0.
                          bStreamingShown = IsChecked(hOption, kStreaming);
                          Check(hOption, kStreaming, FALSE);
                          Check(hOption, kPulling, TRUE);
                          Command(hOption, IDOK);
                      },
                      [&](HWND hDlg) {
                          Check(hDlg, kHttpRT, FALSE);
                          Check(hDlg, kAutoRT, TRUE);
                          // The command follows the check marks so that the dialog is also told of
                          // the click.
                          Command(hDlg, kAutoRT);
                          Command(hDlg, IDOK);
                      }}),
        IDOK);
    EXPECT_TRUE(bStreamingShown);
    CConnectionSettings out;
    dlg.GetSettings(out);
    EXPECT_EQ(out.m_nAutoRT, 1);
    // The HTTP option is returned although the automatic choice is on, and the data mode is 0
    // where the test above got 1.
    EXPECT_EQ(out.m_nNonAutoRTOption, 0);
    EXPECT_EQ(GetAppSettings()->GetRTDataMode(), 0);
    EXPECT_STREQ(out.m_strAuthPwd, "proxy-pw");
}
