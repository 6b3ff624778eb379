/*
 * Holds one title picked by index or id, falling back to the manager's default; each selection
 * deletes the title held before.
 */
#include "app/util/TitleSet.h"

#include "outside/muTitle/MUTitleMgr.h"

CTitleSet::CTitleSet(CWnd* pOwner, CMUTitleMgr* pTitleMgr) : m_pOwner(pOwner), m_pTitleMgr(pTitleMgr) {}

// Defined here because unique_ptr needs the full CMUTitle to delete it, and the header only
// declares that class.
CTitleSet::~CTitleSet() = default;

BOOL CTitleSet::SelectByIndex(int nIndex)
{
    if (m_pTitleMgr == NULL)
        return FALSE;
    // An index outside the range is never passed on: with 3 titles, -1 and 3 both lead to the
    // default.
    CMUTitle* pTitle = nIndex >= 0 && nIndex < m_pTitleMgr->GetCount() ? m_pTitleMgr->GetTitle(nIndex) : NULL;
    m_pTitle.reset(pTitle != NULL ? pTitle : m_pTitleMgr->GetDefault());
    return m_pTitle != NULL;
}

BOOL CTitleSet::SelectByID(const CString& strTitleID)
{
    if (m_pTitleMgr == NULL)
        return FALSE;
    CMUTitle* pTitle = m_pTitleMgr->GetTitle(static_cast<LPCTSTR>(strTitleID));
    m_pTitle.reset(pTitle != NULL ? pTitle : m_pTitleMgr->GetDefault());
    return m_pTitle != NULL;
}
