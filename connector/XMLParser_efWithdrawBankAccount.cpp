#include "connector/XMLParser_efWithdrawBankAccount.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "BankNo", 1, 0, -1 },
    { "BankAccount", 1, 1, -1 },
    { "Currency", 1, 2, -1 },
    { "BankName", 1, 3, -1 },
    { "AID", 1, 4, -1 },
    { "Amount", 1, 5, -1 },
    { "", 0, -1, -1 },
};

} // namespace

// The reply's order.
CXMLParser_efWithdrawBankAccount::CXMLParser_efWithdrawBankAccount() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_efWithdrawBankAccount::GetPage() const
{
    return "efWithdrawBankAccount.aspx";
}
