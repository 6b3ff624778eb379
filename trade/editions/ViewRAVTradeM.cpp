#include "trade/editions/ViewRAVTradeM.h"

#include "outside/muTrade/TradeBar.h"

IMPLEMENT_DYNCREATE(CViewRAVTradeM, CViewTradeM)
IMPLEMENT_DYNCREATE(CViewRAVTradeMEmerge, CViewTradeM)

namespace {
const int kEmergingTrade = 5;
}

CViewRAVTradeM::CViewRAVTradeM() = default;

CViewRAVTradeMEmerge::CViewRAVTradeMEmerge()
{
    m_wndTradeBar.SetTrade(kEmergingTrade);
}
