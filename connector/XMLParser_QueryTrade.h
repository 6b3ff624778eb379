// CXMLParser_QueryTrade: one answer of the day's orders with their actions,
// fills and positions from "eQueryTrade.aspx", kept in the proxy's mirror
// only: a Data element per kind, each sorted its own way. The result XML
// carries no records.
#pragma once

#include "connector/XMLParser_KindQuery.h"

class CXMLParser_QueryTrade : public CXMLParser_KindQuery {
public:
    CXMLParser_QueryTrade() = default;
    ~CXMLParser_QueryTrade() override = default;

    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    CString GetPage() const override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

protected:
    BOOL GetKind(int nType, Kind& kind) const override;
    void OnKindRowEnd(int nType, int nRow, CRecordBuilder& builder) override;

private:
    void OrderRowEnd(CRecordBuilder& builder, int nRow);
    void FillRowEnd(CRecordBuilder& builder) const;
    void PositionRowEnd(CRecordBuilder& builder) const;
};
