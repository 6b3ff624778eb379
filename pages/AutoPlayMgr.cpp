#include "pages/AutoPlayMgr.h"

#include "outside/muUtil/XMLHelper.h"

BOOL AutoPlayMgr::Load(const CString& strFolder)
{
    RemoveAll();
    pugi::xml_document doc;
    if (!CXMLHelper::ParseXMLFile(strFolder + "\\AutoPlayList.xml", doc))
        return FALSE;
    // Element names below the root are not checked.
    for (pugi::xml_node node : doc.child("AutoPlayList").children()) {
        if (node.type() != pugi::node_element)
            continue;
        auto pList = std::make_unique<CAutoPlayList>();
        pList->ReadXml(node);
        m_lists.push_back(std::move(pList));
    }
    return TRUE;
}

BOOL AutoPlayMgr::GetList(int nIndex, CAutoPlayList** ppList) const
{
    if (ppList == NULL || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    *ppList = m_lists[nIndex].get();
    return TRUE;
}
