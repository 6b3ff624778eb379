#include "trade/MenuServiceHandler.h"

#include "base/BrowserUtil.h"
#include "base/Base64Text.h"
#include "base/Sha256.h"
#include "html/AppSettings.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/UrlEncoder.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"

#include <cstdio>
#include <map>

IMPLEMENT_DYNCREATE(CMenuServiceHandler, CMenuCustomHandler)

namespace {
// The service list's entry of the word shared with the service page.
const char kWordKey[] = "ServiceWord";
} // namespace

void CMenuServiceHandler::SplitAccount(const CString& strAccount, CString& strBroker, CString& strNumber)
{
    const int nDash = strAccount.Find('-');
    strBroker = nDash >= 0 ? strAccount.Left(nDash) : CString();
    strNumber = nDash >= 0 ? strAccount.Mid(nDash + 1) : CString();
}

CString CMenuServiceHandler::LoginTimeText(const CString& strServerTime)
{
    int nFirst = 0;
    int nSecond = 0;
    if (sscanf(strServerTime.GetString(), "%d-%d", &nFirst, &nSecond) < 1)
        nFirst = 0;
    CString strText;
    strText.Format("%d%d", nFirst, nSecond);
    return strText;
}

CString CMenuServiceHandler::CodeInput(const CServiceRequest& request)
{
    CString strNumbers;
    CString strBrokers;
    for (const CString& strAccount : request.accounts) {
        CString strBroker, strNumber;
        SplitAccount(strAccount, strBroker, strNumber);
        strNumbers += strNumber;
        strBrokers += strBroker;
    }
    return request.strUID + strNumbers + strBrokers + request.strLoginTime + request.strWord;
}

CString CMenuServiceHandler::SessionCode(const CString& strInput)
{
    SHA256_CONTEXT context;
    Sha256Init(&context);
    Sha256Update(&context, strInput.GetString(), static_cast<size_t>(strInput.GetLength()));
    uint8_t digest[32];
    Sha256Final(&context, digest);
    CString strHex;
    for (uint8_t b : digest)
        strHex.AppendFormat("%02X", b);
    return EncodeBase64Text(strHex);
}

// An empty value adds nothing to the code input, so the page reads its
// absence alike: the address carries only the parameters that have values.
CString CMenuServiceHandler::BuildAddress(const CString& strPage, const CServiceRequest& request)
{
    auto param = [](const char* pszName, const CString& strValue) {
        return strValue.IsEmpty() ? CString() : CString("&") + pszName + "=" + CUrlEncoder::Encode(strValue);
    };
    CString strAccounts;
    CString strBrokers;
    for (const CString& strAccount : request.accounts) {
        CString strBroker, strNumber;
        SplitAccount(strAccount, strBroker, strNumber);
        strAccounts += param("account", strNumber);
        strBrokers += param("brokerNo", strBroker);
    }
    return strPage + "?idno=" + CUrlEncoder::Encode(request.strUID) + param("name", request.strName)
        + strAccounts + strBrokers + "&loginTime=" + CUrlEncoder::Encode(request.strLoginTime)
        + "&SessionCode=" + CUrlEncoder::Encode(SessionCode(CodeInput(request)));
}

BOOL CMenuServiceHandler::Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler*)
{
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(pszTSID);
    RUVUidAssoc* pAssoc = pIdentity != nullptr ? pIdentity->FindAssoc(pIdentity->GetUID()) : nullptr;
    if (pAssoc == nullptr || pAssoc->GetAccountCount() == 0)
        return FALSE;
    CServiceRequest request;
    request.strUID = pIdentity->GetUID();
    for (int i = 0; i < pAssoc->GetAccountCount(); ++i)
        request.accounts.push_back(ZKPGetText(pAssoc->GetAccountAt(i)->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE));
    // The name record is "broker-name" as the account's is.
    CString strBroker;
    SplitAccount(ZKPGetText(pAssoc->GetAccountAt(0)->data, ZKP_ACC_NAME_OFFSET, ZKP_ACC_NAME_SIZE), strBroker,
        request.strName);
    request.strLoginTime = LoginTimeText(GetAppSettings()->GetSetServerTime());
    std::map<CString, CString> values;
    DealMgr()->GetExtraConfig(pszTSID, values);
    request.strWord = values[kWordKey];
    CString strPage(pszParam != nullptr ? pszParam : "");
    strPage.Trim();
    return IsWebAddress(strPage) && OpenUrlInDefaultBrowser(BuildAddress(strPage, request));
}
