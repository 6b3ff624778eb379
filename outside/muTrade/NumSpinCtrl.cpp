#include "outside/muTrade/NumSpinCtrl.h"

#include "platform/controls/UpDownControl.h"
#include "platform/controls/EditControl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CNumSpinCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CNumSpinCtrl, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

void CNumSpinCtrl::SetRangeAndDelta(double dLower, double dUpper, double dDelta)
{
    m_dLower = std::min(dLower, dUpper);
    m_dUpper = std::max(dLower, dUpper);
    m_dDelta = dDelta > 0 ? dDelta : 1;
}

void CNumSpinCtrl::GetRangeAndDelta(double& dLower, double& dUpper, double& dDelta) const
{
    dLower = m_dLower;
    dUpper = m_dUpper;
    dDelta = m_dDelta;
}

CString CNumSpinCtrl::FormatValue(double dValue)
{
    CString str;
    str.Format("%.6f", dValue);
    str.TrimRight('0');
    str.TrimRight('.');
    if (str == "-0")
        str = "0";
    return str;
}

void CNumSpinCtrl::SetPos(double dValue)
{
    m_dValue = std::clamp(dValue, m_dLower, m_dUpper);
    CWnd* pBuddy = GetSafeHwnd() != NULL ? GetBuddy() : nullptr;
    if (pBuddy == nullptr)
        return;
    pBuddy->SetWindowText(FormatValue(m_dValue));
    pBuddy->SendMessage(EM_SETSEL, 0, -1);
    pBuddy->SendMessage(EM_SCROLLCARET);
}

double CNumSpinCtrl::GetPos() const
{
    CWnd* pBuddy = GetSafeHwnd() != NULL ? GetBuddy() : nullptr;
    if (pBuddy == nullptr)
        return m_dValue;
    CString strText;
    pBuddy->GetWindowText(strText);
    return std::atof(strText);
}

void CNumSpinCtrl::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    // Up adds a step to what the buddy reads, down takes one off; a value
    // off the steps goes to the next step that way.
    const double dNow = GetPos();
    const double dSteps = (dNow - m_dLower) / m_dDelta;
    const double dStep = pUpDown->iDelta > 0 ? std::floor(dSteps + 1e-9) + 1 : std::ceil(dSteps - 1e-9) - 1;
    SetPos(m_dLower + dStep * m_dDelta);
    *pResult = 1;
}
