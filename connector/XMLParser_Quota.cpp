#include "connector/XMLParser_Quota.h"

#include "connector/TradeResult.h"

#include <sstream>

CString CXMLParser_Quota::GetPage() const
{
    return "eQuota.aspx";
}

CString CXMLParser_Quota::GetApiName() const
{
    return "eQuota";
}

BOOL CXMLParser_Quota::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    pugi::xml_node data = result.child("Data");
    if (!data)
        return FALSE;
    std::ostringstream text;
    // Raw: the Big5 bytes and the element's attributes go out as they came.
    data.print(text, "", pugi::format_raw | pugi::format_attribute_single_quote, pugi::encoding_utf8);
    pResult->SetRawInfo(("<Info>" + text.str() + "</Info>").c_str());
    return TRUE;
}
