// A number cell: shown through its printf format ("%g" unless given),
// compared by value.
#pragma once

#include "platform/kit/XTPReportRecordItem.h"

class CXTPReportRecordItemNumber : public CXTPReportRecordItem {
    DECLARE_DYNAMIC(CXTPReportRecordItemNumber)
public:
    explicit CXTPReportRecordItemNumber(double dValue = 0);
    CXTPReportRecordItemNumber(double dValue, LPCTSTR lpszFormat);

    CString GetCaption(CXTPReportColumn* pColumn) override;
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
    void OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;

    void SetValue(double dValue) { m_dValue = dValue; }
    double GetValue() const { return m_dValue; }

protected:
    double m_dValue;
};
