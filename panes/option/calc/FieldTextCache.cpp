/*
 * Keeps one text per field number in a map beside two flags; SetText neither compares lengths nor
 * touches the flags, which callers set themselves.
 */
#include "panes/option/calc/FieldTextCache.h"

void CFieldTextCache::Reset()
{
    m_bTextGrown = FALSE;
    m_bFullRefresh = TRUE;
    m_mapText.clear();
}

BOOL CFieldTextCache::LookupText(int nFieldID, CString& strText) const
{
    auto it = m_mapText.find(nFieldID);
    if (it == m_mapText.end())
        return FALSE;
    strText = it->second;
    return TRUE;
}

void CFieldTextCache::SetText(int nFieldID, const CString& strText)
{
    m_mapText[nFieldID] = strText;
}
