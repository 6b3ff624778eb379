/*
 * One securities holding cycle: the dated query is sent through the base class and its rows go on
 * to the login server; any step that fails returns FALSE before the list is sent.
 */
#include "trade/HoldingHanlderStock.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/TradeSvcMuc2.h"

namespace {
const CMULog s_log;
const char s_szWho[] = "CTradeSvcMuc2::UpdateHolding()";
}

BOOL CHoldingHanlderStock::Update(HANDLE hStop, BOOL* pContinue)
{
    if (m_pOwner == NULL || m_pOwner->GetTSObject() == NULL)
        return FALSE;
    ZKP_QUERY_INFO2 info { QueryDate(0), 1 };
    ITSRequest* pRaw = NULL;
    if (ZKPRequest_QueryMyHolding(m_pOwner->GetTSObject(), &pRaw, &info) == 0 || pRaw == NULL) {
        return FALSE;
    }
    CTSPtr<ITSRequest> pRequest = CTSPtr<ITSRequest>::Adopt(pRaw);
    // FALSE keeps a failed account setup out of the log; failures after the call are logged by
    // Send.
    CTSPtr<ITSResult> pResult = Send(*pRequest.Get(), hStop, pContinue, s_szWho, FALSE);
    if (!pResult)
        return FALSE;
    CTSPtr<ITSResultMyHolding> pRows;
    if (ZKPResult_QueryMyHolding(pResult.Get(), &pRows) == 0 || !pRows) {
        s_log(MULOG_LEVEL_ERROR).Write("%s ZKPResult_QueryHolding fail.", s_szWho);
        return FALSE;
    }
    return TellHoldings(*pRows.Get(), s_szWho);
}
