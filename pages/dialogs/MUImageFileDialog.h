// The save dialog of pictures: a bitmap file name and what to capture,
// 1 the whole view or 2 the active pane.
#pragma once

#include "platform/mfc.h"

class CMUImageFileDialog : public CFileDialog {
    DECLARE_DYNAMIC(CMUImageFileDialog)
public:
    CMUImageFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
        LPCTSTR lpszFilter, int nFormat, CWnd* pParentWnd);

    int GetFormat() const { return m_nFormat; }

private:
    int m_nFormat;
};

// TRUE when the last characters of strPath, lower-cased, are strExt (given
// in lower case).
BOOL EndsWithNoCase(const CString& strPath, const CString& strExt);
// strExt after strPath unless it ends in it already.
void AppendExtension(CString& strPath, const CString& strExt);
