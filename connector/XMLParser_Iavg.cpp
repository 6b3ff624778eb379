#include "connector/XMLParser_Iavg.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "ErrCode", 1, 1, -1 },
    { "ErrMsg", 1, 2, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_Iavg::CXMLParser_Iavg() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_Iavg::GetPage() const
{
    return "eIavg.aspx";
}

BOOL CXMLParser_Iavg::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::BatchError(builder));
    return TRUE;
}
