// CXMLParser_RecordQuery: the account queries whose reply rows become result
// records through one field map, with the row's "BS" side, where the page
// has one, turned into its number; rows sorted by CompareRows and subrows
// read through a detail map where the page asks for them.
#pragma once

#include "connector/XMLParser.h"

// The securities order fields the order and conditional order queries share
// in F1 to F7; each map puts its own date in F0 (the side number goes to F3).
#define SECURITIES_ORDER_FIELDS                                                                                     \
    { "TT", 1, 1, -1 }, { "StockID", 1, 2, -1 }, { "OT", 1, 4, -1 }, { "PriceType", 1, 5, -1 },                     \
        { "Price", 1, 6, -1 }, { "Qoriginal", 1, 7, -1 }
// The same for the fills of today and of past days, F0 to F6.
#define SECURITIES_FILL_FIELDS                                                                                      \
    { "TDate", 1, 0, -1 }, { "TT", 1, 1, -1 }, { "StockID", 1, 2, -1 }, { "OT", 1, 4, -1 }, { "Price", 1, 5, -1 },  \
        { "Qmatched", 1, 6, -1 }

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
