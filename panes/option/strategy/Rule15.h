// CRule15, 賣權逆比率價差: buy two puts at the floor strike and sell one at the
// ceiling; candidates buy two at K and sell one at K + gap.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule15 : public CRuleBase {
    DECLARE_SERIAL(CRule15)
public:
    ~CRule15() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
