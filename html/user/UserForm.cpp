#include "html/user/UserForm.h"

IMPLEMENT_DYNCREATE(CUserForm, CXTResizeDialog)

BEGIN_MESSAGE_MAP(CUserForm, CXTResizeDialog)
END_MESSAGE_MAP()

namespace {
const UINT kDefaultTemplate = 356;
const int kPagerButton = 15;
}

CUserForm::CUserForm() : CXTResizeDialog(kDefaultTemplate, NULL, XT_RESIZE_NOSIZEICON) {}

CUserForm::CUserForm(UINT nIDTemplate, CWnd* pParent) : CXTResizeDialog(nIDTemplate, pParent, XT_RESIZE_NOSIZEICON) {}

void CUserForm::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
}

// A child form takes no sizing frame of its own: its host sizes it.
BOOL CUserForm::OnInitDialog()
{
    CDialog::OnInitDialog();
    Init();
    return TRUE;
}

void CUserForm::OnOK() {}

void CUserForm::OnCancel() {}

BOOL CUserForm::CreatePagedList(CXTPagerCtrl& pager, UINT nPagerID, CXTMenuListBox& list, UINT nListID)
{
    CWnd* pPlace = GetDlgItem(static_cast<int>(nListID));
    if (pPlace == NULL)
        return FALSE;
    CRect rc;
    pPlace->GetClientRect(&rc);
    pPlace->DestroyWindow();
    if (!pager.Create(WS_CHILD | WS_VISIBLE, rc, this, nPagerID)
        || !list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, rc, &pager, nListID))
        return FALSE;
    list.SetListBoxTheme(2);
    list.SetOwner(this);
    pager.SetButtonSize(kPagerButton);
    pager.SetBorder(0);
    pager.SetChild(list.GetSafeHwnd());
    return TRUE;
}
