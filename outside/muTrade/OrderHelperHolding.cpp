// The securities holdings of COrderHelper, from the query server's "F011".
#include "outside/muTrade/OrderHelper.h"

#include "outside/muTrade/OrderUtil.h"

#include <cstring>

void COrderHelper::SetRecordHoldingTDF(const TDFRecord_F011* pRecords, int nCount)
{
    m_holdings.clear();
    m_bHolding = TRUE;
    for (int i = 0; pRecords != NULL && i < nCount; ++i) {
        const TDFRecord_F011& record = pRecords[i];
        COrder holding;
        holding.SetMarket(MUT_MARKET_STOCK);
        holding.SetSymbol(CString(record.szSymbol, static_cast<int>(strnlen(record.szSymbol, sizeof(record.szSymbol)))));
        for (int n = 0; n < 16; ++n)
            holding.m_anExt[s_anHoldingSlots[n]] = record.anQuantities[n];
        m_holdings.push_back(holding);
    }
}

void COrderHelper::CleanHolding()
{
    m_holdings.clear();
    m_bHolding = FALSE;
}

const std::vector<COrder>* COrderHelper::ViewLayoutHolding() const
{
    return m_bHolding ? &m_holdings : NULL;
}
