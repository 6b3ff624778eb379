// CXMLParser_eXMultiOrder: several new foreign orders, securities and
// futures, for several accounts in one post to "eXMultiOrder.aspx", one order
// block per account group. Each row sent becomes an order record in its
// group's mirror block; reply row i of a group completes record i of it.
#pragma once

#include "connector/XMLParser_OrderPost.h"

class CMirrorOrderStateRecord;
class CFutOrderRecord;

class CXMLParser_eXMultiOrder : public CXMLParser_OrderPost {
public:
    CXMLParser_eXMultiOrder();
    ~CXMLParser_eXMultiOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    // Records the row, then rewrites its code cells to the service's letters.
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;

private:
    void RecordStockOrder(const CStringArray& row, CMirrorOrderStateRecord& record) const;
    static void RecordFutureOrder(const CStringArray& row, CFutOrderRecord& record);
    static BOOL CompleteStockOrder(int nRow, CRecordBuilder& builder);
    static BOOL CompleteFutureOrder(int nRow, CRecordBuilder& builder);
};
