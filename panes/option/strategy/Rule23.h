// CRule23, 買進賣權時間價差: sell the near month's put and buy the far month's at
// the lowest strike above the price both months list.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule23 : public CRuleBase {
    DECLARE_SERIAL(CRule23)
public:
    ~CRule23() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
