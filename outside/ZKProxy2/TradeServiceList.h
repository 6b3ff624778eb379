// The brokerage trade services the proxy offers, read from the user's
// trade-service list; an absent or empty list means no service.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <map>
#include <vector>

struct CZKTradeService {
    CString m_strTSID;
    CString m_strName;
    CString m_strLibrary;
    // The entry's other values its configuration answers, by key.
    std::map<CString, CString> m_values;

    CString GetValue(LPCTSTR lpszKey) const;
    // Where the library may be, in search order: the program's folder and
    // lib/ beside it. A bare name never reaches the loader's own search (the
    // system's folders, LD_LIBRARY_PATH), which would run any library of
    // that name.
    std::vector<CString> GetLibraryPaths() const;
};

class CZKTradeServiceList {
public:
    // Reads the list file (a profile-file name or path); entries without an
    // id, with an id met before, or naming a library by a path are left out.
    BOOL Load(LPCTSTR lpszFile);

    int GetCount() const { return static_cast<int>(m_services.size()); }
    const CZKTradeService* Get(int nIndex) const;
    int Find(LPCTSTR lpszTSID) const;

private:
    static BOOL IsBareLibraryName(const CString& strLibrary);

    std::vector<CZKTradeService> m_services;
};
