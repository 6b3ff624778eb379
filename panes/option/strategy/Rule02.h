// CRule02, 買權多頭價差: sell the call at the ceiling strike and buy the one
// at the floor; candidates sell K + gap and buy K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule02 : public CRuleBase {
    DECLARE_SERIAL(CRule02)
public:
    ~CRule02() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
