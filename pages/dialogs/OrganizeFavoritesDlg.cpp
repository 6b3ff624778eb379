#include "pages/dialogs/OrganizeFavoritesDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "pages/dialogs/PageNoDlg.h"
#include "pages/dialogs/SavePageDlg.h"

namespace {
const UINT kEnterFolder = 43700;
const UINT kClose = 43702;
const UINT kAllOps = 0xFF;
} // namespace

BEGIN_MESSAGE_MAP(COrganizeFavoritesDlg, CPageFileDlg)
    ON_BN_CLICKED(ORGANIZEFAVORITESDLG_PAGENUMBERS, OnPageNumbers)
END_MESSAGE_MAP()

COrganizeFavoritesDlg::COrganizeFavoritesDlg(CWnd* pParent)
    : CPageFileDlg(ORGANIZEFAVORITESDLG_IDD, pParent, ORGANIZEFAVORITESDLG_DISPLAY)
{
}

CSize& COrganizeFavoritesDlg::RememberedSize()
{
    static CSize s_size;
    return s_size;
}

void COrganizeFavoritesDlg::SetResizeRules()
{
    CPageFileDlg::SetResizeRules();
    SetResize(ORGANIZEFAVORITESDLG_PAGENUMBERS, XT_ANCHOR_BOTTOMLEFT, XT_ANCHOR_BOTTOMLEFT);
}

void COrganizeFavoritesDlg::FillList()
{
    const CString strRoot = GetAppPaths()->GetFavoriteFolder();
    m_favorites.SetOp(kAllOps);
    m_favorites.SetSortStyle(MUFOLDER_SORT_NAME);
    m_favorites.Show(strRoot, strRoot, LoadResString(SAVEPAGEDLG_LINKEXT), TRUE, CString());
}

void COrganizeFavoritesDlg::UpdateButtons()
{
    const BOOL bSelected = HasSelection();
    EnableItem(PAGEFILEDLG_UP, m_favorites.CanMoveUp());
    EnableItem(PAGEFILEDLG_DELETE, bSelected);
    EnableItem(PAGEFILEDLG_RENAME, bSelected);
    EnableItem(PAGEFILEDLG_NEWFOLDER, TRUE);
    SetDlgItemText(IDOK, LoadResString(IsFolderSelected() ? kEnterFolder : kClose));
}

void COrganizeFavoritesDlg::OnPageNumbers()
{
    CPageNoDlg dlg(this);
    dlg.DoModal();
}

void COrganizeFavoritesDlg::OnOK()
{
    if (!EnterSelectedFolder())
        CPageFileDlg::OnOK();
}
