/*
 * Owns the list of recent symbols and moves it to and from the profile. Add, Load and Save first
 * call MakeList, which puts a new list in place of the old one and carries its entries over. The
 * reading methods treat a list not yet made as empty.
 */
#include "base/SymbolHistory.h"

#include "base/SymbolRecentList.h"

#include <new>

CSymbolHistory::CSymbolHistory() = default;

CSymbolHistory::~CSymbolHistory()
{
    // An object whose list was never made writes nothing, so the stored history stays as it is.
    if (m_pList != NULL)
        m_pList->WriteList();
}

void CSymbolHistory::MakeList()
{
    std::vector<CString> entries;
    if (m_pList != NULL) {
        for (int i = 0; i < m_pList->GetSize() && i < 50; ++i)
            entries.push_back((*m_pList)[i]);
        m_pList.reset();
    }
    m_pList.reset(new (std::nothrow) CSymbolRecentList);
    if (m_pList == NULL)
        return;
    // Add puts each symbol at the front, so the entries go in from oldest to newest to keep their
    // order: A, B, C is added as C, B, A.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!it->IsEmpty())
            m_pList->Add(*it);
}

BOOL CSymbolHistory::Add(LPCTSTR lpszSymbol)
{
    if (lpszSymbol == NULL || *lpszSymbol == '\0')
        return FALSE;
    MakeList();
    if (m_pList == NULL)
        return FALSE;
    m_pList->Add(lpszSymbol);
    return TRUE;
}

void CSymbolHistory::Clear()
{
    if (m_pList == NULL)
        return;
    // Going down from the end, a removal cannot shift an entry that is still to be visited.
    for (int i = m_pList->GetSize() - 1; i >= 0; --i)
        m_pList->Remove(i);
}

void CSymbolHistory::Load()
{
    MakeList();
    if (m_pList != NULL)
        m_pList->ReadList();
}

void CSymbolHistory::Save()
{
    MakeList();
    if (m_pList != NULL)
        m_pList->WriteList();
}

int CSymbolHistory::GetCount() const
{
    if (m_pList == NULL)
        return 0;
    int nCount = 0;
    // The list keeps its full length with empty places at the end, so the first empty entry ends
    // the count.
    while (nCount < m_pList->GetSize() && !(*m_pList)[nCount].IsEmpty())
        ++nCount;
    return nCount;
}

CString CSymbolHistory::GetAt(int nIndex) const
{
    if (m_pList == NULL || nIndex < 0 || nIndex >= m_pList->GetSize())
        return CString();
    return (*m_pList)[nIndex];
}

void CSymbolHistory::SaveSymbolWindowHeight(int nHeight)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileInt("", "SymbolWindowHeight", nHeight);
}

int CSymbolHistory::GetSymbolWindowHeight()
{
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL ? static_cast<int>(pApp->GetProfileInt("", "SymbolWindowHeight", -1)) : -1;
}
