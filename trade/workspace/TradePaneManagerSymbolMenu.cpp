#include "trade/workspace/TradePaneManager.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockMgr.h"

#include <memory>
#include <initializer_list>

namespace {

// A session is HHMMhhmm; the stand-ins give 0 or -1 for none.
BOOL HasOddLotSession(const CString& strSymbol)
{
    CStockKey* pRaw = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(strSymbol, &pRaw, 1))
        return FALSE;
    std::unique_ptr<CStockKey> pKey(pRaw);
    for (int i = 0; i < 4; ++i)
        if (pKey->GetOddTradeTime(i) > 0)
            return TRUE;
    return FALSE;
}

void AppendCommands(CMenu* pMenu, std::initializer_list<UINT> commands)
{
    for (UINT nCommand : commands)
        pMenu->AppendMenu(MF_STRING, nCommand, LoadResString(nCommand));
}

} // namespace

BOOL CTradePaneManager::AppendSymbolTradeItems(int nSymbolType, int nSubType, const CString& strSymbol, CMenu* pMenu)
{
    if (pMenu == NULL || !PrepareSymbolOrder(nSymbolType, nSubType, strSymbol, 0.0))
        return FALSE;
    pMenu->AppendMenu(MF_SEPARATOR);
    if (HasOddLotSession(strSymbol)) {
        AppendCommands(pMenu, {6725, 6726});
        pMenu->AppendMenu(MF_SEPARATOR);
        AppendCommands(pMenu, {6727, 6728});
    } else {
        AppendCommands(pMenu, {6729, 6730});
    }
    pMenu->AppendMenu(MF_SEPARATOR);
    return TRUE;
}
