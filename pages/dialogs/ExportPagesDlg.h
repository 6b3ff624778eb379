// Chooses the page documents, page links and folders of a page-list export
// and the page-list file they go to.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

#define EXPORTPAGESDLG_IDD 213
#define EXPORTPAGESDLG_LIST 1202
#define EXPORTPAGESDLG_PAGES 1106
#define EXPORTPAGESDLG_FAVORITES 1107

class CExportPagesDlg : public CXTResizeDialog {
public:
    // strFolder: where the last export went; empty for the user's Page folder.
    CExportPagesDlg(CWnd* pParent, const CString& strFolder);

    // After OK: the target file's folder and path, and the chosen entries'
    // full paths in list order.
    const CString& GetFolder() const { return m_strFolder; }
    const CString& GetListPath() const { return m_strListPath; }
    const CStringArray& GetPaths() const { return m_arrPaths; }

    // 0 the Page folder, 1 the Favorite folder.
    static int GetSource() { return s_nSource; }
    static CString RootOf(int nSource);
    // Each folder of the chain from the top, "//" read as "\".
    static BOOL CreateFolderChain(CString strFolder);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnSource(UINT nID);
    afx_msg void OnItemChanged(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void ShowSource(int nSource);
    void UpdateOK();

    CListCtrl m_list;
    CStringArray m_arrShown;
    CString m_strFolder;
    CString m_strListPath;
    CStringArray m_arrPaths;
    // For the rest of the run: the source chosen last and each one's folder.
    static int s_nSource;
    static CString s_strFolders[2];
};
