// The quote hub's news: the cage it keeps and the lists made over it.
#include "quotedata/StockMgr.h"
#include "panes/news/NewsCage.h"
#include "panes/news/NewsItemList.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockNewsHeadlines.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <new>

BOOL CStockMgr::PassNewsNotify(int nKind, const void* pRecord)
{
    return m_pNewsCage != NULL && m_pNewsCage->OnNewsNotify(static_cast<UINT>(nKind), const_cast<void*>(pRecord));
}

BOOL CStockMgr::CreateNewsTitleListObj(CNewsList** ppList)
{
    if (m_pNewsCage == NULL || ppList == NULL)
        return FALSE;
    CNewsList* pList = new (std::nothrow) CNewsList;
    if (pList == NULL)
        return FALSE;
    pList->Attach(m_pNewsCage);
    *ppList = pList;
    return TRUE;
}

BOOL CStockMgr::CreateNewsItemList(CNewsItemList** ppList)
{
    if (m_pNewsCage == NULL || ppList == NULL)
        return FALSE;
    CNewsItemList* pList = new (std::nothrow) CNewsItemList;
    if (pList == NULL)
        return FALSE;
    pList->Attach(m_pNewsCage);
    *ppList = pList;
    return TRUE;
}

CNewsProviderList* CStockMgr::CreateNewsProviderList()
{
    std::unique_ptr<CNewsProviderList> pList(new (std::nothrow) CNewsProviderList);
    if (pList == NULL || !GetNewsProviders(pList.get()))
        return NULL;
    return pList.release();
}

BOOL CStockMgr::CreateStockNewsHeadlines(LPCSTR pszKey1, LPCSTR pszKey2, int nKey, CStockNewsHeadlines** ppOut)
{
    if (ppOut == NULL)
        return FALSE;
    *ppOut = NULL;
    std::unique_ptr<CStockNewsHeadlines> pList(new (std::nothrow) CStockNewsHeadlines);
    if (pList == NULL || !pList->Setup(pszKey1, pszKey2, nKey))
        return FALSE;
    *ppOut = pList.release();
    return TRUE;
}

BOOL CStockMgr::GetNewsProviders(CNewsProviderList* pList)
{
    return m_pNewsCage != NULL && m_pNewsCage->FillProviderList(pList);
}

BOOL CStockMgr::GetNewsDetail(const ZNNewsHeadline* pHeadline, char** ppText, int* pnLength)
{
    return m_pNewsCage != NULL && m_pNewsCage->GetNewsDetail(pHeadline, ppText, pnLength);
}

BOOL CStockMgr::GetLatestNewsDate(CString& str)
{
    return m_pNewsCage != NULL && m_pNewsCage->GetLatestNewsDate(str);
}

BOOL CStockMgr::GetEarliestNewsDate(CString& str)
{
    return m_pNewsCage != NULL && m_pNewsCage->GetEarliestNewsDate(str);
}

void CStockMgr::AddNewsRef(LPCSTR pszProvider)
{
    if (m_pNewsCage != NULL)
        m_pNewsCage->AddNews(pszProvider);
}

void CStockMgr::RemoveNewsRef(LPCSTR pszProvider)
{
    if (m_pNewsCage != NULL)
        m_pNewsCage->RemoveNews(pszProvider);
}

void CStockMgr::ClearNewsHeadlines()
{
    if (m_pNewsCage != NULL)
        m_pNewsCage->ClearHeadlines();
}

void CStockMgr::RemoveNewsProviderHeadlines(LPCSTR pszProvider)
{
    if (m_pNewsCage != NULL)
        m_pNewsCage->RemoveProviderHeadlines(pszProvider);
}
