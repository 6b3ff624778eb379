/*
 * Shows a curve's points as rows that store only a pointer to their point, the text being built
 * when the control asks for it. FillTable must therefore run again whenever the points are
 * replaced. The selection is remembered as a price, so a refill can find its row again.
 */
#include "panes/option/strategy/StrategyPLListCtrl.h"

#include "panes/option/strategy/StrategyCurve.h"
#include "platform/mfc/MessageMap.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CStrategyPLListCtrl, CXTListCtrl)
ON_NOTIFY_REFLECT_EX(LVN_GETDISPINFO, OnGetDispInfo)
ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGED, OnItemChanged)
ON_NOTIFY_REFLECT_EX(LVN_DELETEITEM, OnDeleteItem)
END_MESSAGE_MAP()

CString CStrategyPLListCtrl::CellText(const StrategyCurvePoint* pPoint, int nColumn)
{
    CString strText;
    // Column n shows series n - 1, so column 3 reads values[2]; columns past the last series stay
    // empty.
    if (nColumn == 0)
        strText.Format("%d", pPoint->nPrice);
    else if (nColumn == 1)
        strText.Format("%.0f", pPoint->values[0]);
    else if (nColumn < STRATEGY_SERIES_COUNT + 1)
        strText.Format("%.4f", pPoint->values[nColumn - 1]);
    return strText;
}

void CStrategyPLListCtrl::FillTable(CStrategyCurve* pCurve, BOOL bRebuild)
{
    // A null curve counts as no points and empties the list.
    const int nPoints = pCurve != nullptr ? pCurve->GetPointCount() : 0;
    // Rows of another count would keep points of an earlier calculation.
    if (GetItemCount() != nPoints)
        bRebuild = TRUE;
    SetRedraw(FALSE);
    if (bRebuild)
        DeleteAllItems();
    int nSelected = -1;
    for (int i = 0; i < nPoints; ++i) {
        StrategyCurvePoint* pPoint = pCurve->GetPoint(i);
        if (pPoint->nPrice == m_nSelectedPrice)
            nSelected = i;
        // Without a rebuild the rows stay and only their pointers change; the final Invalidate
        // fetches the new texts.
        if (bRebuild)
            InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, reinterpret_cast<LPARAM>(pPoint));
        else
            SetItemData(i, reinterpret_cast<DWORD_PTR>(pPoint));
    }
    if (nSelected >= 0) {
        EnsureVisible(nSelected, TRUE);
        SetItemState(nSelected, LVIS_SELECTED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    SetRedraw(TRUE);
    Invalidate(FALSE);
}

BOOL CStrategyPLListCtrl::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    LVITEM& item = pInfo->item;
    if (item.iItem == -1 || (item.mask & LVIF_TEXT) == 0)
        return TRUE;
    const auto* pPoint = reinterpret_cast<const StrategyCurvePoint*>(GetItemData(item.iItem));
    if (pPoint == nullptr)
        return TRUE;
    // Three buffers take turns, so a returned text survives the next two requests.
    char* pBuffer = m_buffers[m_nNextBuffer];
    m_nNextBuffer = (m_nNextBuffer + 1) % 3;
    const CString strText = CellText(pPoint, item.iSubItem);
    strncpy(pBuffer, strText, sizeof(m_buffers[0]) - 1);
    pBuffer[sizeof(m_buffers[0]) - 1] = '\0';
    item.pszText = pBuffer;
    return TRUE;
}

BOOL CStrategyPLListCtrl::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pChange = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    // Only a row becoming selected counts, so clearing the rows keeps the remembered price.
    if (pChange->iItem >= 0 && (pChange->uNewState & LVIS_SELECTED) != 0 && (pChange->uOldState & LVIS_SELECTED) == 0) {
        if (const auto* pPoint = reinterpret_cast<const StrategyCurvePoint*>(GetItemData(pChange->iItem)))
            m_nSelectedPrice = pPoint->nPrice;
    }
    return TRUE;
}

BOOL CStrategyPLListCtrl::OnDeleteItem(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // The rows do not own their points, so nothing is freed.
    return TRUE;
}
