/*
 * Paints a headline list into a device context row by row and turns a mouse y back into a list
 * index. Draw steps down from rcClient.top and HitTest counts from y 0, so a hit names the painted
 * row when the rectangle starts at 0 and nTop and nRowHeight are the same for both. Without a
 * list, Draw leaves just the background and HitTest finds nothing.
 */
#include "panes/news/NewsRowPainter.h"

#include "panes/news/NewsList.h"

#include <algorithm>

namespace {

const COLORREF kStripeBack = RGB(24, 24, 40);
const COLORREF kSelectedBack = RGB(0, 64, 128);
const COLORREF kMarkerText = RGB(255, 200, 0);

// Date 20240315 with time 093000 gives "03/15 09:30". Other date lengths, or a time under four
// characters, leave the column empty.
CString TimeColumn(const CNewsItem& item)
{
    const CString strDate = item.GetDate();
    const CString strTime = NewsFieldText(item.m_headline.m_szTime, sizeof(item.m_headline.m_szTime));
    CString strText;
    if (strDate.GetLength() == 8 && strTime.GetLength() >= 4)
        strText.Format("%s/%s %s:%s", strDate.Mid(4, 2).GetString(), strDate.Mid(6, 2).GetString(),
            strTime.Left(2).GetString(), strTime.Mid(2, 2).GetString());
    return strText;
}

} // namespace

int CNewsRowPainter::RowHeightOf(CWnd* pWnd, CFont* pFont)
{
    // The fallback of 18 also serves a window that has no handle yet, as a CClientDC needs one.
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return 18;
    CClientDC dc(pWnd);
    CFont* pOld = dc.SelectObject(pFont);
    TEXTMETRIC tm;
    const int nHeight = dc.GetTextMetrics(&tm) ? tm.tmHeight + 4 : 18;
    dc.SelectObject(pOld);
    return std::max(nHeight, 8);
}

int CNewsRowPainter::HitTest(int y) const
{
    // A negative y is refused before the division, which truncates toward zero: -5 / 18 is 0 and
    // would hit the top row.
    if (pList == NULL || y < 0 || nRowHeight <= 0)
        return -1;
    const int nIndex = nTop + y / nRowHeight;
    return nIndex < pList->GetCount() ? nIndex : -1;
}

void CNewsRowPainter::Draw(CDC* pDC, const CRect& rcClient) const
{
    pDC->FillSolidRect(rcClient, crBack);
    if (pList == NULL || nRowHeight <= 0)
        return;
    pDC->SetBkMode(TRANSPARENT);
    const CSize sizeTime = pDC->GetTextExtent("MM/DD 00:00 ");
    const int nMarkerWidth = pDC->GetTextExtent(">> ").cx + 2;
    for (int i = nTop, y = rcClient.top; i < pList->GetCount() && y < rcClient.bottom; ++i, y += nRowHeight) {
        const CNewsItem* pItem = pList->GetItem(i);
        const CRect rcRow(rcClient.left, y, rcClient.right, y + nRowHeight);
        if (i == nSelected)
            pDC->FillSolidRect(rcRow, kSelectedBack);
        else if (pItem->m_nStripe != 0)
            pDC->FillSolidRect(rcRow, kStripeBack);
        pDC->SetTextColor(kMarkerText);
        CRect rcMarker(rcClient.left + 2, y, rcClient.left + nMarkerWidth, y + nRowHeight);
        pDC->DrawText(">>", rcMarker, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        pDC->SetTextColor(crText);
        CRect rcTime(rcMarker.right, y, rcMarker.right + sizeTime.cx, y + nRowHeight);
        pDC->DrawText(TimeColumn(*pItem), rcTime, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        CRect rcTitle(rcTime.right, y, rcClient.right - 2, y + nRowHeight);
        const CString strTitle = pItem->GetTitle();
        pDC->DrawText(strTitle, rcTitle, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
        if (i == nHover) {
            const CSize sizeTitle = pDC->GetTextExtent(strTitle);
            // The underline stops at the column's edge when the title is cut with an ellipsis.
            const int nRight = std::min<int>(rcTitle.left + sizeTitle.cx, rcTitle.right);
            pDC->FillSolidRect(CRect(rcTitle.left, y + nRowHeight - 3, nRight, y + nRowHeight - 2), crText);
        }
    }
}
