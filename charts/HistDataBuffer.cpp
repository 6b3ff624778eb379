#include "charts/HistDataBuffer.h"

#include "outside/muStock/StockKey.h"

void CHistDataBuffer::Clear()
{
    ::operator delete(pBars);
    pBars = nullptr;
    nCount = 0;
    nAckDate = 0;
    nTotal = 0;
}

void CHistDataBuffer::Load(CStockKey* pKey, int nFreq, int nDate, int nBars)
{
    Clear();
    if (pKey == NULL)
        return;
    nCount = pKey->GetNewHistData(nFreq, nDate, 0, nBars, 0, &pBars, TRUE, TRUE);
    nAckDate = pKey->GetHistAckDate(nFreq);
    nTotal = pKey->GetHistDataCount(nFreq);
}
