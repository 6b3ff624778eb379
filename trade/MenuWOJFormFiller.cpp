#include "trade/MenuWOJFormFiller.h"

#include "html/AppSettings.h"
#include "servers/ServerModules.h"
#include "trade/BrokerPageWnd.h"
#include "trade/RUVUidList.h"
#include "trade/WebFormFiller.h"

#include <memory>

IMPLEMENT_DYNCREATE(CMenuWOJFormFiller, CMenuCustomHandler)

BOOL CMenuWOJFormFiller::Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler*)
{
    CString strUrl(pszParam != nullptr ? pszParam : "");
    strUrl.Trim();
    // The brokerage knows the user by the trade login's ID, not the quote login's name.
    const RUVUidInfo* pIdentity = GetRUVUidList()->Find(pszTSID);
    if (!CWebFormFiller::IsSecureAddress(strUrl) || pIdentity == nullptr || pIdentity->GetUID().IsEmpty())
        return FALSE;
    CBrokerPageWnd* pWnd = CBrokerPageWnd::Open(pszTSID);
    if (pWnd == nullptr)
        return FALSE;
    pWnd->SetFiller(
        std::make_unique<CWebFormFiller>(strUrl, pIdentity->GetUID(), GetAppSettings()->GetSetPassword()));
    pWnd->GetView()->Navigate2(strUrl);
    return TRUE;
}
