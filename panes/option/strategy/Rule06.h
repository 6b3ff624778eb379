// CRule06, 對角買權多頭價差: buy the far month's call at the floor strike and sell
// the near month's at the ceiling; candidates buy far K and sell near K + gap.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule06 : public CRuleBase {
    DECLARE_SERIAL(CRule06)
public:
    ~CRule06() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
