// CMutRecItemEdit: a number typed in place, without spin or list, its
// decimals capped (and refused past the cap by the grid's number edit).
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CMutRecItemEdit : public CMutBaseRecItem {
    DECLARE_DYNAMIC(CMutRecItemEdit)
public:
    explicit CMutRecItemEdit(double dValue);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    CString GetCaption(CXTPReportColumn* pColumn) override;
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
    void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;
    void SetEditable(BOOL bEditable = TRUE) override;

    double GetValue() const { return m_dValue; }
    void SetDecimals(int nDecimals) { m_nDecimals = nDecimals; }
    void SetAllowNegative(BOOL bAllow) { m_bAllowNegative = bAllow; }
    void SetTextLimit(int nLimit) { m_nTextLimit = nLimit; }

private:
    double m_dValue;
    BOOL m_bEditableCopy = TRUE;
    CRect m_rcInplace;
    int m_nDecimals = -1;
    BOOL m_bAllowNegative = TRUE;
    int m_nTextLimit = 0;
};
