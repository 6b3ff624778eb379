/*
 * Steps a decimal number that lives as text in the buddy window. An arrow click reaches
 * OnDeltaPos, which reads the text through GetPos, finds the next step and writes it back with
 * SetPos.
 */
#include "outside/muTrade/NumSpinCtrl.h"

#include "platform/mfc/MessageMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CNumSpinCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CNumSpinCtrl, CSpinButtonCtrl)
ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

void CNumSpinCtrl::SetRangeAndDelta(double dMin, double dMax, double dDelta)
{
    // Swapped ends are put in order, because std::clamp needs the minimum first.
    m_dMin = std::min(dMin, dMax);
    m_dMax = std::max(dMin, dMax);
    m_dDelta = std::fabs(dDelta);
}

void CNumSpinCtrl::GetRangeAndDelta(double& dMin, double& dMax, double& dDelta) const
{
    dMin = m_dMin;
    dMax = m_dMax;
    dDelta = m_dDelta;
}

CString CNumSpinCtrl::FormatValue(double dValue)
{
    CString strText;
    strText.Format("%.6f", dValue);
    // Zeros go before the point, so "10.000000" ends as "10" and not "1".
    strText.TrimRight('0');
    strText.TrimRight('.');
    return strText == "-0" ? CString("0") : strText;
}

double CNumSpinCtrl::GetPos() const
{
    CWnd* pBuddy = GetBuddy();
    if (pBuddy == nullptr)
        return 0;
    CString strText;
    pBuddy->GetWindowText(strText);
    return strtod(strText, nullptr);
}

void CNumSpinCtrl::SetPos(double dValue)
{
    if (CWnd* pBuddy = GetBuddy())
        pBuddy->SetWindowText(FormatValue(dValue));
}

BOOL CNumSpinCtrl::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    // The buddy's number moves, not the control's own position.
    *pResult = 1;
    if (pUpDown->iDelta != 0) {
        // A number off the steps goes to the next step in that direction.
        const double dDelta = m_dDelta > 0 ? m_dDelta : 1.0;
        const double dSteps = (GetPos() - m_dMin) / dDelta;
        // From minimum 0 by 0.5, 1.2 is 2.4 steps: up gives 1.5, down 1.0. The 1e-9 lets a number
        // that rounding left just off a step count as on it.
        const double dNext = pUpDown->iDelta > 0 ? std::floor(dSteps + 1e-9) + 1 : std::ceil(dSteps - 1e-9) - 1;
        SetPos(std::clamp(m_dMin + dNext * dDelta, m_dMin, m_dMax));
    }
    return TRUE;
}
