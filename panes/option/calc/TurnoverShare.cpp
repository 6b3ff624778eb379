/*
 * Divides a symbol's stock value by the summed volume of its related symbols, scaled by symbol
 * type. GetRelatedSymbols splits the key's list of IDs, and GetTurnoverShare looks each up in the
 * index to reach its key in the list.
 */
#include "panes/option/calc/TurnoverShare.h"

#include "outside/muStock/StockKey.h"
#include "quotedata/StockList.h"
#include "quotedata/StockTable.h"

#include <climits>
#include <cmath>

namespace {

constexpr int kNoValue = INT_MIN;
constexpr int kRelatedAttr = 12;
constexpr int kTotalVolume = 52;
constexpr int kMultiplier = 128;

} // namespace

void GetRelatedSymbols(CStockKey* pKey, CStringArray& arr)
{
    CString strIDs;
    if (pKey == NULL || !pKey->GetExtAttrField(kRelatedAttr, "V1", strIDs))
        return;
    int nStart = 0;
    // The <= lets the last piece through, even an empty one, which is then skipped: "A,B,,A" adds
    // A and B. Symbols already in arr also count as duplicates.
    while (nStart <= strIDs.GetLength()) {
        int nEnd = strIDs.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strIDs.GetLength();
        const CString strID = strIDs.Mid(nStart, nEnd - nStart);
        BOOL bHeld = strID.IsEmpty();
        for (INT_PTR i = 0; !bHeld && i < arr.GetSize(); ++i)
            bHeld = arr[i] == strID;
        if (!bHeld)
            arr.Add(strID);
        nStart = nEnd + 1;
    }
}

int GetTurnoverShare(CStockList* pRelatedList, const CStockTable* pIndex, CStockKey* pKey, CString& strText)
{
    strText = "--";
    double dValue = 0;
    if (pKey == NULL || pRelatedList == NULL || pIndex == NULL || !pKey->GetStockValue(dValue) || dValue <= 0)
        return kNoValue;
    CStringArray related;
    GetRelatedSymbols(pKey, related);
    double dSum = 0;
    CStockKey* pLast = NULL;
    for (INT_PTR i = 0; i < related.GetSize(); ++i) {
        int nEntry = -1;
        CStockKey* pRelated = pIndex->Lookup(related[i], nEntry) ? pRelatedList->GetStockKey(nEntry) : NULL;
        if (pRelated == NULL)
            continue;
        pLast = pRelated;
        const int nVolume = pRelated->GetField(kTotalVolume);
        if (nVolume != kNoValue && nVolume >= 1)
            dSum += nVolume;
    }
    // A sum of at least 1 also means that pLast was set, which the type 16 branch relies on.
    if (dSum < 1)
        return kNoValue;
    const int nType = pKey->GetSymbolType();
    double dShare = 0;
    if (nType == 3 || nType == 4) {
        // A value of 5000 over a volume of 2000 gives 2500000 and "250.0000"; the last branch
        // gives 250 and "0.0250".
        dShare = dValue / dSum * 1000000;
    } else if (nType == 16) {
        const int nMultiplier = pLast->GetField(kMultiplier);
        if (nMultiplier == kNoValue)
            return kNoValue;
        dShare = dValue / (dSum * (nMultiplier == 0 ? 1 : nMultiplier)) * 1000000;
    } else {
        dShare = dValue / (dSum * 10000) * 1000000;
    }
    dShare = std::trunc(dShare);
    // Tested before the cast, since converting a double outside int's range is undefined. INT_MIN
    // itself is refused because it is the no-value mark.
    if (!(dShare > INT_MIN && dShare <= INT_MAX))
        return kNoValue;
    const int nShare = static_cast<int>(dShare);
    strText.Format("%.4f", nShare / 10000.0);
    return nShare;
}
