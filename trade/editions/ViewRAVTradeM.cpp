#include "trade/editions/ViewRAVTradeM.h"

#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeServiceMut.h"

IMPLEMENT_DYNCREATE(CViewRAVTradeM, CViewTradeM)
IMPLEMENT_DYNCREATE(CViewRAVTradeMEmerge, CViewTradeM)
IMPLEMENT_DYNCREATE(CViewRAVTradeMFutOpt, CViewTradeM)

namespace {
const int kEmergingTrade = 5;
}

CViewRAVTradeM::CViewRAVTradeM() = default;

CViewRAVTradeMEmerge::CViewRAVTradeMEmerge()
{
    m_wndTradeBar.SetTrade(kEmergingTrade);
}

CViewRAVTradeMFutOpt::CViewRAVTradeMFutOpt()
{
    m_wndTradeBar.SetTrade(MUT_TRADE_TYPE_FUTOPT);
}

BOOL CViewRAVTradeMFutOpt::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}
