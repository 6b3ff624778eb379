#include "connector/XMLParser_Quota.h"

#include "connector/ReplyBlocks.h"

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
    return DataElementAsInfo(result, pResult);
}
