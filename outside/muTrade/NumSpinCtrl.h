// CNumSpinCtrl: an up-down control over a decimal number in its buddy edit:
// a range, a step the arrows move by, and the number written without
// trailing zeros ("2", "0.5").
#pragma once

#include "platform/mfc/SpinButtonCtrl.h"

class CNumSpinCtrl : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CNumSpinCtrl)
public:
    CNumSpinCtrl() = default;

    void SetRangeAndDelta(double dMin, double dMax, double dDelta);
    void GetRangeAndDelta(double& dMin, double& dMax, double& dDelta) const;
    // The buddy's number; 0 without a buddy.
    double GetPos() const;
    // Writes the number into the buddy as it stands.
    void SetPos(double dValue);
    static CString FormatValue(double dValue);

protected:
    afx_msg BOOL OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    double m_dMin = 0;
    double m_dMax = 100;
    double m_dDelta = 1;
};
