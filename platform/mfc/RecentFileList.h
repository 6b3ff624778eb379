// The most-recently-used file list: its names in order of last use, kept in
// the application's profile and shown as numbered items of a menu.
#pragma once

#include "platform/core/String.h"

#include <vector>

class CCmdUI;

#define AFX_ABBREV_FILENAME_LEN 30

// Shortens a path to at most cchMax characters as "c:\...\dir\name.ext",
// keeping its root and as many trailing folders as fit; when even that does
// not fit, the bare name, or nothing unless bAtLeastName.
void AFXAPI AbbreviateName(CString& strName, int cchMax, BOOL bAtLeastName);

class CRecentFileList {
public:
    // nStart offsets the numbers the menu shows; lpszEntryFormat holds one
    // %d for the 1-based entry number; nMaxDispLen -1 never abbreviates.
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
        int nMaxDispLen = AFX_ABBREV_FILENAME_LEN);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return m_nSize; }
    CString& operator[](int nIndex);

    virtual void Remove(int nIndex);
    // Puts the full path first, moving it up if it is already listed.
    virtual void Add(LPCTSTR lpszPathName);
    // The name for the menu: without its folder when that is lpszCurDir
    // (its first nCurDir characters, ending in a separator), then abbreviated.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
        BOOL bAtLeastName = TRUE) const;
    // Replaces the menu items from pCmdUI's id on with the listed files, or
    // disables the placeholder item while the list is empty.
    virtual void UpdateMenu(CCmdUI* pCmdUI);
    virtual void ReadList();
    virtual void WriteList();

    int m_nSize;
    std::vector<CString> m_arrNames;
    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    // The placeholder item's text, shown again once the list empties.
    CString m_strOriginal;
};
