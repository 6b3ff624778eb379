// CXMLParser_efQueryAll: today's futures and options orders from
// "efQueryAll.aspx" with their actions, newest first: result records with
// Detail elements and, for the mirror, order records holding their action
// records. The request row's first cell is not sent.
#pragma once

#include "connector/RowRecordIndex.h"
#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efQueryAll : public CXMLParser_RecordQuery {
public:
    CXMLParser_efQueryAll();
    ~CXMLParser_efQueryAll() override = default;

    CString GetPage() const override;
    CString GetApiName() const override;
    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL IsReplyLogged() const override { return TRUE; }
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

    // The action map and the action fields the row end derives, which the
    // order history's actions share.
    static const FieldMapEntry* ActionMap();
    static void WriteActionFields(CRecordBuilder& builder);

private:
    CRowRecordIndex m_orderRecords;
};
