// CXMLParser_efWithdrawList: what the lists of withdrawal applications
// share: the creation time split into F2 and F3 (both written, empty when
// it does not split) and F13 "1" while the application may still change.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

// Row slots of the withdrawal lists.
enum { WITHDRAW_X_CREATETIME = 0, WITHDRAW_X_CANMODIFY = 1 };

// The fields both lists take as received, and their slots.
#define WITHDRAW_LIST_FIELDS                                                                                        \
    { "AID", 1, 0, -1 }, { "TDate", 1, 1, -1 }, { "OID", 1, 4, -1 }, { "WD", 1, 5, -1 }, { "Amount", 1, 6, -1 },   \
        { "Currency", 1, 7, -1 }, { "BankNo", 1, 8, -1 }, { "BankAccount", 1, 9, -1 }, { "Status", 1, 10, -1 },     \
        { "Type", 1, 11, -1 }, { "TTime", 1, 12, -1 }, { "CreateTime", 1, -1, WITHDRAW_X_CREATETIME },              \
        { "CanModify", 1, -1, WITHDRAW_X_CANMODIFY }

class CXMLParser_efWithdrawList : public CXMLParser_RecordQuery {
public:
    explicit CXMLParser_efWithdrawList(const FieldMapEntry* pMap) : CXMLParser_RecordQuery(pMap, -1) {}
    ~CXMLParser_efWithdrawList() override = default;

    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
};
