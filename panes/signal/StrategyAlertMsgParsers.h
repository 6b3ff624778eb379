// The two strategy alerts of the quote server that carry data, both XML:
// kind 2 a "YZMsg" whose type 1 holds one sensor alert in twenty children,
// each value in its attribute "val"; kind 3 a "YZMarketMsg" with only a type.
#pragma once

#include "panes/quote/StrategyAlertMsg.h"

#include <vector>

class CYZMsgParser : public CStrategyAlertMsg {
public:
    explicit CYZMsgParser(const CString& strText);

    // The type and, for type 1, the alert; read afresh on each ask.
    std::shared_ptr<CStrategyAlertData> GetData() override;
    // FALSE when reading throws; the item is then empty.
    BOOL Parse() override;
    int GetType() const { return m_nType; }
    std::shared_ptr<CStrategyAlertRec> GetItem() const { return m_pItem; }

private:
    void ReadFields();
    void FillItem();

    std::vector<CString> m_fields;
    std::shared_ptr<CStrategyAlertRec> m_pItem;
    int m_nType = 0;
};

class CYZMarketMsgParser : public CStrategyAlertMsg {
public:
    using CStrategyAlertMsg::CStrategyAlertMsg;

    std::shared_ptr<CStrategyAlertData> GetData() override;
    // A text that is no XML, or lacks the element or its type, gives type 0.
    BOOL Parse() override;
    int GetType() const { return m_nType; }

private:
    int m_nType = 0;
};
