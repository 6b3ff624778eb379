#include "outside/muUI/MUSpinBox.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CMUSpinBox, CEdit)

CMUSpinBox::CMUSpinBox() : m_nMin(0), m_nMax(100), m_bUseInnerMinMax(FALSE) {}

void CMUSpinBox::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
}

void CMUSpinBox::GetRange(int& nMin, int& nMax) const
{
    nMin = m_nMin;
    nMax = m_nMax;
}

void CMUSpinBox::SetValue(int nValue)
{
    CString strValue;
    strValue.Format("%d", nValue);
    SetWindowText(strValue);
}

int CMUSpinBox::GetValue() const
{
    CString strValue;
    GetWindowText(strValue);
    return std::atoi(strValue);
}

void AFXAPI DDX_SpinBox(CDataExchange* pDX, int nIDC, CMUSpinBox& box, int, int, int, int& value)
{
    if (box.GetSafeHwnd() == NULL)
        DDX_Control(pDX, nIDC, box);
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = box.GetValue();
    else
        box.SetValue(value);
}

void AFXAPI DDV_MinMaxSpinBox(CDataExchange* pDX, int nIDC, CMUSpinBox& box, int nMin, int nMax, int, int& value)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    if (box.GetUseInnerMinMax())
        box.GetRange(nMin, nMax);
    pDX->PrepareEditCtrl(nIDC);
    DDV_MinMaxInt(pDX, value, nMin, nMax);
}
