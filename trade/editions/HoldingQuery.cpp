#include "trade/editions/HoldingQuery.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/viewbase/ViewTitleBase.h"

BOOL RequestHoldings(CViewTitleBase& view)
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = view.GetCurAccountData();
    if (!object || pAccount == nullptr)
        return FALSE;
    ZKP_QUERY_INFO2 info { 0, 1 };
    MUS_TDATE date {};
    if (MUSGetTDate(DealMgr()->GetActServiceTSID(), 0, &date, NULL) && date.nTDate > 0) {
        info.nDate = date.nTDate;
    } else {
        const CTime now = CTime::GetCurrentTime();
        info.nDate = now.GetYear() * 10000 + now.GetMonth() * 100 + now.GetDay();
    }
    info.nFlag = view.IsUserQuery() ? 0 : 1;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_QueryHolding(object.Get(), &request, &info) == 0 || !request)
        return FALSE;
    ZKP_ACCOUNT_INFO account {};
    if (!DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '\0')
        || request->SetAccountInfo(&account) < 0)
        return FALSE;
    view.AddPendingRequest(request);
    if (!view.SetRequestNotify(request)) {
        view.RemovePendingRequest(request);
        return FALSE;
    }
    return TRUE;
}
