// CRule08, 對角買權逆比率價差: buy two far-month calls at the ceiling strike and
// sell one near-month call at the floor; candidates buy two far K + gap, sell near K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule08 : public CRuleBase {
    DECLARE_SERIAL(CRule08)
public:
    ~CRule08() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
