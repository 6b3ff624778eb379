/*
 * Answers the reflected colour message with the label's own colours and a hollow brush, so the
 * parent's background shows through; SetColors only stores, and the change appears at the next
 * paint.
 */
#include "trade/ColorStatic.h"

BEGIN_MESSAGE_MAP(CColorStatic, CBoldStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CColorStatic::CColorStatic() : m_crText(::GetSysColor(COLOR_BTNTEXT)), m_crBack(::GetSysColor(COLOR_BTNFACE)) {}

void CColorStatic::SetColors(COLORREF crText, COLORREF crBack)
{
    m_crText = crText;
    m_crBack = crBack;
}

HBRUSH CColorStatic::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(m_crText);
    pDC->SetBkColor(m_crBack);
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}
