// CRule31, 買進勒式: buy the call at the ceiling strike and the put at the floor;
// candidates buy the call at K + gap and the put at K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule31 : public CRuleBase {
    DECLARE_SERIAL(CRule31)
public:
    ~CRule31() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
