#include "connector/XMLParser_efWithdrawRequest.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "Code", 1, 0, -1 },
    { "Msg", 1, 1, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_efWithdrawRequest::CXMLParser_efWithdrawRequest() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_efWithdrawRequest::RefuseRow(const CStringArray& row) const
{
    for (INT_PTR i = 0; i < row.GetSize(); ++i)
        if (row[i].Find('|') >= 0)
            return XMLPARSER_TEXT_SEPARATOR_IN_CELL;
    return CString();
}
