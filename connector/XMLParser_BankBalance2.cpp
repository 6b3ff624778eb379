#include "connector/XMLParser_BankBalance2.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "AID", 1, 0, -1 },
    { "Note", 1, 1, -1 },
    { "Amount", 1, 2, -1 },
    { "BankAccount", 1, 3, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_BankBalance2::CXMLParser_BankBalance2() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_BankBalance2::GetPage() const
{
    return "eBankBalance.aspx";
}
