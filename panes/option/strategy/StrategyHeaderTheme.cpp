/*
 * Paints the header in two parts: OnDrawBackground lays the gradient and the border lines, and
 * OnDrawItemText adds separators and captions for one item at a time. Items from index 2 on are
 * split at mid height, with their own caption below and a shared one above. That shared caption is
 * drawn with the last item but starts at the left edge stored when item 2 was drawn, so item 2 has
 * to come first.
 */
#include "panes/option/strategy/StrategyHeaderTheme.h"

#include "outside/muTrade/TradeColor.h"
#include "platform/kit/XTHeaderCtrl.h"
#include "platform/kit/XTPDrawHelpers.h"

namespace {

// The first of the greek columns, which the group caption spans.
const int kFirstGroupItem = 2;

void Line(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF crColor)
{
    CPen pen(PS_SOLID, 1, crColor);
    CPen* pOld = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOld);
}

} // namespace

int CStrategyHeaderTheme::s_nGroupLeft = 0;

void CStrategyHeaderTheme::OnDrawBackground(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rc(lpDIS->rcItem);
    CXTPDrawHelpers::GradientFill(pDC, rc, GetColor(21), GetColor(31), FALSE);
    Line(pDC, rc.left, rc.top, rc.right, rc.top, ::GetSysColor(COLOR_WINDOWFRAME));
    Line(pDC, rc.left, rc.bottom - 1, rc.right, rc.bottom - 1, GetColor(34));
}

// Paints nothing, so the gradient from OnDrawBackground stays visible behind the captions.
void CStrategyHeaderTheme::OnDrawItemBackground(LPDRAWITEMSTRUCT) {}

void CStrategyHeaderTheme::OnDrawItemText(LPDRAWITEMSTRUCT lpDIS, CXTHeaderCtrl* pHeaderCtrl)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect r(lpDIS->rcItem);
    const int n = static_cast<int>(lpDIS->itemID);
    CFont* pOldFont = pDC->SelectObject(pHeaderCtrl->GetCaptionFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    const int yMiddle = r.top + r.Height() / 2;
    if (n == kFirstGroupItem)
        s_nGroupLeft = r.left;
    if (n >= kFirstGroupItem) {
        Line(pDC, r.left, yMiddle, r.right, yMiddle, GetColor(35));
        Line(pDC, r.left, yMiddle + 1, r.right, yMiddle + 1, m_cr3DHighLight);
        // Drawn with the last item so that the caption can span the whole group: with item 2
        // starting at 120 and the last item ending at 480, it is centred between 120 and 480.
        if (n == pHeaderCtrl->GetItemCount() - 1) {
            CString strGroup;
            pHeaderCtrl->GetWindowText(strGroup);
            CRect rcGroup(s_nGroupLeft, r.top, r.right, yMiddle);
            pDC->DrawText(strGroup, rcGroup, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
    Line(pDC, r.right - 1, r.bottom - 3, r.right - 1, r.top + 2, GetColor(35));
    Line(pDC, r.right, r.bottom - 2, r.right, r.top + 3, m_cr3DHighLight);

    char szText[256] = {};
    HDITEM hdi = {};
    hdi.mask = HDI_TEXT | HDI_FORMAT;
    hdi.pszText = szText;
    hdi.cchTextMax = static_cast<int>(sizeof(szText));
    if (pHeaderCtrl->GetItem(n, &hdi) && szText[0] != '\0') {
        CRect rcText = r;
        if (n >= kFirstGroupItem)
            rcText.top = yMiddle;
        rcText.DeflateRect(GetTextMargin(), 0);
        const UINT nAlign = (hdi.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                            : (hdi.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                        : DT_LEFT;
        // A column narrower than both margins leaves an empty or inverted rectangle, in which
        // nothing is drawn.
        if (rcText.right > rcText.left && rcText.bottom > rcText.top)
            pDC->DrawText(szText, -1, rcText, nAlign | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
    }
    pDC->SelectObject(pOldFont);
}
