/*
 * Decides from the market's clock and the trading calendar whether an order is taken now, which
 * day it belongs to and how far it may be looked at. The on switch governs refusals and the ended
 * flag, but not SessionDay or the limit on how far a look goes.
 */
#include "brokersim/BrokerSimDayRule.h"

#include "brokersim/BrokerSimMarket.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>

namespace {

// Its text: BrokerSimRefusals.
const char kOutsideSession[] = "E36";

} // namespace

const char* CBrokerSimDayRule::Refusal(const std::string& symbol) const
{
    return m_bOn && !m_market.TakesOrders(symbol) ? kOutsideSession : nullptr;
}

const char* CBrokerSimDayRule::PreOrderRefusal(const std::string& symbol) const
{
    if (Refusal(symbol) == nullptr)
        return nullptr;
    // Refused just now, but today's session is still to come or to resume: SessionDay moves past
    // today once its last session is over.
    const bool bLaterToday = !m_market.Replays() && SessionDay(symbol) == SimLocalDate(m_market.Now());
    return bLaterToday ? nullptr : kOutsideSession;
}

LONG CBrokerSimDayRule::SessionDay(const std::string& symbol) const
{
    const LONGLONG nNow = m_market.Now();
    const LONG today = SimLocalDate(nNow);
    return SimIsTradingDay(today) && nNow < m_market.SessionEnd(symbol, today) ? today : SimNextTradingDay(today);
}

CBrokerSimDayRule::Look CBrokerSimDayRule::LookAt(const std::string& symbol, LONG date, LONGLONG* pDayEnd) const
{
    if (*pDayEnd == 0)
        *pDayEnd = m_market.SessionEnd(symbol, date);
    const LONGLONG nNow = m_market.DeskNow();
    Look look;
    // The cap holds with the rule off too.
    look.nUpTo = std::min(nNow, *pDayEnd);
    look.bEnded = m_bOn && nNow >= *pDayEnd;
    return look;
}
