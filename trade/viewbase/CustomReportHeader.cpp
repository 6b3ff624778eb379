#include "trade/viewbase/CustomReportHeader.h"

IMPLEMENT_DYNCREATE(CCustomReportHeader, CXTPReportHeader)

CCustomReportHeader::CCustomReportHeader() : CXTPReportHeader(nullptr, nullptr)
{
    SetAutoColumnSizing(FALSE);
}

CCustomReportHeader::CCustomReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns)
    : CXTPReportHeader(pControl, pColumns)
{
    SetAutoColumnSizing(FALSE);
}

CCustomReportHeader::CCustomReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns, int)
    : CCustomReportHeader(pControl, pColumns)
{
}

CXTPReportColumnOrder* CCustomReportHeader::OrderInUse() const
{
    if (m_pColumns == nullptr)
        return nullptr;
    return IsShowItemsInGroups() ? m_pColumns->GetGroupsOrder() : m_pColumns->GetSortOrder();
}

void CCustomReportHeader::OnLButtonUp(UINT nFlags, CPoint ptClick)
{
    CXTPReportColumnOrder* pOrder = OrderInUse();
    m_pRememberedSortColumn = nullptr;
    if (pOrder != nullptr && pOrder->GetCount() > 0) {
        m_pRememberedSortColumn = pOrder->GetAt(0);
        m_bRememberedIncreasing = m_pRememberedSortColumn->IsSortedIncreasing() ? TRUE : FALSE;
    }
    CXTPReportHeader::OnLButtonUp(nFlags, ptClick);
    pOrder = OrderInUse();
    if (pOrder == nullptr || pOrder->GetCount() == 0 || m_pRememberedSortColumn == nullptr
        || pOrder->GetAt(0) != m_pRememberedSortColumn)
        return;
    BOOL bIncreasing = m_pRememberedSortColumn->IsSortedIncreasing();
    if (m_bCycleFromIncreasing ? (!m_bRememberedIncreasing && bIncreasing) : (m_bRememberedIncreasing && !bIncreasing))
        ResetSortOrder();
}

void CCustomReportHeader::ResetSortOrder()
{
    CXTPReportColumnOrder* pOrder = OrderInUse();
    if (pOrder == nullptr)
        return;
    pOrder->Clear();
    if (m_pControl != nullptr)
        m_pControl->Populate();
}

int CCustomReportHeader::GetSortDirection() const
{
    CXTPReportColumnOrder* pOrder = OrderInUse();
    if (pOrder == nullptr || pOrder->GetCount() == 0)
        return 0;
    return pOrder->GetAt(0)->IsSortedIncreasing() ? 1 : -1;
}
