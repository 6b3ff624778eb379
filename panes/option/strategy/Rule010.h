// CRule010, 買進期貨賣出買權: buy the mini index future of the month index and
// sell the call at the ceiling strike; every call a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule010 : public CRuleBase {
    DECLARE_SERIAL(CRule010)
public:
    ~CRule010() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
