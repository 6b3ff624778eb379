/*
 * Saves settings through one CAppSettings object and loads them through another, so that a value
 * has to pass through the registry or the secrets file to come back. ExchangeRegistry(FALSE)
 * writes the fields out and ExchangeRegistry(TRUE) reads them in. The GetSet calls store their
 * argument when they get one and return the current value when called without. Some tests put raw
 * texts into the registry before a load to see what becomes of them, others fill the object from a
 * login result or from the exchange file.
 */
#include "html/AppSettings.h"

#include "../servers/LoginTestFixture.h"
#include "base/Base64Text.h"
#include "base/FileUtil.h"
#include "base/SecretStore.h"
#include "outside/MUSProxy/MUSLoginResult.h"
#include "servers/MgrZn.h"
#include "trade/TradeLoginSettings.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>
#include <memory>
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

    // Looks for the secret both as it is and in Base64, because texts in the registry are stored
    // encoded and a plain search alone would miss a copy there.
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
        // The inner scope ends this object before the checks, so what follows can rest only on
        // what was stored.
        CAppSettings settings;
        settings.GetSetName("alice");
        settings.GetSetPassword("pw-Secret-1");
        settings.GetSetKey("zn-Key-77");
        settings.GetSetExchID("1,2");
        CConnectionSettings cs;
        cs.m_strAuthID = "proxyuser";
        cs.m_strAuthPwd = "proxy-Pass-9";
        settings.SetConnectionSettings(cs);
        // AutoPro 1 is what lets the password be stored at all; the same save with 0 further down
        // drops it.
        settings.SetAutoPro(1);
        settings.ExchangeRegistry(FALSE);
    }
    ExpectNowhereElse("pw-Secret-1");
    ExpectNowhereElse("zn-Key-77");
    ExpectNowhereElse("proxy-Pass-9");
    // The name is no secret: it stays in the registry, encoded but not kept out of it.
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
    // Saving with AutoPro 0 empties the stored password but leaves the key. The object's own field
    // is not touched, so memory and store differ from here on, and a third object is needed to see
    // what a new start would load.
    loaded.ExchangeRegistry(FALSE);
    EXPECT_STREQ(loaded.GetSetPassword(), "pw-Secret-1");
    EXPECT_STREQ(CSecretStore::Fetch("Password"), "");
    EXPECT_STREQ(CSecretStore::Fetch("Key"), "zn-Key-77");
    CAppSettings later;
    later.ExchangeRegistry(TRUE);
    EXPECT_STREQ(later.GetSetPassword(), "");
    EXPECT_EQ(later.GetAutoPro(), 0);
}

// Saves connection values, spoils AutoRT and loads them again. The proxy values come back
// unchanged, while m_nNonAutoRTOption is saved as 1 and loads as 0. AutoRT is off only for a
// stored "0"; "abc" and an empty text both load as 1.
TEST_F(AppSettingsTest, ConnectionValuesLoadAsStoredButTheHttpOptionAndABrokenAutoRT)
{
    // The data mode is the opposite of AutoRT: "0" gives AutoRT 0 and mode 1, while the other
    // three texts give AutoRT 1 and mode 0.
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
        // Written after the save, so that this text is the last one stored for AutoRT. "abc" is
        // encoded first, so it decodes well and fails only as a number; the empty case is stored
        // as a bare empty text.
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
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the settings ask for the list.
    std::ofstream(ZulNativePath(GetAppPath(NULL) + "\\DefExch.xml"))
        << "<Result><Exchange><Type ID='3'/><Type ID='7'/></Exchange></Result>";
    CAppSettings settings;
    // Nothing was loaded or set, so the list is built from the file's two Type ids, 3 and 7,
    // joined by a comma.
    EXPECT_STREQ(settings.GetSetDefExch(), "3,7");
    EXPECT_STREQ(settings.GetSetDefExch("1"), "1");
    // The value given once stays: a later call without an argument no longer falls back to the
    // file.
    EXPECT_STREQ(settings.GetSetDefExch(), "1");
}

// Loads with nothing stored and compares the result with the expected defaults, then checks that
// changed options survive a save and a load. The second half builds on the objects of the first.
TEST_F(AppSettingsTest, AFirstStartHasTheDefaults)
{
    CAppSettings settings;
    settings.ExchangeRegistry(TRUE);
    CConnectionSettings cs;
    settings.GetConnectionSettings(cs);
    CTradeLoginSettings login;
    login.Load();
    // The values are read once, while the table is built, so the changes made further down cannot
    // affect them.
    struct {
        const char* pszWhat;
        int nValue;
        int nExpected;
    } const values[] = {
        {"ShowPopup", settings.GetShowPopup(), 1},
        {"ActReportAuto", CAppSettings::GetActReportAuto(), 14},
        {"ActReportWarn", CAppSettings::GetActReportWarn(), 3},
        {"ActReportLight", CAppSettings::GetActReportLight(), 1},
        {"ActReportSound", CAppSettings::GetActReportSound(), 1},
        {"ActReportStyle", settings.GetActReportStyle(), 2},
        {"AutoProxy", cs.m_nAutoProxy, 1},
        {"AutoRT", cs.m_nAutoRT, 1},
        {"RTDataMode", settings.GetRTDataMode(), 0},
        {"AutoPro", settings.GetAutoPro(), 0},
        {"SysMsgSeq", settings.GetSetSysMsgSeq(), 0},
        {"PostLoginDone", settings.GetPostLoginDone(), 0},
        {"TradeRemAcc", login.m_bRemAcc, 1},
    };
    for (const auto& v : values)
        EXPECT_EQ(v.nValue, v.nExpected) << v.pszWhat;
    for (CString strText : {settings.GetSetName(), settings.GetSetPassword(), settings.GetSetKey(),
             settings.GetSetUserIDFull(), settings.GetPageUserID(), settings.LaunchToken()})
        EXPECT_TRUE(strText.IsEmpty()) << strText;
    // The expected list is asked from the quote feed's manager rather than written here, and must
    // not be empty, or two empty texts would pass as equal.
    CString strDefault;
    GetMgrZn()->GetDefExchList(strDefault);
    EXPECT_FALSE(strDefault.IsEmpty());
    EXPECT_STREQ(settings.GetSetDefExch(), strDefault);

    // Once the user no longer asks to remember the account, its ids stay out of the registry.
    login.SetID(1, "A123456789");
    // The id is set before remembering is switched off, so the save has an id to leave out; the
    // reload then finds neither the flag nor the id.
    login.m_bRemAcc = FALSE;
    login.Save();
    CTradeLoginSettings reloaded;
    reloaded.Load();
    EXPECT_FALSE(reloaded.m_bRemAcc);
    EXPECT_TRUE(reloaded.GetID(1).IsEmpty());

    // Saved and loaded again, the options come back as they were changed.
    CAppSettings::SetActReportWarn(1);
    CAppSettings::SetAutoTrade(5);
    settings.SetShowPopup(FALSE);
    settings.ExchangeRegistry(FALSE);
    // These two options are static and shared by all CAppSettings objects. They are moved away
    // from the saved 1 and 5, otherwise the checks below would pass even if loading did nothing.
    CAppSettings::SetActReportWarn(3);
    CAppSettings::SetAutoTrade(0);
    CAppSettings again;
    again.ExchangeRegistry(TRUE);
    EXPECT_EQ(CAppSettings::GetActReportWarn(), 1);
    EXPECT_EQ(CAppSettings::GetAutoTrade(), 5);
    EXPECT_FALSE(again.GetShowPopup());
}

// A UserAuto text names the user and puts AutoPro at 2 in memory. Saving turns that 2 into 0, so
// the stored setting does not claim an automatic login of the user's own.
TEST_F(AppSettingsTest, TheInstallationsAutomaticUserIsNeverSavedAsSuch)
{
    // The blanks around the name show that it is trimmed: "  kiosk " loads as "kiosk".
    GetUserRegConfig()->SaveString("Mus", "UserAuto", "  kiosk ");
    CAppSettings settings;
    settings.ExchangeRegistry(TRUE);
    EXPECT_STREQ(settings.GetSetName(), "kiosk");
    // No default password unless mu.ini names one.
    EXPECT_STREQ(settings.GetSetPassword(), "");
    EXPECT_EQ(settings.GetAutoPro(), 2);
    settings.ExchangeRegistry(FALSE);
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(GetUserRegConfig()->LoadInt("Settings", "AutoPro", -1), 0);
}

// Loading goes field by field: a text that cannot be decoded leaves its own field alone and does
// not stop the others, as the application id still loads.
TEST_F(AppSettingsTest, AStoredTextThatIsNotBase64LeavesTheFieldAsItWas)
{
    {
        CAppSettings settings;
        settings.GetSetName("alice");
        settings.GetSetAppID("app-1");
        settings.ExchangeRegistry(FALSE);
    }
    // Three characters do not make a full Base64 group of four, and '%' is not in the Base64
    // alphabet, so the two texts fail for different reasons.
    GetUserRegConfig()->SaveString("Settings", "Name", "abc");
    GetUserRegConfig()->SaveString("Settings", "ProxyIP", "%%%%");
    CAppSettings settings;
    // Values unlike the stored ones are set before loading, so a field that was left alone can be
    // told from one that was cleared or loaded.
    settings.GetSetName("bob");
    CConnectionSettings cs;
    cs.m_strProxyIP = "10.0.0.1";
    settings.SetConnectionSettings(cs);
    settings.ExchangeRegistry(TRUE);
    EXPECT_STREQ(settings.GetSetName(), "bob");
    EXPECT_STREQ(settings.GetSetAppID(), "app-1");
    settings.GetConnectionSettings(cs);
    EXPECT_STREQ(cs.m_strProxyIP, "10.0.0.1");
}

TEST_F(AppSettingsTest, ALoginResultFillsItsFieldsAndEmptyTextsKeepThem)
{
    auto pRecord = std::make_unique<MUS_LOGIN_RESULT>();
    // Only the plain text block is cleared. The record also holds the extra map, an object whose
    // state must not be overwritten with zeros.
    std::memset(&pRecord->texts, 0, sizeof(pRecord->texts));
    MUS_LOGIN_RESULT_TEXTS& t = pRecord->texts;
    std::strcpy(t.szExch, "1,2,3");
    std::strcpy(t.szApp, "ZUL");
    std::strcpy(t.szLastAuthTime, "20261228080000");
    std::strcpy(t.szKey, "K-123");
    std::strcpy(t.szDefExchPush, "2");
    std::strcpy(t.szSysMsgSeq, "42");
    std::strcpy(t.szUserIDFull, "alice@sim");
    std::strcpy(t.szServerTime, "1700000000-0");
    // A field without its terminator is read to its end and no further.
    std::memset(t.szAutoLogoutTime, 'x', sizeof(t.szAutoLogoutTime));
    std::strcpy(t.szRTConnectParam, "rt=1");
    pRecord->extra.SetAt("RTVer", "3");
    pRecord->extra.SetAt("Empty", "");

    CAppSettings settings;
    // The news id and the default exchanges get values beforehand because the record's texts for
    // them stay empty; both must still be there after the login result is taken over.
    settings.GetSetNewsID("kept-news");
    settings.GetSetDefExch("7");
    settings.SetFromLoginResult(pRecord.get());
    struct {
        CString strValue;
        const char* pszExpected;
    } const fields[] = {
        {settings.GetSetExchID(), "1,2,3"},
        {settings.GetSetNewsID(), "kept-news"},
        {settings.GetSetAppID(), "ZUL"},
        {settings.GetSetLastAuthTime(), "20261228080000"},
        {settings.GetSetKey(), "K-123"},
        {settings.GetSetDefExch(), "7"},
        {settings.GetSetDefExchPush(), "2"},
        {settings.GetSetUserIDFull(), "alice@sim"},
        {settings.GetSetServerTime(), "1700000000-0"},
        {settings.GetSetRTConnectParam(), "rt=1"},
    };
    for (const auto& f : fields)
        EXPECT_STREQ(f.strValue, f.pszExpected);
    // The array is filled to its last byte with no terminator, so the length equals its full size,
    // one more than a terminated text could have.
    EXPECT_EQ(settings.GetSetAutoLogoutTime().GetLength(), static_cast<int>(sizeof(t.szAutoLogoutTime)));
    EXPECT_EQ(settings.GetSetSysMsgSeq(), 42);
    // The single text "42" fills both sequence numbers.
    EXPECT_EQ(settings.GetSetSysMsgSeq2(), 42);
    CMapStringToString extra;
    settings.GetExtraLoginValues(&extra);
    // Two extra values were put in, but the one with an empty text is dropped, which leaves RTVer
    // alone.
    EXPECT_EQ(extra.GetCount(), 1);
    CString strVer;
    EXPECT_TRUE(extra.Lookup("RTVer", strVer));
    EXPECT_STREQ(strVer, "3");
}
