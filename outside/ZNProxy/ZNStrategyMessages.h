// The quote server's strategy messages, message events of type
// ZN_MSGEVENT_ALERTMSG: the kind in three digits, the message id's length in
// four bytes (low byte first), the id, then the message as XML. Kind 2 is a
// "YZMsg" (type 1: one sensor alert, each field a child whose "val" holds
// it), kind 3 a "YZMarketMsg" that only tells its type.
#pragma once

#include "outside/simmarket/SimAlerts.h"

#include <string>
#include <vector>

class CZNStrategyMessages {
public:
    static constexpr int kSensorAlertKind = 2;
    static constexpr int kMarketKind = 3;
    // The market message's type sent at the open: the alert list changed.
    static constexpr int kMarketListChanged = 1;

    // The hit as a type-1 "YZMsg".
    static std::string MakeSensorAlertXml(const CSimAlertRule& rule, CSimMarket& market, const CSimAlertHit& hit,
        LONG nDate);
    static std::string MakeMarketXml(int nType);
    static std::vector<BYTE> Frame(int nKind, const std::string& strID, const std::string& strXml);
};
