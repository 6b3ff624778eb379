// The bar frequency as a choice, in the frequencies' display order.
#pragma once

#include "charts/settings/ChoiceProvider.h"

class CFreqChoice : public CChoiceProvider {
public:
    int GetCurSel() const override;
    void SetCurSel(int nIndex) override;
    void Load(CKChartModeData* pData) override;
    void Apply(CKChartModeData* pData) const override;
    void FillItems() override;

    int GetFreq() const { return m_nFreq; }

private:
    int m_nFreq = 1;
};
