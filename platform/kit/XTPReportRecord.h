// A data row: its items (owned) by item index, its child records, and the
// flags Populate reads: shown or filtered out, expanded.
#pragma once

#include "platform/core/Object.h"
#include "platform/kit/XTPReportRecordItem.h"

#include <memory>
#include <vector>

class CXTPReportRecords;
class CXTPReportColumn;
class CXTPReportControl;

class CXTPReportRecord : public CObject {
    DECLARE_DYNAMIC(CXTPReportRecord)
public:
    CXTPReportRecord();
    ~CXTPReportRecord() override;
    CXTPReportRecord(const CXTPReportRecord&) = delete;
    CXTPReportRecord& operator=(const CXTPReportRecord&) = delete;

    // Takes ownership; returns the item.
    CXTPReportRecordItem* AddItem(CXTPReportRecordItem* pItem);
    CXTPReportRecordItem* GetItem(int nIndex) const;
    CXTPReportRecordItem* GetItem(CXTPReportColumn* pColumn) const;
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int IndexOf(const CXTPReportRecordItem* pItem) const;
    void RemoveAll();

    // The record's text of a cell's draw: its item's, then the parent may change it.
    virtual void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
    virtual void DoPropExchange(CXTPPropExchange* pPX);

    // Children, made on first use; they show as child rows under this one.
    CXTPReportRecords* GetChilds();
    BOOL HasChildren() const;

    // A hidden record is filtered out of the rows.
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    BOOL IsExpanded() const { return m_bExpanded; }
    void SetExpanded(BOOL bExpanded) { m_bExpanded = bExpanded; }
    BOOL IsLocked() const { return m_bLocked; }
    void SetLocked(BOOL bLocked) { m_bLocked = bLocked; }

    // Place among its collection's records, or -1.
    int GetIndex() const;
    CXTPReportRecords* GetRecords() const { return m_pRecords; }
    CXTPReportRecord* GetParentRecord() const;
    CXTPReportControl* GetControl() const;

private:
    friend class CXTPReportRecords;
    std::vector<std::unique_ptr<CXTPReportRecordItem>> m_items;
    std::unique_ptr<CXTPReportRecords> m_pChildren;
    CXTPReportRecords* m_pRecords = nullptr;
    BOOL m_bVisible = TRUE;
    BOOL m_bExpanded = FALSE;
    BOOL m_bLocked = FALSE;
};
