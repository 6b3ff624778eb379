// CXMLParser_efPosition: the futures and options account's open positions
// from "efPosition.aspx", one record per contract and side: every field for
// sub-command 7, the product and the contracts only for 26; the mirror gets
// every field of either. Futures come before options, each by contract,
// unless the broker is "GEP", whose order stays.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efPosition : public CXMLParser_RecordQuery {
public:
    explicit CXMLParser_efPosition(int nFullFields);
    ~CXMLParser_efPosition() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

    // The every-field map, which keeps the two sides' texts in slots 0 and 1.
    static const FieldMapEntry* FullMap();
    // Product types 0 and 3 (futures) before 1 and 2 (options), each group
    // by "CommID"; 0 for any other type.
    static int ComparePositions(pugi::xml_node first, pugi::xml_node second);
    // Fields 3 and 6: the side numbers of slots 0 and 1.
    static void WriteSides(CRecordBuilder& builder);

private:
    int m_nFullFields;
};
