#include "trade/editions/HoldingQuery.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/viewbase/ViewTitleBase.h"
#include "trade/viewbase/MarketClock.h"

int GetActiveTradeDate(int nDateKind)
{
    // The login server keeps the date as the time of its local midnight.
    MUS_TDATE date {};
    if (!MUSGetTDate(DealMgr()->GetActServiceTSID(), nDateKind, &date, NULL) || date.nTDate <= 0)
        return MarketTradingDayNumber();
    const CTime day(static_cast<time_t>(date.nTDate));
    return day.GetYear() * 10000 + day.GetMonth() * 100 + day.GetDay();
}

BOOL StartViewRequest(CViewTitleBase& view, const CTSPtr<ITSRequest>& request)
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = view.GetCurAccountData();
    ZKP_ACCOUNT_INFO account {};
    if (!object || !request || pAccount == nullptr
        || !DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '\0')
        || request->SetAccountInfo(&account) < 0)
        return FALSE;
    view.AddPendingRequest(request);
    if (!view.SetRequestNotify(request)) {
        view.RemovePendingRequest(request);
        return FALSE;
    }
    return TRUE;
}

BOOL RequestHoldings(CViewTitleBase& view)
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (!object || view.GetCurAccountData() == nullptr)
        return FALSE;
    ZKP_QUERY_INFO2 info { GetActiveTradeDate(0), view.IsUserQuery() ? 0 : 1 };
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_QueryHolding(object.Get(), &request, &info) == 0 || !request)
        return FALSE;
    return StartViewRequest(view, request);
}
