#include "connector/XMLParser_CaveatorGroup.h"

#include "connector/ReplyBlocks.h"

CString CXMLParser_CaveatorGroup::GetPage() const
{
    return "eCaveatorGroup.aspx";
}

BOOL CXMLParser_CaveatorGroup::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return DataElementAsInfo(result, pResult);
}
