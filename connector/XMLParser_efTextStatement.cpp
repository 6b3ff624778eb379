#include "connector/XMLParser_efTextStatement.h"

#include "connector/ReplyBlocks.h"

BOOL CXMLParser_efTextStatement::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return ResultTextAsRecords(result, pResult);
}
