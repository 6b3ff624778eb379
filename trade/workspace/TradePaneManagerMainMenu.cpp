#include "trade/workspace/TradePaneManager.h"

BOOL CTradePaneManager::BuildTradeMainMenu(CMenu*)
{
    return FALSE;
}
