/*
 * Sizes a grid row and answers tooltip queries; the cell's address serves as hit result and tool
 * id, so moving to another cell counts as a new tool.
 */
#include "trade/viewbase/MutReportRow.h"

#include "trade/viewbase/MutRecItemButtons.h"

#include <cstring>

int CMutReportRow::GetHeight(CDC* pDC, int nWidth)
{
    return CXTPReportRow::GetHeight(pDC, nWidth) + 6;
}

INT_PTR CMutReportRow::OnToolHitTest(CPoint point, TOOLINFO* pTI)
{
    CRect rcItem;
    CXTPReportRecordItem* pItem = HitTest(point, &rcItem);
    if (pItem == nullptr)
        return -1;
    CString strTip;
    if (auto* pButtons = dynamic_cast<CQuickRecItemButton*>(pItem))
        strTip = pButtons->GetButtonTooltip(point, rcItem);
    else
        strTip = pItem->GetTooltip();
    if (strTip.IsEmpty())
        return -1;
    if (pTI != nullptr) {
        pTI->hwnd = m_pControl != nullptr ? m_pControl->GetSafeHwnd() : nullptr;
        pTI->uId = reinterpret_cast<UINT_PTR>(pItem);
        pTI->rect = rcItem;
        // strTip is destroyed on return, so the tip gets a heap copy, which the tooltip code
        // releases with free.
        pTI->lpszText = strdup(strTip);
    }
    return reinterpret_cast<INT_PTR>(pItem);
}
