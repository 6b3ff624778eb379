// CRule00, 買進買權: buy the call at the floor strike; every call a candidate.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule00 : public CRuleBase {
    DECLARE_SERIAL(CRule00)
public:
    ~CRule00() override = default;
    BOOL UsesStrikeGap() override { return FALSE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
