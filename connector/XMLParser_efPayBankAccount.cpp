#include "connector/XMLParser_efPayBankAccount.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "BankNo", 1, 0, -1 },
    { "BankAccount", 1, 1, -1 },
    { "Currency", 1, 2, -1 },
    { "BankName", 1, 3, -1 },
    { "Amount", 1, 4, -1 },
    { "", 0, -1, -1 },
};

} // namespace

// The reply's order.
CXMLParser_efPayBankAccount::CXMLParser_efPayBankAccount() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_efPayBankAccount::GetPage() const
{
    return "efPayBankAccount.aspx";
}
