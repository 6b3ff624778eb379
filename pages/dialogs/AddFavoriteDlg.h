// The dialog that names a favourite, a link file in a folder of the
// favourites, optionally with a user page number.
#pragma once

#include "pages/dialogs/SavePageDlg.h"

#define ADDFAVORITEDLG_IDD 205
#define ADDFAVORITEDLG_DISPLAY 1105

class CAddFavoriteDlg : public CSavePageDlg {
public:
    CAddFavoriteDlg(const CString& strInitialName, CWnd* pParent);

protected:
    CSize& RememberedSize() override;
    CString GetListRoot() const override;
    CString GetListStart() const override { return GetListRoot(); }
    CString GetExtension() const override;
    UINT GetSaveCaption() const override;
    void OnNameTaken(const CString&) override {}
    void InitName() override;
    BOOL IsEnterOK() const override { return FALSE; }
};
