// CXMLParser_RtPosition: the account's current positions per symbol from
// "eRtPosition.aspx", as result records sorted by symbol and as position
// records in the proxy's mirror, indexed by key. Full rows (sub-command 6)
// carry every quantity field; short rows (18) fill only the mirror.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

#include <memory>

class CMirrorPositionRecord;

class CXMLParser_RtPosition : public CXMLParser_RecordQuery {
public:
    explicit CXMLParser_RtPosition(int nFullRows);
    ~CXMLParser_RtPosition() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    CString GetPage() const override;
    CString GetApiName() const override;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;
    // The four quantity families as the short rows keep them in the
    // extras from nFirst on: Qty0, Qty3, Qty1 and Qty2, Info1 to Info5 each.
    static void FamiliesFromExtras(const CRecordBuilder& builder, int nFirst, CMirrorPositionRecord& record);

private:
    void FullRowEnd(CRecordBuilder& builder) const;
    void ShortRowEnd(CRecordBuilder& builder) const;
    void AddToMirror(std::unique_ptr<CMirrorPositionRecord> pRecord, CTradeResult* pResult) const;

    int m_nFullRows;
};
