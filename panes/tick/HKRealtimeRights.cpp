/*
 * Tests a symbol's type and exchange; the second test asks for the exchange's real-time right only
 * once the first has passed.
 */
#include "panes/tick/HKRealtimeRights.h"

#include "outside/muUtil/DirectoryExchAuthUtil.h"

namespace {

const int kHKSymbolType = 16;
const int kHKExchange = 7;

} // namespace

BOOL IsHKSymbol(int nSymbolType, int nExch)
{
    return nSymbolType == kHKSymbolType && nExch == kHKExchange;
}

BOOL IsHKWithoutRealtime(int nSymbolType, int nExch)
{
    return IsHKSymbol(nSymbolType, nExch) && !CDirectoryExchAuthUtil::IsRT(kHKExchange);
}
