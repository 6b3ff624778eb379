// The dialog that names a layout file to save in the user's layout folder.
#pragma once

#include "pages/dialogs/SavePageDlg.h"

#define SAVELAYOUTDLG_IDD 204

class CSaveLayoutDlg : public CSavePageDlg {
public:
    explicit CSaveLayoutDlg(CWnd* pParent);

    // The chosen path; FALSE on cancel.
    static BOOL AskLayoutFileName(CWnd* pParent, CString& strPath);
    static CString GetLayoutExtension();

protected:
    CString GetSaveFolder() const override;
    CString GetExtension() const override { return GetLayoutExtension(); }
    void OnNameTaken(const CString&) override {}
};
