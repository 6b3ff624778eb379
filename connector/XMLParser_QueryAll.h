// CXMLParser_QueryAll: today's securities orders from "eQueryAll.aspx" with
// their actions, as result records with Detail elements and, for the
// mirror, order-state records holding their action records. Rows come
// newest first unless the request asks for the service's own order.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_QueryAll : public CXMLParser_RecordQuery {
public:
    CXMLParser_QueryAll();
    ~CXMLParser_QueryAll() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL IsReplyLogged() const override { return TRUE; }
    // Cell 0 becomes "1" for trade type 5 and empty otherwise; a cell 4 that
    // is not 0 keeps the rows in the service's order, 0 is sent empty.
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

    // The order of two rows by their "CreateTime": 1 when the first is later.
    static int CompareCreateTimes(pugi::xml_node first, pugi::xml_node second);
    // The action codes the service names; any other is "99".
    static CString ActionCode(const CString& text);
    // The actions' map, which the past orders read as well.
    static const FieldMapEntry* DetailMap();

private:
    int m_nKeptOrder = 0;
};
