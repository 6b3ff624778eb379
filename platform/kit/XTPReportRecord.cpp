#include "platform/kit/XTPReportRecord.h"

#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportRecords.h"

IMPLEMENT_DYNAMIC(CXTPReportRecord, CObject)

CXTPReportRecord::CXTPReportRecord() = default;

CXTPReportRecord::~CXTPReportRecord() = default;

CXTPReportRecordItem* CXTPReportRecord::AddItem(CXTPReportRecordItem* pItem)
{
    if (pItem == nullptr)
        return nullptr;
    pItem->m_pRecord = this;
    m_items.emplace_back(pItem);
    return pItem;
}

CXTPReportRecordItem* CXTPReportRecord::GetItem(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(nIndex)].get();
}

CXTPReportRecordItem* CXTPReportRecord::GetItem(CXTPReportColumn* pColumn) const
{
    return pColumn != nullptr ? GetItem(pColumn->GetItemIndex()) : nullptr;
}

int CXTPReportRecord::IndexOf(const CXTPReportRecordItem* pItem) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == pItem)
            return static_cast<int>(i);
    return -1;
}

void CXTPReportRecord::RemoveAll()
{
    m_items.clear();
}

void CXTPReportRecord::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (pDrawArgs != nullptr && pDrawArgs->pItem != nullptr)
        pDrawArgs->pItem->GetItemMetrics(pDrawArgs, pItemMetrics);
}

void CXTPReportRecord::DoPropExchange(CXTPPropExchange* pPX)
{
    for (auto& item : m_items)
        item->DoPropExchange(pPX);
}

CXTPReportRecords* CXTPReportRecord::GetChilds()
{
    if (!m_pChildren)
        m_pChildren = std::make_unique<CXTPReportRecords>(this);
    return m_pChildren.get();
}

BOOL CXTPReportRecord::HasChildren() const
{
    return m_pChildren && m_pChildren->GetCount() > 0;
}

int CXTPReportRecord::GetIndex() const
{
    return m_pRecords != nullptr ? m_pRecords->IndexOf(this) : -1;
}

CXTPReportRecord* CXTPReportRecord::GetParentRecord() const
{
    return m_pRecords != nullptr ? m_pRecords->GetOwnerRecord() : nullptr;
}

CXTPReportControl* CXTPReportRecord::GetControl() const
{
    return m_pRecords != nullptr ? m_pRecords->GetControl() : nullptr;
}
