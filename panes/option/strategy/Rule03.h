// CRule03, 賣權多頭價差: buy the put at the floor strike and sell the one at the
// ceiling; candidates buy K and sell K + gap.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule03 : public CRuleBase {
    DECLARE_SERIAL(CRule03)
public:
    ~CRule03() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
