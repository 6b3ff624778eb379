// CRule07, 對角買權空頭價差: buy the far month's call at the ceiling strike and
// sell the near month's at the floor; candidates sell near K and buy far K + gap.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule07 : public CRuleBase {
    DECLARE_SERIAL(CRule07)
public:
    ~CRule07() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
