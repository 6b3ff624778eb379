// CReportRecordItemProdID: a symbol cell; order rows sort by their orders'
// symbols, other rows by the product id, in Big5 order.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CReportRecordItemProdID : public CMutBaseRecItemText {
    DECLARE_DYNAMIC(CReportRecordItemProdID)
public:
    CReportRecordItemProdID(const CString& strText, const CString& strProdID);

    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
    CString GetProdID() const { return m_strProdID; }
    void SetProdID(const CString& strProdID) { m_strProdID = strProdID; }

private:
    CString m_strProdID;
};
