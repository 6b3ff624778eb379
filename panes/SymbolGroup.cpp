/*
 * Reads one integer field of a symbol; callers cannot tell a failed look-up from a stored 0.
 */
#include "panes/SymbolGroup.h"

#include "quotedata/StockMgr.h"

int LookUpSymbolGroup(const CString& strSymbol)
{
    int nGroup = 0;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(110, strSymbol, CString(), nGroup))
        return 0;
    return nGroup;
}
