/*
 * Keeps up to 50 symbols, newest first, in the base class's m_arrNames, whose length stays at
 * m_nSize with empty strings in the unused places. Add moves a symbol to the front without the
 * base class's treatment of names as paths. ReadList takes the stored entries, drops those that
 * fail the symbol look-up and closes the gaps.
 */
#include "base/SymbolRecentList.h"

#include "outside/muSymbol/muSymbolConstants.h"
#include "base/SymbolLookup.h"

CSymbolRecentList::CSymbolRecentList() : CRecentFileList(0, "ZulSymbolEntry", "ZulSymbol #%d", 50, 30) {}

void CSymbolRecentList::Add(LPCTSTR lpszSymbol)
{
    if (m_nSize == 0 || lpszSymbol == NULL || *lpszSymbol == '\0')
        return;
    CString strSymbol(lpszSymbol);
    // A new symbol takes the place of the last entry, a known one the place of its earlier
    // spelling. One erase and one insert then keep the length unchanged: adding "b" to A, B, C
    // gives b, A, C.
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

// The stored entries, read from the section opened for reading only: a start
// with no history makes no section, so it writes nothing to the store.
std::vector<CString> CSymbolRecentList::ReadStoredEntries(CWinApp* pApp) const
{
    std::vector<CString> entries;
    // Without a registry key the application's profile is not in the registry, so the entries are
    // read through GetProfileString.
    if (pApp->m_pszRegistryKey == NULL || *pApp->m_pszRegistryKey == '\0') {
        for (int i = 0; i < m_nSize; ++i) {
            CString strEntry;
            strEntry.Format(m_strEntryFormat, i + 1);
            entries.push_back(pApp->GetProfileString(m_strSectionName, strEntry, ""));
        }
        return entries;
    }
    CString strPath;
    strPath.Format("Software\\%s\\%s\\%s", pApp->m_pszRegistryKey, pApp->m_pszProfileName,
        static_cast<LPCTSTR>(m_strSectionName));
    HKEY hSection = NULL;
    // No section gives an empty vector, whereas the other paths give one entry per place, empty
    // where nothing is stored; ReadList handles both.
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, strPath, 0, KEY_READ, &hSection) != ERROR_SUCCESS)
        return entries;
    for (int i = 0; i < m_nSize; ++i) {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        char szValue[256] = {};
        // One byte is held back so that a value stored without its ending zero still ends inside
        // the zeroed buffer. A value over 255 bytes makes the query fail and is read as an empty
        // entry.
        DWORD cbValue = sizeof(szValue) - 1;
        DWORD dwType = REG_NONE;
        const bool bRead = ::RegQueryValueEx(hSection, strEntry, NULL, &dwType, reinterpret_cast<LPBYTE>(szValue),
                               &cbValue) == ERROR_SUCCESS
            && dwType == REG_SZ;
        entries.push_back(bRead ? CString(szValue) : CString());
    }
    ::RegCloseKey(hSection);
    return entries;
}

void CSymbolRecentList::ReadList()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL)
        return;
    ISymbolLookup* pStockMgr = GetSymbolLookup();
    std::vector<CString> names;
    for (const CString& strSymbol : ReadStoredEntries(pApp)) {
        if (strSymbol.IsEmpty())
            continue;
        int nDot = strSymbol.Find('.');
        // A symbol without an exchange is kept unchecked. One with an exchange needs the stock
        // manager, so a list read before the manager exists loses all of these.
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
    // Every place is written, which clears old entries past the new end. The symbols lie together
    // at the front, as CSymbolHistory::GetCount needs when it stops at the first empty one.
    for (int i = 0; i < m_nSize; ++i)
        m_arrNames[static_cast<size_t>(i)] = static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : CString();
}
