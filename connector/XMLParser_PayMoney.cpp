#include "connector/XMLParser_PayMoney.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "PayDate", 1, 1, -1 },
    { "NetPay", 1, 2, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_PayMoney::CXMLParser_PayMoney() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_PayMoney::GetPage() const
{
    return "ePayMoney.aspx";
}
