// CRule20, 賣出跨式: sell the call and the put of the strike nearest the
// price; every strike with both a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule20 : public CRuleBase {
    DECLARE_SERIAL(CRule20)
public:
    ~CRule20() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
