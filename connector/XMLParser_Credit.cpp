#include "connector/XMLParser_Credit.h"

#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"

CString CXMLParser_Credit::GetPage() const
{
    return "eCredit.aspx";
}

namespace {

const FieldMapEntry kFieldMap[] = {
    { "Info0", 1, 0, -1 },
    { "Info1", 1, 1, -1 },
    { "Info2", 1, 2, -1 },
    { "Info3", 1, 3, -1 },
    { "Info4", 1, 4, -1 },
    { "", 0, -1, -1 },
};

} // namespace

BOOL CXMLParser_Credit::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    CRecordBuilder builder(TRUE);
    if (!builder.Parse(result, kFieldMap, this, RECORDBUILDER_MODE_SUMMARY, NULL))
        return FALSE;
    pResult->SetRawSummary(builder.GetText());
    return TRUE;
}
