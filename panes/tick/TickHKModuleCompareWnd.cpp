/*
 * Sorts data notifications into list reloads and single-row updates. Changes of the key's symbol
 * or group data reload a shown list and are only noted for a hidden one, while quote records go
 * through RecalcSymbolRow whether it is shown or not.
 */
#include "panes/tick/TickHKModuleCompareWnd.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickNotifyRecord.h"

IMPLEMENT_DYNCREATE(CTickHKModuleCompareWnd, CTickCompareWnd)

BEGIN_MESSAGE_MAP(CTickHKModuleCompareWnd, CTickCompareWnd)
    ON_HK_MODULE_LIST_MESSAGES()
END_MESSAGE_MAP()

namespace {

constexpr int kRelatedTable = 35;

} // namespace

void CTickHKModuleCompareWnd::OnZNDataNotify(int nKind, void* pData, BOOL bForKey)
{
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
    case ZNS_DBDataChange:
    case ZNS_GropTypeChange:
    case ZNS_GroupChange:
        if (!bForKey)
            return;
        if (IsShown())
            Reload();
        else
            MarkHiddenChange();
        return;
    case ZNS_SymbolDayStart:
        if (CStockKey* pKey = GetStockKey())
            pKey->UpdateDBData(kRelatedTable, "");
        RecalcSymbolRow(nKind, pData);
        return;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange:
        RecalcSymbolRow(nKind, pData);
        return;
    default:
        return;
    }
}

// Shown or hidden, the row of the record's symbol follows its quote.
void CTickHKModuleCompareWnd::RecalcSymbolRow(int nKind, void* pData)
{
    const CTickNotifyRecord record(nKind, pData);
    const CString strSymbol = record.GetSymbol();
    if (strSymbol.IsEmpty())
        return;
    const std::vector<CString>& symbols = GetSymbols();
    int nRow = -1;
    // Stops at the first match, ignoring case, so a symbol listed twice has its first row updated.
    for (size_t i = 0; i < symbols.size() && nRow < 0; ++i) {
        if (symbols[i].CompareNoCase(strSymbol) == 0)
            nRow = static_cast<int>(i);
    }
    if (nRow < 0 || GetKeyPool()->GetPoolStockKey(symbols[static_cast<size_t>(nRow)]) == NULL)
        return;
    // The pool takes in the record before CalcRow, so the row is worked out after the new values
    // have arrived.
    GetKeyPool()->DoZNSDataNotify(nKind, pData);
    const BOOL bQuoteChanged = nKind == ZNS_SymbolTick && record.NamesList(1) && record.GetCount() > 0;
    if (!CalcRow(nRow, bQuoteChanged))
        return;
    if (GetWidthProbe()->IsTextGrown())
        SetCalcPending(TRUE);
    // While redrawing is deferred the owner pane is marked dirty instead, and the grid is left
    // alone.
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        GetGrid()->RedrawChangedRow(nRow);
}
