/*
 * Builds and frees the key objects for the checked benchmarks and works out how little to repaint
 * after a trade. The caller's array owns the keys: LoadKeys empties it before refilling, so
 * pointers taken from it earlier are dead afterwards. GetLastTickRect depends on the key, time map
 * and layout having been set beforehand.
 */
#include "panes/tick/module/TickBenchmarkKeys.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockMgr.h"

#include <new>

namespace {

const int kTradeList = 1;

} // namespace

void CTickBenchmarkKeys::Attach(CStockKey* pKey, CTickModeData* pSettings)
{
    CTickChartPart::Attach(pKey, pSettings);
    m_layout.Attach(pKey, pSettings);
}

void CTickBenchmarkKeys::LoadKeys(CPtrArray* pKeys)
{
    ClearKeys(pKeys);
    CCheckSymbolList* pList = m_pSettings != NULL ? m_pSettings->GetBenchmarkList(m_pSettings->GetBenchmarkSel()) : NULL;
    if (pList == NULL || pList->GetCount() == 0 || pList->GetCheckedCount() == 0)
        return;
    for (int i = 0; i < pList->GetCount(); ++i)
        if (pList->IsChecked(i))
            AddKey(pList->GetSymbolAt(i), pKeys);
}

void CTickBenchmarkKeys::ClearKeys(CPtrArray* pKeys)
{
    // CPtrArray holds bare pointers, so the keys must be deleted before RemoveAll forgets them.
    for (INT_PTR i = 0; i < pKeys->GetSize(); ++i)
        delete static_cast<CStockKey*>(pKeys->GetAt(i));
    pKeys->RemoveAll();
}

BOOL CTickBenchmarkKeys::AddKey(CString strSymbolID, CPtrArray* pKeys)
{
    CStockKey* pKey = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(strSymbolID, &pKey, TRUE) || pKey == NULL)
        return FALSE;
    pKey->UpdateTick(kTradeList, 0, 0);
    try {
        pKeys->Add(pKey);
    } catch (const std::bad_alloc&) {
        delete pKey;
        return FALSE;
    }
    return TRUE;
}

BOOL CTickBenchmarkKeys::IsShown() const
{
    return m_pSettings != NULL && m_pSettings->GetShowBenchmark();
}

BOOL CTickBenchmarkKeys::IsTickUpdated() const
{
    return m_pKey != NULL && m_pKey->IsTickUpdated(kTradeList);
}

BOOL CTickBenchmarkKeys::GetLastTickRect(CWnd* pWnd, CRect* pRect) const
{
    pRect->SetRectEmpty();
    const int n = m_pKey != NULL ? m_pKey->GetTickCurrentIndex(kTradeList) : -1;
    CRect rcPrice;
    if (n < 0 || !m_layout.GetPriceRect(NULL, pWnd, &rcPrice))
        return FALSE;
    if (n == 0)
        return TRUE;
    const int x1 = m_timeMap.TimeToX(rcPrice, CTickTimeMap::TickTime(m_pKey, n - 1));
    int x0 = rcPrice.left;
    // Trades that share the newest one's column are passed over. With x1 at 200 and earlier trades
    // at 200 and 197, the rectangle runs from 197 to 201, its right edge being exclusive; if no
    // other column is found, it starts at the panel's left.
    for (int j = n - 2; j >= 0; --j) {
        if (!CTickTimeMap::IsTimed(m_pKey, j))
            continue;
        const int x = m_timeMap.TimeToX(rcPrice, CTickTimeMap::TickTime(m_pKey, j));
        if (x != x1) {
            x0 = x;
            break;
        }
    }
    pRect->SetRect(x0, rcPrice.top, x1 + 1, rcPrice.bottom);
    return TRUE;
}
