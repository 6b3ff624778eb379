#include "connector/XMLParser_CAStatusCheck.h"

#include "connector/ReplyBlocks.h"
#include "connector/TradeResult.h"

CString CXMLParser_CAStatusCheck::GetPage() const
{
    return "eCAStatusCheck.aspx";
}

BOOL CXMLParser_CAStatusCheck::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    pugi::xpath_node_set certificates = result.select_nodes("Data/CA");
    if (certificates.empty())
        return FALSE;
    CString info = "<Info><Data>";
    for (const pugi::xpath_node& certificate : certificates)
        if (*certificate.node().attribute("Type").value() != '\0')
            info += ElementXml(certificate.node());
    pResult->SetRawInfo(info + "</Data></Info>");
    return TRUE;
}
