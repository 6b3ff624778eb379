/*
 * Drives CMgrZK2 through service set-up, connection states, login answers, password changes and
 * certificate checks without a live trading server. CTestMgrZK2 replaces the proxy's service list
 * and the status display, and its services sit on CFakeTSObject, whose counters and stored values
 * show what the manager passed down. Login tests build a CLoginAnswer, hand it to HandleConnResult
 * and then look at the identity list, the log or the messages posted to the manager's window. The
 * identity list, the application settings and the simulated certificate plug-in outlive a single
 * test, so many tests reset them before they end.
 */
#include "FakeTSObject.h"
#include "ManagerTest.h"
#include "html/AppSettings.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKSimCAPlugin.h"
#include "outside/ZKProxy2/ZKTSResultLogin.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/LoginQueryTradeDlg.h"
#include "trade/RUVUidList.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The proxy's list replaced by the test's: an empty id fails its look-up.
class CTestMgrZK2 : public CMgrZK2 {
public:
    // Fill this before InitPos, because the two proxy overrides below answer from it.
    std::vector<std::string> m_proxyServices;
    // State and service id of the ShowConnState calls in call order; its size tells how often the
    // display was updated.
    std::vector<std::pair<int, std::string>> m_shown;

    // The returned pointer is borrowed. The local smart pointer drops its reference on return, so
    // the object can be used only while the service still holds it, which ends for a test when
    // TermPre drops the services.
    CFakeTSObject* AddFakeService(const char* pszTSID)
    {
        auto* pService = new CTradeSvcMuc2(pszTSID, CString("券商") + pszTSID);
        CTSPtr<CFakeTSObject> pObject = CTSPtr<CFakeTSObject>::Adopt(new CFakeTSObject);
        pService->SetTSObject(pObject.Get());
        AddService(pService);
        return pObject.Get();
    }

protected:
    int GetProxyServiceCount() override { return static_cast<int>(m_proxyServices.size()); }
    BOOL GetProxyServiceInfo(int nIndex, ZKP_TSINFO* pInfo) override
    {
        // There is no range check here, so the caller must keep nIndex below
        // GetProxyServiceCount().
        const std::string& id = m_proxyServices[static_cast<size_t>(nIndex)];
        if (id.empty())
            return FALSE;
        // At most size - 1 characters are copied and the last byte is not written, so a text that
        // fills the field needs a record the caller has zeroed.
        std::strncpy(pInfo->szTSID, id.c_str(), sizeof pInfo->szTSID - 1);
        std::strncpy(pInfo->szName, ("Name " + id).c_str(), sizeof pInfo->szName - 1);
        return TRUE;
    }
    void ShowConnState(int nState, const CString& strTSID) override
    {
        m_shown.emplace_back(nState, strTSID.GetString());
    }
    // Fixed to the id that most tests give their first service, so the active service does not
    // depend on any window.
    CString GetActiveTSID() const override { return "S0"; }
};

// A login answer whose test-account mark and certificate records are set directly by the test,
// while identity, accounts and extra texts go in through the base class.
class CLoginAnswer : public CZKTSResultLogin {
public:
    BOOL m_bTestAccount = FALSE;
    std::map<int, ZKP_CA_INFO> m_caInfos;
    BOOL IsTestAccount() override { return m_bTestAccount; }
    // A trade type without a record returns FALSE and leaves pInfo untouched.
    BOOL GetCAInfo(int nTradeType, ZKP_CA_INFO* pInfo) override
    {
        auto it = m_caInfos.find(nTradeType);
        if (it == m_caInfos.end())
            return FALSE;
        *pInfo = it->second;
        return TRUE;
    }
};

// A required certificate of the test brokerage's plug-in for a signer.
ZKP_CA_INFO SimCARecord(int nTradeType, const char* pszSigner)
{
    // The braces zero the whole record, so szInitSignString stays empty unless a test fills it;
    // the login test depends on that to tell the two cases apart.
    ZKP_CA_INFO ca {};
    ca.nTradeType = nTradeType;
    ca.nRequire = 1;
    ZKPPutText(ca.szCLSID, sizeof ca.szCLSID, ZKP_SIM_CA_CLSID);
    ZKPPutText(ca.szSigner, sizeof ca.szSigner, pszSigner);
    // A recognisable text: the certificate state test searches the log for it to prove that the
    // signer's key is not written there.
    ZKPPutText(ca.szSignerKey, sizeof ca.szSignerKey, "SIGNER-KEY-SECRET");
    return ca;
}

// Reads the expected message from the string resources, so the checks compare against the same
// text the program loads.
CString Text(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

// Stands for a window that registered for notifications. It keeps the kind from wParam and the
// service id found at a fixed offset in the record behind lParam.
class CNotifySpy : public CWnd {
public:
    std::vector<std::pair<WPARAM, std::string>> m_seen;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != ZK_WM_NOTIFY)
            return CWnd::WindowProc(message, wParam, lParam);
        // The id is copied into a std::string during the call, so the checks do not depend on how
        // long the record lives.
        m_seen.emplace_back(wParam, reinterpret_cast<const char*>(lParam) + ZK_NOTIFY_TSID_OFFSET);
        return 0;
    }
};

class MgrZK2Test : public CManagerTest {
protected:
    // Closes the module and its window before the base fixture goes, since InitPos was given the
    // fixture's m_parent. It also runs after tests that never created the window, where
    // DestroyWindow just returns FALSE.
    void TearDown() override
    {
        m_mgr.TermPre();
        m_mgr.DestroyWindow();
        CManagerTest::TearDown();
    }

    CTestMgrZK2 m_mgr;
};

} // namespace

TEST_F(MgrZK2Test, AServiceWhoseInformationFailsIsSkippedAndTheLaterOnesMoveUp)
{
    // The middle entry fails its look-up, so proxy index 2 becomes service index 1 and no gap is
    // left.
    m_mgr.m_proxyServices = { "S0", "", "S2" };
    ASSERT_TRUE(m_mgr.InitPos(&m_parent));

    ASSERT_EQ(m_mgr.GetServiceCount(), 2);
    EXPECT_EQ(m_mgr.GetServiceID(0), "S0");
    EXPECT_EQ(m_mgr.GetServiceID(1), "S2");
    EXPECT_EQ(m_mgr.FindServiceIndex("S2"), 1);
    // An index past the last service gives an empty id.
    EXPECT_EQ(m_mgr.GetServiceID(2), "");
    ASSERT_NE(GetRUVUidList()->Find("S2"), nullptr);
    EXPECT_EQ(GetRUVUidList()->Find("S2")->m_strDispName, "Name S2");
    std::string log = Log();
    // The log names the proxy's index, not the service's, so only index 1 may appear although a
    // service 1 exists in the end.
    EXPECT_NE(log.find("CMgrZK::InitPos() ZKPGetTSInfo fails. Index=1"), std::string::npos);
    EXPECT_EQ(log.find("Index=0"), std::string::npos);
    EXPECT_EQ(log.find("Index=2"), std::string::npos);
}

// A connected service runs the day's trade query dialog, owned by the first
// main window (none here), unless the login was a test account.
TEST_F(MgrZK2Test, TheSameStateIsStoredAndShownAgainOnlyWhenForced)
{
    // nNow is the object's state before the call and nState the one asked for. In "refused by the
    // object" the request 0 to 2 reaches the object once, but nothing is shown, no dialog runs and
    // the state still reads 0.
    struct Case {
        const char* name;
        int nNow;
        int nState;
        BOOL bForce;
        BOOL bAccept;
        BOOL bTestAccount;
        int nSetCalls;
        size_t nShown;
        int nQueryDialogs;
    } cases[] = {
        { "same state", 2, 2, FALSE, TRUE, FALSE, 0, 0, 0 },
        { "same state, forced", 2, 2, TRUE, TRUE, FALSE, 1, 1, 1 },
        { "new state", 0, 2, FALSE, TRUE, FALSE, 1, 1, 1 },
        { "new state, test account", 0, 2, FALSE, TRUE, TRUE, 1, 1, 0 },
        { "logged out", 2, 0, FALSE, TRUE, FALSE, 1, 1, 0 },
        { "refused by the object", 0, 2, FALSE, FALSE, FALSE, 1, 0, 0 },
    };
    int nQueryDialogs = 0;
    // Recognises the trade query dialog by its progress control and closes it with IDCANCEL, so
    // the modal loop cannot block the test. Other requests are declined by returning false.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_DIALOG || ::GetDlgItem(request.hwnd, IDC_LOGIN_QUERY_PROGRESS) == NULL)
            return false;
        ++nQueryDialogs;
        EXPECT_EQ(request.owner, nullptr);
        // The dialog must come up without a visible OK button.
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(request.hwnd, IDOK)));
        *result = IDCANCEL;
        return true;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the service of the case before, so the new fake is again service 0 and its call
        // counter starts fresh.
        m_mgr.TermPre();
        m_mgr.m_shown.clear();
        nQueryDialogs = 0;
        // Must be set before the state change, because the mark decides during that call whether
        // the query dialog runs.
        GetAppSettings()->SetTestAccount(c.bTestAccount);
        CFakeTSObject* pObject = m_mgr.AddFakeService("S0");
        pObject->m_nState = c.nNow;
        pObject->m_bAcceptState = c.bAccept;
        m_mgr.TradeConnState(0, c.nState, c.bForce);
        EXPECT_EQ(pObject->m_nSetCalls, c.nSetCalls);
        EXPECT_EQ(m_mgr.m_shown.size(), c.nShown);
        EXPECT_EQ(nQueryDialogs, c.nQueryDialogs);
        // Read back through the manager: a refused change has to leave the old state in place.
        EXPECT_EQ(m_mgr.TradeConnState(0), c.bAccept ? c.nState : c.nNow);
    }
    GetAppSettings()->SetTestAccount(FALSE);
    // There is no service 1, so even a forced change is ignored and the state reads 0.
    m_mgr.TradeConnState(1, 2, TRUE);
    EXPECT_EQ(m_mgr.TradeConnState(1), 0);
}

// The login answer sets the test-account mark or clears it; only a test
// account may come without accounts.
TEST_F(MgrZK2Test, TheLoginAnswerSetsOrClearsTheTestAccountMark)
{
    struct Case {
        const char* name;
        BOOL bTestAccount;
        int nAccounts;
        BOOL bLoggedIn;
    } cases[] = {
        { "test account without accounts", TRUE, 0, TRUE },
        { "account without accounts", FALSE, 0, FALSE },
        { "account with one account", FALSE, 1, TRUE },
    };
    m_mgr.AddFakeService("S0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the opposite mark, so an answer that left the setting alone would fail the
        // check below.
        GetAppSettings()->SetTestAccount(!c.bTestAccount);
        CTSPtr<CLoginAnswer> pAnswer = CTSPtr<CLoginAnswer>::Adopt(new CLoginAnswer);
        pAnswer->m_bTestAccount = c.bTestAccount;
        // The empty second text is the authorisation key; these cases do not need one to log in.
        pAnswer->SetIdentity("U1", "", 0);
        for (int i = 0; i < c.nAccounts; ++i) {
            ZKP_ACCOUNT_INFO account {};
            ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, "U1");
            pAnswer->AddAccount(account);
        }
        EXPECT_EQ(m_mgr.HandleConnResult(0, pAnswer.Get(), TRUE, &m_mgr, TRUE), c.bLoggedIn);
        EXPECT_EQ(GetAppSettings()->IsTestAccount(), c.bTestAccount);
    }
    GetAppSettings()->SetTestAccount(FALSE);
    // The log is read once for the three cases together, so it is enough that one of them wrote
    // each line.
    std::string log = Log();
    EXPECT_NE(log.find("Test Account !!"), std::string::npos);
    EXPECT_NE(log.find("CMgrZK::HandleConnResult() GetAccCount return 0."), std::string::npos);
}

// Covers registration and delivery: a window registered twice is told once, a destroyed window is
// passed over, and a record whose own kind differs from the announced one goes nowhere.
TEST_F(MgrZK2Test, ANotificationReachesTheLiveWindowsOnlyWhenItsKindMatches)
{
    ASSERT_TRUE(m_mgr.InitPos(&m_parent));
    CNotifySpy spy, gone;
    ASSERT_TRUE(spy.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(gone.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    m_mgr.AddNotifyWnd(ZK_WM_NOTIFY, gone.m_hWnd);
    m_mgr.AddNotifyWnd(ZK_WM_NOTIFY, spy.m_hWnd);
    // Registered a second time on purpose; the single entry expected in m_seen shows that the
    // duplicate adds no second delivery.
    m_mgr.AddNotifyWnd(ZK_WM_NOTIFY, spy.m_hWnd);
    m_mgr.AddNotifyWnd(ZKM_WM_NOTIFY, gone.m_hWnd);
    // Destroyed while still registered, so the manager holds a dead handle when the notification
    // arrives.
    gone.DestroyWindow();

    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    std::strcpy(reinterpret_cast<char*>(record) + ZK_NOTIFY_TSID_OFFSET, "S0");
    ASSERT_TRUE(ZKPPostNotify(ZK_NOTIFY_ORDERS, record));
    // The notification is posted, not sent, so the spy sees nothing until the queue is pumped.
    PumpUntilIdle();
    EXPECT_EQ(spy.m_seen, (std::vector<std::pair<WPARAM, std::string>> { { ZK_NOTIFY_ORDERS, "S0" } }));

    // The same record announced as another kind is dropped.
    ASSERT_TRUE(ZKPPostNotify(ZK_NOTIFY_ORDERS, record));
    // Takes the message out of the queue before the manager sees it. Its lParam, the record, is
    // then posted again under ZK_NOTIFY_MATCH, which contradicts the kind the record was made
    // with.
    std::vector<MSG> posted = zultest::TakePosted(m_mgr.m_hWnd, ZK_WM_NOTIFY);
    ASSERT_EQ(posted.size(), 1u);
    ASSERT_TRUE(::PostMessage(m_mgr.m_hWnd, ZK_WM_NOTIFY, ZK_NOTIFY_MATCH, posted[0].lParam));
    PumpUntilIdle();
    // Still the one entry from the first notification; a second would mean that the mismatched
    // record got through.
    EXPECT_EQ(spy.m_seen.size(), 1u);
    // The spy is a local object, so its window is closed before the object goes out of scope.
    spy.DestroyWindow();
}

// Each command range has room for 25 services. Service 25 would get login command 1950 + 25 =
// 1975, which is the logout command of service 0, so it is listed by name with an empty popup
// instead.
TEST_F(MgrZK2Test, TheTwentySixthServiceIsListedWithoutCommandsAndNoCommandReachesAnotherService)
{
    for (int i = 0; i < 26; ++i)
        m_mgr.AddFakeService(("S" + std::to_string(i)).c_str());
    CMenu menu;
    ASSERT_TRUE(menu.CreateMenu());
    // Without a menu to fill, the call reports failure.
    EXPECT_FALSE(m_mgr.BuildServiceMenu(nullptr));
    ASSERT_TRUE(m_mgr.BuildServiceMenu(&menu));

    ASSERT_EQ(menu.GetMenuItemCount(), 26u);
    // The frame manager's table: 1950-1974 log service id - 1950 in,
    // 1975-1999 log service id - 1975 out, 1820-1844 change its password.
    for (int i = 0; i < 25; ++i) {
        CMenu* pPopup = menu.GetSubMenu(i);
        ASSERT_NE(pPopup, nullptr);
        ASSERT_EQ(pPopup->GetMenuItemCount(), 3u) << i;
        // For service 24 the three ids are 1974, 1999 and 1844, the last of their ranges. The
        // subtraction is unsigned, so an id below its base wraps to a huge number and fails too.
        EXPECT_EQ(pPopup->GetMenuItemID(0) - 1950u, static_cast<UINT>(i));
        EXPECT_EQ(pPopup->GetMenuItemID(1) - 1975u, static_cast<UINT>(i));
        EXPECT_EQ(pPopup->GetMenuItemID(2) - 1820u, static_cast<UINT>(i));
    }
    CString strName;
    menu.GetMenuString(25, strName, MF_BYPOSITION);
    // The title is the display name AddFakeService composed from its prefix and the id.
    EXPECT_EQ(strName, "券商S25");
    CMenu* pLast = menu.GetSubMenu(25);
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->GetMenuItemCount(), 0u);
    // The services are numbered 0 to 25, so 26 is the first index out of range and is refused.
    EXPECT_FALSE(m_mgr.ConnectService(26, TRUE, 0));
}

// Method 2 with serial "07" gives "9A" + "I123" + "07" = "9AI12307", and method 4 puts the same
// branch before the F id. Methods 1 and 8 use their id without the branch. Method 3 matches none
// of these, so neither id nor branch is used and the serial is left alone.
TEST_F(MgrZK2Test, TheLoginMethodPicksTheIdAndTheBranchLeadsOnlyItsOwnMethods)
{
    struct Case {
        int nMethod;
        const char* pszSerial;
        const char* pszAccount;
    } cases[] = {
        { 1, "", "P123" },
        { 2, "", "9AI123" },
        { 2, "07", "9AI12307" },
        { 4, "", "9AF123" },
        { 8, "", "G123" },
        { 3, "07", "07" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMethod);
        CTradeLoginValues values;
        // Every id is filled with a different first letter, so the result shows which one the
        // method picked.
        values.nMethod = c.nMethod;
        values.strBranch = "9A";
        values.strPID = "P123";
        values.strIVACNO = "I123";
        values.strFOID = "F123";
        values.strGenID = "G123";
        values.strSerial = c.pszSerial;
        // No service is added here: the account is composed from the stored values alone.
        m_mgr.SetLoginValues(values);
        EXPECT_EQ(m_mgr.GetRequestAccount(), c.pszAccount);
    }
}

// The login answer fills the service's identity, and a logout clears it; the
// account line names the keys only as set or empty.
TEST_F(MgrZK2Test, ALoginFillsTheIdentityAndALogoutClearsIt)
{
    m_mgr.AddFakeService("S0");
    CTSPtr<CLoginAnswer> pAnswer = CTSPtr<CLoginAnswer>::Adopt(new CLoginAnswer);
    pAnswer->SetIdentity("U1", "AUTHKEY-1", 0);
    // MultiUID arrives as XML inside the trade text and has to show up as the number 3 in the
    // identity.
    pAnswer->SetExtraText(ZKP_EXTRA_TRADE, "<TradeExtra><MultiUID>3</MultiUID></TradeExtra>");
    ZKP_ACCOUNT_INFO account {};
    ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, ZKP_ACCKIND_STOCK);
    ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "9A01");
    ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, "U1");
    // Both key texts end in "KEY-SECRET", so the one log search below catches either of them.
    ZKPPutText(account.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE, "TKEY-SECRET");
    ZKPPutText(account.data, ZKP_ACC_MSGKEY_OFFSET, ZKP_ACC_MSGKEY_SIZE, "MKEY-SECRET");
    pAnswer->AddAccount(account);
    ASSERT_TRUE(m_mgr.HandleConnResult(0, pAnswer.Get(), TRUE, &m_mgr, TRUE));
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(m_mgr.GetServiceID(0));
    ASSERT_NE(pIdentity, nullptr);
    EXPECT_EQ(pIdentity->GetUID(), "U1");
    EXPECT_EQ(pIdentity->GetMultiUID(), 3);
    EXPECT_EQ(pIdentity->GetAssocLoginState("U1"), 1);
    EXPECT_EQ(pIdentity->GetAssocAuthKey("U1"), "AUTHKEY-1");
    // The account was added as "9A01"; finding it as "9a01" shows that this look-up ignores case.
    EXPECT_TRUE(pIdentity->HasAccount(ZKP_ACCKIND_STOCK, "9a01", FALSE));
    const std::string log = Log();
    EXPECT_NE(log.find("TradeKey:set MsgKey:set"), std::string::npos) << log;
    EXPECT_EQ(log.find("KEY-SECRET"), std::string::npos) << log;

    // pIdentity is used again after the logout, so a logout must empty the entry and not delete
    // it.
    m_mgr.TradeLogout(0);
    EXPECT_EQ(pIdentity->GetAssocCount(), 0);
    // After this pIdentity must not be used; the list is shared, so the entry would otherwise
    // reach later tests.
    GetRUVUidList()->RemoveAll();
}

// The login's trade information gives the notice's address and cookie; an
// empty tag is an empty value, a missing one none.
TEST_F(MgrZK2Test, TheLoginsNoticeValuesComeFromItsTradeInformation)
{
    m_mgr.AddFakeService("S0");
    CTSPtr<CLoginAnswer> pAnswer = CTSPtr<CLoginAnswer>::Adopt(new CLoginAnswer);
    pAnswer->SetIdentity("U1", "AUTHKEY-1", 0);
    pAnswer->SetExtraText(ZKP_EXTRA_TRADE, "<TradeExtra><Notice>http://h/n.htm</Notice><NoticeCookie>N20270104"
                                           "</NoticeCookie><Empty/></TradeExtra>");
    // The answer is no test account, so it needs at least one account or HandleConnResult would
    // fail the login.
    ZKP_ACCOUNT_INFO account {};
    ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, ZKP_ACCKIND_STOCK);
    ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "9A01");
    ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, "U1");
    pAnswer->AddAccount(account);
    CString strValue = "unchanged";
    // Before the login has been handled there is no trade information, so even a tag the answer
    // carries is not found.
    EXPECT_FALSE(m_mgr.GetLoginValue("Notice", strValue));
    ASSERT_TRUE(m_mgr.HandleConnResult(0, pAnswer.Get(), TRUE, &m_mgr, TRUE));
    struct {
        const char* pszTag;
        BOOL bFound;
        const char* pszValue;
    } const cases[] = {
        {"Notice", TRUE, "http://h/n.htm"},
        {"NoticeCookie", TRUE, "N20270104"},
        {"Empty", TRUE, ""},
        {"Missing", FALSE, "unchanged"},
    };
    for (const auto& c : cases) {
        // Set anew for each tag: an empty tag must overwrite the text with "", while a missing one
        // must leave it as it was.
        strValue = "unchanged";
        EXPECT_EQ(m_mgr.GetLoginValue(c.pszTag, strValue), c.bFound) << c.pszTag;
        EXPECT_EQ(strValue, c.pszValue) << c.pszTag;
    }
    m_mgr.TradeLogout(0);
    GetRUVUidList()->RemoveAll();
}

TEST_F(MgrZK2Test, StartingTheTradeDataAnnouncesTheAccountsToTheLoginServerAndStoppingWithdrawsThem)
{
    // The login library has to know service S0 before accounts can be announced for it.
    MUS_TSINFO ts {};
    std::strcpy(ts.szID, "S0");
    ASSERT_TRUE(MUSAddTS(&ts));
    CFakeTSObject* pObject = m_mgr.AddFakeService("S0");
    struct {
        int nKind;
        const char* pszTradeID;
        const char* pszText;
    } const accounts[] = { { ZKP_ACCKIND_STOCK, "9A01", "證券 9A01" }, { ZKP_ACCKIND_FUTOPT, "F9A01", "期貨 F9A01" } };
    // The accounts go into the trading object, not into a login answer, because starting the trade
    // data reads them from there.
    for (const auto& a : accounts) {
        ZKP_ACCOUNT_INFO account {};
        ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, a.nKind);
        ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, a.pszTradeID);
        ZKPPutText(account.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE, a.pszText);
        ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, "U1");
        ZKPPutText(account.data, ZKP_ACC_DISPUID_OFFSET, ZKP_ACC_DISPUID_SIZE, "u-one");
        pObject->AddAccount(&account);
    }
    // Starting the processing is what announces the accounts; the status then reads 1 and the
    // order and fields match what the object held.
    ASSERT_TRUE(m_mgr.SetTradeDataProcessing(0, TRUE));
    std::vector<MUS_ACCOUNTINFO> announced;
    // A value that is neither of the two expected states, so the check fails if the status is not
    // written.
    int nStatus = -1;
    ASSERT_TRUE(MUSGetTSAccounts("S0", announced, &nStatus));
    EXPECT_EQ(nStatus, 1);
    ASSERT_EQ(announced.size(), 2u);
    for (size_t i = 0; i < announced.size(); ++i) {
        EXPECT_EQ(announced[i].nType, accounts[i].nKind);
        EXPECT_STREQ(announced[i].szTradeID, accounts[i].pszTradeID);
        EXPECT_STREQ(announced[i].szDisplay, accounts[i].pszText);
        EXPECT_STREQ(announced[i].szUID, "U1");
        EXPECT_STREQ(announced[i].szDispUID, "u-one");
    }
    // Stored only so that the stop below has holdings to take away together with the accounts.
    ASSERT_TRUE(MUSSetAccountHolding("S0", "9A01", MUS_ACC_STOCK, "2330.TW,2317.TW"));

    ASSERT_TRUE(m_mgr.SetTradeDataProcessing(0, FALSE));
    // The query still succeeds after the stop: the service stays known, with status 0 and no
    // accounts.
    ASSERT_TRUE(MUSGetTSAccounts("S0", announced, &nStatus));
    EXPECT_EQ(nStatus, 0);
    EXPECT_TRUE(announced.empty());
    CString strHoldings;
    EXPECT_FALSE(MUSGetAccountHolding("S0", "9A01", MUS_ACC_STOCK, strHoldings)) << "the holdings go with them";
    MUSFiniData();
}

// A forced change runs the password dialog and fails the login; without a
// frame manager the dialog counts as cancelled, which the policy answers with
// a logout when the result is kept.
TEST_F(MgrZK2Test, AnAccountThatMustChangeItsPasswordStopsTheLogin)
{
    // InitPos is not called here, so the window is created by hand; the manager needs one to post
    // WM_ZK2_CHANGEPWD to.
    ASSERT_TRUE(m_mgr.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    m_mgr.AddFakeService("S0");
    CTSPtr<CLoginAnswer> pAnswer = CTSPtr<CLoginAnswer>::Adopt(new CLoginAnswer);
    pAnswer->SetIdentity("U1", "", 0);
    ZKP_ACCOUNT_INFO account {};
    ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, "U1");
    // This mark on the account is what turns an otherwise complete login into a forced password
    // change.
    ZKPPutInt(account.data, ZKP_ACC_CHANGEPSW_OFFSET, 1);
    pAnswer->AddAccount(account);
    EXPECT_FALSE(m_mgr.HandleConnResult(0, pAnswer.Get(), TRUE, &m_mgr, TRUE));
    // The stopped login leaves the service's identity entry in place but with no login associated.
    EXPECT_EQ(GetRUVUidList()->Find(m_mgr.GetServiceID(0))->GetAssocCount(), 0);
    EXPECT_TRUE(zultest::TakePosted(m_mgr.GetSafeHwnd(), WM_ZK2_CHANGEPWD).empty());

    // With TRUE as the second argument the cancelled dialog posts one message with wParam 1; with
    // FALSE, further down, the same cancel posts nothing.
    EXPECT_TRUE(m_mgr.ShowChangePwdDialog(0, TRUE, 0, TRUE));
    // Taking the message also empties the queue, so the later check sees only what the second call
    // posts.
    std::vector<MSG> posted = zultest::TakePosted(m_mgr.GetSafeHwnd(), WM_ZK2_CHANGEPWD);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, 1u);
    EXPECT_TRUE(m_mgr.ShowChangePwdDialog(0, FALSE, 0, TRUE));
    EXPECT_TRUE(zultest::TakePosted(m_mgr.GetSafeHwnd(), WM_ZK2_CHANGEPWD).empty());
    GetRUVUidList()->RemoveAll();
}

// The new password lands in the account numbered "account-id", or "id"
// without an account, in the trading object's copy's place in the identity.
TEST_F(MgrZK2Test, ANewPasswordLandsInTheAccountItsNumberNames)
{
    CFakeTSObject* pObject = m_mgr.AddFakeService("S0");
    const CString strTSID = m_mgr.GetServiceID(0);
    // Makes sure the service has no identity entry, which is why the first update fails; the same
    // kind of call works once AddIfMissing has run.
    GetRUVUidList()->RemoveAll();
    EXPECT_FALSE(m_mgr.UpdateAccountPassword(0, "123", "A1", "new1"));
    GetRUVUidList()->AddIfMissing(strTSID);
    // Both numbers exist in the trading object, so choosing the wrong one would still succeed and
    // is caught only by comparing the trade id.
    for (const char* pszTradeID : {"123-A1", "A1"})
        pObject->AddMsgAccount(ZKP_ACCKIND_STOCK, pszTradeID, "U1", "", "");
    // "123" with "A1" names "123-A1"; a null and an empty account both name plain "A1".
    struct {
        const char* pszAccount;
        const char* pszID;
        const char* pszChanged;
    } const cases[] = {
        {"123", "A1", "123-A1"},
        {NULL, "A1", "A1"},
        {"", "A1", "A1"},
    };
    for (const auto& c : cases) {
        // Empties the identity, so an account found afterwards was put there by this update. The
        // count of 1 also shows that the other account is not brought along.
        GetRUVUidList()->ClearAll(strTSID, TRUE);
        EXPECT_TRUE(m_mgr.UpdateAccountPassword(0, c.pszAccount, c.pszID, "new1"));
        ASSERT_EQ(GetRUVUidList()->GetAccountCount(strTSID, "U1"), 1) << c.pszChanged;
        // Points at the account kept in the list, so it is read before the next round clears the
        // list.
        const ZKP_ACCOUNT_INFO* pAccount = GetRUVUidList()->GetAccountAt(strTSID, "U1", 0);
        EXPECT_EQ(ZKPGetText(pAccount->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE), c.pszChanged);
        EXPECT_EQ(ZKPGetText(pAccount->data, ZKP_ACC_PASSWORD_OFFSET, ZKP_ACC_PASSWORD_SIZE), "new1");
    }
    GetRUVUidList()->RemoveAll();
}

// The plug-in's certificate state decides the check: a valid or unknown
// state passes, -1 passes after its message, the install states and the
// refusals fail with their text; only a failed query is logged as one.
TEST_F(MgrZK2Test, TheCertificateStateDecidesTheCheck)
{
    // nError is the string resource of the expected last error, with 0 for none.
    struct Case {
        const char* name;
        int nState;
        BOOL bPassed;
        UINT nError;
    } cases[] = {
        { "valid", 1, TRUE, 0 },
        { "about to expire", -1, TRUE, 0 },
        { "an unknown state", 7, TRUE, 0 },
        { "not installed", 0, FALSE, 38242 },
        { "expired", -2, FALSE, 38242 },
        { "revoked", -3, FALSE, 38239 },
        { "check failed", -99, FALSE, 38240 },
    };
    int nBoxes = 0;
    // Closes message boxes so that states with a message do not block the test; other requests are
    // declined.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_MESSAGEBOX)
            return false;
        ++nBoxes;
        *result = IDCANCEL;
        return true;
    });
    CFakeTSObject* pObject = m_mgr.AddFakeService("S0");
    const ZKP_CA_INFO check = SimCARecord(2, "CN=CHECK");
    pObject->SetCAInfo(&check);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZKSimCAPlugin::Get().SetState("CN=CHECK", c.nState);
        // Clears the error of the case before, since a check that passes is expected to leave the
        // text empty.
        m_mgr.SetLastError("");
        int nState = 0;
        CString strCert;
        // With -1 for the trade type the query finds the one stored certificate, which has type 2;
        // asking for type 1 further down finds none and fails.
        ASSERT_TRUE(m_mgr.QueryCAStatus(&nState, -1, strCert));
        EXPECT_EQ(nState, c.nState);
        // The certificate text is filled only for the two usable states, 1 and -1. State 7 passes
        // the check but gives no text.
        EXPECT_EQ(strCert.IsEmpty(), c.nState != 1 && c.nState != -1);
        EXPECT_EQ(m_mgr.CheckCAStatus(2), c.bPassed);
        EXPECT_EQ(m_mgr.GetLastError(), c.nError != 0 ? Text(c.nError) : CString());
    }
    // The simulated plug-in is shared, so the signer is set back to valid for whoever uses it
    // next.
    CZKSimCAPlugin::Get().SetState("CN=CHECK", 1);
    // Has to be checked before the failed query below, which writes exactly this line. Refusals
    // such as revoked have not written it.
    EXPECT_EQ(Log().find("CheckCAStatus fail."), std::string::npos);
    EXPECT_EQ(Log().find("SIGNER-KEY-SECRET"), std::string::npos);

    int nState = 0;
    CString strCert;
    EXPECT_FALSE(m_mgr.QueryCAStatus(&nState, 1, strCert));
    ZKP_CA_INFO unknown = SimCARecord(3, "CN=CHECK");
    // The record no longer names the simulated plug-in, so the query itself fails instead of
    // returning a state.
    ZKPPutText(unknown.szCLSID, sizeof unknown.szCLSID, "{00000000-0000-0000-0000-000000000000}");
    pObject->SetCAInfo(&unknown);
    EXPECT_FALSE(m_mgr.CheckCAStatus(3));
    EXPECT_NE(Log().find("CheckCAStatus fail."), std::string::npos);
}

// One trade type's certificate alone is checked; the plug-in takes only its
// sign command, for the service's trade identity.
TEST_F(MgrZK2Test, OneTradeTypesCertificateAndThePluginsSignCommand)
{
    CScopedModalResponder responder([](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_MESSAGEBOX)
            return false;
        *result = IDCANCEL;
        return true;
    });
    CFakeTSObject* pObject = m_mgr.AddFakeService("S0");
    ZKP_ACCOUNT_INFO account {};
    ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, 2);
    pObject->AddAccount(&account);
    const ZKP_CA_INFO ca = SimCARecord(2, "CN=TYPE");
    pObject->SetCAInfo(&ca);
    CZKSimCAPlugin::Get().SetState("CN=TYPE", -3);
    m_mgr.SetLastError("");
    // Type 5 has no certificate, so nothing is checked and no error is set, although the one for
    // type 2 is already revoked.
    EXPECT_TRUE(m_mgr.SetupTypeCA(0, 5));
    EXPECT_EQ(m_mgr.GetLastError(), CString());
    // The call returns TRUE even for the revoked certificate; the refusal shows only in the last
    // error, so a caller must look there.
    EXPECT_TRUE(m_mgr.SetupTypeCA(0, 2));
    EXPECT_EQ(m_mgr.GetLastError(), Text(38239));
    CZKSimCAPlugin::Get().SetState("CN=TYPE", 1);

    RUVUidInfo* pIdentity = GetRUVUidList()->AddIfMissing(m_mgr.GetServiceID(0));
    ASSERT_NE(pIdentity, nullptr);
    // With no current user the sign command has no identity to sign for and is refused.
    pIdentity->m_strCurUID = "";
    EXPECT_FALSE(m_mgr.CAPluginCommand(7002, "ARG"));
    pIdentity->m_strCurUID = "U1";
    EXPECT_TRUE(m_mgr.CAPluginCommand(7002, "ARG"));
    // Same user and argument as the accepted call, so the command number alone makes the
    // difference.
    EXPECT_FALSE(m_mgr.CAPluginCommand(7001, "ARG"));
    GetRUVUidList()->RemoveAll();
}

// The login hands its certificate records to the trading object; a required
// certificate the plug-in refuses stops the login, one with a signer and an
// initial sign string asks for the certificate dialog.
TEST_F(MgrZK2Test, TheLoginsCertificateRecordsReachTheTradingObjectAndAreChecked)
{
    // Created by hand because the request for the certificate dialog is posted to the manager's
    // own window.
    ASSERT_TRUE(m_mgr.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    CScopedModalResponder responder([](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_MESSAGEBOX)
            return false;
        *result = IDCANCEL;
        return true;
    });
    CFakeTSObject* pObject = m_mgr.AddFakeService("S0");
    struct Case {
        const char* name;
        int nState;
        BOOL bSignString;
        BOOL bLoggedIn;
    } cases[] = {
        { "valid", 1, FALSE, TRUE },
        { "valid, to be signed", 1, TRUE, TRUE },
        { "revoked", -3, FALSE, FALSE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZKSimCAPlugin::Get().SetState("CN=LOGIN", c.nState);
        // Removes the record of the case before, so the one found after the login was handed over
        // by this answer.
        pObject->m_caInfos.clear();
        CTSPtr<CLoginAnswer> pAnswer = CTSPtr<CLoginAnswer>::Adopt(new CLoginAnswer);
        pAnswer->SetIdentity("U1", "", 0);
        ZKP_CA_INFO ca = SimCARecord(ZKP_ACCKIND_STOCK, "CN=LOGIN");
        if (c.bSignString)
            ZKPPutText(ca.szInitSignString, sizeof ca.szInitSignString, "INIT");
        pAnswer->m_caInfos[ZKP_ACCKIND_STOCK] = ca;
        // Two accounts of the same kind share one certificate, and the signed case must still post
        // one dialog request, not two.
        for (const char* pszTradeID : { "9A01", "9A02" }) {
            ZKP_ACCOUNT_INFO account {};
            ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, ZKP_ACCKIND_STOCK);
            ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, pszTradeID);
            ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, "U1");
            pAnswer->AddAccount(account);
        }
        EXPECT_EQ(m_mgr.HandleConnResult(0, pAnswer.Get(), TRUE, &m_mgr, TRUE), c.bLoggedIn);
        // Holds for the revoked case too: the record reaches the trading object even when the
        // login is then stopped. The count comes first because operator[] on the map would create
        // a missing entry.
        ASSERT_EQ(pObject->m_caInfos.count(ZKP_ACCKIND_STOCK), 1u);
        EXPECT_STREQ(pObject->m_caInfos[ZKP_ACCKIND_STOCK].szSigner, "CN=LOGIN");
        std::vector<MSG> posted = zultest::TakePosted(m_mgr.GetSafeHwnd(), WM_ZK2_CADIALOG);
        // A valid certificate without a sign string posts nothing, so the dialog request depends
        // on that text and not on the state alone.
        ASSERT_EQ(posted.size(), c.bSignString ? 1u : 0u);
        if (c.bSignString) {
            EXPECT_EQ(posted[0].wParam, MAKEWPARAM(0, 1));
        }
    }
    // The last case left the signer revoked in the shared plug-in.
    CZKSimCAPlugin::Get().SetState("CN=LOGIN", 1);
    GetRUVUidList()->RemoveAll();
}
