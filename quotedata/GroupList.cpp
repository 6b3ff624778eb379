/*
 * Fills a stock list from one symbol group of the symbol list manager and later tells whether that
 * group still matches. Initialising clears the list, resolves the identifier to a name and then a
 * handle, and copies the group's records into entries. The later check repeats both lookups and
 * compares the records by position, so it relies on the name and identifier stored at loading.
 */
#include "quotedata/GroupList.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockListEntry.h"
#include "quotedata/StockMgr.h"

#include <memory>
#include <new>

IMPLEMENT_DYNCREATE(CGroupList, CStockList)

BOOL CGroupList::Init(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nFlag)
{
    // IsUpToDate accepts type 2 alone, so a list loaded here under another type number would count
    // as outdated at each check.
    return InitGroup(pOwner, pMgr, pID, pbRetry, 2, MU_GROUP_NORMAL);
}

BOOL CGroupList::InitGroup(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nType,
    int nKind)
{
    m_pOwner = pOwner;
    m_pSymbolListMgr = pMgr;
    // Cleared before any return, so the early exits below leave FALSE behind.
    if (pbRetry != NULL)
        *pbRetry = FALSE;
    RemoveAll();
    if (pID != NULL && pID->GetType() == nType && pMgr != NULL) {
        CString strText = pID->GetID();
        // TRUE here says that the identifier was accepted, not that the list has entries.
        if (!pMgr->GetGroupName(nKind, strText, m_strGroupName, TRUE)) {
            m_idRequested = *pID;
            m_idCurrent = *pID;
            return TRUE;
        }
        HANDLE hGroup = NULL;
        if (pMgr->GetGroupHandle(nKind, strText, &hGroup, TRUE) && hGroup != NULL) {
            BOOL bLoaded = LoadFound(hGroup);
            // A special group keeps its identifier whatever its symbol gave.
            if (bLoaded || nKind == MU_GROUP_SPECIAL) {
                m_idRequested = *pID;
                m_idCurrent = *pID;
                return TRUE;
            }
        } else if (nKind == MU_GROUP_SPECIAL) {
            m_idRequested = *pID;
            m_idCurrent = *pID;
            return TRUE;
        }
    }
    // Reached with no manager, a missing identifier or one of another type, and for other than
    // special groups when the handle or the load fails.
    return AskForDefaultGroup(pID, pbRetry);
}

BOOL CGroupList::LoadGroup(HANDLE hGroup)
{
    // m_pSymbolListMgr must be set by now, as InitGroup does. The load is all or nothing: one
    // record that cannot be read empties the list again.
    RemoveAll();
    const int nCount = m_pSymbolListMgr->GetGroupSymbolCount(hGroup);
    for (int i = 0; i < nCount; ++i) {
        std::unique_ptr<CStockListEntry> pEntry(new (std::nothrow) CStockListEntry);
        if (pEntry == NULL || !m_pSymbolListMgr->GetGroupSymbolInfo(hGroup, i, &pEntry->m_info)) {
            RemoveAll();
            return FALSE;
        }
        // Until release() the pointer frees the entry on the failure path; afterwards the list
        // holds it.
        AppendEntry(pEntry.release());
    }
    return TRUE;
}

BOOL CGroupList::IsSameGroupContent(HANDLE hGroup) const
{
    if (m_pSymbolListMgr == NULL || m_pSymbolListMgr->GetGroupSymbolCount(hGroup) != GetCount())
        return FALSE;
    // Equal counts make i valid on both sides. The same symbols in another order count as a
    // change.
    for (int i = 0; i < GetCount(); ++i) {
        SymbolInfo record;
        if (!m_pSymbolListMgr->GetGroupSymbolInfo(hGroup, i, &record)
            || !CStockListEntry::IsSameInfo(record, GetEntry(i)->m_info))
            return FALSE;
    }
    return TRUE;
}

BOOL CGroupList::IsUpToDate()
{
    if (m_pSymbolListMgr == NULL || m_idCurrent.GetType() != 2)
        return FALSE;
    CString strName;
    HANDLE hGroup = NULL;
    // A renamed group is outdated even with equal symbols. The handle must be fetched before the
    // last test uses it.
    return m_pSymbolListMgr->GetGroupName(MU_GROUP_NORMAL, m_idCurrent.GetID(), strName, TRUE)
        && strName == m_strGroupName
        && m_pSymbolListMgr->GetGroupHandle(MU_GROUP_NORMAL, m_idCurrent.GetID(), &hGroup, TRUE)
        && IsSameGroupContent(hGroup);
}
