// CRule25, 禿鷹式價差: sell the call at the floor strike and the put at the
// ceiling, buy the next lower call and the next higher put as the wings.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule25 : public CRuleBase {
    DECLARE_SERIAL(CRule25)
public:
    ~CRule25() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
