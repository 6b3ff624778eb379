// CRule11, 賣出買權: sell the call at the ceiling strike; every call a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule11 : public CRuleBase {
    DECLARE_SERIAL(CRule11)
public:
    ~CRule11() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
