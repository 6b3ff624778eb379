// The favourites to browse and tidy: folders, renames and deletions, and
// the page number dialog.
#pragma once

#include "pages/dialogs/PageFileDlg.h"

#define ORGANIZEFAVORITESDLG_IDD 211
#define ORGANIZEFAVORITESDLG_DISPLAY 1105
#define ORGANIZEFAVORITESDLG_PAGENUMBERS 1106

class COrganizeFavoritesDlg : public CPageFileDlg {
public:
    explicit COrganizeFavoritesDlg(CWnd* pParent);

protected:
    void OnOK() override;
    CMUFolderListCtrl& List() override { return m_favorites; }
    void FillList() override;
    void UpdateButtons() override;
    CSize& RememberedSize() override;
    void SetResizeRules() override;
    afx_msg void OnPageNumbers();
    DECLARE_MESSAGE_MAP()

private:
    CMUFolderListCtrl m_favorites;
};
