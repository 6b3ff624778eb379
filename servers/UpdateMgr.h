// The update manager: the updatable modules, by name.
#pragma once

#include "servers/UpdateEntry.h"

#include <map>
#include <memory>

class CUpdateMgr {
public:
    // The entry of lpszName, made with the installed version when new.
    CUpdateEntry* AddEntry(LPCTSTR lpszName, LPCTSTR lpszVersion);
    CUpdateEntry* FindEntry(LPCTSTR lpszName) const;
    const std::map<CString, std::unique_ptr<CUpdateEntry>>& GetEntries() const { return m_entries; }
    void RemoveAll() { m_entries.clear(); }

    // The first wanted entry with a setup file ready: its file (bReset
    // FALSE) or its package emptied (TRUE). FALSE without such an entry.
    BOOL GetInstallFile(CString& strFile, BOOL bReset);

private:
    std::map<CString, std::unique_ptr<CUpdateEntry>> m_entries;
};

// The program's one update manager.
CUpdateMgr* GetUpdateMgr();
