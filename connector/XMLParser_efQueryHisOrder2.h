// CXMLParser_efQueryHisOrder2: past futures and options orders from
// "efQueryHisOrder.aspx" in the wider record (account, currency, long
// names, original price and condition, confirmation), newest first, with a
// Detail element per action on the order.
#pragma once

#include "connector/XMLParser_efQueryHisOrder.h"

class CXMLParser_efQueryHisOrder2 : public CXMLParser_efQueryHisOrder {
public:
    CXMLParser_efQueryHisOrder2();
    ~CXMLParser_efQueryHisOrder2() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
};
