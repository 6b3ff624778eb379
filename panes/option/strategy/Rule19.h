// CRule19, 偏空時間價差: buy the far month's put and sell the near month's at the
// highest strike at or below the price both months list.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule19 : public CRuleBase {
    DECLARE_SERIAL(CRule19)
public:
    ~CRule19() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
