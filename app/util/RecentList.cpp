/*
 * Keeps a list of page names with the latest at the front and moves it to and from numbered
 * registry entries. Add, SetMaxCount and LoadRecent each hold the list to the maximum.
 */
#include "app/util/RecentList.h"

#include "app/AppRegConfig.h"

#include <algorithm>

namespace {
const char kSection[] = "Recent File List";

// Entries count from 1: index 0 is File1.
CString EntryName(int nIndex)
{
    CString strName;
    strName.Format("File%d", nIndex + 1);
    return strName;
}

BOOL IsAddress(LPCTSTR lpszName)
{
    return CString(lpszName).Find("://") >= 0;
}
}

void CRecentList::SetMaxCount(int nMax)
{
    m_nMaxCount = std::max(nMax, 0);
    if (static_cast<int>(m_items.size()) > m_nMaxCount)
        m_items.resize(static_cast<size_t>(m_nMaxCount));
}

BOOL CRecentList::Add(LPCTSTR lpszName)
{
    if (lpszName == NULL || *lpszName == '\0' || IsAddress(lpszName) || m_nMaxCount == 0)
        return FALSE;
    // Removing the old copy first keeps a full list whole: of 8 names 7 stay, the insert makes 8
    // again and nothing is dropped.
    Remove(lpszName);
    m_items.insert(m_items.begin(), CString(lpszName));
    if (static_cast<int>(m_items.size()) > m_nMaxCount)
        m_items.pop_back();
    return TRUE;
}

CString CRecentList::GetItemText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return m_items[static_cast<size_t>(nIndex)];
}

BOOL CRecentList::Remove(LPCSTR lpszName)
{
    auto it = std::find_if(m_items.begin(), m_items.end(),
        [lpszName](const CString& strItem) { return strItem.CompareNoCase(lpszName) == 0; });
    if (it == m_items.end())
        return FALSE;
    m_items.erase(it);
    return TRUE;
}

void CRecentList::LoadRecent(CAppRegConfig* pConfig)
{
    m_items.clear();
    // Empty entries and addresses are skipped and the rest close up, so File2 becomes index 0 when
    // File1 is empty.
    for (int i = 0; pConfig != NULL && i < m_nMaxCount; ++i) {
        CString strName = pConfig->LoadString(kSection, EntryName(i), "");
        if (!strName.IsEmpty() && !IsAddress(strName))
            m_items.push_back(strName);
    }
}

// Entries beyond the list are emptied, so a shorter list does not bring old
// names back.
void CRecentList::SaveRecent(CAppRegConfig* pConfig) const
{
    for (int i = 0; pConfig != NULL && i < m_nMaxCount; ++i)
        pConfig->SaveString(kSection, EntryName(i), GetItemText(i));
}
