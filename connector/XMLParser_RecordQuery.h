// CXMLParser_RecordQuery: the account queries whose reply rows become result
// records through one field map, with the row's "BS" side, where the page
// has one, turned into its number; rows sorted by CompareRows and subrows
// read through a detail map where the page asks for them.
#pragma once

#include "connector/XMLParser.h"

class CXMLParser_RecordQuery : public CXMLParser {
public:
    // nSideField: the record field of the side number; -1 for a page
    // without a side. The map keeps the "BS" text in extra 0. nSortOrder 1
    // sorts the rows ascending, -1 descending, 0 keeps the reply's order.
    CXMLParser_RecordQuery(const FieldMapEntry* pMap, int nSideField, int nSortOrder = 0,
        const FieldMapEntry* pDetailMap = NULL)
        : m_pMap(pMap), m_nSideField(nSideField), m_nSortOrder(nSortOrder), m_pDetailMap(pDetailMap)
    {
    }
    ~CXMLParser_RecordQuery() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;

protected:
    void SetSortOrder(int nSortOrder) { m_nSortOrder = nSortOrder; }

private:
    const FieldMapEntry* m_pMap;
    int m_nSideField;
    int m_nSortOrder;
    const FieldMapEntry* m_pDetailMap;
};
