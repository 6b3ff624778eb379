/*
 * Keeps each alert twice, as a list box row and as an item in m_items that the row's data pointer
 * leads to. Drawing goes from the row index through GetAlert to that item and places its four
 * texts in the columns set beforehand. Rows must therefore go before, or together with, the items
 * they point to.
 */
#include "tools/AlertListBox.h"

#include <algorithm>

namespace {
const UINT kCellFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX;
} // namespace

BEGIN_MESSAGE_MAP(CAlertListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

int CAlertListBox::AddAlert(int nSeq, int nTime, LPCTSTR lpszText, LPCTSTR lpszText2, COLORREF crText,
    COLORREF crBack, int nIndex)
{
    const int nAt = InsertString(nIndex, lpszText != NULL ? lpszText : "");
    // A refused insertion returns the list box's negative code before any item is made.
    if (nAt < 0)
        return nAt;
    auto pItem = std::make_unique<CAlertListItem>();
    pItem->crText = crText;
    pItem->crBack = crBack;
    pItem->strNumber.Format("%d", nSeq);
    // The digits are split by division: 93005 gives 9, then 3005 / 100 = 30, then 5, shown as
    // 09:30:05.
    pItem->strTime.Format(" %02d:%02d:%02d", nTime / 10000, nTime % 10000 / 100, nTime % 100);
    pItem->strText = lpszText != NULL ? lpszText : "";
    pItem->strText2 = lpszText2 != NULL ? lpszText2 : "";
    // Length is counted in characters; the pane measures the winner in pixels when it lays out its
    // header.
    if (pItem->strText.GetLength() > m_strLongest.GetLength())
        m_strLongest = pItem->strText;
    // The row borrows the pointer; moving the unique_ptr into m_items next leaves the item's
    // address unchanged.
    SetItemDataPtr(nAt, pItem.get());
    m_items.push_back(std::move(pItem));
    return nAt;
}

void CAlertListBox::ResetAlerts()
{
    m_strLongest.Empty();
    // The rows go before their items are freed, so no row is left pointing at a deleted one.
    if (::IsWindow(GetSafeHwnd()))
        ResetContent();
    m_items.clear();
}

const CAlertListItem* CAlertListBox::GetAlert(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return NULL;
    // A failed lookup comes back as LB_ERR, which is -1 cast to a pointer, and is turned into NULL
    // here.
    void* pData = GetItemDataPtr(nIndex);
    return pData == reinterpret_cast<void*>(-1) ? NULL : static_cast<const CAlertListItem*>(pData);
}

void CAlertListBox::SetAlertColors(COLORREF crText, COLORREF crBack)
{
    for (const std::unique_ptr<CAlertListItem>& pItem : m_items) {
        pItem->crText = crText;
        pItem->crBack = crBack;
    }
    Invalidate(FALSE);
}

void CAlertListBox::DrawItem(LPDRAWITEMSTRUCT pDraw)
{
    // An empty list box can ask for item -1 to be drawn, which has no data.
    if (pDraw == NULL || GetCount() == 0 || static_cast<int>(pDraw->itemID) < 0)
        return;
    const CAlertListItem* pItem = GetAlert(static_cast<int>(pDraw->itemID));
    if (pItem == NULL)
        return;
    CDC* pDC = CDC::FromHandle(pDraw->hDC);
    const BOOL bSelected = (pDraw->itemState & ODS_SELECTED) != 0;
    // A selected row swaps its own two colours instead of using the system's highlight.
    const COLORREF crText = bSelected ? pItem->crBack : pItem->crText;
    const COLORREF crBack = bSelected ? pItem->crText : pItem->crBack;
    const CRect rcItem(pDraw->rcItem);
    pDC->FillSolidRect(&rcItem, crBack);
    const COLORREF crOldText = pDC->SetTextColor(crText);
    const COLORREF crOldBack = pDC->SetBkColor(crBack);
    const CString* texts[] = {&pItem->strNumber, &pItem->strTime, &pItem->strText, &pItem->strText2};
    for (size_t i = 0; i < m_columns.size(); ++i) {
        CRect rc(m_columns[i].left, rcItem.top, m_columns[i].right, rcItem.bottom);
        pDC->DrawText(*texts[i], &rc, kCellFormat | (i < 2 ? DT_RIGHT : DT_LEFT));
    }
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
}

void CAlertListBox::MeasureItem(LPMEASUREITEMSTRUCT pMeasure)
{
    if (pMeasure == NULL)
        return;
    CClientDC dc(this);
    CRect rc(0, 0, static_cast<int>(pMeasure->itemWidth), 0);
    dc.DrawText("&#00;", &rc, DT_CALCRECT | DT_WORDBREAK);
    // At least one pixel, so a failed measurement never yields a row of no height.
    pMeasure->itemHeight = static_cast<UINT>(std::max(1, rc.Height()));
}

// The base class is not called, which keeps the click from selecting a row or taking the focus.
void CAlertListBox::OnLButtonDown(UINT, CPoint) {}

void CAlertListBox::OnDestroy()
{
    m_strLongest.Empty();
    ResetContent();
    m_items.clear();
    CListBox::OnDestroy();
}
