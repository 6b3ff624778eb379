// CRule110, 賣出期貨賣出賣權: sell the mini index future of the month index and
// sell the put at the floor strike; every put a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule110 : public CRuleBase {
    DECLARE_SERIAL(CRule110)
public:
    ~CRule110() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
