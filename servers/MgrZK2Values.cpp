// The login under another account, and the values of the current trade
// login that the main window and the connection dialogs read: the web login
// page, the login server's named values and the last server and path.
#include "servers/MgrZK2.h"
#include "servers/OtherAccountLogin.h"

#include "base/AppRegConfig.h"
#include "base/ModalGuard.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "html/AppSettings.h"
#include "outside/muCommon/muCommon.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/ServerModules.h"
#include "trade/LoginOtherAccountDlg.h"
#include "trade/RUVReLoginDlg.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <cstring>

namespace {

const UINT IDS_WEBLOGIN_QUERY = 47450;
const UINT IDS_NO_CONFIG = 37060;
const CMULog s_log;

CString LoadText(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

CString FixedText(const char* pField, size_t nSize)
{
    return CString(pField, static_cast<int>(strnlen(pField, nSize)));
}

} // namespace

CTSPtr<ITSConfig> OtherAccountConfig()
{
    CTSPtr<ITSConfig> pConfig;
    CTSPtr<ITSObject> pObject = DealMgr()->GetTSObject();
    if (!pObject)
        return pConfig;
    if (pObject->GetConfig(&pConfig) < 0 || !pConfig) {
        s_log(MULOG_LEVEL_ERROR).Write("CMgrZK2::LoginOtherAccount GetConfig fail.");
        ShowTopMessageStr(LoadText(IDS_NO_CONFIG), GetMainFrameWndOf(NULL), MB_OK);
        pConfig = CTSPtr<ITSConfig>();
    }
    return pConfig;
}

void CheckOtherAccountPassword(CMgrZK2* pTrade)
{
    const CTradeLoginSettings& login = pTrade->GetLoginSettings();
    const CString strNumber = login.m_values.strBranch + "-" + login.GetTradeID();
    CTSPtr<ITSObject> pService = pTrade->GetServiceTSObject(0);
    for (int i = 0; pService && i < pService->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO account {};
        if (pService->GetAccount(i, &account)
            && ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE) == strNumber) {
            pTrade->PostChangePwdIfRequired(0, TRUE, &account);
            SecretWipe(&account, sizeof account);
            return;
        }
        SecretWipe(&account, sizeof account);
    }
    pTrade->PostChangePwdIfRequired(0, TRUE, NULL);
}

BOOL CMgrZK2::LoginOtherAccount()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(GetMainFrameWndOf(NULL)))
        return FALSE;
    CTSPtr<ITSConfig> pConfig = OtherAccountConfig();
    if (!pConfig)
        return FALSE;
    IFrameServices* pFrame = GetFrameServices();
    if (pFrame == NULL)
        return FALSE;
    RUVReLoginDlg dlg(GetMainFrameWndOf(NULL));
    dlg.SetReloginInfo(0, pConfig, DealMgr()->GetActServiceTSID());
    if (pFrame->RunModal(&dlg) == IDOK)
        CheckOtherAccountPassword(this);
    return TRUE;
}

BOOL CMgrZK2::LoginOtherAccountEx()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(GetMainFrameWndOf(NULL)))
        return FALSE;
    CTSPtr<ITSConfig> pConfig = OtherAccountConfig();
    if (!pConfig)
        return FALSE;
    CLoginOtherAccountDlg dlg(GetMainFrameWndOf(NULL));
    dlg.SetAccount(GetAppSettings()->GetSetName());
    dlg.SetServiceID(DealMgr()->GetActServiceTSID());
    if (GetFrameServices() == NULL)
        return FALSE;
    if (muDoModal(&dlg) == IDOK)
        CheckOtherAccountPassword(this);
    return TRUE;
}

BOOL CMgrZK2::GetWebLoginPath(CString& strUrl)
{
    CTSPtr<ITSObject> pObject = GetServiceTSObject(0);
    if (!pObject)
        return FALSE;
    CTSPtr<ITSConfig> pConfig;
    if (pObject->GetConfig(&pConfig) < 0 || !pConfig || pObject->GetAccountCount() < 1)
        return FALSE;
    ZKP_ACCOUNT_INFO account {};
    pObject->GetAccount(0, &account);
    CString strPath;
    pConfig->GetValue("WebLoginPath", strPath);
    strPath.Replace("<WebLoginPath>", "");
    strPath.Replace("</WebLoginPath>", "");
    CString strQuery;
    strQuery.Format(CString(MAKEINTRESOURCE(IDS_WEBLOGIN_QUERY)), m_login.GetTradeID(),
        ZKPGetText(account.data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE));
    strPath += strQuery;
    if (strPath.Left(8) == "https://")
        strPath = "ohttps/cappac://" + strPath.Mid(8);
    else if (strPath.Left(7) == "http://")
        strPath = "ohttp/cappac://" + strPath.Mid(7);
    strUrl = strPath;
    return TRUE;
}

BOOL CMgrZK2::GetExtraValue(CString strName, CString& strValue)
{
    char szValue[1024] = {};
    if (!MUSGetExtraValue("", strName, szValue, sizeof szValue) || szValue[0] == '\0')
        return FALSE;
    CString str = FixedText(szValue, sizeof szValue);
    CString strTag;
    strTag.Format("<%s>", strName);
    str.Replace(strTag, "");
    strTag.Format("</%s>", strName);
    str.Replace(strTag, "");
    strTag.Format("<%s/>", strName);
    str.Replace(strTag, "");
    strValue = str;
    return TRUE;
}

BOOL CMgrZK2::GetLastServer(CString& strServer, CString& strPath, int nIndex, BOOL bUseRegistry)
{
    BOOL bResult = FALSE;
    CTSPtr<ITSObject> pObject = GetServiceTSObject(nIndex);
    CTSPtr<ITSConfig> pConfig;
    if (pObject && pObject->GetConfig(&pConfig) >= 0 && pConfig) {
        ZKP_LAST_SERVER record {};
        pConfig->GetLastServer(&record);
        strServer = FixedText(record.szServer, sizeof record.szServer);
        strPath = FixedText(record.szPath, sizeof record.szPath);
        bResult = !strServer.IsEmpty() && !strPath.IsEmpty();
    }
    if (!bResult && bUseRegistry) {
        CAppRegConfig* pReg = GetUserRegConfig();
        strServer = pReg->LoadString("Settings", "LastServer", "");
        strPath = pReg->LoadString("Settings", "LastPath", "");
        bResult = !strServer.IsEmpty() && !strPath.IsEmpty();
    }
    return bResult;
}
