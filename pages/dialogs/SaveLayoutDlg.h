// The dialog that names a layout file to save in the user's layout folder,
// the folder's layouts shown as pictures of their panes.
#pragma once

#include "pages/dialogs/LayoutListCtrl.h"
#include "pages/dialogs/SavePageDlg.h"

#define SAVELAYOUTDLG_IDD 204
#define SAVELAYOUTDLG_SOURCE 1105

class CSaveLayoutDlg : public CSavePageDlg {
public:
    explicit CSaveLayoutDlg(CWnd* pParent);

    // The chosen path; FALSE on cancel.
    static BOOL AskLayoutFileName(CWnd* pParent, CString& strPath);
    static CString GetLayoutExtension();

protected:
    BOOL OnInitDialog() override;
    CMUFolderListCtrl& List() override { return m_layouts; }
    void FillList() override;
    void UpdateButtons() override;
    CSize& RememberedSize() override;
    CString GetListRoot() const override;
    CString GetListStart() const override { return GetListRoot(); }
    CString GetExtension() const override { return GetLayoutExtension(); }
    UINT GetSaveCaption() const override { return 0; }
    void OnNameTaken(const CString&) override {}

private:
    CLayoutListCtrl m_layouts;
    CMUIconButton m_source;
};
