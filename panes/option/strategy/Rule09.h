// CRule09, 偏多時間價差: buy the far month's call and sell the near month's at the
// lowest strike above the price both months list.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule09 : public CRuleBase {
    DECLARE_SERIAL(CRule09)
public:
    ~CRule09() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
