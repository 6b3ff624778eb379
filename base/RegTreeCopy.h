// Moves a registry tree: the values of every key without sub-keys land side
// by side in the destination key, which the installation settings rely on.
#pragma once

#include "platform/win32.h"
#include "platform/afx.h"

class CRegTreeCopy {
public:
    CRegTreeCopy(HKEY hSrcRoot, LPCTSTR lpszSrcPath, HKEY hDstRoot, LPCTSTR lpszDstPath, LPCTSTR lpszExclude = NULL);
    virtual ~CRegTreeCopy() = default;

    // Nothing is copied onto a destination that holds anything. The source
    // is deleted only when every value reached the destination.
    virtual BOOL Copy(BOOL bDeleteSource);
    virtual BOOL WriteString(LPCTSTR lpszName, LPCTSTR lpszValue);
    virtual BOOL WriteDword(LPCTSTR lpszName, DWORD dwValue);

private:
    BOOL CopyKey(const CString& strPath);
    BOOL DestinationHasContent() const;

    HKEY m_hSrcRoot;
    CString m_strSrcPath;
    HKEY m_hDstRoot;
    CString m_strDstPath;
    CString m_strExclude;
};

void DeleteRegTree(HKEY hParent, LPCTSTR lpszName);
