/*
 * Keeps symbols and their check marks in the order they were added. Add does not look for
 * duplicates, so a caller that wants unique symbols asks HasSymbol first.
 */
#include "panes/tick/CheckSymbolList.h"

CString CCheckSymbolList::GetSymbol(int nIndex) const
{
    // An index out of range gives an empty string instead of a read past the vector.
    return nIndex >= 0 && nIndex < GetCount() ? m_items[static_cast<size_t>(nIndex)].strSymbol : CString();
}

BOOL CCheckSymbolList::IsChecked(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() && m_items[static_cast<size_t>(nIndex)].bChecked;
}

void CCheckSymbolList::Add(const CString& strSymbol, BOOL bChecked)
{
    m_items.push_back({strSymbol, bChecked});
}

BOOL CCheckSymbolList::HasSymbol(LPCTSTR pszSymbol) const
{
    for (const CItem& item : m_items) {
        if (item.strSymbol.CompareNoCase(pszSymbol) == 0)
            return TRUE;
    }
    return FALSE;
}
