#include "connector/XMLParser_TransMoneyTotal.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "T", 1, 0, -1 },
    { "BAcc", 1, 1, -1 },
    { "BFee", 1, 2, -1 },
    { "BNet", 1, 3, -1 },
    { "SAcc", 1, 4, -1 },
    { "SFee", 1, 5, -1 },
    { "STax", 1, 6, -1 },
    { "SNet", 1, 7, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_TransMoneyTotal::CXMLParser_TransMoneyTotal() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_TransMoneyTotal::GetPage() const
{
    return "eTransMoney.aspx";
}

CString CXMLParser_TransMoneyTotal::GetApiName() const
{
    return "eTransMoney";
}
