// CBrokerSimDayRule: the brokerage's trading day, which each of its desks
// keeps. With it on, as the service a person runs has it, no order or change
// of a symbol is taken outside the symbol's session or while the market
// replays a day gone by (E36), and an order of a day whose last session is
// over has ended. On or off, an order is looked at only up to the end of its
// own day's session, so it fills only on its day and at what the market
// traded then.
#pragma once

#include "platform/core/Types.h"

#include <string>

class CBrokerSimMarket;

class CBrokerSimDayRule {
public:
    explicit CBrokerSimDayRule(CBrokerSimMarket& market) : m_market(market) {}

    void SetOn(bool bOn) { m_bOn = bOn; }
    bool IsOn() const { return m_bOn; }

    // The code of the refusal of a new order or a change of SYMBOL now;
    // NULL when the brokerage takes it.
    const char* Refusal(const std::string& symbol) const;
    // The same for an order that may wait for its day's next session, as a
    // Hong Kong pre-order does: refused only on a day without trading, after
    // the symbol's last session of the day, or while the market replays.
    const char* PreOrderRefusal(const std::string& symbol) const;

    // The trading day (yyyymmdd) whose session an order of SYMBOL taken now
    // is for: today until its last session is over, else the next one.
    LONG SessionDay(const std::string& symbol) const;

    // How far an order of SYMBOL of DATE (yyyymmdd) is looked at now: up to
    // the brokerage's time, but not past its day's last session, whose end
    // *PDAYEND keeps once found (0 until then). BENDED: the rule is on and
    // the order's day is over.
    struct Look {
        LONGLONG nUpTo = 0;
        bool bEnded = false;
    };
    Look LookAt(const std::string& symbol, LONG date, LONGLONG* pDayEnd) const;

private:
    CBrokerSimMarket& m_market;
    bool m_bOn = false;
};
