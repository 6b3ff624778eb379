// A cell over a variant: a text, number or date, compared by kind and value.
#pragma once

#include "platform/core/OleVariant.h"
#include "platform/kit/XTPReportRecordItem.h"

class CXTPReportRecordItemVariant : public CXTPReportRecordItem {
    DECLARE_DYNAMIC(CXTPReportRecordItemVariant)
public:
    explicit CXTPReportRecordItemVariant(const COleVariant& varValue = COleVariant());

    CString GetCaption(CXTPReportColumn* pColumn) override;
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
    // The edit's text takes the value's kind when it converts, else stays a text.
    void OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraint* pConstraint) override;

    void SetValue(const COleVariant& varValue) { m_oleValue = varValue; }
    const COleVariant& GetValue() const { return m_oleValue; }

protected:
    COleVariant m_oleValue;
};
