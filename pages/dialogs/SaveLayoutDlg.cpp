#include "pages/dialogs/SaveLayoutDlg.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/MucMgr.h"

namespace {
// Beside the link extension (43695): string 36033, where the layout
// extension once was, holds a version caption.
const UINT kLayoutExtension = 43697;
} // namespace

CSaveLayoutDlg::CSaveLayoutDlg(CWnd* pParent) : CSavePageDlg(SAVELAYOUTDLG_IDD, pParent, CString()) {}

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

CString CSaveLayoutDlg::GetSaveFolder() const
{
    return GetAppPaths()->GetLayoutFolder();
}
