#include "frame/RecentList.h"

#include "app/AppRegConfig.h"

namespace {

const char kSection[] = "Recent File List";

CString EntryName(int nIndex)
{
    CString str;
    str.Format("File%d", nIndex + 1);
    return str;
}

} // namespace

void CRecentList::SetMaxCount(int nMax)
{
    m_nMax = nMax > 0 ? nMax : 1;
    if (m_items.GetSize() > m_nMax)
        m_items.SetSize(m_nMax);
}

void CRecentList::LoadRecent(CAppRegConfig* pConfig)
{
    m_items.RemoveAll();
    for (int i = 0; i < m_nMax && pConfig != NULL; ++i) {
        CString strName = pConfig->LoadString(kSection, EntryName(i), "");
        if (!strName.IsEmpty() && strName.Find("://") < 0 && Find(strName) < 0)
            m_items.Add(strName);
    }
}

// Every slot is written, so that a shorter list leaves no old entries behind.
void CRecentList::SaveRecent(CAppRegConfig* pConfig) const
{
    for (int i = 0; i < m_nMax && pConfig != NULL; ++i)
        pConfig->SaveString(kSection, EntryName(i), GetItemText(i));
}

int CRecentList::Find(LPCTSTR lpszName) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[i].CompareNoCase(lpszName) == 0)
            return i;
    return -1;
}

BOOL CRecentList::Add(LPCTSTR lpszName)
{
    CString strName = lpszName != NULL ? lpszName : "";
    if (strName.IsEmpty() || strName.Find("://") >= 0)
        return FALSE;
    int nAt = Find(strName);
    if (nAt >= 0)
        m_items.RemoveAt(nAt);
    m_items.InsertAt(0, strName);
    if (m_items.GetSize() > m_nMax)
        m_items.SetSize(m_nMax);
    return TRUE;
}

CString CRecentList::GetItemText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[nIndex] : CString();
}

BOOL CRecentList::Remove(LPCTSTR lpszName)
{
    int nAt = Find(lpszName != NULL ? lpszName : "");
    if (nAt < 0)
        return FALSE;
    m_items.RemoveAt(nAt);
    return TRUE;
}
