#include "charts/settings/ShortcutCodeMap.h"

#include <string>

namespace {
const int kPaneModeCodes = 1;
const int kStarCodes = 2;
const char* const kStarCodeTexts[] = {"*1", "*2", "*3", "*4"};
}

void CShortcutCodeMap::Load(int nKind, int)
{
    m_codes.clear();
    if (nKind == kPaneModeCodes) {
        // Index + 1 is a pane mode: "*21" is mode 1, "*36" mode 16.
        for (UINT nIndex = 0; nIndex <= 13; ++nIndex)
            m_codes[CString("*") + std::to_string(21 + nIndex).c_str()] = nIndex;
        m_codes["*36"] = 15;
        return;
    }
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
