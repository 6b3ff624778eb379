// CXMLParser_eHKRtPosition: a Hong Kong securities account's current
// positions per stock from "eHKRtPosition.aspx", sorted by symbol, each also
// left in the mirror as a position record. With full fields the records
// carry the previous quantity, the net quantity, the bought and sold ordered
// and filled quantities, currency, name, trade type and the stopped
// quantity; without, only the trade type, symbol and name.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_eHKRtPosition : public CXMLParser_RecordQuery {
public:
    explicit CXMLParser_eHKRtPosition(int nFullFields);
    ~CXMLParser_eHKRtPosition() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

private:
    int m_nFullFields;
};
