#include "trade/MenuPurchaseHandler.h"

#include "servers/ServerModules.h"
#include "trade/TradeRequest.h"
#include "html/AppSettings.h"
#include "trade/BrokerPageWnd.h"
#include "trade/RUVUidList.h"
#include "trade/WebFormFiller.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMenuPurchaseHandler, CMenuCustomHandler)

namespace {

void Wipe(CString& strText)
{
    if (!strText.IsEmpty())
        std::fill_n(strText.GetBuffer(), strText.GetLength(), '\0');
}
} // namespace

BOOL CMenuPurchaseHandler::Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler*)
{
    CString strUrl(pszParam != nullptr ? pszParam : "");
    strUrl.Trim();
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(pszTSID);
    if (!CWebFormFiller::IsSecureAddress(strUrl) || pIdentity == nullptr)
        return FALSE;
    CString strHeaders = pIdentity->BuildHeaders(nullptr);
    CString strPassword = GetAppSettings()->GetSetPassword();
    CString strTime;
    CString strCipher;
    const BOOL bEncrypted = EncryptRequestText(strPassword, strTime, strCipher, CString());
    Wipe(strPassword);
    CString strPlain = "time=" + strTime + "&pwd=" + strCipher;
    CString strBody;
    DWORD dwLength = 0;
    const BOOL bSealed = bEncrypted && EncryptRequestM1(strPlain, strHeaders, strBody, dwLength);
    Wipe(strPlain);
    if (!bSealed)
        return FALSE;
    CBrokerPageWnd* pWnd = CBrokerPageWnd::Open(pszTSID);
    if (pWnd == nullptr)
        return FALSE;
    pWnd->GetView()->Navigate2(strUrl, 0, nullptr, strHeaders, strBody.GetBuffer(), dwLength);
    return TRUE;
}
