// The open-page dialog: a page file, or a link of the recent pages or the
// favourites, each source with the folder it was left in.
#pragma once

#include "pages/dialogs/PageFileDlg.h"

#define OPENPAGEDLG_IDD 202
#define OPENPAGEDLG_SOURCE_RECENT 1105
#define OPENPAGEDLG_SOURCE_PAGE 1106
#define OPENPAGEDLG_SOURCE_FAVORITE 1107
#define OPENPAGEDLG_DISPLAY 1108

class COpenPageDlg : public CPageFileDlg {
public:
    // bPageFolderOnly: only the page folder can be chosen.
    COpenPageDlg(CWnd* pParent, BOOL bPageFolderOnly);

    // Before the dialog is shown: the folder list's filter type
    // (MUFOLDER_FILTER_PAGES for files pages can be inserted from).
    void SetFilterType(int nType) { m_nFilterType = nType; }
    CString GetPath() const { return m_strPath; }
    static int GetSource() { return s_nSource; }
    static void SetSource(int nSource) { s_nSource = nSource; }
    // The folder a source starts in: the one it was left in while that is
    // still under the source's root, else the root.
    static CString GetStartFolder(int nSource);

protected:
    BOOL OnInitDialog() override;
    BOOL NextSource() override;
    void OnOK() override;
    CMUFolderListCtrl& List() override { return m_files; }
    void FillList() override;
    void UpdateButtons() override;
    CSize& RememberedSize() override;
    afx_msg void OnSource(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void SelectSource(int nSource);
    static CString RootOf(int nSource);

    static int s_nSource;
    static CString s_strFolders[3];
    BOOL m_bPageFolderOnly;
    CMUFolderListCtrl m_files;
    CMUIconButton m_sources[3];
    int m_nFilterType = MUFOLDER_FILTER_ALL;
    CString m_strPath;
};
