// The dialog that names a page file to save: a name in the page folder the
// user saved in last and, where system pages may be edited, whether the
// file is saved as a system page.
#pragma once

#include "platform/kit/XTResizeDialog.h"

#define SAVEPAGEDLG_IDD 203
#define SAVEPAGEDLG_NAME 1121
#define SAVEPAGEDLG_SYSTEM 1182

class CSavePageDlg : public CXTResizeDialog {
public:
    CSavePageDlg(CWnd* pParent, const CString& strInitialName);

    CString GetPath() const { return m_strPath; }
    BOOL IsSystemPage() const { return m_bSystemPage; }
    void SetSystemPage(BOOL bSystem) { m_bSystemPage = bSystem; }

    // A name of a list or file: not empty, under 260 characters, without
    // / \ < > : " | or a period.
    static BOOL IsValidListName(const CString& strName);
    // The folder the next dialog starts in.
    static CString GetStartFolder();

protected:
    CSavePageDlg(UINT nIDTemplate, CWnd* pParent, const CString& strInitialName);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Where the named file goes, its extension, and what a save remembers.
    virtual CString GetSaveFolder() const { return GetStartFolder(); }
    virtual CString GetExtension() const;
    virtual void OnNameTaken(const CString& strFolder);

private:
    CString m_strInitialName;
    CString m_strPath;
    BOOL m_bSystemPage = FALSE;
};
