// The recent page files of a main window, most recent first, kept in the
// window's registry store ("Recent File List", "File1" and on).
#pragma once

#include "platform/afx.h"

class CAppRegConfig;

class CRecentList {
public:
    void SetMaxCount(int nMax);
    int GetMaxCount() const { return m_nMax; }
    int GetCount() const { return static_cast<int>(m_items.GetSize()); }

    void LoadRecent(CAppRegConfig* pConfig);
    void SaveRecent(CAppRegConfig* pConfig) const;
    // Puts the file first; one already listed (without regard to case) moves
    // there. Addresses with "://" are never listed.
    BOOL Add(LPCTSTR lpszName);
    // Empty when out of range.
    CString GetItemText(int nIndex) const;
    BOOL Remove(LPCTSTR lpszName);

private:
    int Find(LPCTSTR lpszName) const;

    CStringArray m_items;
    int m_nMax = 8;
};
