#include "pages/HomeDoc.h"

#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"
#include "pages/PageNumberTable.h"
#include "pages/ZULXML.h"

#include <cstring>

BOOL CHomeDoc::Load(const CXmlDoc& doc, CZULXML* pXml)
{
    m_strAddress.Empty();
    pugi::xml_node node = doc.SelectSingleNode("//HomeDoc");
    CString strAddress;
    if (!node || std::strcmp(node.name(), "HomeDoc") != 0 || !CXmlUtil::GetAttr(node, "HomeDocModule", strAddress))
        return FALSE;
    m_strAddress = strAddress;
    const CString strDesc = CXmlUtil::GetAttr(node, "Desc");
    if (pXml != NULL)
        pXml->AddDescription(m_strAddress, strDesc);
    int nCode = -1;
    if (CXmlUtil::GetAttr(node, "Code", nCode))
        CPageNumberTable::RegisterModuleCode(nCode, m_strAddress, strDesc);
    return TRUE;
}
