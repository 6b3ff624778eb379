// A date-time cell: shown through its strftime format, compared by date.
#pragma once

#include "platform/core/OleDateTime.h"
#include "platform/kit/XTPReportRecordItem.h"

class CXTPReportRecordItemDateTime : public CXTPReportRecordItem {
    DECLARE_DYNAMIC(CXTPReportRecordItemDateTime)
public:
    explicit CXTPReportRecordItemDateTime(COleDateTime odtValue = COleDateTime());

    CString GetCaption(CXTPReportColumn* pColumn) override;
    // Two date cells give -1, 0 or 1; a later date is the greater one.
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
    void OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;

    // Leaves m_strCaption alone, so a cell with a caption of its own goes on showing it after the
    // value has changed.
    void SetValue(const COleDateTime& odtValue) { m_odtValue = odtValue; }
    COleDateTime GetValue() const { return m_odtValue; }

protected:
    COleDateTime m_odtValue;
};
