/*
 * Owns the update entries in a map ordered by name; callers get plain pointers that stay valid
 * until RemoveAll.
 */
#include "servers/UpdateMgr.h"

CUpdateEntry* CUpdateMgr::AddEntry(LPCTSTR lpszName, LPCTSTR lpszVersion)
{
    std::unique_ptr<CUpdateEntry>& pEntry = m_entries[CString(lpszName)];
    // An entry already there keeps its installed version, whatever version is passed now.
    if (pEntry == nullptr)
        pEntry = std::make_unique<CUpdateEntry>(lpszName, lpszVersion);
    return pEntry.get();
}

CUpdateEntry* CUpdateMgr::FindEntry(LPCTSTR lpszName) const
{
    auto it = m_entries.find(CString(lpszName));
    return it != m_entries.end() ? it->second.get() : nullptr;
}

BOOL CUpdateMgr::GetInstallFile(CString& strFile, BOOL bReset)
{
    for (auto& [strName, pEntry] : m_entries) {
        if (pEntry->GetActiveCount() <= 0 || pEntry->GetLevel() != 2)
            continue;
        // Resetting drops the entry to level 0, so the next call moves on to the next ready one.
        // strFile is left alone here.
        if (bReset)
            pEntry->ResetPackage();
        else
            strFile = pEntry->GetPackagePath();
        return TRUE;
    }
    return FALSE;
}

CUpdateMgr* GetUpdateMgr()
{
    static CUpdateMgr s_updateMgr;
    return &s_updateMgr;
}
