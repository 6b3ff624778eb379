// The dialog that names a page file to save: a name in a folder of the page
// folder (the one the user saved in last), optionally a user page number for
// it and, where system pages may be edited, whether the file is saved as a
// system page.
#pragma once

#include "outside/muUI/MUSpinBox.h"
#include "pages/dialogs/PageFileDlg.h"

#define SAVEPAGEDLG_IDD 203
#define SAVEPAGEDLG_NAME PAGEFILEDLG_NAME
#define SAVEPAGEDLG_SYSTEM 1182
#define SAVEPAGEDLG_NUMBERED 1181
#define SAVEPAGEDLG_NUMBER 1122
#define SAVEPAGEDLG_DISPLAY 1106
// The extension of link files, a text of the resource module.
#define SAVEPAGEDLG_LINKEXT 43695

class CSavePageDlg : public CPageFileDlg {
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
    static CString GetPageExtension();
    // The page save dialog with strName preset: on OK the path and whether
    // it is a system page; FALSE on cancel or while another dialog is open.
    static BOOL AskPageFileName(CWnd* pParent, CString& strName, int* pbSystem);

protected:
    CSavePageDlg(UINT nIDTemplate, CWnd* pParent, const CString& strInitialName, UINT nDisplayButton);
    CMUFolderListCtrl& List() override { return m_pages; }
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void FillList() override;
    void UpdateButtons() override;
    LRESULT OnListNotify(int nCode, LPARAM lData) override;
    CSize& RememberedSize() override;
    void SetResizeRules() override;
    // Where the list starts, the extension of the named file, the OK
    // caption for a file, what a save remembers, and how the dialog opens.
    virtual CString GetListRoot() const;
    virtual CString GetListStart() const { return GetStartFolder(); }
    virtual CString GetExtension() const { return GetPageExtension(); }
    virtual UINT GetSaveCaption() const;
    virtual void OnNameTaken(const CString& strFolder);
    virtual void InitName();
    // Enter anywhere is OK.
    virtual BOOL IsEnterOK() const { return TRUE; }
    afx_msg void OnNumberedClicked();
    afx_msg void OnNameChanged();
    DECLARE_MESSAGE_MAP()

    CString m_strInitialName;

private:
    // A checked page number must lie in 500 to 999; a taken one is given
    // to the path only when the user says so. FALSE keeps the dialog open.
    BOOL AssignPageNumber(const CString& strPath);
    void FocusName();

    CMUFolderListCtrl m_pages;
    CMUSpinBox m_number;
    CString m_strPath;
    BOOL m_bSystemPage = FALSE;
};
