// A text cell: its value is its caption unless a caption was set apart.
#pragma once

#include "platform/kit/XTPReportRecordItem.h"

class CXTPReportRecordItemText : public CXTPReportRecordItem {
    DECLARE_DYNAMIC(CXTPReportRecordItemText)
public:
    explicit CXTPReportRecordItemText(LPCTSTR lpszValue = "");

    CString GetCaption(CXTPReportColumn* pColumn) override;
    void OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraint* pConstraint) override;

    void SetValue(LPCTSTR lpszValue) { m_strText = lpszValue != nullptr ? lpszValue : ""; }
    CString GetValue() const { return m_strText; }

protected:
    CString m_strText;
};
