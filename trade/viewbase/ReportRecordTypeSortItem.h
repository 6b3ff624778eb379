// Cells that sort order rows by the kind of their orders: CQuickRecordItemType
// by trade type then side; CReportRecordTypeSortItem by the column's sort
// kind (1 order type then side, 2 trade type), else by text.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CQuickRecordItemType : public CMutBaseRecItemText {
    DECLARE_DYNAMIC(CQuickRecordItemType)
public:
    explicit CQuickRecordItemType(CString strText);
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
};

class CReportRecordTypeSortItem : public CMutBaseRecItemText {
    DECLARE_DYNAMIC(CReportRecordTypeSortItem)
public:
    CReportRecordTypeSortItem() = default;
    explicit CReportRecordTypeSortItem(CString strText);
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
};
