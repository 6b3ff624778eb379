#include "panes/option/calc/FieldTextCache.h"

void CFieldTextCache::Reset()
{
    m_texts.clear();
    m_bTextGrown = FALSE;
    m_bFullRefresh = TRUE;
}

void CFieldTextCache::Record(int nField, const CString& strText)
{
    auto it = m_texts.find(nField);
    if (it == m_texts.end()) {
        m_texts.emplace(nField, strText);
        m_bTextGrown = TRUE;
    } else if (strText.GetLength() > it->second.GetLength()) {
        it->second = strText;
        m_bTextGrown = TRUE;
    }
}

BOOL CFieldTextCache::IsTextGrown()
{
    const BOOL bGrown = m_bTextGrown;
    m_bTextGrown = FALSE;
    return bGrown;
}

BOOL CFieldTextCache::IsFullRefresh()
{
    const BOOL bFull = m_bFullRefresh;
    m_bFullRefresh = FALSE;
    return bFull;
}

const CString* CFieldTextCache::GetLongestText(int nField) const
{
    auto it = m_texts.find(nField);
    return it != m_texts.end() ? &it->second : NULL;
}
