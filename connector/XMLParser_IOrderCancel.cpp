#include "connector/XMLParser_IOrderCancel.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    CONDITIONAL_ORDER_REPLY,
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_IOrderCancel::CXMLParser_IOrderCancel() : CXMLParser_ConditionalOrder("eIOrderCancel", kFieldMap) {}

void CXMLParser_IOrderCancel::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult*)
{
    if (row.GetSize() > 1)
        row[1] = KindToLetter(row[1]);
}

BOOL CXMLParser_IOrderCancel::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::ModeOrZero(builder));
    return TRUE;
}
