#include "trade/editions/ColorLabel.h"

BEGIN_MESSAGE_MAP(CColorLabel, CViewTitleLabel)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

std::pair<COLORREF, COLORREF> CColorLabel::GetStateColors() const
{
    if (m_hWnd == nullptr || IsWindowEnabled())
        return {m_clrText, m_clrBack};
    return {m_clrTextDisabled, m_clrBackDisabled};
}

HBRUSH CColorLabel::CtlColor(CDC* pDC, UINT)
{
    const auto [clrText, clrBack] = GetStateColors();
    pDC->SetTextColor(clrText);
    pDC->SetBkColor(clrBack);
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
}
