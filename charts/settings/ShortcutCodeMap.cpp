#include "charts/settings/ShortcutCodeMap.h"

namespace {
const int kStarCodes = 2;
const char* const kStarCodeTexts[] = {"*1", "*2", "*3", "*4"};
}

void CShortcutCodeMap::Load(int nKind, int)
{
    m_codes.clear();
    if (nKind != kStarCodes)
        return;
    UINT nIndex = 0;
    for (const char* pszCode : kStarCodeTexts)
        m_codes[pszCode] = nIndex++;
}

BOOL CShortcutCodeMap::Lookup(const CString& strCode, UINT* pIndex) const
{
    auto it = m_codes.find(strCode);
    if (it == m_codes.end())
        return FALSE;
    if (pIndex != NULL)
        *pIndex = it->second;
    return TRUE;
}
