// CRule18, 對角賣權逆比率價差: buy two far-month puts at the floor strike and sell
// one near-month put at the ceiling; candidates buy two far K, sell near K + gap.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule18 : public CRuleBase {
    DECLARE_SERIAL(CRule18)
public:
    ~CRule18() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
