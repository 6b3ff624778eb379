/*
 * Serialises the use of one wrapped stock list: each forwarding call takes the object's own
 * section, checks that there is a list and passes the call on. Without a list the answers are 0,
 * FALSE or an empty value. The lock covers a single call, so a count can be out of date by the
 * time an index is used; work that needs both in step has to run inside one method, as the joining
 * of codes does.
 */
#include "quotedata/LockedStockList.h"

#include "platform/kernel/SingleLock.h"

CLockedStockList::CLockedStockList(CStockList* pList) : m_pList(pList) {}

CLockedStockList::~CLockedStockList()
{
    // No lock is taken here, so the other threads must have stopped using the wrapper before it is
    // destroyed.
    delete m_pList;
}

int CLockedStockList::OnDataNotify(int nKind, void* pRecord, CArray<int>* pIndices, CStockTable* pTable)
{
    // TRUE takes the section at once and the destructor of lock gives it back on return, after the
    // inner call has finished.
    CSingleLock lock(this, TRUE);
    return m_pList != NULL ? m_pList->OnDataNotify(nKind, pRecord, pIndices, pTable) : 0;
}

BOOL CLockedStockList::Init(CStockMgr* pOwner, CMUSymbolListMgr* pMgr, CListID* pID, BOOL* pbRetry, int nFlag)
{
    CSingleLock lock(this, TRUE);
    return m_pList != NULL && m_pList->Init(pOwner, pMgr, pID, pbRetry, nFlag);
}

BOOL CLockedStockList::IsUpToDate()
{
    CSingleLock lock(this, TRUE);
    return m_pList != NULL && m_pList->IsUpToDate();
}

BOOL CLockedStockList::GetSourceCodes(CString& strCodes)
{
    CSingleLock lock(this, TRUE);
    return m_pList != NULL && m_pList->GetSourceCodes(strCodes);
}

int CLockedStockList::GetSymbol(int nIndex, LPTSTR pszCode, BOOL bNoExch)
{
    CSingleLock lock(this, TRUE);
    return m_pList != NULL ? m_pList->GetSymbol(nIndex, pszCode, bNoExch) : 0;
}

int CLockedStockList::GetSymbolStr(int nIndex, CString& strCode, BOOL bNoExch)
{
    CSingleLock lock(this, TRUE);
    return m_pList != NULL ? m_pList->GetSymbolStr(nIndex, strCode, bNoExch) : 0;
}

int CLockedStockList::GetCount()
{
    CSingleLock lock(this, TRUE);
    return m_pList != NULL ? m_pList->GetCount() : 0;
}

void CLockedStockList::BuildTable()
{
    CSingleLock lock(this, TRUE);
    if (m_pList != NULL)
        m_pList->BuildTable();
}

CListID CLockedStockList::GetListID()
{
    CSingleLock lock(this, TRUE);
    return m_pList != NULL ? m_pList->GetListID() : CListID();
}

BOOL CLockedStockList::LookupCode(CString strCode, int* pnIndex)
{
    CSingleLock lock(this, TRUE);
    if (pnIndex != NULL)
        *pnIndex = -1;
    // A local index lets the lookup run when the caller passes no pnIndex, and a failed one leaves
    // the caller's -1 untouched.
    int nIndex = -1;
    if (m_pList == NULL || !m_pList->GetTable()->Lookup(strCode, nIndex))
        return FALSE;
    if (pnIndex != NULL)
        *pnIndex = nIndex;
    return TRUE;
}

// Both codes of an entry lead to the same index, so LookupCode finds it by either. Nothing is
// cleared here.
void CLockedStockList::BuildTableBySecondCode()
{
    CSingleLock lock(this, TRUE);
    if (m_pList == NULL)
        return;
    char szCode[32];
    for (int i = 0; i < m_pList->GetCount(); ++i)
        if (m_pList->GetSecondCode(i, szCode))
            m_pList->GetTable()->AddSymbol(szCode, i);
}

CString CLockedStockList::JoinCodes(CStringArray* pCodes)
{
    CSingleLock lock(this, TRUE);
    CString strCodes;
    if (m_pList == NULL)
        return strCodes;
    for (int i = 0; i < m_pList->GetCount(); ++i) {
        CString strCode;
        m_pList->GetSymbolStr(i, strCode, FALSE);
        // The comma depends on the position, not on the text: "A", an empty code and "B" give
        // "A,,B", which keeps positions equal to list indices.
        if (i > 0)
            strCodes += ",";
        strCodes += strCode;
        if (pCodes != NULL)
            pCodes->Add(strCode);
    }
    return strCodes;
}
