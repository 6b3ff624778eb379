#include "connector/XMLParser_QueryHisOrder2.h"

#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"
#include "connector/XMLParser_QueryAll.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "OID", 1, 0, -1 },
    { "AID", 1, 1, -1 },
    { "TDate", 1, 2, -1 },
    { "TT", 1, 5, -1 },
    { "OT", 1, 6, -1 },
    { "StockID", 1, 8, -1 },
    { "Qoriginal", 1, 9, -1 },
    { "Price", 1, 10, -1 },
    { "PriceType", 1, 11, -1 },
    { "OrderNo", 1, 12, -1 },
    { "Qmatched", 1, 14, -1 },
    { "MatchPrice", 1, 15, -1 },
    { "Code", 1, 18, -1 },
    { "CodeMsg", 1, 19, -1 },
    { "StateMsg", 1, 21, -1 },
    { "Source", 1, 22, -1 },
    { "PayType", 1, 23, -1 },
    { "StockName", 1, 24, -1 },
    { "CID", 1, 27, -1 },
    { "CreateTime", 1, -1, 0 },
    { "BS", 1, -1, 1 },
    { "Qcurrent", 1, -1, 2 },
    { "State", 1, -1, 3 },
    { "UpdateTime", 1, -1, 4 },
    { "ConfirmTime", 1, -1, 5 },
    { "Cond", 1, -1, 21 },
    { "", 0, -1, -1 },
};



} // namespace

// Newest first; the actions as the day's orders have them (their "Cond"
// is not read).
CXMLParser_QueryHisOrder2::CXMLParser_QueryHisOrder2() : CXMLParser_RecordQuery(kFieldMap, -1, -1, CXMLParser_QueryAll::DetailMap()) {}

CString CXMLParser_QueryHisOrder2::GetPage() const
{
    return "eQueryHisOrder.aspx";
}

CString CXMLParser_QueryHisOrder2::GetApiName() const
{
    return "eQueryHisOrder";
}

BOOL CXMLParser_QueryHisOrder2::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    SplitFields15(builder.GetExtra(0), set, 3, 4, false);
    set(7, SideToCode(builder.GetExtra(1)));
    set(20, HighStateFlag(builder.GetExtra(3)));
    set(13, QtyByStateB(builder.GetField(9), builder.GetExtra(2), builder.GetExtra(3)));
    SplitFields15(builder.GetExtra(4), set, 25, 26, false);
    SplitFields15(builder.GetExtra(5), set, 16, 17, true);
    set(28, PriceTypeToCode(builder.GetExtra(21)));
    return TRUE;
}

BOOL CXMLParser_QueryHisOrder2::OnDetailEnd(pugi::xml_node, int, int, int, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetDetailField(nField, text); };
    set(0, CXMLParser_QueryAll::ActionCode(builder.GetDetailExtra(0)));
    SplitFields15(builder.GetDetailExtra(1), set, 1, 2, false);
    const int kCopied[] = { 2, 3, 10, 11, 18, 19 };
    for (int i = 0; i < 6; ++i)
        set(3 + i, builder.GetDetailExtra(kCopied[i]));
    SplitFields15(builder.GetDetailExtra(20), set, 9, 10, true);
    return TRUE;
}

int CXMLParser_QueryHisOrder2::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_QueryAll::CompareCreateTimes(first, second);
}
