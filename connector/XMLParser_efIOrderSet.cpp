#include "connector/XMLParser_efIOrderSet.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    CONDITIONAL_ORDER_REPLY,
    { "", 0, -1, -1 },
};

// The record's members by the request cell each keeps.
const struct {
    int nMember;
    int nCell;
} kMembers[] = { { 8, 2 }, { 9, 3 }, { 11, 4 }, { 14, 7 }, { 15, 8 }, { 16, 9 }, { 17, 18 }, { 19, 19 }, { 44, 11 },
    { 45, 12 }, { 46, 13 }, { 47, 14 }, { 48, 15 }, { 49, 16 }, { 50, 17 } };

} // namespace

CXMLParser_efIOrderSet::CXMLParser_efIOrderSet() : CXMLParser_ConditionalOrder("efIOrderSet", kFieldMap) {}

CString CXMLParser_efIOrderSet::GetApiName() const
{
    return "efIOrderSet.aspx";
}

void CXMLParser_efIOrderSet::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    CCondOrderRecord* pRecord = COrderRowRules::AppendRecord<CCondOrderRecord>(pResult);
    if (pRecord != NULL) {
        pRecord->m_strAccount = COrderRowRules::FirstAccount(pAccounts);
        for (const auto& member : kMembers)
            pRecord->SetMember(member.nMember, COrderRowRules::Cell(row, member.nCell));
    }
    if (row.GetSize() > 4)
        row[4] = CodeToSide(row[4]);
    if (row.GetSize() > 9)
        row[9] = CondCodeToText(row[9]);
    if (row.GetSize() > 19)
        row[19] = CodeToSide(row[19]);
}

BOOL CXMLParser_efIOrderSet::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    TakeReply<CCondOrderRecord>(builder, nRow, 0, 1, 2);
    return TRUE;
}
