// The recent pages of a main window: at most a set number of page names,
// the latest first, kept in the window's registry store. Addresses ("://")
// are never kept.
#pragma once

#include "platform/afx.h"

#include <vector>

class CAppRegConfig;

class CRecentList {
public:
    CRecentList() = default;

    void SetMaxCount(int nMax);
    int GetMaxCount() const { return m_nMaxCount; }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    // A name already listed moves to the front; FALSE for an address.
    BOOL Add(LPCTSTR lpszName);
    // Empty when out of range.
    CString GetItemText(int nIndex) const;
    // Compared without case.
    BOOL Remove(LPCSTR lpszName);

    void LoadRecent(CAppRegConfig* pConfig);
    void SaveRecent(CAppRegConfig* pConfig) const;

private:
    std::vector<CString> m_items;
    int m_nMaxCount = 8;
};
