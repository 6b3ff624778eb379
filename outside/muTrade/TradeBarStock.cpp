#include "outside/muTrade/TradeBarStock.h"

#include <algorithm>

void CTradeBarStock::SetupOTSelection(int nCreditType, int nSelect)
{
    m_nCreditType = nCreditType;
    m_anOrderTypes.assign(1, MUT_OT_CASH);
    if (nCreditType & MUT_CREDIT_MARGIN)
        m_anOrderTypes.push_back(MUT_OT_MARGIN);
    if (nCreditType & MUT_CREDIT_SHORT)
        m_anOrderTypes.push_back(MUT_OT_SHORT);
    bool bOffered = std::find(m_anOrderTypes.begin(), m_anOrderTypes.end(), nSelect) != m_anOrderTypes.end();
    m_nSelected = bOffered ? nSelect : m_anOrderTypes.front();
}
