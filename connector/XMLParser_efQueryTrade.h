// CXMLParser_efQueryTrade: the futures and options day in one answer of
// "efQueryTrade.aspx": orders with their actions, fills, open positions and
// a total per contract, kept in the proxy's mirror only, a Data element per
// kind, each sorted its own way. The result XML carries no records.
#pragma once

#include "connector/XMLParser_KindQuery.h"

class CXMLParser_efQueryTrade : public CXMLParser_KindQuery {
public:
    CXMLParser_efQueryTrade() = default;
    ~CXMLParser_efQueryTrade() override = default;

    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

protected:
    BOOL GetKind(int nType, Kind& kind) const override;
    void OnKindRowEnd(int nType, int nRow, CRecordBuilder& builder) override;

private:
    void OrderRowEnd(CRecordBuilder& builder, int nRow);
    static void FillRowEnd(CRecordBuilder& builder);
    static void PositionRowEnd(CRecordBuilder& builder);
    static void TotalRowEnd(CRecordBuilder& builder);
};
