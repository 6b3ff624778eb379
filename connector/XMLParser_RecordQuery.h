// CXMLParser_RecordQuery: the account queries whose reply rows become result
// records through one field map, with the row's "BS" side, where the page
// has one, turned into its number.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_RecordQuery : public CXMLParser {
public:
    // nSideField: the record field of the side number; -1 for a page
    // without a side. The map keeps the "BS" text in extra 0.
    CXMLParser_RecordQuery(const FieldMapEntry* pMap, int nSideField) : m_pMap(pMap), m_nSideField(nSideField) {}
    ~CXMLParser_RecordQuery() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;

private:
    const FieldMapEntry* m_pMap;
    int m_nSideField;
};
