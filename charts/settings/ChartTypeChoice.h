// The main chart's type as a choice, set for every frequency at once. The
// list keeps the two kinds without candles last: position 5 is type 6 and
// position 6 is type 5.
#pragma once

#include "charts/settings/ChoiceProvider.h"

class CChartTypeChoice : public CChoiceProvider {
public:
    int GetCurSel() const override;
    void SetCurSel(int nIndex) override;
    void Load(CKChartModeData* pData) override;
    void Apply(CKChartModeData* pData) const override;
    void FillItems() override;

    int GetChartType() const { return m_nType; }

private:
    int m_nType = 1;
};
