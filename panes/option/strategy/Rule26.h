// CRule26, 買權比率價差: buy the call at the floor strike and sell two at the
// ceiling; candidates buy K and sell two at K + gap.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule26 : public CRuleBase {
    DECLARE_SERIAL(CRule26)
public:
    ~CRule26() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
