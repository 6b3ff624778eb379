/*
 * Static readers that keep no state of their own: the tick readers choose a list and a field and
 * leave the index check to the key's GetTickField.
 */
#include "outside/muStock/StockKeyTickStats.h"

#include "outside/muStock/StockKey.h"

double CStockKeyTickStats::GetDoubleTickField(const CStockKey* pKey, int nList, int nIndex, int nFieldID)
{
    const int n = pKey->GetTickField(nList, nIndex, nFieldID);
    // Marker is mapped to marker, so callers can test the result against MU_NOVALUE_DOUBLE.
    return n == MU_NOVALUE ? MU_NOVALUE_DOUBLE : static_cast<double>(n);
}

int CStockKeyTickStats::GetFundFlowTickField(const CStockKey* pKey, int nIndex)
{
    return pKey->GetTickField(51, nIndex, MU_FIELD_FUNDFLOW);
}

int CStockKeyTickStats::GetInnerValueCurrentIndex(const CStockKey* pKey)
{
    return pKey->GetTickCurrentIndex(MU_TICKLIST_INNERVALUE);
}

int CStockKeyTickStats::GetInnerValueTickField(const CStockKey* pKey, int nIndex, int nFieldID)
{
    return pKey->GetTickField(MU_TICKLIST_INNERVALUE, nIndex, nFieldID);
}

double CStockKeyTickStats::GetInnerValueByPreClose(const CStockKey* pKey)
{
    const CStockKey* pSpot = pKey->GetRelatedStockKey();
    // The key's own price stands in only when there is no related key; a related key without a
    // reference price gives no value.
    const int n = (pSpot != nullptr ? pSpot : pKey)->GetField(MU_FIELD_REF);
    return n == MU_NOVALUE ? MU_NOVALUE_DOUBLE : static_cast<double>(n);
}

double CStockKeyTickStats::CalcVolumeAverage(const CStockAttr*, double dVolume, double dCount)
{
    // A volume of 50 in 4 orders gives 1250.
    return dCount > 0 ? 100 * dVolume / dCount : 0;
}
