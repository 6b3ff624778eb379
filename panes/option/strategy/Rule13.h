// CRule13, 買權空頭價差: buy the call at the ceiling strike and sell the one at
// the floor; candidates buy K + gap and sell K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule13 : public CRuleBase {
    DECLARE_SERIAL(CRule13)
public:
    ~CRule13() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
