#include "servers/MgrMus.h"
#include "base/AppContext.h"

#include "LoginTestFixture.h"
#include "base/ModalGuard.h"
#include "base/TextUtil.h"
#include "html/AppSettings.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/MUSProxy/MUSSession.h"
#include "base/FileUtil.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "platform/core/PathMap.h"
#include "servers/AppList.h"
#include "servers/MgrZn.h"

#include <pugixml.hpp>
#include <utime.h>

#include <filesystem>
#include <fstream>

namespace {

class MgrMusTest : public CLoginTestFixture {
protected:
    void LogInAs(LPCTSTR lpszUser)
    {
        StartLogin({{"127.0.0.1/mussvr", true}});
        ASSERT_TRUE(GetMgrMus()->HandleConn(lpszUser, "pw", NULL, ""));
        // The module's own window takes the answer: logged in.
        PumpUntilIdle();
        ASSERT_TRUE(MUSIsLogin());
        ASSERT_EQ(GetMgrMus()->GetConnState(), CS_LOGIN);
    }
    static void SetLoginValue(int nFlag, LPCTSTR lpszValue)
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.m_values[nFlag] = lpszValue;
    }
};

} // namespace

// The store keeps the last value of an empty text, so this holds for a store
// that had no exchanges yet: the first test of the process.
TEST_F(MgrMusTest, ALoginWithoutExchangeEntitlementLogsOut)
{
    LogInAs("henry");
    SetLoginValue(LIF_EXCH, " ");
    EXPECT_EQ(GetMgrMus()->HandleLoginResult(NULL, 0), 0);
    EXPECT_FALSE(MUSIsLogin());
    EXPECT_EQ(GetMgrMus()->GetConnState(), CS_LOGOUT);
    // A failure code is no login result.
    EXPECT_EQ(GetMgrMus()->HandleLoginResult(NULL, 99), 1);
}

// The default-login XML carries the login's values, the sequence, the stored
// entitlement lists and the extra values whose names can be element names.
TEST_F(MgrMusTest, TheDefaultLoginXmlCarriesTheLoginAndSkipsNamesThatAreNoXmlNames)
{
    LogInAs("ivan");
    SetLoginValue(LIF_SYSMSGSEQ, "123");
    ASSERT_EQ(GetMgrMus()->HandleLoginResult(NULL, 0), 1);
    EXPECT_EQ(GetAppSettings()->GetSetSysMsgSeq(), 123);
    EXPECT_EQ(GetAppSettings()->GetSetSysMsgSeq2(), 123);
    GetMgrMus()->TermPre();
    CMapStringToString extras;
    extras.SetAt("RTVer", "2");
    extras.SetAt("1st", "x");
    extras.SetAt("a b", "y");
    extras.SetAt("<bad>", "z");
    GetAppSettings()->SetExtraLoginValues(&extras);

    CString strXml;
    GetMgrMus()->SerializeLoginData(strXml);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(strXml)) << strXml.GetString();
    pugi::xml_node data = doc.child("Result").child("Data");
    EXPECT_STREQ(data.attribute("Code").value(), "0");
    EXPECT_STREQ(data.child_value("Exch"), MUS_SIM_EXCH_AUTH);
    EXPECT_STREQ(data.child_value("ZNKey"), GetAppSettings()->GetSetKey());
    EXPECT_STREQ(data.child_value("UserIDFull"), "ivan");
    EXPECT_STREQ(data.child_value("SysMsgSeq"), "123");
    EXPECT_STREQ(data.child_value("RTVer"), "2");
    EXPECT_STREQ(data.child_value("DBServer"), MUS_SIM_ZNS_ADDRESS);
    int nExtra = 0;
    for (pugi::xml_node child : data.children())
        nExtra += CString(child.name()) == "RTVer" ? 1 : 0;
    EXPECT_EQ(nExtra, 1);
    EXPECT_EQ(strXml.Find("1st"), -1);
    EXPECT_EQ(strXml.Find("a b"), -1);
    // The session's exchanges, saved at TermPre as "ExchAuth".
    pugi::xml_node first = data.child("ExchAuth").child("Exch");
    EXPECT_STREQ(first.attribute("ID").value(), "1");
    EXPECT_STREQ(first.attribute("Valid").value(), "Y");
    EXPECT_STREQ(first.attribute("EndDate").value(), CTime::GetCurrentTime().Format("%Y") + "1231");
}

// Each login value lands in its own setting; a value the server leaves out
// keeps the last one, and a server time without its dash sets no clock.
TEST_F(MgrMusTest, EachLoginValueGoesToItsSetting)
{
    LogInAs("nina");
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    CAppSettings* p = GetAppSettings();
    const struct {
        int flag;
        const char* value;
        CString (CAppSettings::*get)(CString);
    } values[] = {
        {LIF_EXCH, "1,2", &CAppSettings::GetSetExchID},
        {LIF_NEWS, "N1", &CAppSettings::GetSetNewsID},
        {LIF_APP, "A1", &CAppSettings::GetSetAppID},
        {LIF_DEFEXCH, "2", &CAppSettings::GetSetDefExch},
        {LIF_DEFEXCHPUSH, "1", &CAppSettings::GetSetDefExchPush},
        {LIF_LASTAUTHTIME, "20240101090000", &CAppSettings::GetSetLastAuthTime},
        {LIF_USERIDFULL, "nina-full", &CAppSettings::GetSetUserIDFull},
        {LIF_SERVERTIME, "20240614-101500", &CAppSettings::GetSetServerTime},
        {LIF_AUTOLOGOUTTIME, "2300", &CAppSettings::GetSetAutoLogoutTime},
        {LIF_ZNKEY, "key-1", &CAppSettings::GetSetKey},
    };
    for (const auto& v : values)
        SetLoginValue(v.flag, v.value);
    ASSERT_EQ(GetMgrMus()->HandleLoginResult(NULL, 0), 1);
    for (const auto& v : values)
        EXPECT_STREQ((p->*v.get)(CString()), v.value) << v.flag;
    EXPECT_EQ(ZNGetServerDate(), 20240614);

    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        session.m_values.erase(LIF_NEWS);
        session.m_values[LIF_SERVERTIME] = "20240615";
    }
    ASSERT_EQ(GetMgrMus()->HandleLoginResult(NULL, 0), 1);
    EXPECT_STREQ(p->GetSetNewsID(), "N1");
    EXPECT_EQ(ZNGetServerDate(), 20240614);
    ZNFini();
}

// A relogin ordered by the server logs out and in again as the same user,
// silently, with the stored credentials.
TEST_F(MgrMusTest, AReloginLogsTheSameUserInAgain)
{
    GetAppSettings()->GetSetName("kate");
    GetAppSettings()->GetSetPassword("pw");
    LogInAs("kate");
    GetMgrMus()->DoReLogin();
    PumpUntilIdle();
    EXPECT_TRUE(MUSIsLogin());
    EXPECT_EQ(GetMgrMus()->GetConnState(), CS_LOGIN);
    EXPECT_STREQ(GetAppSettings()->GetSetName(), "kate");
    std::lock_guard<std::mutex> guard(CMUSSession::Get().m_lock);
    EXPECT_STREQ(CMUSSession::Get().m_strUser, "kate");
}

// A forced logout broadcast counts only when it is later than the login the
// server answered; then, after its random delay, the user is logged out.
TEST_F(MgrMusTest, AForcedLogoutLaterThanTheLoginLogsOut)
{
    LogInAs("leo");
    ASSERT_FALSE(GetAppSettings()->GetSetServerTime().IsEmpty());
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    ASSERT_TRUE(GetMgrZn()->InitPos(&m_owner));
    CString strApp = GetAppId();
    CTime now = CTime::GetCurrentTime();
    struct Case {
        const char* name;
        CString frameTime;
        BOOL loggedIn;
    } cases[] = {
        {"before the login", (now - CTimeSpan(3600)).Format("%Y%m%d %H%M%S"), TRUE},
        {"after the login", (now + CTimeSpan(60)).Format("%Y%m%d %H%M%S"), FALSE},
    };
    for (const Case& c : cases) {
        CString strXml;
        strXml.Format("<Msg Type='1'><AppID>%s</AppID><ID Type='1'>%s</ID><FrameTime>%s</FrameTime>"
                      "<Text>bye</Text></Msg>",
            (LPCTSTR)strApp, (LPCTSTR)strApp, (LPCTSTR)c.frameTime);
        CMgrZn::OnMsgEvent(ZN_MSGEVENT_TEXT, strXml.GetString(), strXml.GetLength());
        PumpUntilIdle();
        AdvanceTime(60000);
        EXPECT_EQ(MUSIsLogin(), c.loggedIn) << c.name;
    }
    EXPECT_EQ(GetMgrMus()->GetConnState(), CS_LOGOUT);
    EXPECT_STREQ(GetAppSettings()->GetSetForceLogout(""), cases[1].frameTime);
    GetMgrZn()->TermPre();
    ZNFini();
}

// The login server's password dialog refuses each broken rule with its own
// message and stays open; an accepted change becomes the stored password.
TEST_F(MgrMusTest, ThePasswordDialogChecksTheEntriesAndStoresTheNewPassword)
{
    GetAppSettings()->GetSetPassword("pw");
    LogInAs("mia");
    struct Case {
        const char* current;
        const char* next;
        const char* confirm;
        UINT message;
    } cases[] = {
        {"pw", "", "abc123", 37220},
        {"  ", "abc123", "abc123", 37069},
        {"pw", "abc123", " ", 37071},
        {"wrong", "abc123", "abc123", 60109},
        {"pw", "abc123", "abc124", 37072},
        {"pw", "123456", "123456", 61274},
        {"pw", "abcdef", "abcdef", 61274},
        {"pw", "abc-12", "abc-12", 61275},
        {"pw", " abc123 ", "abc123", 37197},
    };
    EXPECT_EQ(RunModal([] { return static_cast<INT_PTR>(GetMgrMus()->RunChangePwdDialog(FALSE)); },
                  {[&](HWND hDlg) {
                      EXPECT_TRUE(std::filesystem::exists(SaveWindowPng(hDlg, "password-change")));
                      for (const Case& c : cases) {
                          SetItemText(hDlg, 6511, c.current);
                          SetItemText(hDlg, 6512, c.next);
                          SetItemText(hDlg, 6513, c.confirm);
                          m_boxes.clear();
                          ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                          ASSERT_EQ(m_boxes.size(), 1u) << c.next;
                          EXPECT_STREQ(m_boxes[0], LoadResString(c.message)) << c.current << "/" << c.next;
                      }
                  }}),
        TRUE);
    EXPECT_STREQ(GetAppSettings()->GetSetPassword(), "abc123");

    // Logged out, nothing is sent; with another dialog open, none opens.
    GetMgrMus()->Connect(FALSE, 1);
    GetMgrMus()->SetConnState(0);
    m_boxes.clear();
    RunModal([] { return static_cast<INT_PTR>(GetMgrMus()->RunChangePwdDialog(FALSE)); },
        {[&](HWND hDlg) {
            SetItemText(hDlg, 6511, "abc123");
            SetItemText(hDlg, 6512, "xyz789");
            SetItemText(hDlg, 6513, "xyz789");
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
            Command(hDlg, IDCANCEL);
        }});
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], LoadResString(57602));
    EXPECT_STREQ(GetAppSettings()->GetSetPassword(), "abc123");
    CModalGuard other;
    m_boxes.clear();
    EXPECT_EQ(RunModal([] { return static_cast<INT_PTR>(GetMgrMus()->RunChangePwdDialog(FALSE)); }, {}), FALSE);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], LoadResString(35077));
    EXPECT_TRUE(GetMgrMus()->RunChangePwdDialog(TRUE));
}

// The restart flag stays set until the module starts again.
TEST_F(MgrMusTest, ADataSetChangeNeedsARestart)
{
    LogInAs("judy");
    GetUserRegConfig()->SaveString("Settings", "DataSet", "OLD");
    EXPECT_EQ(RunModal([] { return static_cast<INT_PTR>(GetMgrMus()->HandleLoginResult(NULL, 0)); }, {}), 2);
    EXPECT_TRUE(CMgrMus::IsRestartNeeded());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_STREQ(m_boxes[0], LoadResString(59347));
    EXPECT_STREQ(Setting("DataSet"), LoadResString(10018));
}

// The login library asks the program through three callbacks: the version
// and the configuration file of an application of the frame manager's list
// (its records), and the latest system-message sequence.
TEST_F(MgrMusTest, TheLibraryCallbacksAnswerFromTheApplicationListAndTheSettings)
{
    CAppList apps;
    auto addRecord = [&apps](int nKey, LPCTSTR pszID, LPCTSTR pszVersion, LPCTSTR pszLang, LPCTSTR pszCfgFile) {
        auto* pRecord = new CAppRecord;
        pRecord->m_strAppID = pszID;
        pRecord->m_strVersion = pszVersion;
        pRecord->m_strLang = pszLang;
        pRecord->m_strCfgFile = pszCfgFile;
        apps.Add(nKey, pRecord);
    };
    addRecord(1900, "OTHER", "1.0", "", "");
    addRecord(1901, "ZULKOR", "2.5", "TW", "Config\\zul.cfg");

    struct Case {
        const char* name;
        BOOL (*pfn)(CString, CString&, void*);
        const char* pszKey;
        CAppList* pList;
        BOOL bFound;
        const char* pszOut;
    } cases[] = {
        {"version", &CMgrMus::VersionInfoCallback, "ZULKOR", &apps, TRUE, "2.5,TW,ZULKOR"},
        {"version, no list", &CMgrMus::VersionInfoCallback, "ZULKOR", nullptr, FALSE, ""},
        {"version, unknown id", &CMgrMus::VersionInfoCallback, "NONE", &apps, FALSE, ""},
        {"configuration, no file yet", &CMgrMus::ConfigInfoCallback, "ZULKOR", &apps, TRUE,
            "Config\\zul.cfg,19701231235959"},
        {"configuration, none named", &CMgrMus::ConfigInfoCallback, "OTHER", &apps, FALSE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString strOut = "stale";
        EXPECT_EQ(c.pfn(c.pszKey, strOut, c.pList), c.bFound);
        EXPECT_STREQ(strOut, c.pszOut);
    }

    // 2024-06-14 00:00:00 UTC is 08:00 in the server's zone.
    std::string strFile = ZulNativePath(GetAppPath(NULL) + "\\Config\\zul.cfg");
    std::filesystem::create_directories(std::filesystem::path(strFile).parent_path());
    std::ofstream(strFile) << "cfg";
    struct utimbuf times = {1718323200, 1718323200};
    ASSERT_EQ(utime(strFile.c_str(), &times), 0);
    CString strOut;
    EXPECT_TRUE(CMgrMus::ConfigInfoCallback("ZULKOR", strOut, &apps));
    EXPECT_STREQ(strOut, "Config\\zul.cfg,20240614080000");

    GetAppSettings()->GetSetSysMsgSeq2(77);
    EXPECT_TRUE(CMgrMus::SysMsgInfoCallback("", strOut, nullptr));
    EXPECT_STREQ(strOut, "77");
}

// The module registers the callbacks as it starts, and a login asks them; a
// module without the frame manager hands the library no application list.
TEST_F(MgrMusTest, ALoginAsksTheCallbacksTheModuleRegistered)
{
    GetAppSettings()->GetSetSysMsgSeq2(41);
    LogInAs("mia");
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    EXPECT_STREQ(session.m_strClientSysMsgSeq, "41");
    EXPECT_TRUE(session.m_clientVersions.empty());
    EXPECT_TRUE(session.m_clientConfigs.empty());
}
