// CXMLParser_eXMultiCancelOrder: cancels several foreign orders, securities
// and futures, for several accounts in one post to
// "eXMultiCancelOrder.aspx", one order block per account group. Each row
// sent becomes an order record in its group's mirror block; reply row i of a
// group completes record i of it, and a reply row without an order type
// takes the record's.
#pragma once

#include "connector/XMLParser_OrderPost.h"

class CMirrorOrderStateRecord;
class CFutOrderRecord;

class CXMLParser_eXMultiCancelOrder : public CXMLParser_OrderPost {
public:
    CXMLParser_eXMultiCancelOrder();
    ~CXMLParser_eXMultiCancelOrder() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    // Records the row, then rewrites a securities row's code cells to the
    // service's letters; a futures cancellation is sent as it comes.
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;

private:
    static void RecordStockCancel(const CStringArray& row, CMirrorOrderStateRecord& record);
    void RecordFutureCancel(const CStringArray& row, CFutOrderRecord& record) const;
    static BOOL CompleteStockCancel(int nRow, CRecordBuilder& builder);
    static BOOL CompleteFutureCancel(int nRow, CRecordBuilder& builder);
};
