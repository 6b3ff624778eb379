#include "panes/news/NewsCage.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/news/NewsProviderList.h"

#include <cstdlib>
#include <cstring>

namespace {

std::string FieldText(const char* psz, size_t nSize)
{
    return std::string(psz, strnlen(psz, nSize));
}

}

CNewsCage::CNewsCage() = default;

CNewsCage::~CNewsCage() = default;

BOOL CNewsCage::LoadCategories()
{
    char* pRecords = NULL;
    int nCount = 0;
    m_categories.clear();
    if (!ZNGetNewsCategoryInfos(&pRecords, &nCount))
        return FALSE;
    const ZNNewsCategory* pCategories = reinterpret_cast<const ZNNewsCategory*>(pRecords);
    for (int i = 0; i < nCount; ++i)
        m_categories.push_back(FieldText(pCategories[i].m_szCode, sizeof(pCategories[i].m_szCode)));
    ZNFreeBuffer(pRecords);
    return TRUE;
}

void CNewsCage::FreeCategories()
{
    m_categories.clear();
}

BOOL CNewsCage::LoadProviders(LPCSTR pszName)
{
    char* pRecords = NULL;
    int nCount = 0;
    if (!ZNGetNewsProviderInfos(pszName, &pRecords, &nCount))
        return FALSE;
    RemoveProviders(pszName);
    const ZNNewsProvider* pProviders = reinterpret_cast<const ZNNewsProvider*>(pRecords);
    for (int i = 0; i < nCount; ++i) {
        std::string strCode = FieldText(pProviders[i].m_szCode, sizeof(pProviders[i].m_szCode));
        if (HasProvider(strCode.c_str()))
            continue;
        m_providers.push_back(strCode);
        m_providerNames.push_back(FieldText(pProviders[i].m_szName, sizeof(pProviders[i].m_szName)));
    }
    ZNFreeBuffer(pRecords);
    return TRUE;
}

void CNewsCage::RemoveProviders(LPCSTR pszName)
{
    if (pszName == NULL) {
        m_providers.clear();
        m_providerNames.clear();
        return;
    }
    for (size_t i = 0; i < m_providers.size(); ++i)
        if (m_providers[i] == pszName) {
            m_providers.erase(m_providers.begin() + static_cast<std::ptrdiff_t>(i));
            m_providerNames.erase(m_providerNames.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

BOOL CNewsCage::HasProvider(const char* pszCode) const
{
    for (const std::string& strCode : m_providers)
        if (strCode == pszCode)
            return TRUE;
    return FALSE;
}

BOOL CNewsCage::OnDataNotify(int nKind, const void* pRecord)
{
    switch (nKind) {
    case 12:
        LoadProviders(NULL);
        return TRUE;
    case 23:
        LoadCategories();
        return TRUE;
    case 16:
        // The record names the provider as the other news records do.
        if (pRecord == NULL)
            LoadProviders(NULL);
        else
            LoadProviders(FieldText(static_cast<const char*>(pRecord), sizeof(ZNNewsNotify::m_szProvider)).c_str());
        return TRUE;
    case 17:
    case 18:
    case 19: {
        if (pRecord == NULL)
            return FALSE;
        const ZNNewsNotify* pNotify = static_cast<const ZNNewsNotify*>(pRecord);
        if (!HasProvider(FieldText(pNotify->m_szProvider, sizeof(pNotify->m_szProvider)).c_str()))
            LoadProviders(NULL);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CNewsCage::GetNewsProviders(CNewsProviderList* pList) const
{
    if (pList == NULL)
        return FALSE;
    pList->RemoveAll();
    for (size_t i = 0; i < m_providers.size(); ++i)
        pList->AddProvider(m_providers[i].c_str(), m_providerNames[i].c_str());
    for (const std::string& strCategory : m_categories)
        pList->AddCategory(strCategory.c_str());
    return TRUE;
}

BOOL CNewsCage::GetNewsDetail(const void* pHeader, char** ppBuffer, int* pnLength)
{
    return pHeader != NULL && ZNGetNewsDetail(pHeader, ppBuffer, pnLength);
}

void CNewsCage::AddNews(LPCSTR pszProvider)
{
    if (pszProvider == NULL || *pszProvider == '\0') {
        for (const std::string& strCode : m_providers)
            AddNews(strCode.c_str());
        return;
    }
    if (m_refs[pszProvider]++ == 0)
        ZNAddNews(pszProvider);
}

void CNewsCage::RemoveNews(LPCSTR pszProvider)
{
    if (pszProvider == NULL || *pszProvider == '\0') {
        for (const std::string& strCode : m_providers)
            RemoveNews(strCode.c_str());
        return;
    }
    auto it = m_refs.find(pszProvider);
    if (it == m_refs.end())
        return;
    if (--it->second == 0) {
        m_refs.erase(it);
        ZNRemoveNews(pszProvider);
    }
}

int CNewsCage::GetNewsRef(LPCSTR pszProvider) const
{
    auto it = pszProvider != NULL ? m_refs.find(pszProvider) : m_refs.end();
    return it != m_refs.end() ? it->second : 0;
}
