#include "base/SymbolRecentList.h"

#include "outside/muSymbol/muSymbolConstants.h"
#include "base/SymbolLookup.h"

CSymbolRecentList::CSymbolRecentList() : CRecentFileList(0, "ZulSymbolEntry", "ZulSymbol #%d", 50, 30) {}

void CSymbolRecentList::Add(LPCTSTR lpszSymbol)
{
    if (m_nSize == 0 || lpszSymbol == NULL || *lpszSymbol == '\0')
        return;
    CString strSymbol(lpszSymbol);
    int nAt = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i) {
        if (m_arrNames[static_cast<size_t>(i)].CompareNoCase(strSymbol) == 0) {
            nAt = i;
            break;
        }
    }
    m_arrNames.erase(m_arrNames.begin() + nAt);
    m_arrNames.insert(m_arrNames.begin(), strSymbol);
}

void CSymbolRecentList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return;
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    std::vector<CString> names;
    for (int i = 0; i < m_nSize; ++i) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        CString strSymbol = pApp->GetProfileString(m_strSectionName, strEntry, "");
        if (strSymbol.IsEmpty())
            continue;
        int nDot = strSymbol.Find('.');
        if (nDot > 0) {
            CString strName;
            // The table knows exchanges by name, suffixes only in whole symbols.
            if (pStockMgr == NULL ||
                (!pStockMgr->LookUpSymbolString(MU_LOOKUP_NAME, strSymbol.Left(nDot), strSymbol.Mid(nDot + 1), strName) &&
                    !pStockMgr->LookUpSymbolString(MU_LOOKUP_NAME, strSymbol, CString(), strName)))
                continue;
        }
        names.push_back(strSymbol);
    }
    for (int i = 0; i < m_nSize; ++i)
        m_arrNames[static_cast<size_t>(i)] = static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : CString();
}
