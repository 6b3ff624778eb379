// The dialog that downloads one file and starts it, in its least form: the
// address and the target path it is given.
#pragma once

#include "platform/mfc.h"

class CDownloadRunDlg : public CDialog {
public:
    enum { IDD = 361 };

    explicit CDownloadRunDlg(CWnd* pParent);
    CDownloadRunDlg(int nTotal, CWnd* pParent);

    void SetSource(const CString& strAddress, const CString& strPath);
    CString GetAddress() const { return m_strAddress; }
    CString GetPath() const { return m_strPath; }
    int GetTotal() const { return m_nTotal; }

private:
    CString m_strAddress;
    CString m_strPath;
    int m_nTotal = 0;
    CWnd* m_pParentWnd;
};
