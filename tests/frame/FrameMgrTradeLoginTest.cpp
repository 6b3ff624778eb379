#include "base/TextUtil.h"
#include "outside/ZKProxy2/TSResultLogin.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKSimCAPlugin.h"
#include "outside/ZKProxy2/ZKSimCertDesk.h"
#include "outside/ZKProxy2/ZKTradeUserStore.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/mfc.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/PostedMessages.h"
#include "servers/MgrMsg.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/SimTradeDesktop.h"
#include "trade/CertCheckDlg.h"
#include "trade/RUVUidList.h"
#include "trade/TradeNoticeDlg.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char kOtherCLSID[] = "{00000000-0000-0000-0000-000000000000}";

// The stand-in's service SIM1 with its manager started as at a login.
class FrameMgrTradeLoginTest : public CSimTradeDesktop {
protected:
    CTSPtr<ITSResultLogin> ServerLogin(const char* pszID, const char* pszPassword)
    {
        return SimServerLogin(m_pObject.Get(), pszID, pszPassword);
    }

    CTSPtr<ITSResultLogin> LogIn(const char* pszID)
    {
        GetMgrZK()->GetSetTradeUID(0, pszID);
        CTSPtr<ITSResultLogin> login = ServerLogin(pszID, "cert12");
        EXPECT_TRUE(login);
        if (login) {
            EXPECT_TRUE(GetMgrZK()->HandleConnResult(0, login.Get(), TRUE, GetMgrZK(), TRUE))
                << GetMgrZK()->GetLastError().GetString();
        }
        return login;
    }

    ZKP_CA_INFO Record(int nType)
    {
        ZKP_CA_INFO ca {};
        EXPECT_TRUE(m_pObject->GetCAInfo(nType, &ca)) << nType;
        return ca;
    }

    zultest::CDialogRun m_run;
};

} // namespace

// A "CA" identity's login shows the brokerage's notice once, passes the
// plug-in's state check, reports the certificate's sequence number and asks
// for the certificate dialog, whose sign check the server accepts: the
// dialog closes by itself. No signer key reaches the log.
TEST_F(FrameMgrTradeLoginTest, ACertificateLoginIsCheckedSignedAndReported)
{
    const size_t nReported = CZKSimCertDesk::Get().GetDoubleVerifyLog().size();
    LogIn("CA01");
    const ZKP_CA_INFO ca = Record(ZKP_ACCKIND_STOCK);
    EXPECT_STREQ(ca.szSigner, "CN=CA01");

    std::vector<CZKSimCertDesk::CDoubleVerify> reported = CZKSimCertDesk::Get().GetDoubleVerifyLog();
    ASSERT_EQ(reported.size(), nReported + 1);
    // The identity's own 7-digit securities account, the first the store hands out.
    EXPECT_EQ(reported.back().m_strAccount, "1000001");
    EXPECT_EQ(reported.back().m_strSeqNo, CZKSimCAPlugin::SequenceNumber("CN=CA01"));

    std::vector<MSG> posted = zultest::TakePosted(GetMgrZK()->GetSafeHwnd(), WM_ZK2_CADIALOG);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, MAKEWPARAM(0, 1));
    m_run.Run([&] { return GetMgrZK()->SendMessage(WM_ZK2_CADIALOG, posted[0].wParam, 0); }, [](HWND) {});
    EXPECT_EQ(m_run.m_nDialogs, 1);
    EXPECT_TRUE(m_run.m_boxes.empty());

    EXPECT_TRUE(GetMgrZK()->SignCheck(m_pObject.Get(), &ca));
    EXPECT_EQ(GetMgrZK()->GetLastError(), "");

    EXPECT_FALSE(GetMgrZK()->ShowCANotice("<BODY>x</BODY>", 4));
    EXPECT_FALSE(GetMgrZK()->ShowCANotice("<BODY>x</BODY>", 0));
    const std::string log = zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString());
    EXPECT_EQ(log.find(ca.szSignerKey), std::string::npos);
    EXPECT_EQ(log.find("cert12"), std::string::npos);
    EXPECT_EQ(log.find("CheckCAStatus fail."), std::string::npos);
}

// The sign check's failures as its steps tell them; a refusal by the server
// is a success of the check with the server's text.
TEST_F(FrameMgrTradeLoginTest, SignCheckTellsEachFailure)
{
    LogIn("CA02");
    zultest::TakePosted(GetMgrZK()->GetSafeHwnd(), WM_ZK2_CADIALOG);
    const ZKP_CA_INFO good = Record(ZKP_ACCKIND_STOCK);
    CMgrZK2* pTrade = GetMgrZK();
    auto text = [](UINT nID) {
        CString str;
        str.LoadString(nID);
        CString strFull;
        CString strTemplate;
        strTemplate.LoadString(37222);
        strFull.Format(strTemplate, str.GetString());
        return strFull;
    };
    EXPECT_FALSE(pTrade->SignCheck(m_pObject.Get(), NULL));

    ZKP_CA_INFO other = good;
    ZKPPutText(other.szCLSID, sizeof other.szCLSID, kOtherCLSID);
    EXPECT_FALSE(pTrade->SignCheck(m_pObject.Get(), &other));
    EXPECT_EQ(pTrade->GetLastError(), text(37212));

    EXPECT_FALSE(pTrade->SignCheck(NULL, &good));
    EXPECT_EQ(pTrade->GetLastError(), text(37211));

    ZKP_CA_INFO wrongKey = good;
    ZKPPutText(wrongKey.szSignerKey, sizeof wrongKey.szSignerKey, "not-the-key");
    EXPECT_TRUE(pTrade->SignCheck(m_pObject.Get(), &wrongKey));
    EXPECT_NE(pTrade->GetLastError(), "");

    ZKP_CA_INFO noKey = good;
    noKey.szSignerKey[0] = '\0';
    EXPECT_FALSE(pTrade->SignCheck(m_pObject.Get(), &noKey));
    EXPECT_NE(pTrade->GetLastError(), "");
}

// The certificate dialog checks each certificate once, whatever the trade
// types sharing it, and grows for each message beyond the first.
TEST_F(FrameMgrTradeLoginTest, TheCertificateDialogChecksEachCertificateOnceAndGrowsForItsMessages)
{
    LogIn("CA03");
    zultest::TakePosted(GetMgrZK()->GetSafeHwnd(), WM_ZK2_CADIALOG);
    struct Case {
        const char* name;
        const char* apszSigners[3];
        int nMessages;
    } cases[] = {
        { "accepted", { "CN=CA03", "CN=CA03", "" }, 0 },
        { "one certificate of two types", { "CN=X1", "CN=X1", "" }, 1 },
        { "three certificates", { "CN=X1", "CN=X2", "CN=X3" }, 3 },
    };
    const ZKP_CA_INFO good = Record(ZKP_ACCKIND_STOCK);
    int nBaseHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int nType = 1; nType <= 3; ++nType) {
            ZKP_CA_INFO ca = good;
            ca.nTradeType = nType;
            const char* pszSigner = c.apszSigners[nType - 1];
            if (*pszSigner == '\0')
                ca.nRequire = 0;
            ZKPPutText(ca.szSigner, sizeof ca.szSigner, pszSigner);
            ASSERT_TRUE(m_pObject->SetCAInfo(&ca));
        }
        CCertCheckDlg dlg(GetMgrZK(), NULL);
        dlg.SetServiceID("SIM1");
        ASSERT_TRUE(dlg.Create(IDD_CERT_CHECK, NULL));
        dlg.ShowWindow(SW_SHOW);
        CRect rcBefore;
        dlg.GetWindowRect(&rcBefore);
        CRect rcMessage;
        dlg.GetDlgItem(1141)->GetWindowRect(&rcMessage);
        AdvanceTime(USER_TIMER_MINIMUM);
        EXPECT_EQ(dlg.GetMessageCount(), c.nMessages);
        CRect rcAfter;
        dlg.GetWindowRect(&rcAfter);
        if (c.nMessages > 0) {
            CString strShown;
            dlg.GetDlgItemText(1141, strShown);
            EXPECT_EQ(strShown, dlg.GetMessageText());
            EXPECT_EQ(rcAfter.Height() - rcBefore.Height(), (c.nMessages - 1) * rcMessage.Height());
            CString strButton;
            dlg.GetDlgItemText(IDCANCEL, strButton);
            EXPECT_EQ(strButton, LoadResString(37073));
        }
        if (c.nMessages == 3) {
            nBaseHeight = rcMessage.Height();
            PumpUntilIdle();
            SaveWindowPng(dlg.GetSafeHwnd(), "trade/cert-check");
        }
        dlg.DestroyWindow();
    }
    EXPECT_GT(nBaseHeight, 0);
}

// Only the BODY element of a notice is shown, and a notice without one
// leaves the dialog as it was.
TEST_F(FrameMgrTradeLoginTest, TheNoticeShowsOnlyItsBody)
{
    CTradeNoticeDlg dlg;
    dlg.SetNoticeHtml("<HTML><HEAD><SCRIPT>x</SCRIPT></HEAD><BODY><P>one</P></BODY></HTML>");
    ASSERT_TRUE(dlg.Create(IDD_TRADE_NOTICE, NULL));
    EXPECT_EQ(dlg.GetShownHtml(), "<BODY><P>one</P></BODY>");
    dlg.SetNoticeHtml("<P>no body</P>");
    EXPECT_EQ(dlg.GetShownHtml(), "<BODY><P>one</P></BODY>");
    dlg.SetNoticeHtml("<BODY><P>unclosed</P>");
    EXPECT_EQ(dlg.GetShownHtml(), "<BODY><P>one</P></BODY>");
    dlg.SetNoticeHtml("<BODY><P>two</P></BODY>");
    EXPECT_EQ(dlg.GetShownHtml(), "<BODY><P>two</P></BODY>");
    dlg.DestroyWindow();
}

// A first "MU" login holds two more identities: each logs in beside the main
// one into the service's identity only, the service switches to one that is
// logged in, and a logout leaves it out until it logs in again.
TEST_F(FrameMgrTradeLoginTest, AdditionalIdentitiesLogInSwitchAndLogOut)
{
    LogIn("MU01");
    zultest::TakePosted(GetMgrZK()->GetSafeHwnd(), WM_ZK2_CADIALOG);
    CMgrZK2* pTrade = GetMgrZK();
    RUVUidInfo* pIdentity = GetRUVUidList()->Find("SIM1");
    ASSERT_NE(pIdentity, nullptr);
    auto objectTradeIDs = [&] {
        std::string ids;
        for (int i = 0; i < m_pObject->GetAccountCount(); ++i) {
            ZKP_ACCOUNT_INFO account {};
            m_pObject->GetAccount(i, &account);
            ids += ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE).GetString();
            ids += ' ';
        }
        return ids;
    };
    EXPECT_EQ(objectTradeIDs(), "1000001 F1000001 ");

    EXPECT_FALSE(pTrade->ConnectUID("SIM1", "MU01A", "wrong1", TRUE, NULL));
    EXPECT_NE(pTrade->GetLastError(), "");
    EXPECT_FALSE(pTrade->SwitchUID("SIM1", "MU01A"));
    EXPECT_FALSE(pTrade->SwitchUID("SIM1", "NOBODY"));
    EXPECT_EQ(objectTradeIDs(), "1000001 F1000001 ") << "an unknown UID changes nothing";

    ASSERT_TRUE(pTrade->ConnectUID("SIM1", "MU01A", "cert12", TRUE, NULL)) << pTrade->GetLastError().GetString();
    ASSERT_NE(pIdentity->FindAssoc("MU01A"), nullptr);
    EXPECT_EQ(pIdentity->GetAssocLoginState("MU01A"), 1);
    EXPECT_EQ(pIdentity->FindAssoc("MU01A")->GetAccountCount(), 2);
    EXPECT_EQ(objectTradeIDs(), "1000001 F1000001 ") << "the service's object keeps the main identity";

    ASSERT_TRUE(pTrade->SwitchUID("SIM1", "MU01A"));
    EXPECT_EQ(pIdentity->GetUID(), "MU01A");
    EXPECT_EQ(objectTradeIDs(), "1000002 F1000002 ");
    ASSERT_TRUE(pTrade->SwitchUID("SIM1", "MU01"));
    EXPECT_EQ(objectTradeIDs(), "1000001 F1000001 ");
    // The message channels the switch bound end with the service.
    GetMgrMsg()->RebindTradeService("SIM1", "MU01", TRUE);

    ASSERT_TRUE(pTrade->ConnectUID("SIM1", "MU01A", NULL, FALSE, NULL));
    EXPECT_EQ(pIdentity->GetAssocLoginState("MU01A"), 0);
    EXPECT_EQ(pIdentity->FindAssoc("MU01A")->GetAccountCount(), 0);
    EXPECT_FALSE(pTrade->SwitchUID("SIM1", "MU01A"));
    ASSERT_TRUE(pTrade->ConnectUID("SIM1", "MU01A", "cert12", TRUE, NULL));
    EXPECT_EQ(pIdentity->GetAssocLoginState("MU01A"), 1);
    ASSERT_TRUE(pTrade->ConnectUID("SIM1", "MU01B", "cert12", TRUE, NULL));
    EXPECT_EQ(pIdentity->FindAssoc("MU01B")->GetAccountCount(), 2);

    const std::string log = zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString());
    EXPECT_EQ(log.find("cert12"), std::string::npos);
}

// Without a password the identity dialog asks again after each failure until
// the user cancels.
TEST_F(FrameMgrTradeLoginTest, AnIdentityWithoutAPasswordIsAskedForOneUntilCancelled)
{
    LogIn("MU02");
    zultest::TakePosted(GetMgrZK()->GetSafeHwnd(), WM_ZK2_CADIALOG);
    int nDialogs = 0;
    std::vector<CString> boxes;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            boxes.push_back(request.text);
            *result = IDOK;
            return true;
        }
        ++nDialogs;
        if (nDialogs == 3) {
            *result = IDCANCEL;
            return true;
        }
        ::SetWindowText(::GetDlgItem(request.hwnd, 1121), "wrong1");
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    EXPECT_FALSE(GetMgrZK()->ConnectUID("SIM1", "MU02A", "", TRUE, NULL));
    EXPECT_EQ(nDialogs, 3);
    EXPECT_EQ(boxes.size(), 2u);
}
