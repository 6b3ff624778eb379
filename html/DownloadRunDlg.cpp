#include "html/DownloadRunDlg.h"

CDownloadRunDlg::CDownloadRunDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
    , m_pParentWnd(pParent)
{
}

CDownloadRunDlg::CDownloadRunDlg(int nTotal, CWnd* pParent)
    : CDialog(IDD, pParent)
    , m_nTotal(nTotal)
    , m_pParentWnd(pParent)
{
}

void CDownloadRunDlg::SetSource(const CString& strAddress, const CString& strPath)
{
    m_strAddress = strAddress;
    m_strPath = strPath;
}
