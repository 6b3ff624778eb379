#include "pages/HtmlMoneyMenus.h"

const CHtmlMoneyMenus::CMenuList* CHtmlMoneyMenus::GetList(int nKind) const
{
    return nKind == 1 ? &m_list1 : nKind == 2 ? &m_list2 : NULL;
}

CTopMenuDef* CHtmlMoneyMenus::GetItem(int nKind, int nIndex) const
{
    const CMenuList* pList = GetList(nKind);
    if (pList == NULL || nIndex < 0 || nIndex >= static_cast<int>(pList->size()))
        return NULL;
    return (*pList)[static_cast<size_t>(nIndex)].get();
}

int CHtmlMoneyMenus::GetCount(int nKind) const
{
    const CMenuList* pList = GetList(nKind);
    return pList != NULL ? static_cast<int>(pList->size()) : 0;
}

BOOL CHtmlMoneyMenus::GetHomeUrl(int nID, CString& strUrl) const
{
    auto it = m_homeUrls.find(nID);
    if (it == m_homeUrls.end() || it->second.IsEmpty())
        return FALSE;
    strUrl = it->second;
    return TRUE;
}

void CHtmlMoneyMenus::Clear()
{
    m_homeUrls.clear();
    m_list1.clear();
    m_list2.clear();
}
