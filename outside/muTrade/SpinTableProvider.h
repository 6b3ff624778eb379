// CSpinTableProvider: the steps of a table spin, given by its owner.
#pragma once

class CString;
class CTableNumSpinCtrl;

class CSpinTableProvider {
public:
    virtual ~CSpinTableProvider() = default;
    // The value nSteps steps from dValue (0: dValue on its nearest valid value).
    virtual double GetSpinValue(void* pUserData, int nSteps, CTableNumSpinCtrl* pSpin, double dValue) = 0;
    // The printf format of the values; 0 lets the spin choose.
    virtual int GetSpinFormat(void* pUserData, CTableNumSpinCtrl* pSpin, CString& strFormat) = 0;
};
