#include "pages/MenuSet.h"

#include "outside/muUtil/XmlDoc.h"
#include "outside/muUtil/XmlUtil.h"
#include "pages/PageNumberTable.h"
#include "pages/ZULXML.h"

namespace {
const char kModulePrefix[] = "module://5?";
const int kLastModuleCode = 999;

BOOL ReadNode(const pugi::xml_node& node, CMenuNode& menuNode)
{
    if (!CXmlUtil::GetAttr(node, "Name", menuNode.m_strName) || !CXmlUtil::GetAttr(node, "Url", menuNode.m_strUrl))
        return FALSE;
    CString strDesc = CXmlUtil::GetAttr(node, "Desc");
    if (!strDesc.IsEmpty())
        GetZULXML()->AddDescription(menuNode.m_strUrl, strDesc);
    int nCode = -1;
    if (CXmlUtil::GetAttr(node, "Code", nCode) && nCode >= 0 && nCode <= kLastModuleCode)
        if (CPageNumberTable* pTable = GetPageNumberTable())
            pTable->SetMenuPage(nCode, menuNode.m_strUrl, strDesc);
    int nAccFlag = 0;
    menuNode.m_nAccFlag = CXmlUtil::GetAttr(node, "AccFlag", nAccFlag) ? nAccFlag : 0;
    return TRUE;
}
}

BOOL CMenuMap::Read(const pugi::xml_node& node)
{
    if (!CXmlUtil::GetAttr(node, "ID", m_nID) || !CXmlUtil::GetAttr(node, "Name", m_strName)
        || !CXmlUtil::GetAttr(node, "Col", m_nCol))
        return FALSE;
    CString strDesc = CXmlUtil::GetAttr(node, "Desc");
    if (!strDesc.IsEmpty())
        GetZULXML()->AddDescription(m_strName, strDesc);
    m_nodes.clear();
    for (pugi::xml_node child : node.children("Node")) {
        CMenuNode menuNode;
        if (ReadNode(child, menuNode))
            m_nodes.push_back(menuNode);
    }
    return TRUE;
}

BOOL CMenuSet::LoadModules(const CXmlDoc& doc)
{
    m_maps.clear();
    pugi::xml_node modules = doc.SelectSingleNode("//Module");
    if (!modules)
        return FALSE;
    for (pugi::xml_node child : modules.children("Map")) {
        CMenuMap map;
        if (map.Read(child))
            m_maps.push_back(map);
    }
    return TRUE;
}

BOOL CMenuSet::FindMapIndex(int nID, int* pIndex) const
{
    for (size_t i = 0; i < m_maps.size(); ++i) {
        if (m_maps[i].m_nID == nID) {
            if (pIndex != NULL)
                *pIndex = static_cast<int>(i);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CMenuSet::GetMap(int nID, CMenuMap& map) const
{
    int nIndex = -1;
    if (!FindMapIndex(nID, &nIndex))
        return FALSE;
    map = m_maps[static_cast<size_t>(nIndex)];
    return TRUE;
}

CString CMenuSet::MakeModuleAddress(int nID)
{
    CString str;
    str.Format("%s%d", kModulePrefix, nID);
    return str;
}
