/*
 * One Hong Kong holding cycle as a straight chain: request, answer, typed rows, list to the login
 * server. A step that fails ends it with FALSE, and the login server is then told nothing.
 */
#include "trade/HoldingHanlderHK.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/TradeSvcMuc2.h"

namespace {
const CMULog s_log;
const char s_szWho[] = "CTradeSvcMuc2::UpdateHoldingHK()";
}

BOOL CHoldingHanlderHK::Update(HANDLE hStop, BOOL* pContinue)
{
    if (m_pOwner == NULL || m_pOwner->GetTSObject() == NULL)
        return FALSE;
    // Dated by the last trade date of type 100, or today when the owner has none.
    ZKP_QUERY_INFO2 info { QueryDate(100), 1 };
    ITSRequest* pRaw = NULL;
    if (ZKPRequest_QueryHKMyHolding(m_pOwner->GetTSObject(), &pRaw, &info) == 0 || pRaw == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("%s ZKPRequest_HKQueryMyHolding fail.", s_szWho);
        return FALSE;
    }
    // The smart pointer holds the request from here, so the returns below need no release.
    CTSPtr<ITSRequest> pRequest = CTSPtr<ITSRequest>::Adopt(pRaw);
    CTSPtr<ITSResult> pResult = Send(*pRequest.Get(), hStop, pContinue, s_szWho, TRUE);
    if (!pResult)
        return FALSE;
    CTSPtr<ITSResultMyHolding> pRows;
    if (ZKPResult_QueryHKMyHolding(pResult.Get(), &pRows) == 0 || !pRows) {
        s_log(MULOG_LEVEL_ERROR).Write("%s ZKPResult_HKQueryHolding fail.", s_szWho);
        return FALSE;
    }
    return TellHoldings(*pRows.Get(), s_szWho);
}
