#include "connector/XMLParser_AccountStatusHtm.h"

#include "connector/ReplyBlocks.h"

CString CXMLParser_AccountStatusHtm::GetPage() const
{
    return "eAccountStatusHtm.aspx";
}

BOOL CXMLParser_AccountStatusHtm::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return ResultTextAsRecords(result, pResult);
}
