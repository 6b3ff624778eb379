#include "connector/XMLParser_eHKBankID.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "BrokerBankID", 1, 0, -1 },
    { "BrokerBankName", 1, 1, -1 },
    { "BrokerBankAcc", 1, 2, -1 },
    { "InvestBankID", 1, 3, -1 },
    { "InvestBankName", 1, 4, -1 },
    { "InvestBankAcc", 1, 5, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKBankID::CXMLParser_eHKBankID() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_eHKBankID::GetPage() const
{
    return "eHKBankID.aspx";
}
