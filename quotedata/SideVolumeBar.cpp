#include "quotedata/QuoteRatioBar.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"

#include <cstdlib>

namespace {

const int kWindowSeconds = 15 * 60;

BOOL IsIndexLikeType(int nType)
{
    return nType == 2 || nType == 3 || nType == 4 || nType == 11 || nType == 15;
}

int ValueAt(const CArray<int, int>* pValues, int nIndex)
{
    return nIndex < pValues->GetSize() ? pValues->GetAt(nIndex) : 0;
}

// Side volumes of the last 15 minutes: from the running totals of list 5,
// or from the sides of the trades.
void SumRecentSides(CStockKey* pKey, int* pSide1, int* pSide2)
{
    *pSide1 = 0;
    *pSide2 = 0;
    if (IsIndexLikeType(pKey->GetSymbolType())) {
        const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_TOTALS);
        if (n <= 0)
            return;
        const int nLast = n - 1;
        const int nFirst = nLast >= 15 ? nLast - 15 : -1;
        const int nEnd1 = pKey->GetTickField(MU_TICKLIST_TOTALS, nLast, MU_FIELD_BIDSIDEVOL);
        const int nEnd2 = pKey->GetTickField(MU_TICKLIST_TOTALS, nLast, MU_FIELD_ASKSIDEVOL);
        if (nEnd1 == MU_NOVALUE || nEnd2 == MU_NOVALUE)
            return;
        const int nStart1 = nFirst < 0 ? 0 : pKey->GetTickField(MU_TICKLIST_TOTALS, nFirst, MU_FIELD_BIDSIDEVOL);
        const int nStart2 = nFirst < 0 ? 0 : pKey->GetTickField(MU_TICKLIST_TOTALS, nFirst, MU_FIELD_ASKSIDEVOL);
        if (nStart1 == MU_NOVALUE || nStart2 == MU_NOVALUE)
            return;
        *pSide1 = nEnd1 - nStart1;
        *pSide2 = nEnd2 - nStart2;
        return;
    }
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    if (n <= 0)
        return;
    const int nFrom = pKey->GetTickField(MU_TICKLIST_TRADES, n - 1, MU_FIELD_TIME) - kWindowSeconds;
    for (int i = n - 1; i >= 0; --i) {
        if (pKey->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_TIME) < nFrom)
            break;
        const int nVolume = pKey->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_TICKVOL);
        if (nVolume == MU_NOVALUE || nVolume < 0)
            continue;
        const int nSide = pKey->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_SIDE);
        if (nSide == '1')
            *pSide1 += nVolume;
        else if (nSide == '2')
            *pSide2 += nVolume;
    }
}

void FillShare(CDC* pDC, CRect rc, int nLeft, int nRight, COLORREF crLeft, COLORREF crRight)
{
    if (rc.IsRectEmpty() || nLeft + nRight <= 0)
        return;
    CRect rcLeft = rc;
    rcLeft.right = rc.left + static_cast<int>(static_cast<long long>(rc.Width()) * nLeft / (nLeft + nRight));
    pDC->FillSolidRect(&rcLeft, crLeft);
    CRect rcRight = rc;
    rcRight.left = rcLeft.right;
    pDC->FillSolidRect(&rcRight, crRight);
}

} // namespace

BOOL LoadQuoteRatioValues(CStockKey* pKey, CArray<int, int>* pValues)
{
    if (pValues == NULL)
        return FALSE;
    pValues->RemoveAll();
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    int nSide1 = pKey->GetField(MU_FIELD_BIDSIDEVOL);
    int nSide2 = pKey->GetField(MU_FIELD_ASKSIDEVOL);
    if (IsIndexLikeType(pKey->GetSymbolType())) {
        const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_TOTALS);
        nSide1 = n > 0 ? pKey->GetTickField(MU_TICKLIST_TOTALS, n - 1, MU_FIELD_BIDSIDEVOL) : MU_NOVALUE;
        nSide2 = n > 0 ? pKey->GetTickField(MU_TICKLIST_TOTALS, n - 1, MU_FIELD_ASKSIDEVOL) : MU_NOVALUE;
    }
    if (nSide1 == MU_NOVALUE || nSide2 == MU_NOVALUE) {
        nSide1 = 0;
        nSide2 = 0;
    }
    pValues->Add(nSide1);
    pValues->Add(nSide2);
    int nRecent1 = 0;
    int nRecent2 = 0;
    SumRecentSides(pKey, &nRecent1, &nRecent2);
    pValues->Add(nRecent1);
    pValues->Add(nRecent2);
    return TRUE;
}

void DrawQuoteRatioBar(CDC* pDC, CColorSet* pColors, CRect rc, CStockKey* pKey, CFont* pFont, CString* pLeft,
                       CString* pRight, CArray<int, int>* pValues)
{
    if (pKey == NULL || pFont == NULL || pValues == NULL)
        return;
    CString strRatio;
    pKey->GetFieldString(80, strRatio);
    CString strLeft = "0.00%";
    CString strRight = "0.00%";
    if ((ValueAt(pValues, 0) != 0 || ValueAt(pValues, 1) != 0) && !strRatio.IsEmpty() && strRatio != "--") {
        strRight = strRatio;
        strLeft.Format("%.2f", 100.0 - std::atof(strRatio));
        if (strRatio.Right(1) == "%")
            strLeft += "%";
    }
    if (pLeft != NULL)
        *pLeft = strLeft;
    if (pRight != NULL)
        *pRight = strRight;
    if (rc.IsRectEmpty() || pDC == NULL || pColors == NULL)
        return;
    const COLORREF crSide1 = pColors->GetColor(29);
    const COLORREF crSide2 = pColors->GetColor(28);
    CRect rcDay = rc;
    rcDay.bottom = rc.top + rc.Height() * 2 / 3;
    CRect rcRecent = rc;
    rcRecent.top = rcDay.bottom + 1;
    FillShare(pDC, rcDay, ValueAt(pValues, 0), ValueAt(pValues, 1), crSide1, crSide2);
    FillShare(pDC, rcRecent, ValueAt(pValues, 2), ValueAt(pValues, 3), crSide1, crSide2);
}
