#include "pages/dialogs/MUImageFileDialog.h"

IMPLEMENT_DYNAMIC(CMUImageFileDialog, CFileDialog)

CMUImageFileDialog::CMUImageFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
    DWORD dwFlags, LPCTSTR lpszFilter, int nFormat, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd), m_nFormat(nFormat)
{
}

BOOL EndsWithNoCase(const CString& strPath, const CString& strExt)
{
    CString strTail = strPath.Right(strExt.GetLength());
    strTail.MakeLower();
    return strTail == strExt;
}

void AppendExtension(CString& strPath, const CString& strExt)
{
    if (!EndsWithNoCase(strPath, strExt))
        strPath += strExt;
}
