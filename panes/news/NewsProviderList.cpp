#include "panes/news/NewsProviderList.h"

void CNewsProviderList::RemoveAll()
{
    m_arCode.RemoveAll();
    m_arName.RemoveAll();
    m_arCategory.RemoveAll();
}

void CNewsProviderList::AddProvider(LPCSTR pszCode, LPCSTR pszName)
{
    m_arCode.Add(pszCode);
    m_arName.Add(pszName);
}
