#include "outside/ZKProxy2/ZKTSResultCASignCheck.h"

#include <pugixml.hpp>

BOOL CZKTSResultCASignCheck::Read(const CString& strInfoXml)
{
    pugi::xml_document document;
    if (!document.load_buffer(strInfoXml.GetString(), strInfoXml.GetLength(), pugi::parse_default, pugi::encoding_utf8))
        return FALSE;
    pugi::xml_node data = document.child("Info").child("Data");
    if (!data)
        return FALSE;
    m_nState = data.attribute("State").as_int(data.child("State").text().as_int());
    m_strMessage = data.attribute("Msg") ? data.attribute("Msg").value() : data.child_value("Msg");
    return TRUE;
}
