#include "connector/XMLParser_efWithdrawList.h"

#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"

BOOL CXMLParser_efWithdrawList::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    SplitFields15(builder.GetExtra(WITHDRAW_X_CREATETIME), set, 2, 3, true);
    set(13, builder.GetExtra(WITHDRAW_X_CANMODIFY).CompareNoCase("Y") == 0 ? "1" : "0");
    return TRUE;
}
