// CRule14, 轉換組合: sell the call and buy the put of the lowest strike above
// the price that has both; every strike with both a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule14 : public CRuleBase {
    DECLARE_SERIAL(CRule14)
public:
    ~CRule14() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
