#include "pages/AutoPlayList.h"

void CAutoPlayList::AddItem(const CAutoPlayItem* pItem)
{
    if (pItem != NULL)
        m_items.push_back(*pItem);
}

void CAutoPlayList::AddItem(const CString& strName, const CString& strUrl, int nTime)
{
    m_items.emplace_back(strName, strUrl, nTime);
}

BOOL CAutoPlayList::RemoveItem(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return FALSE;
    m_items.erase(m_items.begin() + nIndex);
    return TRUE;
}

BOOL CAutoPlayList::GetItem(int nIndex, CAutoPlayItem& item) const
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return FALSE;
    item = m_items[nIndex];
    return TRUE;
}

void CAutoPlayList::WriteXml(CString& strText) const
{
    CString strLine;
    strLine.Format("\t<List Name = '%s' ID = '%s' >\n", static_cast<LPCTSTR>(EscapeAutoPlayAttribute(m_strName)),
        static_cast<LPCTSTR>(EscapeAutoPlayAttribute(m_strID)));
    strText += strLine;
    for (const CAutoPlayItem& item : m_items)
        item.WriteXml(strText);
    strText += "\t</List>\n";
}

void CAutoPlayList::ReadXml(pugi::xml_node node)
{
    m_strName = node.attribute("Name").value();
    m_strID = node.attribute("ID").value();
    m_items.clear();
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        CAutoPlayItem item;
        item.ReadXml(child);
        m_items.push_back(item);
    }
}
