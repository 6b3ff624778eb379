// CRule05, 買權逆比率價差: buy two calls at the ceiling strike and sell one at the
// floor; candidates buy two at K + gap and sell one at K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule05 : public CRuleBase {
    DECLARE_SERIAL(CRule05)
public:
    ~CRule05() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
