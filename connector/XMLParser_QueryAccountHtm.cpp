#include "connector/XMLParser_QueryAccountHtm.h"

#include "connector/ReplyBlocks.h"

CString CXMLParser_QueryAccountHtm::GetPage() const
{
    return "eQueryAccountHtm.aspx";
}

BOOL CXMLParser_QueryAccountHtm::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return ResultTextAsRecords(result, pResult);
}
