#include "outside/muUI/DeltaSpinBox.h"

IMPLEMENT_DYNAMIC(CDeltaSpinBox, CMUSpinBox)

void CDeltaSpinBox::SetDelta(int nDelta)
{
    m_nDelta = nDelta > 0 ? nDelta : 1;
    SetStep(m_nDelta);
}

void AFXAPI DDX_DeltaSpinBox(CDataExchange* pDX, int nIDC, CDeltaSpinBox& box, int nMin, int nMax, int nDecimals,
    int& value)
{
    DDX_SpinBox(pDX, nIDC, box, nMin, nMax, nDecimals, value);
}

void AFXAPI DDV_MinMaxDeltaSpinBox(CDataExchange* pDX, int nIDC, CDeltaSpinBox& box, int nMin, int nMax,
    int nDecimals, int& value)
{
    DDV_MinMaxSpinBox(pDX, nIDC, box, nMin, nMax, nDecimals, value);
}
