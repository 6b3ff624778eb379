#include "outside/muUI/MUSpinBox.h"

#include "platform/user/Input.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CMUSpinBox, CEdit)

BEGIN_MESSAGE_MAP(CMUSpinBox, CEdit)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

// The box's message when a value is refused: string 47199 of the resource
// library, with the limits as the box shows them.
const UINT kRangeMessage = 47199;

CString FormatNumber(int nValue, int nDecimals)
{
    CString strValue;
    if (nDecimals <= 0)
        strValue.Format("%d", nValue);
    else
        strValue.Format("%.*f", nDecimals, static_cast<double>(nValue) / CMUSpinBox::GetDpBase(nDecimals));
    return strValue;
}

} // namespace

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

void CMUSpinBox::GetRange(int& nMin, int& nMax, int& nDecimals) const
{
    GetRange(nMin, nMax);
    nDecimals = m_nDecimals;
}

void CMUSpinBox::SetDP(int nDecimals)
{
    m_nDecimals = std::clamp(nDecimals, 0, 6);
}

int CMUSpinBox::GetDpBase(int nDecimals)
{
    int nBase = 1;
    for (int i = 0; i < std::clamp(nDecimals, 0, 6); ++i)
        nBase *= 10;
    return nBase;
}

void CMUSpinBox::SetValue(int nValue)
{
    SetWindowText(FormatNumber(nValue, m_nDecimals));
}

BOOL CMUSpinBox::GetValue(int& nValue) const
{
    CString strValue;
    GetWindowText(strValue);
    strValue.Trim();
    const char* pBegin = strValue.GetString();
    char* pEnd = nullptr;
    errno = 0;
    const double dValue = std::strtod(pBegin, &pEnd);
    if (pEnd == pBegin || *pEnd != '\0' || errno == ERANGE)
        return FALSE;
    const double dScaled = dValue * GetDpBase(m_nDecimals);
    if (!(dScaled >= -2147483648.0 && dScaled <= 2147483647.0))
        return FALSE;
    // A text with more decimals than the box keeps is cut unless it rounds.
    nValue = static_cast<int>(m_bUsePrecision ? std::lround(dScaled) : std::trunc(dScaled));
    return TRUE;
}

int CMUSpinBox::GetValue() const
{
    int nValue = 0;
    return GetValue(nValue) ? nValue : 0;
}

void CMUSpinBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_UP && nChar != VK_DOWN) {
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    int nValue = m_nMin;
    GetValue(nValue);
    const long long nNext = static_cast<long long>(nValue) + (nChar == VK_UP ? m_nStep : -m_nStep);
    const long long nLow = m_bUseInnerMinMax ? m_nMin : -2147483647LL;
    const long long nHigh = m_bUseInnerMinMax ? m_nMax : 2147483647LL;
    SetValue(static_cast<int>(std::clamp(nNext, nLow, nHigh)));
    SetSel(0, -1);
}

void AFXAPI DDX_SpinBox(CDataExchange* pDX, int nIDC, CMUSpinBox& box, int, int, int nDecimals, int& value)
{
    if (box.GetSafeHwnd() == NULL) {
        DDX_Control(pDX, nIDC, box);
        box.SetDP(nDecimals);
    }
    pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = box.GetValue();
    else
        box.SetValue(value);
}

void AFXAPI DDV_MinMaxSpinBox(CDataExchange* pDX, int nIDC, CMUSpinBox& box, int nMin, int nMax, int nDecimals,
    int& value)
{
    if (!pDX->m_bSaveAndValidate)
        return;
    if (box.GetUseInnerMinMax())
        box.GetRange(nMin, nMax);
    pDX->PrepareEditCtrl(nIDC);
    int nShown = 0;
    if (box.GetValue(nShown) && value >= nMin && value <= nMax)
        return;
    CString strFormat;
    if (!strFormat.LoadString(kRangeMessage))
        strFormat = "%s - %s";
    CString strText;
    strText.Format(strFormat, static_cast<LPCTSTR>(FormatNumber(nMin, nDecimals)),
        static_cast<LPCTSTR>(FormatNumber(nMax, nDecimals)));
    AfxMessageBox(strText, MB_ICONEXCLAMATION);
    pDX->Fail();
}
