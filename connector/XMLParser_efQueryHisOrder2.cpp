#include "connector/XMLParser_efQueryHisOrder2.h"

#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"
#include "connector/XMLParser_efQueryAll.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    HISORDER_FIELDS,
    { "CID", 1, 25, -1 },
    { "Currency", 1, 26, -1 },
    { "CommLongName", 1, 27, -1 },
    { "CommLongName2", 1, 28, -1 },
    { "OrgPrice", 1, 31, -1 },
    { "OrgPriceType", 1, 32, -1 },
    { "ConfirmTime", 1, -1, HISORDER_X_CONFIRMTIME },
    { "OrgCond", 1, -1, HISORDER_X_ORGCOND },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_efQueryHisOrder2::CXMLParser_efQueryHisOrder2()
    : CXMLParser_efQueryHisOrder(kFieldMap, CXMLParser_efQueryAll::ActionMap())
{
}

BOOL CXMLParser_efQueryHisOrder2::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    CXMLParser_efQueryHisOrder::OnRowEnd(row, nContext, nRow, builder);
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    SplitFields15(builder.GetExtra(HISORDER_X_CONFIRMTIME), set, 29, 30, true);
    set(33, PriceTypeToCode(builder.GetExtra(HISORDER_X_ORGCOND)));
    return TRUE;
}

BOOL CXMLParser_efQueryHisOrder2::OnDetailEnd(pugi::xml_node, int, int, int, CRecordBuilder& builder)
{
    CXMLParser_efQueryAll::WriteActionFields(builder);
    return TRUE;
}
