// CRule04, 逆轉組合: buy the call and sell the put of the highest strike at or
// below the price that has both; every strike with both a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule04 : public CRuleBase {
    DECLARE_SERIAL(CRule04)
public:
    ~CRule04() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
