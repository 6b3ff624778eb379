#include "pages/dialogs/SaveLayoutDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"

namespace {
// Beside the link extension (43695): string 36033, where the layout
// extension once was, holds a version caption.
const UINT kLayoutExtension = 43697;
const int kLayoutSourceIcon = 1;
} // namespace

CSaveLayoutDlg::CSaveLayoutDlg(CWnd* pParent)
    : CSavePageDlg(SAVELAYOUTDLG_IDD, pParent, CString(), 0)
{
}

BOOL CSaveLayoutDlg::AskLayoutFileName(CWnd* pParent, CString& strPath)
{
    CSaveLayoutDlg dlg(pParent);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strPath = dlg.GetPath();
    return TRUE;
}

CString CSaveLayoutDlg::GetLayoutExtension()
{
    return LoadResString(kLayoutExtension);
}

CSize& CSaveLayoutDlg::RememberedSize()
{
    static CSize s_size;
    return s_size;
}

CString CSaveLayoutDlg::GetListRoot() const
{
    return GetAppPaths()->GetLayoutFolder();
}

BOOL CSaveLayoutDlg::OnInitDialog()
{
    SetUpSourceButton(m_source, SAVELAYOUTDLG_SOURCE, kLayoutSourceIcon);
    CSavePageDlg::OnInitDialog();
    CheckSourceButtons(SAVELAYOUTDLG_SOURCE, SAVELAYOUTDLG_SOURCE, SAVELAYOUTDLG_SOURCE);
    return FALSE;
}

void CSaveLayoutDlg::FillList()
{
    m_layouts.SetMode(LAYOUTLIST_FILES);
    m_layouts.SetOp(MUFOLDER_OP_DELETE | MUFOLDER_OP_RENAME);
    m_layouts.SetSortStyle(MUFOLDER_SORT_NAME);
    m_layouts.SetDispStyle(MUFOLDER_DISP_PICTURE);
    m_layouts.Show(GetListRoot(), GetListRoot(), GetExtension(), FALSE, CString());
}

void CSaveLayoutDlg::UpdateButtons()
{
    CSavePageDlg::UpdateButtons();
    EnableItem(PAGEFILEDLG_UP, FALSE);
    EnableItem(PAGEFILEDLG_NEWFOLDER, FALSE);
}
