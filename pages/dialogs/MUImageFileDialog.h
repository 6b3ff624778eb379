// The save dialog of pictures: a bitmap file name and what to capture,
// 1 the whole view or 2 the active pane.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Button.h"

class CMUImageFileDialog : public CFileDialog {
    DECLARE_DYNAMIC(CMUImageFileDialog)
public:
    CMUImageFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
        LPCTSTR lpszFilter, int nFormat, CWnd* pParentWnd);

    int GetFormat() const { return m_nFormat; }

    // The file-type list gives way to the two radios of what to capture.
    BOOL AddFormatButtons();
    // The list and the buttons make room for the radios.
    void WidenForButtons();

protected:
    BOOL OnInitDialog() override;
    BOOL OnFileNameOK() override;
    afx_msg void OnFormat(UINT nID);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Hands the radios' clicks on the system dialog's frame to the dialog.
    class CForwardWnd : public CWnd {
    public:
        CWnd* m_pTarget = NULL;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    };

    int m_nFormat;
    CButton m_radios[2];
    CFont m_font;
    CForwardWnd m_forward;
};

// TRUE when the last characters of strPath, lower-cased, are strExt (given
// in lower case).
BOOL EndsWithNoCase(const CString& strPath, const CString& strExt);
// strExt after strPath unless it ends in it already.
void AppendExtension(CString& strPath, const CString& strExt);
