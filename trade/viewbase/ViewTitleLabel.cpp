/*
 * Draws a static label that seems transparent over a view with a vertical gradient. When the label
 * is about to paint, the reflected colour message reaches CtlColor, which paints the part of the
 * parent's gradient behind the label and then sets the text colours. SetLabelText changes the text
 * and has label and parent repainted at once.
 */
#include "trade/viewbase/ViewTitleLabel.h"

#include "outside/muTrade/TradeColor.h"
#include "platform/kit.h"

#include <algorithm>

namespace {
// The account views' gradient, top to bottom of the view.
const int kViewGradientTop = 6;
const int kViewGradientBottom = 4;

// The gradient's colour at nY of nHeight.
COLORREF GradientAt(int nY, int nHeight)
{
    const COLORREF clrTop = GetColor(kViewGradientTop);
    const COLORREF clrBottom = GetColor(kViewGradientBottom);
    // Multiplies before dividing to keep precision in whole numbers: from 200 to 100, at 50 of
    // 200, gives 200 - 5000 / 200 = 175. nHeight must not be 0.
    const auto mix = [nY, nHeight](int nTop, int nBottom) { return nTop + (nBottom - nTop) * nY / nHeight; };
    return RGB(mix(GetRValue(clrTop), GetRValue(clrBottom)), mix(GetGValue(clrTop), GetGValue(clrBottom)),
        mix(GetBValue(clrTop), GetBValue(clrBottom)));
}
}

BEGIN_MESSAGE_MAP(CViewTitleLabel, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CViewTitleLabel::CViewTitleLabel()
    : m_clrText(::GetSysColor(COLOR_BTNTEXT)), m_clrBack(::GetSysColor(COLOR_BTNFACE)),
      m_clrTextDisabled(::GetSysColor(COLOR_GRAYTEXT)), m_clrBackDisabled(::GetSysColor(COLOR_BTNFACE))
{
}

void CViewTitleLabel::SetColors(COLORREF clrText, COLORREF clrBack)
{
    m_clrText = clrText;
    m_clrBack = clrBack;
}

void CViewTitleLabel::SetDisabledColors(COLORREF clrText, COLORREF clrBack)
{
    m_clrTextDisabled = clrText;
    m_clrBackDisabled = clrBack;
}

void CViewTitleLabel::SetLabelText(LPCTSTR lpszText)
{
    if (m_hWnd == NULL)
        return;
    SetWindowText(lpszText);
    UpdateWindow();
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    CRect rc;
    GetWindowRect(&rc);
    // InvalidateRect takes the parent's client coordinates, while GetWindowRect gives screen ones.
    pParent->ScreenToClient(&rc);
    pParent->InvalidateRect(&rc, TRUE);
    pParent->UpdateWindow();
}

HBRUSH CViewTitleLabel::CtlColor(CDC* pDC, UINT)
{
    // The label's own surface holds whatever was last drawn there, and the
    // view does not draw under its children: the label draws the view's
    // gradient itself before its text.
    if (CWnd* pParent = GetParent()) {
        CRect rcParent;
        pParent->GetClientRect(&rcParent);
        CRect rcLabel;
        GetWindowRect(&rcLabel);
        pParent->ScreenToClient(&rcLabel);
        // At least 1, as GradientAt divides by it while the view has no height.
        const int nHeight = std::max(1, rcParent.Height());
        const CRect rcOwn(0, 0, rcLabel.Width(), rcLabel.Height());
        CXTPDrawHelpers::GradientFill(pDC, &rcOwn, GradientAt(std::clamp(rcLabel.top, 0, nHeight), nHeight),
            GradientAt(std::clamp(rcLabel.bottom, 0, nHeight), nHeight), FALSE);
    }
    pDC->SetTextColor(m_clrText);
    pDC->SetBkColor(m_clrBack);
    pDC->SetBkMode(TRANSPARENT);
    // The hollow brush keeps the control from filling over the gradient just drawn; being a stock
    // object, it needs no deletion.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

HBRUSH CViewTitleLabel::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return CStatic::OnCtlColor(pDC, this, nCtlColor);
}
