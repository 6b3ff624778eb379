// The service's sessions as the terminal checks an order against them before
// it sends: the market's calendar and clock (never while it replays a past
// day), and the sessions of the order's symbol in the market's universe, else
// of its market (Taiwan's futures exchange or its stock exchange).
#pragma once

#include "platform/core/Types.h"

class COrder;

class COrderSession {
public:
    // Whether a regular session of the order's symbol holds the market's
    // moment; an order taken outside it is a pre-order.
    static BOOL InSession(const COrder& order);
    // Whether the service takes the new order now: in a session, or for a
    // foreign symbol before its day's last session ends, where it waits.
    static BOOL TakesOrder(const COrder& order);
};
