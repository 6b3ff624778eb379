// CRule27, 賣權比率價差: buy the put at the ceiling strike and sell two at the
// floor; candidates buy K + gap and sell two at K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule27 : public CRuleBase {
    DECLARE_SERIAL(CRule27)
public:
    ~CRule27() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
