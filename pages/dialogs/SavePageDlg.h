// The dialog that names a page file to save: a name in the page folder the
// user saved in last, optionally a user page number for it and, where system
// pages may be edited, whether the file is saved as a system page.
#pragma once

#include "platform/kit/XTResizeDialog.h"

#define SAVEPAGEDLG_IDD 203
#define SAVEPAGEDLG_NAME 1121
#define SAVEPAGEDLG_SYSTEM 1182
#define SAVEPAGEDLG_NUMBERED 1181
#define SAVEPAGEDLG_NUMBER 1122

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
    // The page save dialog with strName preset: on OK the path and whether
    // it is a system page; FALSE on cancel or while another dialog is open.
    static BOOL AskPageFileName(CWnd* pParent, CString& strName, int* pbSystem);

protected:
    CSavePageDlg(UINT nIDTemplate, CWnd* pParent, const CString& strInitialName);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Where the named file goes, its extension, and what a save remembers.
    virtual CString GetSaveFolder() const { return GetStartFolder(); }
    virtual CString GetExtension() const;
    virtual void OnNameTaken(const CString& strFolder);
    afx_msg void OnNumberedClicked();
    DECLARE_MESSAGE_MAP()

private:
    // A checked page number must lie in 500 to 999; a taken one is given
    // to the path only when the user says so. FALSE keeps the dialog open.
    BOOL AssignPageNumber(const CString& strPath);

    CString m_strInitialName;
    CString m_strPath;
    BOOL m_bSystemPage = FALSE;
};
