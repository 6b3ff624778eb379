// CRule16, 對角賣權空頭價差: buy the far month's put at the ceiling strike and sell
// the near month's at the floor; candidates buy far K + gap and sell near K.
#pragma once

#include "panes/option/strategy/RuleBase.h"

class CRule16 : public CRuleBase {
    DECLARE_SERIAL(CRule16)
public:
    ~CRule16() override = default;
    BOOL UsesStrikeGap() override { return TRUE; }
    BOOL SelectStrikes(int nMonth) override;
    BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth) override;
};
