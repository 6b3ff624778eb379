// CXMLParser_ModifyOrder: one change of a working order (quantity or price), posted to "eModifyOrder.aspx".
// Each row sent becomes an order record in the proxy's mirror; reply row i
// updates record i.
#pragma once

#include "connector/XMLParser_OrderPost.h"

class CMirrorOrderStateRecord;

class CXMLParser_ModifyOrder : public CXMLParser_OrderPost {
public:
    CXMLParser_ModifyOrder();
    ~CXMLParser_ModifyOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;

private:
    void CacheOrder(const CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) const;
    BOOL UpdateCachedOrder(int nRow, CRecordBuilder& builder) const;
};
