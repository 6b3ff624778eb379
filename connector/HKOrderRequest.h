// CHKOrderRequest: what the Hong Kong order requests share. They are trade
// requests that send the certificate fields, rewrite one side cell of each
// row into its letters and read the reply's rows through their own map.
#pragma once

#include "connector/FieldMapEntry.h"
#include "connector/XMLParser.h"

class CHKOrderRequest : public CXMLParser {
public:
    CHKOrderRequest(int nSideCell, const FieldMapEntry* pMap) : m_nSideCell(nSideCell), m_pMap(pMap) {}
    ~CHKOrderRequest() override = default;

    BOOL WantsPassword(int nPwdLevel) const override { return nPwdLevel == 0 || nPwdLevel == 1; }
    BOOL UsesCASign() const override { return TRUE; }
    BOOL IsTrade() const override { return TRUE; }
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL IsOrder() const override { return TRUE; }
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;
    // A single order's Mode after its identifiers, "0" when the reply has none.
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;

private:
    int m_nSideCell;
    const FieldMapEntry* m_pMap;
};
