#include "panes/tick/HKQueueData.h"

BOOL CHKQueueData::Load(CStockKey*, int)
{
    Reset();
    return FALSE;
}

void CHKQueueData::Reset()
{
    m_nBuyCount = 0;
    m_nSellCount = 0;
}

int CHKQueueData::GetLevelCount(int nSide) const
{
    return nSide == 0 ? m_nBuyCount : nSide == 1 ? m_nSellCount : 0;
}

int CHKQueueData::GetEntryCount(int, int) const
{
    return 0;
}
