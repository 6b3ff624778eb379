// CRule30, 買進跨式: buy the call and the put of the strike nearest the
// price; every strike with both a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule30 : public CRuleBase {
    DECLARE_SERIAL(CRule30)
public:
    ~CRule30() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
