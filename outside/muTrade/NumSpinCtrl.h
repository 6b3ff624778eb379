// CNumSpinCtrl: a spin button over a decimal value in its buddy edit: a
// range, a step and the value, shown in the buddy without trailing zeros.
// The value is what the buddy reads, so a typed one counts as well.
#pragma once

#include "platform/mfc/SpinButtonCtrl.h"

class CNumSpinCtrl : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CNumSpinCtrl)
public:
    CNumSpinCtrl() = default;

    void SetRangeAndDelta(double dLower, double dUpper, double dDelta);
    void GetRangeAndDelta(double& dLower, double& dUpper, double& dDelta) const;
    // Into the buddy, which selects its whole text; kept in the range.
    void SetPos(double dValue);
    // The buddy's text as a number; the last value set without a buddy.
    double GetPos() const;
    // The value's text as the buddy shows it.
    static CString FormatValue(double dValue);

protected:
    afx_msg void OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    double m_dLower = 0;
    double m_dUpper = 100;
    double m_dDelta = 1;
    double m_dValue = 0;
};
