// CRule21, 賣出勒式: sell the call at the ceiling strike and the put at the floor;
// candidates sell the call at K + gap and the put at K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule21 : public CRuleBase {
    DECLARE_SERIAL(CRule21)
public:
    ~CRule21() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
