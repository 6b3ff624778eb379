// Named integers and text arrays kept per entry (a symbol, or a symbol type)
// in one UTF-8 XML file of the data folder, read on first use and written
// atomically when asked. Two terminals may share the folder: a save writes
// the values this store changed over the file as it then stands, and takes
// in the others' values from it.
#pragma once

#include "platform/core/String.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class CStockDataStore {
public:
    // pszFile "StockData.xml", pszEntry the element of one entry ("Symbol").
    CStockDataStore(LPCSTR pszFile, LPCSTR pszRoot, LPCSTR pszEntry);

    BOOL GetInt(const CString& strKey, LPCSTR pszName, int& nValue);
    BOOL SetInt(const CString& strKey, LPCSTR pszName, int nValue);
    BOOL RemoveInt(const CString& strKey, LPCSTR pszName);
    BOOL AddString(const CString& strKey, LPCSTR pszName, LPCSTR pszValue);
    BOOL GetString(const CString& strKey, LPCSTR pszName, int nIndex, CString& strValue);
    int GetStringCount(const CString& strKey, LPCSTR pszName);
    BOOL RemoveStrings(const CString& strKey, LPCSTR pszName);
    BOOL AddArrayInt(const CString& strKey, LPCSTR pszName, int nValue);
    BOOL GetArrayInt(const CString& strKey, LPCSTR pszName, int nIndex, int& nValue);
    BOOL RemoveArrayInts(const CString& strKey, LPCSTR pszName);
    BOOL Save();

    // Every store forgets what it read; the next use reads from pszFolder.
    static void SetFolder(LPCSTR pszFolder);

private:
    struct CEntry {
        std::map<std::string, int> m_ints;
        std::map<std::string, std::vector<std::string>> m_strings;
        std::map<std::string, std::vector<int>> m_intArrays;
    };

    // The entry's array under the name; NULL when there is none.
    template <typename T>
    const std::vector<T>* FindArray(
        const CString& strKey, LPCSTR pszName, std::map<std::string, std::vector<T>> CEntry::*pArrays);

    enum EKind { kInts, kStrings, kIntArrays };

    void Load();
    // FALSE when the file is there but cannot be read; an absent one holds
    // no entry.
    BOOL ReadFile(const std::string& path, std::map<std::string, CEntry>& entries) const;
    void Changed(const CString& strKey, EKind kind, LPCSTR pszName);
    std::string FilePath() const;

    const char* m_pszFile;
    const char* m_pszRoot;
    const char* m_pszEntry;
    std::mutex m_lock;
    int m_nLoadedGeneration = -1;
    std::map<std::string, CEntry> m_entries;
    // The values set or removed since the file was read or saved.
    std::set<std::tuple<std::string, EKind, std::string>> m_changed;
};
