// The configured login servers of Mus.cfg in the program folder, as 522-byte
// records in the login library's layout. A missing file is rebuilt from the
// older registry place or from the language resources.
#pragma once

#include "platform/afx.h"

class CMusServerList {
public:
    CMusServerList();
    ~CMusServerList();
    CMusServerList(const CMusServerList&) = delete;
    CMusServerList& operator=(const CMusServerList&) = delete;

    // The file is the folder plus "\Mus.cfg".
    void SetFolder(CString strFolder);
    BOOL Load();
    // Appends the record pointers, which stay the list's.
    void CopyTo(CPtrArray* pArray) const;
    int GetEnableHostSel() const { return m_bEnableHostSel; }
    int GetEnableSSL() const { return m_bEnableSSL; }

    int GetCount() const { return static_cast<int>(m_arrServers.GetSize()); }
    const CString& GetPath() const { return m_strPath; }

    BOOL ReadConfigFile();
    BOOL ReadFromRegistry();
    BOOL ReadFromStringTable();
    // "address/path"; without "/" nothing is added.
    BOOL AddServer(CString strEntry, BOOL bPrimary);
    // UTF-8, escaped, replacing the old file in one step.
    BOOL WriteConfigFile();
    // Only the migrated "Primary" and "Backup": the key's other values stay.
    void DeleteOldRegistryKey();

private:
    void RemoveAll();
    static CString GetOldRegistryPath();

    CPtrArray m_arrServers;
    CString m_strPath;
    int m_bEnableHostSel;
    int m_bEnableSSL;
};
