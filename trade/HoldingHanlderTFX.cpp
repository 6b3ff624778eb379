/*
 * One cycle for held contracts: the open positions are queried, both symbols of each row are
 * gathered into one list without repeats, and that list goes to the login server. Failure before
 * that point sends nothing.
 */
#include "trade/HoldingHanlderTFX.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/TradeSvcMuc2.h"

namespace {
const CMULog s_log;
const char s_szWho[] = "CHoldingHanlderTFX::Update()";
}

BOOL CHoldingHanlderTFX::Update(HANDLE hStop, BOOL* pContinue)
{
    if (m_pOwner == NULL || m_pOwner->GetTSObject() == NULL)
        return FALSE;
    ZKP_TFX_QUERYOI_INFO info;
    info.nDate = QueryDate(3);
    info.nTradeType = 8;
    ITSRequest* pRaw = NULL;
    if (ZKPRequest_TFXQueryMyOI(m_pOwner->GetTSObject(), &pRaw, &info) == 0 || pRaw == NULL) {
        return FALSE;
    }
    CTSPtr<ITSRequest> pRequest = CTSPtr<ITSRequest>::Adopt(pRaw);
    CTSPtr<ITSResult> pResult = Send(*pRequest.Get(), hStop, pContinue, s_szWho, FALSE);
    if (!pResult)
        return FALSE;
    CTSPtr<ITSResultTFXQueryMyOI> pRows;
    if (ZKPResult_TFXQueryMyOI(pResult.Get(), &pRows) == 0 || !pRows) {
        s_log(MULOG_LEVEL_ERROR).Write("%s ZKPResult_QueryHolding fail.", s_szWho);
        return FALSE;
    }
    CString strList;
    // Shared by both Append calls, so a contract counts as seen whichever leg it came from: rows
    // A/B and B/C give "A,B,C", and a blank second leg adds nothing.
    std::set<CString> seen;
    for (int i = 0; i < pRows->GetCount(); ++i) {
        const BYTE* pRow = pRows->GetRecord(i)->data;
        Append(strList, pRow, ZKP_FUTMYOI_SYMBOL_OFFSET, ZKP_FUTMYOI_SYMBOL_SIZE, &seen);
        Append(strList, pRow, ZKP_FUTMYOI_SYMBOL2_OFFSET, ZKP_FUTMYOI_SYMBOL_SIZE, &seen);
    }
    return TellHoldings(strList, s_szWho);
}
