// The trade identity list: per trade service, the identities (UIDs) that
// logged in, the main and the current one, and the display name.
#pragma once

#include "platform/afx.h"

#include <map>
#include <memory>

class RUVUidInfo {
public:
    CString m_strTSID;
    CString m_strDispName;
    CString m_strMainUID;
    CString m_strCurUID;
    // The number of identities the service allows.
    int m_nMultiUID = 1;

    int GetUIDCount() const { return static_cast<int>(m_arUIDs.GetSize()); }
    // Empty outside the list.
    CString GetUIDAt(int nIndex) const { return nIndex >= 0 && nIndex < GetUIDCount() ? m_arUIDs[nIndex] : CString(); }
    // Adds the entry of a UID not held yet.
    void AddUID(LPCTSTR pszUID);
    BOOL HasUID(LPCTSTR pszUID) const;
    void RemoveAllUIDs() { m_arUIDs.RemoveAll(); }

private:
    CStringArray m_arUIDs;
};

class RUVUidList {
public:
    RUVUidInfo* AddIfMissing(LPCTSTR pszTSID);
    BOOL SetDispName(LPCTSTR pszTSID, LPCTSTR pszName);
    RUVUidInfo* Find(LPCTSTR pszTSID);
    void RemoveAll() { m_identities.clear(); }

private:
    std::map<CString, std::unique_ptr<RUVUidInfo>> m_identities;
};

// The program's one list.
RUVUidList* GetRUVUidList();
