// Chooses the page documents, page links and folders of a page-list export
// and the page-list file they go to.
#pragma once

#include "pages/dialogs/PageFileDlg.h"
#include "pages/dialogs/PlainFolderListCtrl.h"

#define EXPORTPAGESDLG_IDD 213
#define EXPORTPAGESDLG_DISPLAY 1105
#define EXPORTPAGESDLG_PAGES 1106
#define EXPORTPAGESDLG_FAVORITES 1107

class CExportPagesDlg : public CPageFileDlg {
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
    static void SetSource(int nSource) { s_nSource = nSource; }
    static CString RootOf(int nSource);
    // The folder a source starts in: the one it was left in while that is
    // still under the source's root, else the root.
    static CString GetStartFolder(int nSource);
    // Each folder of the chain from the top, "//" read as "\".
    static BOOL CreateFolderChain(CString strFolder);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    CMUFolderListCtrl& List() override { return m_files; }
    void FillList() override;
    void UpdateButtons() override;
    // An opened file exports nothing by itself: only OK does.
    LRESULT OnListNotify(int nCode, LPARAM lData) override;
    // A member: the dialog keeps no size for the run.
    CSize& RememberedSize() override { return m_size; }
    afx_msg void OnSource(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void SelectSource(int nSource);

    CPlainFolderListCtrl m_files;
    CMUIconButton m_sources[2];
    CSize m_size;
    CString m_strFolder;
    CString m_strListPath;
    CStringArray m_arrPaths;
    // For the rest of the run: the source chosen last and each one's folder.
    static int s_nSource;
    static CString s_strFolders[2];
};
