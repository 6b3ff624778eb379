// CTableNumSpinCtrl: an up-down control that steps the number in its buddy
// edit, by its owner's table when it has one (CSpinTableProvider), else by
// its step within its range. Its kind says what it steps: 1 prices, 2
// volumes.
#pragma once

#include "platform/mfc/SpinButtonCtrl.h"

class CSpinTableProvider;

class CTableNumSpinCtrl : public CSpinButtonCtrl {
    DECLARE_DYNAMIC(CTableNumSpinCtrl)
public:
    CTableNumSpinCtrl() = default;

    void SetTableProvider(CSpinTableProvider* pProvider) { m_pProvider = pProvider; }
    CSpinTableProvider* GetTableProvider() const { return m_pProvider; }
    void SetUserData(void* pData) { m_pUserData = pData; }
    void* GetUserData() const { return m_pUserData; }
    void SetSpinKind(int nKind) { m_nKind = nKind; }
    int GetSpinKind() const { return m_nKind; }
    void SetValueRange(double dMin, double dMax);
    void GetValueRange(double& dMin, double& dMax) const;
    void SetStep(double dStep) { m_dStep = dStep; }
    double GetStep() const { return m_dStep; }
    // Whether 0 may be shown; else a step to 0 stays at the minimum.
    void SetCanZero(BOOL bCanZero) { m_bCanZero = bCanZero; }
    BOOL GetCanZero() const { return m_bCanZero; }

    // The buddy's number.
    double GetValue() const;
    // Writes dValue into the buddy; bNotify lets the buddy tell its change.
    void SetValue(double dValue, BOOL bNotify);
    // nSteps steps from the buddy's number, as the arrows do.
    void Step(int nSteps);

protected:
    afx_msg BOOL OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult);

private:
    CSpinTableProvider* m_pProvider = nullptr;
    void* m_pUserData = nullptr;
    int m_nKind = 0;
    double m_dMin = -32767;
    double m_dMax = 32767;
    double m_dStep = 1;
    BOOL m_bCanZero = FALSE;

    DECLARE_MESSAGE_MAP()
};
