#include "trade/MenuWOJFormFiller.h"

#include "html/AppSettings.h"
#include "servers/ServerModules.h"
#include "trade/BrokerPageWnd.h"
#include "trade/WebFormFiller.h"

#include <memory>

IMPLEMENT_DYNCREATE(CMenuWOJFormFiller, CMenuCustomHandler)

BOOL CMenuWOJFormFiller::Execute(LPCTSTR pszParam, LPCTSTR pszTSID, const CTradeMenuHandler*)
{
    CString strUrl(pszParam != nullptr ? pszParam : "");
    strUrl.Trim();
    if (!CWebFormFiller::IsSecureAddress(strUrl))
        return FALSE;
    CBrokerPageWnd* pWnd = CBrokerPageWnd::Open(pszTSID);
    if (pWnd == nullptr)
        return FALSE;
    pWnd->SetFiller(std::make_unique<CWebFormFiller>(
        strUrl, GetAppSettings()->GetSetName(), GetAppSettings()->GetSetPassword()));
    pWnd->GetView()->Navigate2(strUrl);
    return TRUE;
}
