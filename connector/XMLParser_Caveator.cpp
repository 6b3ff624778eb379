#include "connector/XMLParser_Caveator.h"

#include "connector/ReplyBlocks.h"

CString CXMLParser_Caveator::GetPage() const
{
    return "eCaveator.aspx";
}

BOOL CXMLParser_Caveator::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return DataElementAsInfo(result, pResult);
}
