#include "panes/option/OptionPaneWnd.h"

#include "outside/muStock/StockKey.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const int kNoValue = static_cast<int>(0x80000000);
const int kPriceField = 48;
const int kStateField = 5;
// The series' state while the market holds its quotes back for the strike.
const int kHeldStates[] = {'4', '5'};
const int kSymbolTailAt = 7;

} // namespace

CString COptionPaneWnd::GetAtTheMoneyStrike()
{
    if (GetOptionModeData() == NULL || (m_nShowType != 4 && m_nType == 2) || m_pCurGroup == NULL)
        return CString();
    CStockKey* pRef = m_strRefSymbolID.IsEmpty() ? NULL : m_poolUnderlying.GetPoolStockKey(m_strRefSymbolID);
    CString strPrice;
    if (pRef == NULL || pRef->GetFieldString(kPriceField, strPrice, 0) == kNoValue)
        return CString();
    const double dPrice = atof(strPrice);
    CString strBest;
    double dBest = -1;
    for (size_t i = 0; i < m_pCurGroup->calls.size(); ++i) {
        const SERIESREC* pRow = m_nShowType == 3 ? (i < m_pCurGroup->puts.size() ? m_pCurGroup->puts[i] : NULL)
                                                 : m_pCurGroup->calls[i];
        if (pRow == NULL || ((m_nShowType == 2 || m_nShowType == 3) && pRow->IsPlaceholder()))
            continue;
        CString strText = pRow->terms.szStrike;
        if (m_nType != 1) {
            strText = FormatSeriesLabel(pRow->terms);
            if (CString(pRow->terms.szKind).CompareNoCase("W6") != 0 && strlen(pRow->szSymbol) > kSymbolTailAt)
                strText += pRow->szSymbol + kSymbolTailAt;
        }
        // Exact distances: 100.7 stands nearer 101 than 100. On a tie the earlier row stays.
        const double dDistance = std::fabs(dPrice - atof(strText));
        if (dBest < 0 || dDistance < dBest) {
            dBest = dDistance;
            strBest = strText;
        }
    }
    return strBest;
}

BOOL COptionPaneWnd::IsAtTheMoneyStateSet()
{
    if (m_pCurGroup == NULL)
        return FALSE;
    const CString strStrike = GetAtTheMoneyStrike();
    for (const SERIESREC* pRow : m_pCurGroup->calls) {
        if (pRow == NULL || pRow->IsPlaceholder() || strStrike != pRow->terms.szStrike)
            continue;
        CStockKey* pKey = m_poolSeries.GetPoolStockKey(pRow->szSymbol);
        if (pKey == NULL)
            continue;
        const int nState = pKey->GetField(kStateField);
        return nState == kHeldStates[0] || nState == kHeldStates[1];
    }
    return FALSE;
}
