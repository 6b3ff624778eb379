// CRule32, 時間混合式: a call calendar at the lowest strike above the price and
// a put calendar at the highest at or below it, both months listing each.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule32 : public CRuleBase {
    DECLARE_SERIAL(CRule32)
public:
    ~CRule32() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
