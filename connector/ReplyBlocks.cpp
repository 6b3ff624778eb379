#include "connector/ReplyBlocks.h"

#include "connector/TradeResult.h"

#include <sstream>

CString ElementXml(pugi::xml_node element)
{
    std::ostringstream text;
    // Raw: the Big5 bytes and the element's attributes go out as they came.
    element.print(text, "", pugi::format_raw | pugi::format_attribute_single_quote, pugi::encoding_utf8);
    return text.str().c_str();
}

BOOL DataElementAsInfo(pugi::xml_node result, CTradeResult* pResult)
{
    pugi::xml_node data = result.child("Data");
    if (!data)
        return FALSE;
    pResult->SetRawInfo("<Info>" + ElementXml(data) + "</Info>");
    return TRUE;
}

namespace {

// Every text below an element, in document order, as MSXML's text gives it.
struct CTextGatherer : pugi::xml_tree_walker {
    std::string text;
    bool for_each(pugi::xml_node& node) override
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        return true;
    }
};

} // namespace

BOOL ResultTextAsRecords(pugi::xml_node result, CTradeResult* pResult)
{
    if (result.type() != pugi::node_element)
        return FALSE;
    CTextGatherer gatherer;
    result.traverse(gatherer);
    CString text = gatherer.text.c_str();
    text.Replace("]]>", "]]]]><![CDATA[>");
    pResult->SetRawRecords("<Info><Data><![CDATA[" + text + "]]></Data></Info>");
    return TRUE;
}
