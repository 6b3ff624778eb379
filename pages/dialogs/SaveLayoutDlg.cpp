#include "pages/dialogs/SaveLayoutDlg.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"

namespace {
const char kLayoutExtension[] = "mly";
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
    return kLayoutExtension;
}

CString CSaveLayoutDlg::GetSaveFolder() const
{
    return GetAppPaths()->GetLayoutFolder();
}
