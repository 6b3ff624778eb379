#include "trade/TradeXmlInfo.h"

#include <pugixml.hpp>

BOOL ReadTradeXmlInfo(const CString& strXml, std::vector<TradeXmlInfoRow>& rows)
{
    pugi::xml_document document;
    if (!document.load_buffer(strXml.GetString(), static_cast<size_t>(strXml.GetLength())))
        return FALSE;
    for (const pugi::xpath_node& node : document.select_nodes("/Info/Data")) {
        TradeXmlInfoRow row;
        // A row's fields are its child elements, or its attributes when it has none.
        for (const pugi::xml_node& field : node.node().children())
            if (field.type() == pugi::node_element)
                row.push_back(CString(field.child_value()));
        if (row.empty())
            for (const pugi::xml_attribute& field : node.node().attributes())
                row.push_back(CString(field.value()));
        rows.push_back(std::move(row));
    }
    return TRUE;
}
