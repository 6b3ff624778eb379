// The signing of a request with the certificate of the account kind it is
// sent for.
#include "outside/muTrade/DealMgr.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/CAPlugin.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/SecretWipe.h"

namespace {

const CMULog s_log;

// The plug-in's state query and the states that still sign (valid, and
// valid but soon to expire).
const int kCAStateCommand = 4;
const int kCAStateValid = 1;
const int kCAStateExpiring = -1;
const int kDefaultCASetting = 30;

// The request names a login the service holds: a request may be signed
// only for one of its own accounts.
BOOL HoldsLogin(ITSObject* pObject, const CString& strUID)
{
    if (strUID.IsEmpty())
        return FALSE;
    BOOL bFound = FALSE;
    const int nAccounts = pObject->GetAccountCount();
    for (int i = 0; i < nAccounts && !bFound; ++i) {
        ZKP_ACCOUNT_INFO account {};
        // The ids are compared without regard to case, and the loop stops at the first match.
        if (pObject->GetAccount(i, &account))
            bFound = strUID.CompareNoCase(ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE)) == 0;
        // The record can carry the account's kept password, so it is wiped on every pass,
        // including one where the read failed.
        SecretWipe(&account, sizeof account);
    }
    return bFound;
}

} // namespace

BOOL CDealMgr::RequestDoSign(LPCTSTR lpszTSID, LPCTSTR lpszUID, ITSRequest* pRequest, int nAccKind, CWnd*,
    int nCertType, int nOption) const
{
    if (pRequest == NULL)
        return FALSE;
    CTSPtr<ITSObject> pObject = GetTSObject(lpszTSID);
    // A NULL login becomes an empty text, which HoldsLogin refuses.
    if (!pObject || !HoldsLogin(pObject.Get(), lpszUID != NULL ? lpszUID : "")) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::RequestDoSign() no such login");
        return FALSE;
    }
    // Kind 2 with nCertType -1 looks up certificate type 2; with nCertType 5 it looks up 5, and
    // the kind is ignored.
    const int nType = nCertType != -1 ? nCertType : nAccKind;
    ZKP_CA_INFO ca {};
    ZKP_CAREQUEST state {};
    // Every return from here on goes through this helper, which clears the certificate data and
    // the plug-in's state record. A new exit must use it too, or the signer's key stays on the
    // stack.
    auto done = [&ca, &state](BOOL bResult) {
        SecretWipe(&ca, sizeof ca);
        SecretWipe(&state, sizeof state);
        return bResult;
    };
    if (!pObject->GetCAInfo(nType, &ca) || ca.nRequire == 0)
        return done(nOption != MUT_SIGN_REQUIRED);
    // An empty class id skips the look-up and ends in the same refusal as a plug-in that cannot be
    // had or initialised.
    ICAPlugin* pPlugin = ca.szCLSID[0] != '\0' ? ZKPGetCAObject(ca.szCLSID) : NULL;
    if (pPlugin == NULL || !pPlugin->Init(ca.szParam)) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::RequestDoSign() no certificate plug-in");
        return done(FALSE);
    }
    int nSetting = 0;
    if (!GetCASetting(lpszTSID, nSetting))
        nSetting = kDefaultCASetting;
    state.nCommand = kCAStateCommand;
    ZKPPutText(state.szText1, sizeof state.szText1, ZKPGetText(ca.szSigner, sizeof ca.szSigner));
    // This field works both ways: it carries the setting in and the certificate state out. With no
    // setting, 30 goes in, and only 1 or -1 coming back lets the signing go on.
    state.nValue = nSetting;
    if (!pPlugin->Request(&state) || (state.nValue != kCAStateValid && state.nValue != kCAStateExpiring)) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::RequestDoSign() certificate state %d", state.nValue);
        return done(FALSE);
    }
    // The login's sign string is put in the request first, since Sign is passed only the plug-in,
    // signer, key and class id.
    pRequest->SetInitSignString(ca.szInitSignString);
    if (pRequest->Sign(pPlugin, ca.szSigner, ca.szSignerKey, ca.szCLSID) < 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::RequestDoSign() Sign fail %d", pRequest->GetErrorNumber());
        return done(FALSE);
    }
    return done(TRUE);
}
