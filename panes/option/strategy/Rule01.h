// CRule01, 賣出賣權: sell the put at the floor strike; every put a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule01 : public CRuleBase {
    DECLARE_SERIAL(CRule01)
public:
    ~CRule01() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
