// CRule22, 買進買權時間價差: sell the near month's call and buy the far month's at
// the highest strike at or below the price both months list.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule22 : public CRuleBase {
    DECLARE_SERIAL(CRule22)
public:
    ~CRule22() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
