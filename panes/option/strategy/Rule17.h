// CRule17, 對角賣權多頭價差: buy the far month's put at the floor strike and sell
// the near month's at the ceiling; candidates buy far K and sell near K + gap.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule17 : public CRuleBase {
    DECLARE_SERIAL(CRule17)
public:
    ~CRule17() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
