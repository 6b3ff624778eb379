// CMUSpinBox: a number box over an edit control, with a range of its own.
// It holds a whole number and shows it with its decimals (the number over
// ten to their power); Up and Down step it, within the range when the box is
// told to keep to it. The exchange checks the value against that range when
// the box is told to use it, else against the range the caller passes.
#pragma once

#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Edit.h"

class CMUSpinBox : public CEdit {
    DECLARE_DYNAMIC(CMUSpinBox)
public:
    CMUSpinBox();

    void SetRange(int nMin, int nMax);
    void GetRange(int& nMin, int& nMax) const;
    void GetRange(int& nMin, int& nMax, int& nDecimals) const;
    void SetDP(int nDecimals);
    static int GetDpBase(int nDecimals);
    void SetUsePrecision(bool bUse) { m_bUsePrecision = bUse; }
    void SetValue(int nValue);
    // What the box shows as a whole number; 0 when it shows none.
    int GetValue() const;
    // FALSE, leaving nValue, when the text is no number.
    BOOL GetValue(int& nValue) const;
    void SetUseInnerMinMax(BOOL bUse) { m_bUseInnerMinMax = bUse; }
    BOOL GetUseInnerMinMax() const { return m_bUseInnerMinMax; }
    // What one press of Up or Down adds.
    void SetStep(int nStep) { m_nStep = nStep; }

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    int m_nMin;
    int m_nMax;
    int m_nDecimals = 0;
    int m_nStep = 1;
    bool m_bUsePrecision = false;
    BOOL m_bUseInnerMinMax;
};

// Binds control NIDC to BOX on first use and moves VALUE in or out.
void AFXAPI DDX_SpinBox(CDataExchange* pDX, int nIDC, CMUSpinBox& box, int nMin, int nMax, int nDecimals, int& value);
// When saving: VALUE within the box's own range or NMIN..NMAX, else the
// user is told and the exchange fails on the box.
void AFXAPI DDV_MinMaxSpinBox(CDataExchange* pDX, int nIDC, CMUSpinBox& box, int nMin, int nMax, int nDecimals,
    int& value);
