// CRule24, 蝶式價差: sell the call and the put of the strike nearest the price,
// buy the next lower call and the next higher put as the wings.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule24 : public CRuleBase {
    DECLARE_SERIAL(CRule24)
public:
    ~CRule24() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
