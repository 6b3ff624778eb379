// CDeltaSpinBox: a spin box that steps by a delta of its own.
#pragma once

#include "outside/muUI/MUSpinBox.h"

class CDeltaSpinBox : public CMUSpinBox {
    DECLARE_DYNAMIC(CDeltaSpinBox)
public:
    CDeltaSpinBox() = default;

    void SetDelta(int nDelta);
    int GetDelta() const { return m_nDelta; }

private:
    int m_nDelta = 1;
};

void AFXAPI DDX_DeltaSpinBox(CDataExchange* pDX, int nIDC, CDeltaSpinBox& box, int nMin, int nMax, int nDecimals,
    int& value);
void AFXAPI DDV_MinMaxDeltaSpinBox(CDataExchange* pDX, int nIDC, CDeltaSpinBox& box, int nMin, int nMax,
    int nDecimals, int& value);
