#include "html/AppSettings.h"

#include "../servers/LoginTestFixture.h"
#include "app/util/Base64Text.h"
#include "app/util/FileUtil.h"
#include "app/util/SecretStore.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class AppSettingsTest : public CLoginTestFixture {
protected:
    // Every file of the program folder but the secrets file.
    static std::string EverythingButSecrets()
    {
        std::string text;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ZulWritableRoot()))
            if (entry.is_regular_file() && entry.path() != CSecretStore::GetDefaultPath())
                text += zultest::ReadAll(entry.path().string());
        return text;
    }

    static void ExpectNowhereElse(const char* pszSecret)
    {
        std::string text = EverythingButSecrets();
        EXPECT_EQ(text.find(pszSecret), std::string::npos) << pszSecret;
        EXPECT_EQ(text.find(EncodeBase64Text(pszSecret).GetString()), std::string::npos) << pszSecret;
    }
};

} // namespace

TEST_F(AppSettingsTest, SecretsGoToThePrivateFileAndThePasswordOnlyForAnAutomaticLogin)
{
    {
        CAppSettings settings;
        settings.GetSetName("alice");
        settings.GetSetPassword("pw-Secret-1");
        settings.GetSetKey("zn-Key-77");
        settings.GetSetExchID("1,2");
        CConnectionSettings cs;
        cs.m_strAuthID = "proxyuser";
        cs.m_strAuthPwd = "proxy-Pass-9";
        settings.SetConnectionSettings(cs);
        settings.SetAutoPro(1);
        settings.ExchangeRegistry(FALSE);
    }
    ExpectNowhereElse("pw-Secret-1");
    ExpectNowhereElse("zn-Key-77");
    ExpectNowhereElse("proxy-Pass-9");
    EXPECT_STREQ(GetUserRegConfig()->LoadString("Settings", "Name", ""), EncodeBase64Text("alice"));

    CAppSettings loaded;
    loaded.ExchangeRegistry(TRUE);
    EXPECT_STREQ(loaded.GetSetName(), "alice");
    EXPECT_STREQ(loaded.GetSetPassword(), "pw-Secret-1");
    EXPECT_STREQ(loaded.GetSetKey(), "zn-Key-77");
    EXPECT_STREQ(loaded.GetSetExchID(), "1,2");
    EXPECT_EQ(loaded.GetAutoPro(), 1);
    CConnectionSettings cs;
    loaded.GetConnectionSettings(cs);
    EXPECT_STREQ(cs.m_strAuthID, "proxyuser");
    EXPECT_STREQ(cs.m_strAuthPwd, "proxy-Pass-9");

    // Without automatic login the file forgets the password; this object
    // keeps it for a relogin, the key stays.
    loaded.SetAutoPro(0);
    loaded.ExchangeRegistry(FALSE);
    EXPECT_STREQ(loaded.GetSetPassword(), "pw-Secret-1");
    EXPECT_STREQ(CSecretStore::Fetch("Password"), "");
    EXPECT_STREQ(CSecretStore::Fetch("Key"), "zn-Key-77");
    CAppSettings later;
    later.ExchangeRegistry(TRUE);
    EXPECT_STREQ(later.GetSetPassword(), "");
    EXPECT_EQ(later.GetAutoPro(), 0);
}

TEST_F(AppSettingsTest, ConnectionValuesLoadAsStoredButTheHttpOptionAndABrokenAutoRT)
{
    struct Case {
        const char* autoRT;
        int expectAutoRT;
        int expectDataMode;
    } const cases[] = {{"0", 0, 1}, {"1", 1, 0}, {"abc", 1, 0}, {"", 1, 0}};
    for (const Case& c : cases) {
        CConnectionSettings saved;
        saved.m_nAutoProxy = 0;
        saved.m_strProxyIP = "10.1.1.1";
        saved.m_nProxyPort = 3128;
        saved.m_nNonAutoRTOption = 1;
        saved.ExchangeRegistry(FALSE);
        GetUserRegConfig()->SaveString("Settings", "AutoRT", c.autoRT[0] != '\0' ? EncodeBase64Text(c.autoRT) : "");

        CAppSettings settings;
        settings.ExchangeRegistry(TRUE);
        CConnectionSettings cs;
        settings.GetConnectionSettings(cs);
        EXPECT_EQ(cs.m_nAutoProxy, 0) << c.autoRT;
        EXPECT_STREQ(cs.m_strProxyIP, "10.1.1.1") << c.autoRT;
        EXPECT_EQ(cs.m_nProxyPort, 3128) << c.autoRT;
        EXPECT_EQ(cs.m_nNonAutoRTOption, 0) << c.autoRT;
        EXPECT_EQ(cs.m_nAutoRT, c.expectAutoRT) << c.autoRT;
        EXPECT_EQ(settings.GetRTDataMode(), c.expectDataMode) << c.autoRT;
    }
}

// A store without default exchanges takes the quote feed's list (DefExch.xml
// of the program folder); a login's value replaces it.
TEST_F(AppSettingsTest, EmptyDefaultExchangesAreTheQuoteFeedsList)
{
    std::ofstream(ZulNativePath(GetAppPath(NULL) + "\\DefExch.xml"))
        << "<Result><Exchange><Type ID='3'/><Type ID='7'/></Exchange></Result>";
    CAppSettings settings;
    EXPECT_STREQ(settings.GetSetDefExch(), "3,7");
    EXPECT_STREQ(settings.GetSetDefExch("1"), "1");
    EXPECT_STREQ(settings.GetSetDefExch(), "1");
}
