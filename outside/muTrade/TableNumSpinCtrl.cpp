/*
 * Steps the number shown in the buddy edit when an arrow is pressed. The buddy's text is the only
 * store of the value: OnDeltaPos calls Step, which reads the text through GetValue, gets the next
 * number from the provider or from step and range, and writes it with SetValue.
 */
#include "outside/muTrade/TableNumSpinCtrl.h"

#include "outside/muTrade/SpinTableProvider.h"
#include "platform/controls/UpDownControl.h"
#include "platform/mfc/MessageMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CTableNumSpinCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CTableNumSpinCtrl, CSpinButtonCtrl)
ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, OnDeltaPos)
END_MESSAGE_MAP()

void CTableNumSpinCtrl::SetValueRange(double dMin, double dMax)
{
    // Swapped bounds are put in order, because std::clamp in Step needs the minimum not above the
    // maximum.
    m_dMin = std::min(dMin, dMax);
    m_dMax = std::max(dMin, dMax);
}

void CTableNumSpinCtrl::GetValueRange(double& dMin, double& dMax) const
{
    dMin = m_dMin;
    dMax = m_dMax;
}

double CTableNumSpinCtrl::GetValue() const
{
    CWnd* pBuddy = GetBuddy();
    if (pBuddy == nullptr)
        return 0;
    CString text;
    pBuddy->GetWindowText(text);
    // strtod would stop at a thousands comma and read "1,250" as 1.
    text.Remove(',');
    return strtod(text, nullptr);
}

void CTableNumSpinCtrl::SetValue(double dValue, BOOL bNotify)
{
    CWnd* pBuddy = GetBuddy();
    if (pBuddy == nullptr)
        return;
    CString text;
    // Trailing zeros and a bare point are cut afterwards: 12.500000 shows as 12.5 and 100.000000
    // as 100. A tiny negative ends as "-0", which becomes "0".
    text.Format("%.6f", dValue);
    if (text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    if (text == "-0")
        text = "0";
    if (bNotify)
        pBuddy->SetWindowText(text);
    else
        pBuddy->SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

void CTableNumSpinCtrl::Step(int nSteps)
{
    double dValue = GetValue();
    double dNext = 0;
    if (m_pProvider != nullptr) {
        dNext = m_pProvider->GetSpinValue(m_pUserData, nSteps, this, dValue);
    } else {
        dNext = std::clamp(dValue + m_dStep * nSteps, m_dMin, m_dMax);
        // With zero barred, landing on it gives the larger of the minimum and one step: from 5
        // down by 5 with a minimum of 0 gives 5 again.
        if (dNext == 0 && !m_bCanZero)
            dNext = std::max(m_dMin, m_dStep);
    }
    SetValue(dNext, TRUE);
}

BOOL CTableNumSpinCtrl::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pUpDown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    // The buddy's number moves, not the position.
    *pResult = 1;
    // Only the sign of iDelta counts, so an accelerated arrow still moves one step at a time.
    if (pUpDown->iDelta != 0)
        Step(pUpDown->iDelta > 0 ? 1 : -1);
    return TRUE;
}
