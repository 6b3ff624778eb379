// What the account views of one trade view share: records they add, find
// and read back by key (a text and two numbers). The trade view empties the
// list when its service logs out.
#pragma once

#include "platform/afx.h"

#include <memory>
#include <vector>

class CTabEntry {
public:
    CTabEntry() { Reset(); }
    CTabEntry(LPCTSTR lpszKey, int nKey1, int nKey2);

    // Both texts empty, the value 999, both blocks zero; the key stays.
    void Reset();
    BOOL HasKey(LPCTSTR lpszKey, int nKey1, int nKey2) const;

    CString m_strKey;
    int m_nKey1 = 0;
    int m_nKey2 = 0;
    CString m_strText1;
    CString m_strText2;
    int m_nValue = 999;
    int m_anBlock1[4] = {};
    int m_anBlock2[4] = {};
};

class CTabEntryList {
public:
    // The entry kept for pEntry's key: pEntry itself when no entry has that
    // key yet, else the one that has it (pEntry is then dropped).
    CTabEntry* Add(std::unique_ptr<CTabEntry> pEntry);
    // NULL when no entry has the key.
    CTabEntry* Find(LPCTSTR lpszKey, int nKey1, int nKey2) const;
    // Every entry whose key text is lpszKey, in the order they were added.
    std::vector<CTabEntry*> FindAll(LPCTSTR lpszKey) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    void RemoveAll() { m_entries.clear(); }

private:
    std::vector<std::unique_ptr<CTabEntry>> m_entries;
};
