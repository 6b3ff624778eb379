// The certificate checks of a trade login: the certificate records the login
// answer gave each trade type, and the state the brokerage's plug-in reports
// for the user's certificate.
#include "servers/MgrZK2.h"

#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/CAPlugin.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/SecretWipe.h"
#include "trade/CertCheckDlg.h"
#include "trade/MenuKORCAHandler.h"
#include "trade/RUVServiceInfo.h"
#include "trade/RUVUidList.h"
#include "trade/TradeNoticeDlg.h"

#include <algorithm>
#include <vector>

namespace {

const CMULog s_log;

// Sent with the status request when the deal manager has no setting for the service.
const int kDefaultCASetting = 30;
const int kCAUrlView = 7005;
const int kCAUrlText = 2;
const UINT IDS_CA_TITLE = 38235;
const UINT IDS_CA_INSTALL_QUESTION = 38241;
const UINT IDS_CA_CHECK_FAILED = 38242;
const UINT IDS_TRADE_TYPE_FIRST = 37497;
const int kCANoticeSlots = 3;
// The one plug-in command the frame manager hands on.
const int kCAPluginSignCommand = 7002;

CString LoadCAText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

// The message of a certificate state; 0 for a state that passes silently.
UINT StateMessage(int nState)
{
    switch (nState) {
    case 0:
        return 38236;
    case -1:
        return 38237;
    case -2:
        return 38238;
    case -3:
        return 38239;
    case -99:
        return 38240;
    default:
        return 0;
    }
}

// The brokerage's certificate page, opened only when it is a web address:
// the address comes from the service's settings and must not start a program.
BOOL OpenCertificatePage(const CString& strTSID)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo(strTSID);
    CString strUrl = pInfo != NULL ? pInfo->GetViewSettingText(kCAUrlView, kCAUrlText) : CString();
    strUrl.Trim();
    CString strLower(strUrl);
    strLower.MakeLower();
    if (strLower.Find("http://") != 0 && strLower.Find("https://") != 0)
        return FALSE;
    CMenuKORCAHandler handler;
    return handler.OpenCAUrl(strUrl, strTSID);
}

// nType -1: the first record of types 1 to 3.
BOOL FindCARecord(ITSObject* pObject, int nType, ZKP_CA_INFO* pCA)
{
    if (nType != -1)
        return pObject->GetCAInfo(nType, pCA);
    // The lowest type with a record wins: with records for types 2 and 3, type 2 is used.
    for (int nTry = 1; nTry <= 3; ++nTry)
        if (pObject->GetCAInfo(nTry, pCA))
            return TRUE;
    return FALSE;
}

// The record's plug-in, initialised; NULL without one that starts.
ICAPlugin* StartCAPlugin(const ZKP_CA_INFO& ca)
{
    if (ca.szCLSID[0] == '\0')
        return NULL;
    ICAPlugin* pPlugin = ZKPGetCAObject(ca.szCLSID);
    // Init runs each time a plug-in is fetched, so a caller gets either an initialised plug-in or
    // NULL. The callers do not delete it; ReleaseCAPlugins calls its Finish.
    return pPlugin != NULL && pPlugin->Init(ca.szParam) ? pPlugin : NULL;
}

} // namespace

CString CMgrZK2::GetActiveTSID() const
{
    // QueryCAStatus, CheckCAStatus and CAPluginCommand take their service from here and not from a
    // parameter, so an override redirects all three.
    return DealMgr()->GetActServiceTSID();
}

BOOL CMgrZK2::SetupCA(int nIndex)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    BOOL bRequire = FALSE;
    BOOL bCheck = FALSE;
    // The types already handled. Accounts of kinds 1, 1 and 2 lead to two calls of ProcessCAInfo,
    // so a type's notice is not shown again for each further account.
    std::vector<int> examined;
    const int nAccounts = pObject->GetAccountCount();
    for (int i = 0; i < nAccounts; ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (!pObject->GetAccount(i, &account)) {
            s_log(MULOG_LEVEL_ERROR).Write("SetupCA() Get Account Info Fail");
            continue;
        }
        const int nType = ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET);
        // Only the kind is needed, so the account data is wiped before the loop can move on.
        SecretWipe(&account, sizeof account);
        if (std::find(examined.begin(), examined.end(), nType) != examined.end())
            continue;
        examined.push_back(nType);
        ProcessCAInfo(pObject.Get(), nType, &bRequire, &bCheck);
    }
    // The message is posted, not sent, so the certificate dialog opens from the message loop after
    // this call has returned. The low word carries the service index, and the high word 1 is what
    // OnCADialogRequest tests for.
    if (bCheck && GetSafeHwnd() != NULL)
        PostMessage(WM_ZK2_CADIALOG, MAKEWPARAM(nIndex, 1), 0);
    return bRequire ? CheckCAStatus(-1) : TRUE;
}

BOOL CMgrZK2::SetupTypeCA(int nIndex, int nType)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    if (!pObject)
        return FALSE;
    BOOL bRequire = FALSE;
    BOOL bCheck = FALSE;
    const int nAccounts = pObject->GetAccountCount();
    for (int i = 0; i < nAccounts; ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (!pObject->GetAccount(i, &account)) {
            s_log(MULOG_LEVEL_ERROR).Write("SetupTypeCA Get Account Info Fail");
            continue;
        }
        const int nKind = ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET);
        SecretWipe(&account, sizeof account);
        // Accounts of other kinds are passed over, and the first match ends the loop, because the
        // certificate record belongs to the type and not to the single account.
        if (nKind != nType)
            continue;
        ProcessCAInfo(pObject.Get(), nType, &bRequire, &bCheck);
        break;
    }
    if (bCheck && GetSafeHwnd() != NULL)
        PostMessage(WM_ZK2_CADIALOG, MAKEWPARAM(nIndex, 1), 0);
    // The result of the check is dropped on purpose of the TRUE below: a failed check shows its
    // messages and may set the last error, but does not fail this call.
    if (bRequire)
        CheckCAStatus(nType);
    return TRUE;
}

BOOL CMgrZK2::CAPluginCommand(int nCmd, CString strArg)
{
    if (nCmd != kCAPluginSignCommand)
        return FALSE;
    const CString strTSID = GetActiveTSID();
    CTSPtr<ITSObject> pObject = GetServiceTSObject(strTSID);
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(strTSID);
    if (!pObject || pIdentity == NULL)
        return FALSE;
    ZKP_CA_INFO ca {};
    const BOOL bFound = FindCARecord(pObject.Get(), -1, &ca);
    ICAPlugin* pPlugin = bFound ? StartCAPlugin(ca) : NULL;
    // The record is wiped whether or not a plug-in started, and before the early return, so that
    // no path leaves it on the stack.
    SecretWipe(&ca, sizeof ca);
    if (pPlugin == NULL)
        return FALSE;
    ZKP_CAREQUEST request {};
    request.nCommand = 0;
    ZKPPutText(request.szText1, sizeof request.szText1, pIdentity->GetUID());
    ZKPPutText(request.szText2, sizeof request.szText2, strArg);
    request.nValue = 1;
    // The answer is kept in a variable so that the request, which holds the UID and the argument,
    // can be wiped before returning.
    const BOOL bAccepted = pPlugin->Request(&request);
    SecretWipe(&request, sizeof request);
    return bAccepted;
}

// Shows the type's notice, if its record has one, and derives the two flags. The result is TRUE
// even without an object or a record; callers learn the outcome from the flags, which are then
// both FALSE.
BOOL CMgrZK2::ProcessCAInfo(ITSObject* pObject, int nType, BOOL* pbRequire, BOOL* pbCheck)
{
    *pbRequire = FALSE;
    *pbCheck = FALSE;
    ZKP_CA_INFO ca {};
    if (pObject == NULL || !pObject->GetCAInfo(nType, &ca))
        return TRUE;
    if (ca.szMessage[0] != '\0')
        ShowCANotice(ZKPGetText(ca.szMessage, sizeof ca.szMessage), nType);
    // The sign check is asked for only when the certificate is required and both signer and
    // initial sign string are present. A required record without a sign string gives require TRUE
    // and check FALSE.
    if (ca.nRequire != 0) {
        *pbRequire = TRUE;
        *pbCheck = ca.szSigner[0] != '\0' && ca.szInitSignString[0] != '\0';
    }
    SecretWipe(&ca, sizeof ca);
    return TRUE;
}

BOOL CMgrZK2::QueryCAStatus(int* pnState, int nType, CString& strCert)
{
    const CString strTSID = GetActiveTSID();
    CTSPtr<ITSObject> pObject = GetServiceTSObject(strTSID);
    if (!pObject || pnState == NULL)
        return FALSE;
    ZKP_CA_INFO ca {};
    const BOOL bFound = FindCARecord(pObject.Get(), nType, &ca);
    ZKP_CAREQUEST request {};
    // Each return after this point goes through done, which wipes both structures. It captures
    // them by reference, so it clears the originals and not copies.
    auto done = [&ca, &request](BOOL bResult) {
        SecretWipe(&ca, sizeof ca);
        SecretWipe(&request, sizeof request);
        return bResult;
    };
    ICAPlugin* pPlugin = bFound ? StartCAPlugin(ca) : NULL;
    if (pPlugin == NULL)
        return done(FALSE);
    int nSetting = 0;
    if (!DealMgr()->GetCASetting(strTSID, nSetting))
        nSetting = kDefaultCASetting;
    request.nCommand = 4;
    ZKPPutText(request.szText1, sizeof request.szText1, ZKPGetText(ca.szSigner, sizeof ca.szSigner));
    ZKPPutText(request.szText2, sizeof request.szText2, ZKPGetText(ca.szSignerKey, sizeof ca.szSignerKey));
    // nValue works both ways: it carries the setting to the plug-in and holds the certificate
    // state when Request returns. szText2 likewise goes out as the signer key and is read back as
    // the sequence number.
    request.nValue = nSetting;
    if (!pPlugin->Request(&request))
        return done(FALSE);
    *pnState = request.nValue;
    // In other states strCert is left as the caller passed it. The text is taken before done wipes
    // the request.
    if (request.nValue == 1 || request.nValue == -1)
        strCert = ZKPGetText(request.szText2, sizeof request.szText2);
    return done(TRUE);
}

BOOL CMgrZK2::CheckCAStatus(int nType)
{
    int nState = 0;
    CString strCert;
    if (!QueryCAStatus(&nState, nType, strCert)) {
        s_log(MULOG_LEVEL_ERROR).Write("CheckCAStatus fail.");
        return FALSE;
    }
    const CString strTSID = GetActiveTSID();
    // States 0 and -2 fail here whatever the user answers; OK only opens the certificate page as
    // well. They never reach the general message below.
    if (nState == 0 || nState == -2) {
        if (ShowTopMessageStr(LoadCAText(IDS_CA_INSTALL_QUESTION), GetMainFrameWndOf(NULL), MB_OKCANCEL) == IDOK)
            OpenCertificatePage(strTSID);
        m_strLastError = LoadCAText(IDS_CA_CHECK_FAILED);
        return FALSE;
    }
    const UINT nMessage = StateMessage(nState);
    if (nMessage != 0) {
        CString strTypeName;
        // Type 2 takes string 37498. With nType -1 the name stays empty and the message starts
        // with the title.
        if (nType >= 1 && nType <= 3)
            strTypeName = LoadCAText(IDS_TRADE_TYPE_FIRST + static_cast<UINT>(nType - 1));
        CString strText;
        strText.Format("%s%s:\n\n%s", strTypeName.GetString(), LoadCAText(IDS_CA_TITLE).GetString(),
            LoadCAText(nMessage).GetString());
        if (muShowMessageStr(NULL, strText, MB_OKCANCEL) == IDOK)
            OpenCertificatePage(strTSID);
        // State -1 shows its message but still passes, going on to the log like state 1, which has
        // no message. States -3 and -99 set the last error and fail.
        if (nState != -1) {
            m_strLastError = LoadCAText(nMessage);
            return FALSE;
        }
    }
    SendTwoStageCertificationLog(strCert);
    return TRUE;
}

BOOL CMgrZK2::ShowCANotice(LPCTSTR pszText, int nType)
{
    if (nType < 1 || nType > kCANoticeSlots)
        return FALSE;
    // TermPre empties the array, so the slots may have to be made again before one is used.
    if (m_arCANotice.GetSize() < kCANoticeSlots)
        m_arCANotice.SetSize(kCANoticeSlots);
    auto* pDialog = static_cast<CTradeNoticeDlg*>(m_arCANotice[nType - 1]);
    if (pDialog == NULL) {
        pDialog = new CTradeNoticeDlg;
        m_arCANotice[nType - 1] = pDialog;
    }
    // The text is set before the window is created or shown, so a new dialog and one that is
    // already open both take the latest notice.
    pDialog->SetNoticeHtml(pszText);
    // If creation fails, the object stays in its slot and the next notice of this type tries
    // again. The result is still TRUE, since FALSE is kept for a type outside 1 to 3.
    if (pDialog->GetSafeHwnd() == NULL && !pDialog->Create(IDD_TRADE_NOTICE, GetFrameMgrWnd()))
        return TRUE;
    pDialog->ShowWindow(SW_SHOW);
    // SW_SHOW leaves a minimised window minimised, so it has to be restored separately.
    if (pDialog->IsIconic())
        pDialog->ShowWindow(SW_RESTORE);
    pDialog->SetForegroundWindow();
    return TRUE;
}

LRESULT CMgrZK2::OnCADialogRequest(WPARAM wParam, LPARAM)
{
    if (HIWORD(wParam) != 1)
        return 1;
    CCertCheckDlg dlg(this, GetMainFrameWndOf(NULL));
    // The message was posted, so the service may be gone by now; GetServiceID then gives an empty
    // id.
    dlg.SetServiceID(GetServiceID(LOWORD(wParam)));
    IFrameServices* pFrame = GetFrameServices();
    if (pFrame != NULL)
        pFrame->RunModal(&dlg);
    return 1;
}

void CMgrZK2::ReleaseCAPlugins(int nIndex)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    if (!pObject)
        return;
    for (int nType = 1; nType <= 3; ++nType) {
        ZKP_CA_INFO ca {};
        if (pObject->GetCAInfo(nType, &ca) && ca.szCLSID[0] != '\0') {
            ICAPlugin* pPlugin = ZKPGetCAObject(ca.szCLSID);
            if (pPlugin != NULL)
                pPlugin->Finish();
        }
        // The wipe stands outside the condition, so the record is cleared for each type, found or
        // not.
        SecretWipe(&ca, sizeof ca);
    }
}
