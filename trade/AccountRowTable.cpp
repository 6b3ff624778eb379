#include "trade/AccountRowTable.h"

#include <utility>

int CAccountRowTable::Add(const CAccountRow& row)
{
    if (row.strUID.IsEmpty() || row.strDisplay.IsEmpty())
        return -1;
    m_rows.push_back(row);
    return GetCount() - 1;
}

CString CAccountRowTable::GetUID(int nIndex) const
{
    return IsValid(nIndex) ? m_rows[static_cast<size_t>(nIndex)].strUID : CString();
}

int CAccountRowTable::GetState(int nIndex) const
{
    return IsValid(nIndex) ? m_rows[static_cast<size_t>(nIndex)].nState : 0;
}

void CAccountRowTable::SetState(int nIndex, int nState)
{
    if (IsValid(nIndex))
        m_rows[static_cast<size_t>(nIndex)].nState = nState;
}

CString CAccountRowTable::GetLineText(int nIndex) const
{
    if (!IsValid(nIndex))
        return CString();
    const CAccountRow& row = m_rows[static_cast<size_t>(nIndex)];
    return row.strDisplay + (row.nState != 0 ? " (已登入)" : " (未登入)");
}

BOOL CAccountRowTable::Swap(int nIndex1, int nIndex2)
{
    if (!IsValid(nIndex1) || !IsValid(nIndex2))
        return FALSE;
    std::swap(m_rows[static_cast<size_t>(nIndex1)], m_rows[static_cast<size_t>(nIndex2)]);
    return TRUE;
}

void CAccountRowTable::RemoveAt(int nIndex)
{
    if (IsValid(nIndex))
        m_rows.erase(m_rows.begin() + nIndex);
}

int CAccountRowTable::FindByUID(LPCTSTR pszUID) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_rows[static_cast<size_t>(i)].strUID == pszUID)
            return i;
    }
    return -1;
}
