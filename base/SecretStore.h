// The user's secrets (login password, quote-server key, proxy password) in
// Config\Secrets.dat under the writable root, one "name=Base64" line each,
// kept out of the registry and the logs. The file is written mode 0600 and
// read only when it is the user's own and nobody else may read or write it.
#pragma once

#include "platform/afx.h"

#include <map>
#include <string>

class CSecretStore {
public:
    // The native path of the default file.
    static std::string GetDefaultPath();

    // An empty path takes the default file.
    explicit CSecretStore(const std::string& strPath = std::string());

    // FALSE, holding nothing, for a missing, foreign or readable-by-others file.
    BOOL Load();
    BOOL Save();

    CString Get(LPCTSTR lpszName) const;
    // An empty value removes the name. Names hold no "=" and no line break.
    void Set(LPCTSTR lpszName, LPCTSTR lpszValue);

    // Load, one change, Save: the other secrets of the file stay.
    static BOOL Store(LPCTSTR lpszName, LPCTSTR lpszValue);
    static CString Fetch(LPCTSTR lpszName);

private:
    std::string m_strPath;
    std::map<std::string, CString> m_values;
};
