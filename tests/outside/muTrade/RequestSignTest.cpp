// A request signed for a login's account kind against the brokerage test
// service: the certificate login's signature verifies at the service, and
// what must not be sent is refused.
#include "outside/ZKProxy2/ZKSimCAPlugin.h"
#include "tests/outside/muTrade/BrokerSimAccountTest.h"

#include <gtest/gtest.h>

namespace {

// Logs in at the brokerage test service, has the trade manager sign certificate-check requests,
// and compares either the state the service returns or the plain yes or no of RequestDoSign.
// LoginUID has to run first, because the trading object, the service id and the signer are looked
// up through the trade manager afterwards. SignedCheck does the whole round trip, while the
// refusal tests stop at RequestDoSign and send nothing. The signer's state lives in the plugin
// reached through Get(), so a test that changes it also puts it back.
class RequestSignTest : public CBrokerSimAccountTest {
protected:
    // The fixture's login replaced by the account's.
    CString LoginUID(const char* pszAccount, const char* pszPassword)
    {
        // The checks in the helpers are EXPECTs since ASSERT needs a void function; after a
        // failure the helper runs on, so callers test what it returns.
        EXPECT_EQ(m_session.Login(pszAccount, pszPassword), ZKP_LOGIN_OK);
        CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
        ZKP_ACCOUNT_INFO account {};
        EXPECT_TRUE(object && object->GetAccount(0, &account));
        return ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE);
    }

    // A sign check of the kind's certificate, signed by the trade manager
    // instead of the login's own steps; its state at the service, -1 when
    // it was not sent.
    int SignedCheck(const CString& strUID, int nKind)
    {
        CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
        ZKP_CA_INFO ca {};
        EXPECT_TRUE(object->GetCAInfo(nKind, &ca));
        ZKP_CASIGNCHECK info {};
        ZKPPutText(info.szSigner, sizeof info.szSigner, ZKPGetText(ca.szSigner, sizeof ca.szSigner));
        CTSPtr<ITSRequest> request;
        EXPECT_EQ(ZKPRequest_CASignCheck(object.Get(), &request, &info), 1);
        // The -1 names no certificate type, which leaves the choice to nKind. A refusal returns
        // here, before CallSync.
        if (!DealMgr()->RequestDoSign(DealMgr()->GetActServiceTSID(), strUID, request.Get(), nKind, NULL, -1, 0))
            return -1;
        EXPECT_GE(request->CallSync(), 0);
        CTSPtr<ITSResult> result;
        CTSPtr<ITSResultCASignCheck> check;
        EXPECT_TRUE(request->GetResult(&result));
        EXPECT_EQ(ZKPResult_CASignCheck(result.Get(), &check), 1);
        // A missing result gives -1 too, but then an expectation above has already failed.
        return check ? check->GetState() : -1;
    }

};

TEST_F(RequestSignTest, ACertificateLoginsRequestIsSignedSoThatTheServiceVerifiesIt)
{
    const CString uid = LoginUID("CA01", "cert12");
    ASSERT_FALSE(uid.IsEmpty());
    EXPECT_EQ(SignedCheck(uid, ZKP_ACCKIND_STOCK), 0);
    EXPECT_EQ(SignedCheck(uid, ZKP_ACCKIND_FUTOPT), 0);

    ZKP_CA_INFO ca {};
    ASSERT_TRUE(DealMgr()->GetTSObject()->GetCAInfo(ZKP_ACCKIND_STOCK, &ca));
    const char* pszSigner = ca.szSigner;
    CZKSimCAPlugin::Get().SetState(pszSigner, -1);
    EXPECT_EQ(SignedCheck(uid, ZKP_ACCKIND_STOCK), 0) << "a certificate soon to expire still signs";
    // Each of these states must stop the request before it is sent, so the -1 comes from
    // SignedCheck's early return.
    for (int nState : { 0, -2, -3, -99 }) {
        CZKSimCAPlugin::Get().SetState(pszSigner, nState);
        EXPECT_EQ(SignedCheck(uid, ZKP_ACCKIND_STOCK), -1) << "state " << nState;
    }
    // Nothing since the first SetState can leave the test early, so this reset is reached.
    CZKSimCAPlugin::Get().SetState(pszSigner, ZKP_CA_STATE_VALID);
}

TEST_F(RequestSignTest, WhatMustNotBeSentIsRefused)
{
    const CString uid = LoginUID("CA01", "cert12");
    const CString tsid = DealMgr()->GetActServiceTSID();
    CTSPtr<ITSRequest> request;
    ZKP_CASIGNCHECK info {};
    ASSERT_EQ(ZKPRequest_CASignCheck(DealMgr()->GetTSObject().Get(), &request, &info), 1);
    struct {
        const char* pszCase;
        CString strTSID;
        CString strUID;
        ITSRequest* pRequest;
        int nKind;
        int nOption;
        BOOL bSend;
    } cases[] = {
        { "signed", tsid, uid, request.Get(), ZKP_ACCKIND_STOCK, 0, TRUE },
        { "no request", tsid, uid, NULL, ZKP_ACCKIND_STOCK, 0, FALSE },
        { "another login", tsid, "someone-else", request.Get(), ZKP_ACCKIND_STOCK, 0, FALSE },
        { "no login", tsid, "", request.Get(), ZKP_ACCKIND_STOCK, 0, FALSE },
        { "no such service", "NOSUCH", uid, request.Get(), ZKP_ACCKIND_STOCK, 0, FALSE },
        { "a kind without certificate goes unsigned", tsid, uid, request.Get(), ZKP_ACCKIND_HKSTOCK, 0, TRUE },
        { "unless signing is required", tsid, uid, request.Get(), ZKP_ACCKIND_HKSTOCK, MUT_SIGN_REQUIRED, FALSE },
    };
    // bSend tells whether the request may go out, not whether it was signed: the HKSTOCK row
    // without the option is TRUE though unsigned.
    for (const auto& c : cases)
        EXPECT_EQ(DealMgr()->RequestDoSign(c.strTSID, c.strUID, c.pRequest, c.nKind, NULL, -1, c.nOption), c.bSend)
            << c.pszCase;
    EXPECT_TRUE(DealMgr()->RequestDoSign(tsid, uid, request.Get(), ZKP_ACCKIND_HKSTOCK, NULL, ZKP_ACCKIND_STOCK,
        MUT_SIGN_REQUIRED))
        << "a named certificate type signs for another kind";
}

TEST_F(RequestSignTest, ALoginWithoutCertificateSendsUnsignedUnlessSigningIsRequired)
{
    const CString uid = LoginUID("9801234", "pw1234");
    CTSPtr<ITSRequest> request;
    ZKP_CASIGNCHECK info {};
    ASSERT_EQ(ZKPRequest_CASignCheck(DealMgr()->GetTSObject().Get(), &request, &info), 1);
    const CString tsid = DealMgr()->GetActServiceTSID();
    EXPECT_TRUE(DealMgr()->RequestDoSign(tsid, uid, request.Get(), ZKP_ACCKIND_STOCK, NULL, -1, 0));
    // Only the option differs from the call before.
    EXPECT_FALSE(DealMgr()->RequestDoSign(tsid, uid, request.Get(), ZKP_ACCKIND_STOCK, NULL, -1, MUT_SIGN_REQUIRED));
}

} // namespace
