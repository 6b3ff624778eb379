// CRule12, 賣權空頭價差: buy the put at the ceiling strike and sell the one at
// the floor; candidates buy K + gap and sell K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule12 : public CRuleBase {
    DECLARE_SERIAL(CRule12)
public:
    ~CRule12() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
