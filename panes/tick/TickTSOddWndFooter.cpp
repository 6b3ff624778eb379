/*
 * Paints the odd-lot list's footer: a separator, the last match in the list's columns, a second
 * separator and, where height allows, a label beside a count from the quote. DrawFooter derives
 * every position from m_rcFooter and the header height, and hands the match to DrawDealCells with
 * cells from GetFooterCellRect.
 */
#include "panes/tick/TickTSOddWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

const int kColorLabel = 22;
const int kColorSeparator = 130;
const UINT kFooterLabel = 64820;
const UINT kLotUnit = 39176;
// The quote field the footer counts in lots.
const int kFooterCountField = 16;

} // namespace

void CTickTSOddWnd::DrawSeparator(CDC* pDC, int y)
{
    // FillSolidRect leaves its colour as the DC's background colour, so the old one is put back
    // for text drawn later.
    const COLORREF crOld = pDC->GetBkColor();
    CColorSet* pColors = GetColorSet();
    pDC->FillSolidRect(m_rcClient.left, y, m_rcClient.Width(), 1,
        pColors != NULL ? pColors->GetColor(kColorSeparator) : RGB(255, 255, 255));
    pDC->SetBkColor(crOld);
}

void CTickTSOddWnd::DrawFooter(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    const int H = m_nHeaderHeight;
    // With H = 18 the gap U is 6: first line at 3, match row 6 to 24, second line at 27, label
    // from 30, so the lower part needs a footer 48 high.
    const int U = H / 3;
    CFont* pText = pData != NULL ? pData->GetFont(0) : NULL;
    CFont* pDigits = pData != NULL ? pData->GetSmallerFont(1) : NULL;
    if (pDC == NULL || pKey == NULL || m_rcFooter.Height() < H || pText == NULL || pDigits == NULL)
        return;
    CColorSet* pColors = GetColorSet();
    if (pColors != NULL)
        pDC->FillSolidRect(&m_rcFooter, pColors->GetColor(TS_COLOR_BACK));
    DrawSeparator(pDC, m_rcFooter.top + U / 2);
    // The marked match, in the list's columns.
    const CRect rcRow(m_rcFooter.left, m_rcFooter.top + U, m_rcFooter.right, m_rcFooter.top + U + H);
    // The series' own count still includes the marked match, which GetTickCount leaves out.
    const int nLast = pKey->GetTickCurrentIndex(GetTickSeries()) - 1;
    if (nLast >= 0)
        DrawDealCells(pDC, pDigits, nLast, [&](int c) { return GetFooterCellRect(rcRow, c); }, m_rcFooter.right);
    int top = rcRow.bottom;
    if (pColors != NULL)
        DrawSeparator(pDC, top + U / 2);
    top += U;
    if (m_rcFooter.bottom - top < H)
        return;
    CFont* pOld = pDC->SelectObject(pText);
    pDC->SetTextColor(GetSetColor(kColorLabel));
    pDC->SetBkColor(GetSetColor(TS_COLOR_BACK));
    const int q = m_rcFooter.Width() / 4;
    CString strLabel;
    strLabel.LoadString(kFooterLabel);
    // Both texts are centred on quarter points: in a footer 200 wide q is 50, so a label 40 wide
    // starts at 30 and a count 40 wide at 130.
    CRect rc(m_rcFooter.left + q - GetTextWidth(pDC, 0, strLabel, FALSE) / 2, top, m_rcFooter.right, m_rcFooter.bottom);
    CTickTSColumns::FitText(pDC, strLabel, rc, FALSE);
    pDC->DrawText(strLabel, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    CString strUnit;
    strUnit.LoadString(kLotUnit);
    CString strCount;
    strCount.Format("%d(%s)", GetQuoteField(kFooterCountField), strUnit.GetString());
    const int w = GetTextWidth(pDC, 0, strCount, FALSE);
    if (m_rcFooter.Width() >= w) {
        rc.SetRect(m_rcFooter.right - q - w / 2, top, m_rcFooter.right, m_rcFooter.bottom);
        pDC->DrawText(strCount, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    pDC->SelectObject(pOld);
}
