#include "pages/dialogs/AddFavoriteDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"

namespace {
const UINT kAddFavorite = 43703;
} // namespace

CAddFavoriteDlg::CAddFavoriteDlg(const CString& strInitialName, CWnd* pParent)
    : CSavePageDlg(ADDFAVORITEDLG_IDD, pParent, strInitialName, ADDFAVORITEDLG_DISPLAY)
{
}

CSize& CAddFavoriteDlg::RememberedSize()
{
    static CSize s_size;
    return s_size;
}

CString CAddFavoriteDlg::GetListRoot() const
{
    return GetAppPaths()->GetFavoriteFolder();
}

CString CAddFavoriteDlg::GetExtension() const
{
    return LoadResString(SAVEPAGEDLG_LINKEXT);
}

UINT CAddFavoriteDlg::GetSaveCaption() const
{
    return kAddFavorite;
}

// The page's title is the name offered; the list keeps the focus.
void CAddFavoriteDlg::InitName()
{
    if (!m_strInitialName.IsEmpty())
        SetDlgItemText(SAVEPAGEDLG_NAME, m_strInitialName);
    List().SetFocus();
}
