#include "pages/AutoPlayList.h"

#include <cstdlib>

void CAutoPlayList::AddItem(const CString& strName, const CString& strUrl, int nTime)
{
    m_items.emplace_back(strName, strUrl, nTime);
}

BOOL CAutoPlayList::GetItem(int nIndex, CAutoPlayItem& item) const
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return FALSE;
    item = m_items[nIndex];
    return TRUE;
}

void CAutoPlayList::ReadXml(pugi::xml_node node)
{
    m_strName = node.attribute("Name").value();
    m_strID = node.attribute("ID").value();
    m_items.clear();
    // The time counts its leading digits only: a text gives 0.
    for (pugi::xml_node item : node.children())
        if (item.type() == pugi::node_element)
            AddItem(item.attribute("Name").value(), item.attribute("Url").value(),
                atoi(item.attribute("Time").value()));
}
