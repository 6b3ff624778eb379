// The two strategy alerts that carry data: the strategy-store message of
// kind 2, whose record type the feed sends as a JSON member "RecordType",
// and the market message of kind 3, an XML element "YZMarketMsg" with its
// type in the attribute "Type".
#pragma once

#include "panes/quote/StrategyAlertMsg.h"

// A message whose data is the type its text gives; read afresh on each ask.
class CTypedStrategyAlertMsg : public CStrategyAlertMsg {
public:
    using CStrategyAlertMsg::CStrategyAlertMsg;

    std::shared_ptr<CStrategyAlertData> GetData() override;
    int GetType() const { return m_nType; }

protected:
    int m_nType = 0;
};

class CYZMsgParser : public CTypedStrategyAlertMsg {
public:
    using CTypedStrategyAlertMsg::CTypedStrategyAlertMsg;
    BOOL Parse() override;
};

class CYZMarketMsgParser : public CTypedStrategyAlertMsg {
public:
    using CTypedStrategyAlertMsg::CTypedStrategyAlertMsg;
    // A missing element or attribute leaves type 0; FALSE for a text that is no XML.
    BOOL Parse() override;
};
