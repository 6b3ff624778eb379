// CRule10, 買進賣權: buy the put at the ceiling strike; every put a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule10 : public CRuleBase {
    DECLARE_SERIAL(CRule10)
public:
    ~CRule10() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
