#include "connector/XMLParser_BankBalance.h"

#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "AID", 1, 0, -1 },
    { "TDate", 1, 1, -1 },
    { "Withdraw", 1, 4, -1 },
    { "Deposit", 1, 5, -1 },
    { "Note", 1, 6, -1 },
    { "Amount", 1, 7, -1 },
    { "Remark", 1, 8, -1 },
    { "CreateTime", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_BankBalance::CXMLParser_BankBalance() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_BankBalance::GetPage() const
{
    return "eBankBalance.aspx";
}

BOOL CXMLParser_BankBalance::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    SplitFields15(builder.GetExtra(0), [&builder](int nField, const CString& text) { builder.SetField(nField, text); },
        2, 3, true);
    return TRUE;
}
